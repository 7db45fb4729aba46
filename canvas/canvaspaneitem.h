#ifndef CANVASPANEITEM_H
#define CANVASPANEITEM_H

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Paints one pane of a canvas: the checker background under the image and the canvas's content
// image, scaled by the pane's whole-number zoom and shifted by its whole-pixel offset. It
// repaints when the canvas asks for all panes or for its own, and while hidden it stops
// listening so that it costs nothing.
class CanvasPaneItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(CanvasPane *pane READ pane WRITE setPane NOTIFY paneChanged)
    Q_PROPERTY(int paneIndex READ paneIndex WRITE setPaneIndex NOTIFY paneIndexChanged)

public:
    explicit CanvasPaneItem(QQuickItem *parent = nullptr);

    ImageCanvas *canvas() const;
    void setCanvas(ImageCanvas *canvas);
    CanvasPane *pane() const;
    void setPane(CanvasPane *pane);
    int paneIndex() const;
    void setPaneIndex(int paneIndex);

    // Whether a rectangle in this item's coordinates meets the pane's area.
    Q_INVOKABLE bool isRectVisible(const QRect &sceneRect) const;

    void paint(QPainter *painter) override;

signals:
    void canvasChanged();
    void paneChanged();
    void paneIndexChanged();

protected slots:
    void onContentPaintRequested(int paneIndex);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void connectToCanvas();

    QPointer<ImageCanvas> mCanvas;
    CanvasPane *mPane = nullptr;
    int mPaneIndex = -1;
};

#endif // CANVASPANEITEM_H
