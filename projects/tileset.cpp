/*
 * Holds the decoded image in a 32-bit format and edits single pixels or whole tiles of it in
 * place. Tile edits first check their corners with validTopLeft(), then take a copy of the source
 * pixels, paint it back and emit imageChanged(). The tile counts are worked out from the image and
 * tile size on each call, so nothing has to be kept in step with them.
 */
#include "projects/tileset.h"

#include "imaging/imagefilereader.h"

#include <QDebug>
#include <QPainter>
#include <QTransform>

Tileset::Tileset(const QString &fileName, const QSize &tileSize, QObject *parent)
    : QObject(parent)
    , mFileName(fileName)
    , mTileSize(tileSize)
{
    // A null image from the reader skips both conversions and makes isValid() false.
    mImage = ImageFileReader(fileName).read();
    // The pixel tools paint in place: an indexed or greyscale image could not hold their colours.
    if (!mImage.isNull() && !mImage.hasAlphaChannel())
        mImage = mImage.convertToFormat(QImage::Format_RGB32);
    else if (!mImage.isNull())
        mImage = mImage.convertToFormat(QImage::Format_ARGB32);
}

bool Tileset::isValid() const
{
    return !mImage.isNull() && tilesWide() > 0 && tilesHigh() > 0;
}

QString Tileset::fileName() const
{
    return mFileName;
}

void Tileset::setFileName(const QString &fileName)
{
    mFileName = fileName;
}

const QImage *Tileset::image() const
{
    return &mImage;
}

QImage *Tileset::image()
{
    return &mImage;
}

void Tileset::setPixelColor(int x, int y, const QColor &colour)
{
    mImage.setPixelColor(x, y, colour);
    emit imageChanged();
}

void Tileset::notifyImageChanged()
{
    emit imageChanged();
}

int Tileset::tilesWide() const
{
    // Integer division leaves out a partial column at the right edge: 100 pixels with 32-pixel
    // tiles give 3. A tile width of 0 gives no columns instead of a division by zero.
    return mTileSize.width() > 0 ? mImage.width() / mTileSize.width() : 0;
}

int Tileset::tilesHigh() const
{
    return mTileSize.height() > 0 ? mImage.height() / mTileSize.height() : 0;
}

int Tileset::tileWidth() const
{
    return mTileSize.width();
}

int Tileset::tileHeight() const
{
    return mTileSize.height();
}

bool Tileset::validTopLeft(const QPoint &topLeft) const
{
    if (!isValid())
        return false;
    const QRect tileRect(topLeft, mTileSize);
    if (!mImage.rect().contains(tileRect)) {
        qWarning() << "Tileset top-left" << topLeft << "is outside of tileset bounds"
                   << mImage.rect();
        return false;
    }
    // isValid() has already ruled out a tile size of 0, so the remainders are defined. With
    // 16-pixel tiles (32, 16) passes and (20, 16) is refused.
    if (topLeft.x() % tileWidth() != 0 || topLeft.y() % tileHeight() != 0) {
        qWarning() << "Tileset top-left" << topLeft << "is not a multiple of the tile size";
        return false;
    }
    return true;
}

void Tileset::copy(const QPoint &sourceTopLeft, const QPoint &targetTopLeft)
{
    if (!validTopLeft(sourceTopLeft) || !validTopLeft(targetTopLeft))
        return;

    const QImage tile = mImage.copy(QRect(sourceTopLeft, mTileSize));
    QPainter painter(&mImage);
    // The default mode would blend, leaving old pixels visible under transparent ones; Source
    // replaces them, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(targetTopLeft, tile);
    // Ends painting before the signal, so that receivers find an image with no active painter.
    painter.end();
    emit imageChanged();
}

bool Tileset::canRotate() const
{
    return mTileSize.width() == mTileSize.height();
}

void Tileset::rotate(const QPoint &topLeft, int angle)
{
    if (!canRotate()) {
        qWarning() << "Cannot rotate tiles of" << mTileSize << "pixels: they are not square";
        return;
    }
    if (!validTopLeft(topLeft))
        return;

    // For a square tile and a multiple of 90 degrees the result has the tile's own size and fits
    // back at the same corner. A positive angle turns clockwise because y grows downwards.
    const QImage rotated
            = mImage.copy(QRect(topLeft, mTileSize)).transformed(QTransform().rotate(angle));
    QPainter painter(&mImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(topLeft, rotated);
    painter.end();
    emit imageChanged();
}

void Tileset::rotateClockwise(const QPoint &topLeft)
{
    rotate(topLeft, 90);
}

void Tileset::rotateCounterClockwise(const QPoint &topLeft)
{
    rotate(topLeft, -90);
}
