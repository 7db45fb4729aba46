#include "commands/layerimage.h"

#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"

LayerImage::LayerImage(Project *project, int layerIndex)
    : mProject(project)
    , mLayerIndex(layerIndex)
{}

int LayerImage::layerIndex() const
{
    return mLayerIndex;
}

QImage *LayerImage::image() const
{
    if (auto *layered = qobject_cast<LayeredImageProject *>(mProject)) {
        if (mLayerIndex < 0 || mLayerIndex >= layered->layerCount())
            return nullptr;
        return layered->layerAt(mLayerIndex)->image();
    }
    if (auto *imageProject = qobject_cast<ImageProject *>(mProject))
        return imageProject->image();
    return nullptr;
}

void LayerImage::replace(const QImage &image) const
{
    *this->image() = image;
    announceChanged(image.rect());
}

void LayerImage::announceChanged(const QRect &area) const
{
    mProject->announcePixelsChanged(mLayerIndex, area);
}
