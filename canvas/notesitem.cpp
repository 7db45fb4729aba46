#include "canvas/notesitem.h"

#include "canvas/canvasnotes.h"
#include "canvas/panedrawinghelper.h"
#include "projects/project.h"

#include <QPainter>

NotesItem::NotesItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("NotesItem"));
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
}

ImageCanvas *NotesItem::canvas() const
{
    return mCanvas;
}

void NotesItem::setCanvas(ImageCanvas *canvas)
{
    if (canvas == mCanvas)
        return;

    if (mCanvas)
        mCanvas->disconnect(this);
    mCanvas = canvas;
    if (mCanvas)
        connect(mCanvas, &ImageCanvas::notesChanged, this, [this] { update(); });
    update();
    emit canvasChanged();
}

CanvasPane *NotesItem::pane() const
{
    return mPane;
}

void NotesItem::setPane(CanvasPane *pane)
{
    if (pane == mPane)
        return;

    if (mPane)
        mPane->disconnect(this);
    mPane = pane;
    if (mPane) {
        const auto repaint = [this] {
            update();
        };
        connect(mPane, &CanvasPane::zoomLevelChanged, this, repaint);
        connect(mPane, &CanvasPane::integerOffsetChanged, this, repaint);
        connect(mPane, &CanvasPane::sizeChanged, this, repaint);
    }
    update();
    emit paneChanged();
}

int NotesItem::paneIndex() const
{
    return mPaneIndex;
}

void NotesItem::setPaneIndex(int paneIndex)
{
    if (paneIndex == mPaneIndex)
        return;

    mPaneIndex = paneIndex;
    emit paneIndexChanged();
}

void NotesItem::paint(QPainter *painter)
{
    if (!mCanvas || !mPane || !mCanvas->project() || !mCanvas->project()->hasLoaded())
        return;

    PaneDrawingHelper helper(mCanvas, painter, mPane, mPaneIndex);
    // The pane's area, in the painter's coordinates.
    const QRect paneArea = painter->clipBoundingRect().toAlignedRect();
    const int zoom = mPane->integerZoomLevel();
    const int penOffset = int(painter->pen().widthF() / 2);
    const QColor labelColour(255, 222, 173);
    const QList<Note> notes = mCanvas->project()->notes();
    for (int i = 0; i < notes.size(); ++i) {
        const QPoint position = mCanvas->notes()->drawnNotePosition(i);
        const QRect label(position * zoom + QPoint(penOffset, penOffset), notes.at(i).size());
        // Culled by what is drawn: the label keeps its size on screen whatever the zoom.
        if (!label.intersects(paneArea))
            continue;

        painter->save();
        painter->setPen(labelColour);
        painter->setBrush(labelColour);
        painter->drawRect(label);
        painter->setPen(Qt::black);
        painter->drawText(label, Qt::AlignCenter, notes.at(i).text());
        painter->restore();
    }
}
