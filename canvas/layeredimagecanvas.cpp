/*
 * Supplies the panes with the flattened layers and asks for a new paint when a layer is added,
 * removed, moved or altered. Pixel changes are passed to the compositor as stale areas, and
 * getContentImage() later has it compose what the panes show. Floating selections and line
 * previews are flattened separately, so they never enter the compositor's image. connectSignals()
 * and disconnectSignals() bracket a project's time on the canvas, and the project pointer is null
 * outside it or when the project is of another kind.
 */
#include "canvas/layeredimagecanvas.h"

#include "canvas/canvasselection.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"

#include <QPainter>

LayeredImageCanvas::LayeredImageCanvas(QQuickItem *parent)
    : ImageCanvas(parent)
{
    qCDebug(lcImageCanvasLifecycle) << "constructing LayeredImageCanvas" << this;
}

LayeredImageCanvas::~LayeredImageCanvas()
{
    qCDebug(lcImageCanvasLifecycle) << "destructing LayeredImageCanvas" << this;
}

void LayeredImageCanvas::updateToolsForbidden()
{
    static const QString hiddenReason = tr("This layer cannot be edited because it is hidden.");
    // Without a project or a current layer the reason is empty, just as it is for a visible layer.
    const ImageLayer *layer = mLayeredImageProject ? mLayeredImageProject->currentLayer() : nullptr;
    setToolsForbiddenReason(layer && !layer->isVisible() ? hiddenReason : QString());
}

void LayeredImageCanvas::onPixelsChanged(int layerIndex, const QRect &area)
{
    // The area is marked before the base class handles the change, so that a paint it sets off
    // would already find the area stale.
    if (mLayeredImageProject)
        mCompositor.markCurrentLayerChanged(*mLayeredImageProject, layerIndex, area);
    ImageCanvas::onPixelsChanged(layerIndex, area);
}

// Unites the visible areas of one pane, or of two on a split screen, each grown by a pixel on
// every side and clipped to the image. An area at (10, 20) of 30 by 40 pixels becomes one at (9,
// 19) of 32 by 42. The project must be set.
QRegion LayeredImageCanvas::shownArea()
{
    const QRect bounds = mLayeredImageProject->bounds();
    const CanvasView *canvasView = view();
    QRegion area;
    bool hasPane = false;
    for (int index = 0; index < (isSplitScreen() ? 2 : 1); ++index) {
        const QRect paneArea = canvasView->paneVisibleSceneArea(index);
        if (paneArea.isEmpty())
            continue;
        // Set before the clipping, so a pane whose area lies wholly outside the image adds nothing
        // and still prevents the fallback to the full bounds.
        hasPane = true;
        // The pane's area leaves out pixels that it shows only in part.
        area += paneArea.adjusted(-1, -1, 1, 1) & bounds;
    }
    // Before the canvas has a size no pane shows anything, and the content is all there is.
    return hasPane ? area : QRegion(bounds);
}

QImage LayeredImageCanvas::getContentImage()
{
    if (!mLayeredImageProject || mLayeredImageProject->layerCount() == 0)
        return QImage();

    // The floating selection is shown in the current layer's place, under the layers above it.
    if (selection()->floats()) {
        const int currentIndex = mLayeredImageProject->currentLayerIndex();
        // This flattens the whole image on every call and leaves the compositor's stale area as it
        // is. The null image returned for the other layers means that they show their own pixels.
        return mLayeredImageProject->flattenedImage([this, currentIndex](int layerIndex) {
            return layerIndex == currentIndex ? selection()->previewImage() : QImage();
        });
    }

    // The last content handed out shares the compositor's pixels; let go of it so that composing
    // doesn't copy the whole image first.
    mContentImage = QImage();
    // Pixels outside the shown area may be out of date in this image, so a view that moves needs
    // its content fetched again.
    const QImage composed = mCompositor.image(*mLayeredImageProject, shownArea());
    if (!isLineVisible())
        return composed;

    // The line preview is drawn in the current layer's place, under the layers above it.
    const PixelPen pen = linePen();
    // A line rectangle at (-3, 5) of 10 by 4 pixels is cut to (0, 5) of 7 by 4. A line entirely
    // outside the image leaves nothing to preview.
    const QRect area = pen.lineRect(linePoint1(), linePoint2()) & composed.rect();
    if (area.isEmpty())
        return composed;
    const int currentIndex = mLayeredImageProject->currentLayerIndex();
    // Only the line's rectangle is flattened again, but through all the layers, so that those
    // above the current one still cover the line.
    const QImage preview = mLayeredImageProject->flattenedArea(area, 0,
            mLayeredImageProject->layerCount() - 1, [this, &pen, currentIndex](int layerIndex) {
                if (layerIndex != currentIndex)
                    return QImage();
                // The painter works on a copy, which leaves the layer's own image without the
                // preview.
                QImage image = *mLayeredImageProject->layerAt(layerIndex)->image();
                QPainter painter(&image);
                pen.drawLine(
                        &painter, linePoint1(), linePoint2(), QPainter::CompositionMode_Source);
                return image;
            });
    // The compositor keeps its image between paints, so a preview painted into it would remain
    // after the line is gone. The deep copy keeps the two apart.
    QImage content = composed.copy();
    QPainter painter(&content);
    // The preview already holds the finished pixels and has to replace those below. Blending would
    // count the layers twice: a pixel of 50% opacity over itself would come out at 75%.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), preview);
    return content;
}

