#ifndef LAYEREDIMAGECANVAS_H
#define LAYEREDIMAGECANVAS_H

#include "canvas/imagecanvas.h"
#include "canvas/layercompositor.h"

#include <QRegion>
#include <QtQml/qqmlregistration.h>

class ImageLayer;
class LayeredImageProject;

// The canvas of a layered image project. Tools edit the current layer, the panes show the visible
// layers flattened with the current layer's previews in its place, and tools are refused while
// the current layer is hidden.
class LayeredImageCanvas : public ImageCanvas
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LayeredImageCanvas(QQuickItem *parent = nullptr);
    ~LayeredImageCanvas() override;

protected slots:
    void onPostLayerAdded(int index);
    void onPreLayerRemoved(int index);
    void onPostLayerRemoved();
    void onPostLayerMoved();
    void onPostLayerImageChanged();
    void onLayerVisibleChanged();
    void onLayerOpacityChanged();
    void onPostCurrentLayerChanged();

protected:
    void updateToolsForbidden() override;
    QImage getContentImage() override;
    void connectSignals() override;
    void disconnectSignals() override;
    void onPixelsChanged(int layerIndex, const QRect &area) override;

private:
    // What the panes show, in scene pixels: the part of the image that must be up to date.
    QRegion shownArea();

    LayeredImageProject *mLayeredImageProject = nullptr;
    LayerCompositor mCompositor;
};

#endif // LAYEREDIMAGECANVAS_H
