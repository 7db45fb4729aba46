#ifndef PANEOVERLAYITEM_H
#define PANEOVERLAYITEM_H

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// What the items drawn over one canvas pane share: the canvas, the pane and its index, which QML
// binds, and a repaint whenever one of them changes. Kinds connect to the canvas's and the pane's
// signals in the hooks; the old connections to this item are dropped first.
class PaneOverlayItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ImageCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(CanvasPane *pane READ pane WRITE setPane NOTIFY paneChanged)
    Q_PROPERTY(int paneIndex READ paneIndex WRITE setPaneIndex NOTIFY paneIndexChanged)

public:
    explicit PaneOverlayItem(QQuickItem *parent = nullptr);

    ImageCanvas *canvas() const;
    void setCanvas(ImageCanvas *canvas);
    CanvasPane *pane() const;
    void setPane(CanvasPane *pane);
    int paneIndex() const;
    void setPaneIndex(int paneIndex);

signals:
    void canvasChanged();
    void paneChanged();
    void paneIndexChanged();

protected:
    // The pane's size as the canvas lays the panes out; the canvas must be set.
    QSize paneSize() const;
    virtual void connectToCanvas(ImageCanvas *canvas);
    virtual void connectToPane(CanvasPane *pane);

private:
    QPointer<ImageCanvas> mCanvas;
    QPointer<CanvasPane> mPane;
    int mPaneIndex = -1;
};

#endif // PANEOVERLAYITEM_H
