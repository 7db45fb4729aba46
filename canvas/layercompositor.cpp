/*
 * Keeps one flattened image together with the region of it that no longer matches the layers. Each
 * request first compares the layers with the snapshot taken by the previous request, which may
 * enlarge that region, then composes only its overlap with the area asked for. A stroke has to be
 * marked after it has altered the layer's image, because the mark records the image key the stroke
 * left behind.
 */
#include "canvas/layercompositor.h"

#include "imaging/parallelbands.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"

#include <cstring>

namespace {

// Fewer rows are not worth a thread of their own.
constexpr qsizetype minimumBandHeight = 64;

} // namespace

QImage LayerCompositor::image(const LayeredImageProject &project, const QRegion &area)
{
    updateStaleArea(project);
    const QRegion due = mStaleArea & area;
    if (due.isEmpty())
        return mImage;

    // At a low zoom a pane shows millions of pixels: they are composed in bands of rows side by
    // side, each band copied into place by its own thread.
    uchar *const bits = mImage.bits();
    const qsizetype bytesPerLine = mImage.bytesPerLine();
    for (const QRect &rect : due) {
        inParallelBands(rect.height(), minimumBandHeight, [&](qsizetype first, qsizetype end) {
            // For a rectangle whose top is 100, the range 64 to 128 becomes the 64 rows from 164
            // to 227.
            const QRect band(rect.left(), rect.top() + int(first), rect.width(), int(end - first));
            const QImage composed = project.flattenedArea(band, 0, project.layerCount() - 1);
            for (int y = 0; y < band.height(); ++y) {
                // The raw copy needs flattenedArea() to return four bytes per pixel in the image's
                // own format. A band at top 64 and left 10 writes its row 2 at 66 * bytesPerLine +
                // 40.
                std::memcpy(bits + (band.top() + y) * bytesPerLine + band.left() * sizeof(QRgb),
                        composed.constScanLine(y), band.width() * sizeof(QRgb));
            }
        });
    }
    mStaleArea -= due;
    return mImage;
}

void LayerCompositor::markCurrentLayerChanged(
        const LayeredImageProject &project, int layerIndex, const QRect &area)
{
    // Other layers need no mark: their new image key differs from the snapshot and makes
    // everything stale.
    if (layerIndex != project.currentLayerIndex())
        return;
    mCurrentLayerChangedArea += area;
    mCurrentLayerKeyAfterChange = project.layerAt(layerIndex)->image()->cacheKey();
}

void LayerCompositor::clear()
{
    // A null image no longer matches the size of a project with pixels, so the next request starts
    // over.
    mImage = QImage();
    mStates.clear();
    mStaleArea = QRegion();
    mCurrentLayerChangedArea = QRegion();
}

QList<LayerCompositor::LayerState> LayerCompositor::layerStates(const LayeredImageProject &project)
{
    QList<LayerState> states;
    for (int index = 0; index < project.layerCount(); ++index) {
        const ImageLayer *layer = project.layerAt(index);
        states.append({layer, layer->image()->cacheKey(), layer->isVisible(), layer->opacity()});
    }
    return states;
}

void LayerCompositor::updateStaleArea(const LayeredImageProject &project)
{
    const QList<LayerState> states = layerStates(project);
    const int currentIndex = project.currentLayerIndex();
    const QRect bounds = project.bounds();

    bool onlyStrokesChanged = mImage.size() == bounds.size() && states.size() == mStates.size()
            && currentIndex >= 0 && currentIndex < states.size();
    for (qsizetype i = 0; onlyStrokesChanged && i < states.size(); ++i) {
        LayerState cached = mStates.at(i);
        // If the snapshot holds key 5 and the last stroke left key 9, a layer now at 9 counts as
        // unchanged here, while one at 10 was touched by something else and makes the whole image
        // stale.
        if (i == currentIndex && states.at(i).imageKey == mCurrentLayerKeyAfterChange)
            cached.imageKey = mCurrentLayerKeyAfterChange;
        onlyStrokesChanged = states.at(i) == cached;
    }

    if (onlyStrokesChanged) {
        mStaleArea += mCurrentLayerChangedArea & bounds;
    } else {
        if (mImage.size() != bounds.size()) {
            // Transparent until composed, so that no uninitialised pixel is ever shown.
            mImage = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
            mImage.fill(Qt::transparent);
        }
        mStaleArea = bounds;
    }
    mStates = states;
    mCurrentLayerChangedArea = QRegion();
}
