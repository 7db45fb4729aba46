/*
 * Holds the canvas, pane and pane index of an overlay. Setting a different value swaps the
 * connections where there are any, schedules a repaint and then announces the change.
 */
#include "canvas/paneoverlayitem.h"

PaneOverlayItem::PaneOverlayItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

ImageCanvas *PaneOverlayItem::canvas() const
{
    return mCanvas;
}

void PaneOverlayItem::setCanvas(ImageCanvas *canvas)
{
    if (canvas == mCanvas)
        return;

    // The pointer turns null by itself when the canvas is destroyed, and there is then nothing to
    // disconnect. Otherwise this drops every connection from the canvas to this item, including
    // those made by a subclass's hook.
    if (mCanvas)
        mCanvas->disconnect(this);
    mCanvas = canvas;
    if (mCanvas)
        connectToCanvas(mCanvas);
    update();
    emit canvasChanged();
}

CanvasPane *PaneOverlayItem::pane() const
{
    return mPane;
}

void PaneOverlayItem::setPane(CanvasPane *pane)
{
    if (pane == mPane)
        return;

    if (mPane)
        mPane->disconnect(this);
    mPane = pane;
    if (mPane)
        connectToPane(mPane);
    update();
    emit paneChanged();
}

int PaneOverlayItem::paneIndex() const
{
    return mPaneIndex;
}

void PaneOverlayItem::setPaneIndex(int paneIndex)
{
    if (paneIndex == mPaneIndex)
        return;

    mPaneIndex = paneIndex;
    update();
    emit paneIndexChanged();
}

QSize PaneOverlayItem::paneSize() const
{
    return QSize(mCanvas->paneWidth(mPaneIndex), int(mCanvas->height()));
}

void PaneOverlayItem::connectToCanvas(ImageCanvas *) {}

void PaneOverlayItem::connectToPane(CanvasPane *) {}
