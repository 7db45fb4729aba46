#ifndef LAYEREDIMAGECANVAS_H
#define LAYEREDIMAGECANVAS_H

#include "imagecanvas.h"

#include <QtQml/qqmlregistration.h>

class LayeredImageProject;

// The canvas of a layered image project. Tools and commands edit the current layer (or the layer
// a command names), the panes show the visible layers flattened with the current layer's previews
// in its place, and tools are refused while the current layer is hidden.
class LayeredImageCanvas : public ImageCanvas
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LayeredImageCanvas(QQuickItem *parent = nullptr);
    ~LayeredImageCanvas() override;

    QImage *currentProjectImage() override;
    const QImage *currentProjectImage() const override;
    QImage *imageForLayerAt(int layerIndex) override;
    int currentLayerIndex() const override;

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

private:
    LayeredImageProject *mLayeredImageProject = nullptr;
};

#endif // LAYEREDIMAGECANVAS_H
