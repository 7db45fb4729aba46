/*
 * Draws a canvas's content image for one pane. A request from the canvas reaches
 * onContentPaintRequested(), which schedules an update; Qt then calls paint(), which lays the
 * checkers and lets drawZoomed() scale the visible part of the image over them. itemChange() ties
 * the canvas connection to the item's visibility.
 */
#include "canvas/canvaspaneitem.h"

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"
#include "canvas/panedrawinghelper.h"
#include "projects/project.h"

#include <QPainter>

CanvasPaneItem::CanvasPaneItem(QQuickItem *parent)
    : PaneOverlayItem(parent)
{
    setObjectName(QStringLiteral("CanvasPaneItem"));
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
}

bool CanvasPaneItem::isRectVisible(const QRect &sceneRect) const
{
    if (!canvas() || !pane())
        return false;
    return sceneRect.intersects(QRect(QPoint(0, 0), paneSize()));
}

void CanvasPaneItem::connectToCanvas(ImageCanvas *canvas)
{
    // UniqueConnection lets itemChange() run this again without a second slot call per request.
    connect(canvas, &ImageCanvas::contentPaintRequested, this,
            &CanvasPaneItem::onContentPaintRequested, Qt::UniqueConnection);
}

void CanvasPaneItem::onContentPaintRequested(int requestedPaneIndex)
{
    if (requestedPaneIndex == -1 || requestedPaneIndex == paneIndex())
        update();
}

void CanvasPaneItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && canvas()) {
        if (value.boolValue) {
            connectToCanvas(canvas());
            // Catches up with requests missed while hidden.
            update();
        } else {
            canvas()->disconnect(this);
        }
    }
    PaneOverlayItem::itemChange(change, value);
}

void CanvasPaneItem::paint(QPainter *painter)
{
    if (!canvas() || !pane() || !canvas()->project() || !canvas()->project()->hasLoaded())
        return;

    const QImage image = canvas()->contentImage();
    if (image.isNull())
        return;

    PaneDrawingHelper helper(painter, pane(), paneSize());
    const QSize zoomedSize = pane()->zoomedSize(image.size());
    // Drawn first, so that the checkers show through transparent image pixels.
    painter->drawTiledPixmap(QRect(QPoint(0, 0), zoomedSize), canvas()->checkerPixmap());
    drawZoomed(painter, image);
}

void CanvasPaneItem::drawZoomed(QPainter *painter, const QImage &image) const
{
    // Only the image pixels that the pane can show are scaled: at high zoom on a large image the
    // rest would be scaled only to be clipped away.
    const int zoom = pane()->integerZoomLevel();
    const QRect visibleTarget = painter->clipBoundingRect().toAlignedRect()
            & QRect(QPoint(0, 0), pane()->zoomedSize(image.size()));
    if (visibleTarget.isEmpty())
        return;
    // QRect's right and bottom are inclusive, so dividing them gives the last pixel touched: at
    // zoom 4, visible columns 5 to 14 need image columns 1 to 3.
    const QRect source(QPoint(visibleTarget.left() / zoom, visibleTarget.top() / zoom),
            QPoint(visibleTarget.right() / zoom, visibleTarget.bottom() / zoom));
    // The target is widened to whole image pixels, so columns 1 to 3 are drawn from 4 to 15 and
    // keep their full size.
    painter->drawImage(QRect(source.topLeft() * zoom, source.size() * zoom), image, source);
}
