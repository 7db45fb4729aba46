#ifndef CANVASPANEITEM_H
#define CANVASPANEITEM_H

#include "canvas/paneoverlayitem.h"

#include <QtQml/qqmlregistration.h>

// Paints one pane of a canvas: the checker background under the image and the canvas's content
// image, scaled by the pane's whole-number zoom and shifted by its whole-pixel offset. It
// repaints when the canvas asks for all panes or for its own, and while hidden it stops
// listening so that it costs nothing.
class CanvasPaneItem : public PaneOverlayItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CanvasPaneItem(QQuickItem *parent = nullptr);

    // Whether a rectangle in this item's coordinates meets the pane's area.
    Q_INVOKABLE bool isRectVisible(const QRect &sceneRect) const;

    void paint(QPainter *painter) override;

protected slots:
    void onContentPaintRequested(int requestedPaneIndex);

protected:
    // Draws the image at the pane's zoom with its pixel (0, 0) at the painter's origin, only as far
    // as the painter's clip reaches.
    void drawZoomed(QPainter *painter, const QImage &image) const;
    void connectToCanvas(ImageCanvas *canvas) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
};

#endif // CANVASPANEITEM_H
