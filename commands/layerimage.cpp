/*
 * Resolves a project and a layer index to an image, then reads or edits its pixels in place. The
 * image is looked up anew for each operation, so no pointer to it is kept between edits. The
 * methods that edit finish by announcing the changed area, in image coordinates. Placements
 * translate from the scene to the image, which for tilesets depends on the cell grid.
 */
#include "commands/layerimage.h"

#include "imaging/imageutils.h"
#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"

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
        // Only a layered project uses the index; out of range it gives null instead of reaching
        // layerAt().
        if (mLayerIndex < 0 || mLayerIndex >= layered->layerCount())
            return nullptr;
        return layered->layerAt(mLayerIndex)->image();
    }
    if (auto *imageProject = qobject_cast<ImageProject *>(mProject))
        return imageProject->image();
    if (auto *tilesetProject = qobject_cast<TilesetProject *>(mProject))
        return tilesetProject->tileset() ? tilesetProject->tileset()->image() : nullptr;
    return nullptr;
}

QList<LayerImage::Placement> LayerImage::placementsIn(const QRect &sceneArea) const
{
    const QImage *image = this->image();
    if (!image)
        return {};
    const auto *tilesetProject = qobject_cast<const TilesetProject *>(mProject);
    if (!tilesetProject) {
        // An area that misses the image gives no placement; one that touches it gives the whole
        // image, not the overlap.
        if (!sceneArea.intersects(image->rect()))
            return {};
        return {Placement{QPoint(0, 0), image->rect()}};
    }

    // Clipping to the canvas keeps the coordinates from being negative, so the divisions below
    // yield cells that exist.
    const QRect area = sceneArea
            & QRect(0, 0, tilesetProject->widthInPixels(), tilesetProject->heightInPixels());
    if (area.isEmpty())
        return {};
    const QSize tileSize = tilesetProject->tileSize();
    QList<Placement> placements;
    // QRect's bottom() and right() are inclusive, hence <=: with tiles 16 wide, x from 10 to 35
    // meets columns 0 to 2.
    for (int row = area.top() / tileSize.height(); row <= area.bottom() / tileSize.height();
            ++row) {
        for (int column = area.left() / tileSize.width(); column <= area.right() / tileSize.width();
                ++column) {
            const Tile *tile = tilesetProject->tileAtTilePos(QPoint(column, row));
            if (!tile)
                continue;
            const QPoint cellTopLeft(column * tileSize.width(), row * tileSize.height());
            // With 16 by 16 tiles, cell (2, 1) starts at (32, 16); a tile from (48, 0) gets the
            // offset (16, -16), so scene pixel (35, 20) is image pixel (51, 4).
            placements.append({tile->sourceRect().topLeft() - cellTopLeft, tile->sourceRect()});
        }
    }
    return placements;
}

bool LayerImage::placementAt(const QPoint &scenePixel, Placement &placement) const
{
    // One pixel meets at most one cell, so the first placement is the only one.
    const QList<Placement> placements = placementsIn(QRect(scenePixel, QSize(1, 1)));
    if (placements.isEmpty())
        return false;
    placement = placements.constFirst();
    return true;
}

// This and the pixel methods below require that image() isn't null.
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
