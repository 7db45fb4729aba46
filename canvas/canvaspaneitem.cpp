#include "canvas/canvaspaneitem.h"

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"
#include "canvas/panedrawinghelper.h"
#include "projects/project.h"

#include <QPainter>

CanvasPaneItem::CanvasPaneItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("CanvasPaneItem"));
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
}

ImageCanvas *CanvasPaneItem::canvas() const
{
    return mCanvas;
}

void CanvasPaneItem::setCanvas(ImageCanvas *canvas)
{
    if (canvas == mCanvas)
        return;

    if (mCanvas)
        mCanvas->disconnect(this);
    mCanvas = canvas;
    if (mCanvas) {
        connectToCanvas();
        update();
    }
    emit canvasChanged();
}

CanvasPane *CanvasPaneItem::pane() const
{
    return mPane;
}

void CanvasPaneItem::setPane(CanvasPane *pane)
{
    if (pane == mPane)
        return;

    mPane = pane;
    emit paneChanged();
}

int CanvasPaneItem::paneIndex() const
{
    return mPaneIndex;
}

void CanvasPaneItem::setPaneIndex(int paneIndex)
{
    if (paneIndex == mPaneIndex)
        return;

    mPaneIndex = paneIndex;
    emit paneIndexChanged();
}

bool CanvasPaneItem::isRectVisible(const QRect &sceneRect) const
{
    if (!mCanvas || !mPane)
        return false;
    return sceneRect.intersects(
            QRect(0, 0, mCanvas->paneWidth(mPaneIndex), int(mCanvas->height())));
}

void CanvasPaneItem::connectToCanvas()
{
    connect(mCanvas, &ImageCanvas::contentPaintRequested, this,
            &CanvasPaneItem::onContentPaintRequested, Qt::UniqueConnection);
}

void CanvasPaneItem::onContentPaintRequested(int paneIndex)
{
    if (paneIndex == -1 || paneIndex == mPaneIndex)
        update();
}

void CanvasPaneItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && mCanvas) {
        if (value.boolValue) {
            connectToCanvas();
            update();
        } else {
            mCanvas->disconnect(this);
        }
    }
    QQuickPaintedItem::itemChange(change, value);
}

void CanvasPaneItem::paint(QPainter *painter)
{
    if (!mCanvas || !mPane || !mCanvas->project() || !mCanvas->project()->hasLoaded())
        return;

    const QImage image = mCanvas->contentImage();
    if (image.isNull())
        return;

    PaneDrawingHelper helper(mCanvas, painter, mPane, mPaneIndex);
    const QSize zoomedSize = mPane->zoomedSize(image.size());
    painter->drawTiledPixmap(QRect(QPoint(0, 0), zoomedSize), mCanvas->checkerPixmap());

    // Only the image pixels that the pane can show are scaled: at high zoom on a large image the
    // rest would be scaled only to be clipped away.
    const int zoom = mPane->integerZoomLevel();
    const QRect visibleTarget = painter->clipBoundingRect().toAlignedRect()
            & QRect(QPoint(0, 0), zoomedSize);
    if (visibleTarget.isEmpty())
        return;
    const QRect source(QPoint(visibleTarget.left() / zoom, visibleTarget.top() / zoom),
            QPoint(visibleTarget.right() / zoom, visibleTarget.bottom() / zoom));
    painter->drawImage(QRect(source.topLeft() * zoom, source.size() * zoom), image, source);
}
