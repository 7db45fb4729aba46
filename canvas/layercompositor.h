#ifndef LAYERCOMPOSITOR_H
#define LAYERCOMPOSITOR_H

#include <QImage>
#include <QList>
#include <QRegion>

class ImageLayer;
class LayeredImageProject;

// The visible layers of a layered project flattened into one image that is kept between paints
// and composed only where it is asked for. A change of a layer's visibility, opacity, image or
// place makes the whole image stale, but only the areas asked for (what the panes show) are
// composed again; the rest waits until a pane shows it. Strokes on the current layer make only
// the areas they changed stale.
class LayerCompositor
{
public:
    // The flattened layers, up to date within area; elsewhere they may be stale.
    QImage image(const LayeredImageProject &project, const QRegion &area);
    // A stroke on the current layer changed its pixels in area.
    void markCurrentLayerChanged(
            const LayeredImageProject &project, int layerIndex, const QRect &area);
    void clear();

private:
    // What a layer contributed to the image: any difference but a stroke's makes all of it stale.
    struct LayerState
    {
        const ImageLayer *layer = nullptr;
        qint64 imageKey = 0;
        bool visible = false;
        qreal opacity = 0;

        bool operator==(const LayerState &other) const = default;
    };

    static QList<LayerState> layerStates(const LayeredImageProject &project);
    // Adds to the stale area what changed since the last call.
    void updateStaleArea(const LayeredImageProject &project);

    QImage mImage;
    QList<LayerState> mStates;
    QRegion mStaleArea;
    // Strokes on the current layer since the last call, and the image key the last one left: a
    // stroke's change is only that area if nothing else touched the layer since.
    QRegion mCurrentLayerChangedArea;
    qint64 mCurrentLayerKeyAfterChange = 0;
};

#endif // LAYERCOMPOSITOR_H
