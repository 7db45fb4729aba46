#include "layeredimagecanvas.h"

#include "imagelayer.h"
#include "layeredimageproject.h"

#include <QPainter>

LayeredImageCanvas::LayeredImageCanvas(QQuickItem *parent) :
    ImageCanvas(parent)
{
    qCDebug(lcImageCanvasLifecycle) << "constructing LayeredImageCanvas" << this;
}

LayeredImageCanvas::~LayeredImageCanvas()
{
    qCDebug(lcImageCanvasLifecycle) << "destructing LayeredImageCanvas" << this;
}

QImage *LayeredImageCanvas::currentProjectImage()
{
    if (!mLayeredImageProject || !mLayeredImageProject->currentLayer())
        return nullptr;
    return mLayeredImageProject->currentLayer()->image();
}

const QImage *LayeredImageCanvas::currentProjectImage() const
{
    if (!mLayeredImageProject || !mLayeredImageProject->currentLayer())
        return nullptr;
    return mLayeredImageProject->currentLayer()->image();
}

QImage *LayeredImageCanvas::imageForLayerAt(int layerIndex)
{
    return mLayeredImageProject->layerAt(layerIndex)->image();
}

int LayeredImageCanvas::currentLayerIndex() const
{
    return mLayeredImageProject ? mLayeredImageProject->currentLayerIndex() : -1;
}

void LayeredImageCanvas::updateToolsForbidden()
{
    static const QString hiddenReason = tr("This layer cannot be edited because it is hidden.");
    const ImageLayer *layer = mLayeredImageProject ? mLayeredImageProject->currentLayer() : nullptr;
    setToolsForbiddenReason(layer && !layer->isVisible() ? hiddenReason : QString());
}

QImage LayeredImageCanvas::getContentImage()
{
    if (!mLayeredImageProject)
        return QImage();

    const int currentIndex = mLayeredImageProject->currentLayerIndex();
    return mLayeredImageProject->flattenedImage([this, currentIndex](int layerIndex) {
        // The line preview is drawn in the current layer's place, under the layers above it.
        if (layerIndex != currentIndex || !isLineVisible())
            return QImage();
        QImage image = *mLayeredImageProject->layerAt(layerIndex)->image();
        QPainter painter(&image);
        drawLine(&painter, linePoint1(), linePoint2(), QPainter::CompositionMode_Source);
        return image;
    });
}

void LayeredImageCanvas::connectSignals()
{
    ImageCanvas::connectSignals();

    mLayeredImageProject = qobject_cast<LayeredImageProject *>(mProject);
    if (!mLayeredImageProject)
        return;

    connect(mLayeredImageProject, &LayeredImageProject::postLayerAdded, this, &LayeredImageCanvas::onPostLayerAdded);
    connect(mLayeredImageProject, &LayeredImageProject::preLayerRemoved, this, &LayeredImageCanvas::onPreLayerRemoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerRemoved, this, &LayeredImageCanvas::onPostLayerRemoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerMoved, this, &LayeredImageCanvas::onPostLayerMoved);
    connect(mLayeredImageProject, &LayeredImageProject::postLayerImageChanged,
        this, &LayeredImageCanvas::onPostLayerImageChanged);
    connect(mLayeredImageProject, &LayeredImageProject::postCurrentLayerChanged,
        this, &LayeredImageCanvas::onPostCurrentLayerChanged);
    connect(mLayeredImageProject, &LayeredImageProject::contentsMoved, this, &LayeredImageCanvas::requestContentPaint);

    for (int index = 0; index < mLayeredImageProject->layerCount(); ++index)
        onPostLayerAdded(index);
}

void LayeredImageCanvas::disconnectSignals()
{
    ImageCanvas::disconnectSignals();

    if (mLayeredImageProject) {
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerAdded,
            this, &LayeredImageCanvas::onPostLayerAdded);
        disconnect(mLayeredImageProject, &LayeredImageProject::preLayerRemoved,
            this, &LayeredImageCanvas::onPreLayerRemoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerRemoved,
            this, &LayeredImageCanvas::onPostLayerRemoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerMoved,
            this, &LayeredImageCanvas::onPostLayerMoved);
        disconnect(mLayeredImageProject, &LayeredImageProject::postLayerImageChanged,
            this, &LayeredImageCanvas::onPostLayerImageChanged);
        disconnect(mLayeredImageProject, &LayeredImageProject::postCurrentLayerChanged,
            this, &LayeredImageCanvas::onPostCurrentLayerChanged);
        disconnect(mLayeredImageProject, &LayeredImageProject::contentsMoved,
            this, &LayeredImageCanvas::requestContentPaint);
        // The layers outlive this project's time on the canvas: their connections go too, or a
        // later change of one would reach a canvas that no longer knows their project.
        for (int index = 0; index < mLayeredImageProject->layerCount(); ++index)
            onPreLayerRemoved(index);
    }
    mLayeredImageProject = nullptr;
}

void LayeredImageCanvas::onPostLayerAdded(int index)
{
    ImageLayer *layer = mLayeredImageProject->layerAt(index);
    connect(layer, &ImageLayer::visibleChanged, this, &LayeredImageCanvas::onLayerVisibleChanged);
    connect(layer, &ImageLayer::opacityChanged, this, &LayeredImageCanvas::onLayerOpacityChanged);
    requestContentPaint();
}

void LayeredImageCanvas::onPreLayerRemoved(int index)
{
    ImageLayer *layer = mLayeredImageProject->layerAt(index);
    disconnect(layer, &ImageLayer::visibleChanged, this, &LayeredImageCanvas::onLayerVisibleChanged);
    disconnect(layer, &ImageLayer::opacityChanged, this, &LayeredImageCanvas::onLayerOpacityChanged);
}

void LayeredImageCanvas::onPostLayerRemoved()
{
    requestContentPaint();
}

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
    if (sender() == mLayeredImageProject->currentLayer())
        updateWindowCursorShape();
}

void LayeredImageCanvas::onLayerOpacityChanged()
{
    const auto *layer = qobject_cast<const ImageLayer *>(sender());
    if (layer && layer->isVisible())
        requestContentPaint();
}

void LayeredImageCanvas::onPostCurrentLayerChanged()
{
    updateWindowCursorShape();
}
