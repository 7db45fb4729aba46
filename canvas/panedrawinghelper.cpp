#include "canvas/panedrawinghelper.h"

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"

#include <QPainter>

PaneDrawingHelper::PaneDrawingHelper(
        const ImageCanvas *canvas, QPainter *painter, const CanvasPane *pane, int paneIndex)
    : mCanvas(canvas)
    , mPainter(painter)
    , mPane(pane)
    , mPaneIndex(paneIndex)
{
    mPainter->save();
    const QPoint offset = mPane->integerOffset();
    mPainter->translate(offset);
    // The pane's own width as the canvas lays the panes out, so that what is painted and what
    // input maps to always agree.
    mPainter->setClipRect(
            QRect(-offset.x(), -offset.y(), mCanvas->paneWidth(mPaneIndex), int(mCanvas->height())),
            Qt::ReplaceClip);
}

PaneDrawingHelper::~PaneDrawingHelper()
{
    mPainter->restore();
}

const ImageCanvas *PaneDrawingHelper::canvas() const
{
    return mCanvas;
}

QPainter *PaneDrawingHelper::painter() const
{
    return mPainter;
}

const CanvasPane *PaneDrawingHelper::pane() const
{
    return mPane;
}

int PaneDrawingHelper::paneIndex() const
{
    return mPaneIndex;
}
