#ifndef LAYEREDIMAGECANVAS_H
#define LAYEREDIMAGECANVAS_H

#include "canvas/imagecanvas.h"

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
    // What a layer contributed to the cached content: any difference recomposes the whole image.
    struct LayerState
    {
        const ImageLayer *layer = nullptr;
        qint64 imageKey = 0;
        bool visible = false;
        qreal opacity = 0;

        bool operator==(const LayerState &other) const = default;
    };

    QList<LayerState> layerStates() const;
    void markCurrentLayerChanged(int layerIndex, const QRect &area);
    void updateContentCache();

    LayeredImageProject *mLayeredImageProject = nullptr;
    // The flattened layers without previews, kept between paints. Strokes on the current layer
    // recompose only the areas they changed, provided that nothing else touched that layer since
    // (its image key is then the one the last stroke left).
    QImage mContentCache;
    QList<LayerState> mContentCacheStates;
    QRegion mCurrentLayerChangedArea;
    qint64 mCurrentLayerKeyAfterChange = 0;
};

#endif // LAYEREDIMAGECANVAS_H
