/*
 * Paints a layer's image, centred over a checker, and filters the project's change signals before
 * they cause a repaint. setProject() connects those signals to updateIfImageChanged(), which
 * compares the image's cache key with the one that paint() stored and calls update() only when
 * they differ. Project and layer are set independently of each other, and either may be null.
 */
#include "qml/layerthumbnailitem.h"

#include <QPainter>

namespace {

constexpr int checkerSquareSize = 4;

// Two squares by two of the checker, white in the top left, for a brush to repeat.
QImage checkerTile()
{
    // The tile is 8 by 8 pixels: two squares of 4 each way.
    QImage tile(checkerSquareSize * 2, checkerSquareSize * 2, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(checkerSquareSize, 0, checkerSquareSize, checkerSquareSize, Qt::lightGray);
    painter.fillRect(0, checkerSquareSize, checkerSquareSize, checkerSquareSize, Qt::lightGray);
    return tile;
}

} // namespace

LayerThumbnailItem::LayerThumbnailItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

LayeredImageProject *LayerThumbnailItem::project() const
{
    return mProject;
}

void LayerThumbnailItem::setProject(LayeredImageProject *project)
{
    if (project == mProject)
        return;

    // Drops every connection from the old project to this item, so that its signals no longer
    // reach the thumbnail.
    if (mProject)
        mProject->disconnect(this);
    mProject = project;
    if (mProject) {
        // Strokes name their layer; replacements of whole images (resizing, merging, undoing a
        // whole-image change) come without one.
        connect(mProject, &Project::pixelsChanged, this, &LayerThumbnailItem::updateIfImageChanged);
        connect(mProject, &Project::contentsModified, this,
                &LayerThumbnailItem::updateIfImageChanged);
        connect(mProject, &LayeredImageProject::postLayerImageChanged, this,
                &LayerThumbnailItem::updateIfImageChanged);
        connect(mProject, &Project::sizeChanged, this, &LayerThumbnailItem::updateIfImageChanged);
    }
    emit projectChanged();
}

QObject *LayerThumbnailItem::imageLayer() const
{
    return mLayer;
}

void LayerThumbnailItem::setImageLayer(QObject *imageLayer)
{
    // An object of another type casts to null and so clears the layer.
    auto *layer = qobject_cast<ImageLayer *>(imageLayer);
    if (layer == mLayer)
        return;

    mLayer = layer;
    // The stored key belonged to the previous layer's image.
    mPaintedCacheKey = 0;
    update();
    emit imageLayerChanged();
}

int LayerThumbnailItem::paintCount() const
{
    return mPaintCount;
}

void LayerThumbnailItem::updateIfImageChanged()
{
    if (mLayer && mLayer->image()->cacheKey() != mPaintedCacheKey)
        update();
}

void LayerThumbnailItem::paint(QPainter *painter)
{
    ++mPaintCount;
    const ImageLayer *layer = mLayer;
    mPaintedCacheKey = layer ? layer->image()->cacheKey() : 0;
    if (!layer || layer->image()->isNull())
        return;

    const QImage &image = *layer->image();
    // Small images are enlarged too. An image of 200 by 100 in an item of 64 by 64 becomes 64 by
    // 32 and starts at y = 16.
    QSizeF fitted = image.size().toSizeF().scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);

    // Transparent pixels show the checker behind them, as on the canvas.
    static const QBrush checker(checkerTile());
    // The checker starts at the picture's corner, not at the item's.
    painter->setBrushOrigin(target.topLeft());
    painter->fillRect(target, checker);
    painter->drawImage(target, image);
    emit painted();
}
