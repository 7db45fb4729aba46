#include "canvas/panedrawinghelper.h"

#include "canvas/canvaspane.h"

#include <QPainter>

PaneDrawingHelper::PaneDrawingHelper(
        QPainter *painter, const CanvasPane *pane, const QSize &paneSize)
    : mPainter(painter)
    , mPane(pane)
{
    mPainter->save();
    const QPoint offset = mPane->integerOffset();
    mPainter->translate(offset);
    // The pane's own width as the canvas lays the panes out, so that what is painted and what
    // input maps to always agree.
    mPainter->setClipRect(QRect(-offset, paneSize), Qt::ReplaceClip);
}

PaneDrawingHelper::~PaneDrawingHelper()
{
    mPainter->restore();
}

QPainter *PaneDrawingHelper::painter() const
{
    return mPainter;
}

const CanvasPane *PaneDrawingHelper::pane() const
{
    return mPane;
}
