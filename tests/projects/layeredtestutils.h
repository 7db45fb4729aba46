#ifndef LAYEREDTESTUTILS_H
#define LAYEREDTESTUTILS_H

#include "projects/layeredimageproject.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Building and inspecting small layered projects in tests.
namespace LayeredTestUtils {

struct LayerSpec
{
    QString name;
    QColor colour;
    bool visible = true;
    double opacity = 1.0;
};

// A transparent image with one pixel of the colour on the first row at x, so that a flattened
// image shows which layers it holds.
inline QImage markedImage(const QSize &size, int x, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(x, 0, colour);
    return image;
}

// A created project whose layers, top first, are the given ones; layer i has its colour at
// (i, 0). The first layer is current and the undo stack is empty.
inline std::unique_ptr<LayeredImageProject> projectWithLayers(
        const QList<LayerSpec> &specs, const QSize &size = QSize(8, 4))
{
    auto project = std::make_unique<LayeredImageProject>();
    project->createNew(size.width(), size.height(), true);
    for (qsizetype i = specs.size() - 1; i >= 0; --i) {
        const LayerSpec &spec = specs.at(i);
        ImageLayer *layer = project->layerAt(0);
        if (i != specs.size() - 1) {
            layer = new ImageLayer(nullptr, QImage());
            project->addLayer(layer, 0);
        }
        *layer->image() = markedImage(size, int(i), spec.colour);
        layer->setName(spec.name);
        layer->setVisible(spec.visible);
        layer->setOpacity(spec.opacity);
    }
    project->setCurrentLayerIndex(0);
    return project;
}

// Opaque noise of the given side from a seed: it compresses badly, so that what is written of it
// is large.
inline QImage noiseImage(int side, quint32 seed = 12345)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed | 0xff000000u);
        }
    }
    return image;
}

inline QStringList layerNames(const LayeredImageProject &project)
{
    QStringList names;
    for (int i = 0; i < project.layerCount(); ++i)
        names.append(project.layerAt(i)->name());
    return names;
}

// The names of the layers, among those given, whose marked pixel the image shows.
inline QStringList layersShownIn(const QImage &image, const QList<LayerSpec> &specs)
{
    QStringList shown;
    for (qsizetype i = 0; i < specs.size(); ++i) {
        if (image.pixelColor(int(i), 0) == specs.at(i).colour)
            shown.append(specs.at(i).name);
    }
    return shown;
}

} // namespace LayeredTestUtils

#endif // LAYEREDTESTUTILS_H
