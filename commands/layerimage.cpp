#include "commands/layerimage.h"

#include "imaging/imageutils.h"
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

QImage LayerImage::copy(const QRect &area) const
{
    return image()->copy(area);
}

void LayerImage::paint(const QRect &area, const QImage &pixels) const
{
    *image() = ImageUtils::paintImageOntoPortionOfImage(*image(), area, pixels);
    announceChanged(area);
}

void LayerImage::replace(const QRect &area, const QImage &pixels) const
{
    *image() = ImageUtils::replacePortionOfImage(*image(), area, pixels);
    announceChanged(area);
}

void LayerImage::erase(const QRect &area) const
{
    *image() = ImageUtils::erasePortionOfImage(*image(), area);
    announceChanged(area);
}

void LayerImage::announceChanged(const QRect &area) const
{
    mProject->announcePixelsChanged(mLayerIndex, area);
}