void LayeredImageCanvas::connectSignals()
{
    ImageCanvas::connectSignals();

    // The cast gives null for a project without layers of this kind, and the layer connections are
    // then skipped.
    mLayeredImageProject = qobject_cast<LayeredImageProject *>(mProject);
    if (!mLayeredImageProject)
        return;

    connect(mLayeredImageProject, &LayeredImageProject::postLayerAdded, this,
            &LayeredImageCanvas::onPostLayerAdded);
    // The signal sent before the removal is needed here, because the slot looks the layer up by
    // its index.
    connect(mLayeredImageProject, &LayeredImageProject::preLayerRemoved, this,
            &LayeredImageCanvas::onPreLayerRemoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerRemoved, this,
            &LayeredImageCanvas::onPostLayerRemoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerMoved, this,
            &LayeredImageCanvas::onPostLayerMoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerImageChanged, this,
            &LayeredImageCanvas::onPostLayerImageChanged);
    // A selection floating over the current layer is settled on it before another becomes current.
    connect(mLayeredImageProject, &LayeredImageProject::preCurrentLayerChanged, this,
            &LayeredImageCanvas::finaliseSelection);
    connect(mLayeredImageProject, &LayeredImageProject::postCurrentLayerChanged, this,
            &LayeredImageCanvas::onPostCurrentLayerChanged);
    connect(mLayeredImageProject, &LayeredImageProject::contentsMoved, this,
            &LayeredImageCanvas::requestContentPaint);

    // Layers that are already there are hooked up by the same slot as those added later.
    for (int index = 0; index < mLayeredImageProject->layerCount(); ++index)
        onPostLayerAdded(index);
}

// Undoes connectSignals() pair by pair, so a connection added there needs its counterpart here.
void LayeredImageCanvas::disconnectSignals()
{
    ImageCanvas::disconnectSignals();

    if (mLayeredImageProject) {
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerAdded, this,
                &LayeredImageCanvas::onPostLayerAdded);
        disconnect(mLayeredImageProject, &LayeredImageProject::preLayerRemoved, this,
                &LayeredImageCanvas::onPreLayerRemoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerRemoved, this,
                &LayeredImageCanvas::onPostLayerRemoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerMoved, this,
                &LayeredImageCanvas::onPostLayerMoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerImageChanged, this,
                &LayeredImageCanvas::onPostLayerImageChanged);
        disconnect(mLayeredImageProject, &LayeredImageProject::preCurrentLayerChanged, this,
                &LayeredImageCanvas::finaliseSelection);
        disconnect(mLayeredImageProject, &LayeredImageProject::postCurrentLayerChanged, this,
                &LayeredImageCanvas::onPostCurrentLayerChanged);
        disconnect(mLayeredImageProject, &LayeredImageProject::contentsMoved, this,
                &LayeredImageCanvas::requestContentPaint);
        // The layers outlive this project's time on the canvas: their connections go too, or a
        // later change of one would reach a canvas that no longer knows their project.
        for (int index = 0; index < mLayeredImageProject->layerCount(); ++index)
            onPreLayerRemoved(index);
    }
    // Cleared only after the loop above, since onPreLayerRemoved() finds the layers through this
    // pointer.
    mLayeredImageProject = nullptr;
    // The compositor's snapshot holds the addresses of this project's layers, and nothing of it
    // may carry over to the next project.
    mCompositor.clear();
}

void LayeredImageCanvas::onPostLayerAdded(int index)
{
    ImageLayer *layer = mLayeredImageProject->layerAt(index);
    connect(layer, &ImageLayer::visibleChanged, this, &LayeredImageCanvas::onLayerVisibleChanged);
    connect(layer, &ImageLayer::opacityChanged, this, &LayeredImageCanvas::onLayerOpacityChanged);
    requestContentPaint();
}

// Asks for no paint, as the layer is still in the project at this point; onPostLayerRemoved() does
// so once it is gone.
void LayeredImageCanvas::onPreLayerRemoved(int index)
{
    ImageLayer *layer = mLayeredImageProject->layerAt(index);
    disconnect(
            layer, &ImageLayer::visibleChanged, this, &LayeredImageCanvas::onLayerVisibleChanged);
    disconnect(
            layer, &ImageLayer::opacityChanged, this, &LayeredImageCanvas::onLayerOpacityChanged);
}

void LayeredImageCanvas::onPostLayerRemoved()
{
    requestContentPaint();
}

// A paint request is enough: the compositor compares the layers position by position and notices
// the new order itself.
void LayeredImageCanvas::onPostLayerMoved()
{
    requestContentPaint();
}

void LayeredImageCanvas::onPostLayerImageChanged()
{
    requestContentPaint();
}

void LayeredImageCanvas::onLayerVisibleChanged()
{
    requestContentPaint();
    // Only the current layer's visibility decides whether tools are refused, so the cursor is left
    // alone for the others. sender() identifies the layer only while the slot runs from a signal.
    if (sender() == mLayeredImageProject->currentLayer())
        updateWindowCursorShape();
}

void LayeredImageCanvas::onLayerOpacityChanged()
{
    const auto *layer = qobject_cast<const ImageLayer *>(sender());
    // A hidden layer's opacity doesn't show. Once the layer is visible again, the compositor finds
    // the difference from its snapshot.
    if (layer && layer->isVisible())
        requestContentPaint();
}

// The flattened image is the same whichever layer is current, so no paint is requested. The cursor
// may differ, because the new layer may be hidden.
void LayeredImageCanvas::onPostCurrentLayerChanged()
{
    updateWindowCursorShape();
}
