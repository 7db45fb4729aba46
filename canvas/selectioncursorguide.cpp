#include "canvas/selectioncursorguide.h"

#include "canvas/panedrawinghelper.h"

#include <QPainter>

SelectionCursorGuide::SelectionCursorGuide(QQuickItem *parent)
    : PaneOverlayItem(parent)
{
    setObjectName(QStringLiteral("selectionCursorGuide"));
    // The cursor may have moved while the guide was hidden (see connectToCanvas), as it does when
    // the pointer leaves the canvas for a tool button that ends the selection.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible())
            update();
    });
}

void SelectionCursorGuide::connectToCanvas(ImageCanvas *canvas)
{
    const auto repaintIfVisible = [this] {
        if (isVisible())
            update();
    };
    connect(canvas, &ImageCanvas::cursorSceneXChanged, this, repaintIfVisible);
    connect(canvas, &ImageCanvas::cursorSceneYChanged, this, repaintIfVisible);
    connect(canvas, &ImageCanvas::hasSelectionChanged, this, [this] { update(); });
}

void SelectionCursorGuide::paint(QPainter *painter)
{
    ImageCanvas *canvas = this->canvas();
    if (!canvas || !pane())
        return;

    const PaneDrawingHelper helper(painter, pane(), paneSize());
    QPen pen(Qt::gray);
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);

    // The lines cross at the centre of the pixel under the cursor and reach the pane's edges,
    // however the pane is scrolled.
    const int zoom = pane()->integerZoomLevel();
    const QPoint offset = pane()->integerOffset();
    const qreal halfPen = pen.widthF() / 2;
    const qreal x = canvas->cursorSceneX() * zoom + halfPen;
    const qreal y = canvas->cursorSceneY() * zoom + halfPen;
    painter->drawLine(QLineF(x, -offset.y(), x, height() - offset.y()));
    painter->drawLine(QLineF(-offset.x(), y, canvas->paneWidth(paneIndex()) - offset.x(), y));
}
