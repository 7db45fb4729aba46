/*
 * Keeps the implicit size and source rectangle in step with the tileset that is set, and follows
 * that tileset's image signal to repaint.
 */
#include "canvas/tilesetswatchimage.h"

#include <QPainter>

TilesetSwatchImage::TilesetSwatchImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

Tileset *TilesetSwatchImage::tileset() const
{
    return mTileset;
}

void TilesetSwatchImage::setTileset(Tileset *tileset)
{
    if (tileset == mTileset)
        return;

    // The old tileset must be disconnected before the pointer changes, or its edits would still
    // reach this item. Clearing the rectangle here matters when the new tileset is null, as
    // nothing below sets it then.
    if (mTileset) {
        disconnect(mTileset, &Tileset::imageChanged, this, &TilesetSwatchImage::onImageChanged);
        setSourceRect(QRect());
    }

    mTileset = tileset;

    if (mTileset) {
        connect(mTileset, &Tileset::imageChanged, this, &TilesetSwatchImage::onImageChanged);
        const QSize imageSize = mTileset->image()->size();
        setImplicitSize(imageSize.width(), imageSize.height());
        setSourceRect(QRect(QPoint(0, 0), imageSize));
    }

    update();
    // Sent last, so handlers find the size and source rectangle of the new tileset already in
    // place.
    emit tilesetChanged();
}

QRect TilesetSwatchImage::sourceRect() const
{
    return mSourceRect;
}

void TilesetSwatchImage::setSourceRect(const QRect &sourceRect)
{
    if (sourceRect == mSourceRect)
        return;

    mSourceRect = sourceRect;
    update();
    emit sourceRectChanged();
}

void TilesetSwatchImage::onImageChanged()
{
    // An edit may change the image's size too.
    const QSize imageSize = mTileset->image()->size();
    setImplicitSize(imageSize.width(), imageSize.height());
    update();
}

void TilesetSwatchImage::paint(QPainter *painter)
{
    if (!mTileset)
        return;

    const QImage &image = *mTileset->image();
    QRect source = mSourceRect;
    // For a 64 by 48 image and an empty rectangle at (16, 8), the cut to the image leaves 48 by 40
    // pixels from that corner.
    if (source.width() <= 0 || source.height() <= 0)
        source = QRect(source.topLeft(), image.size()).intersected(image.rect());
    painter->drawImage(QPoint(0, 0), image, source);
}
