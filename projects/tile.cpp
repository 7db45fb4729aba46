/*
 * Gives read access to one rectangle of a tileset image without keeping pixels of its own. Pixel
 * reads add the rectangle's corner to the tile's coordinates and go to the present image, so edits
 * of the tileset show at once. The tileset is held through a QPointer, which turns null when the
 * tileset is destroyed.
 */
#include "projects/tile.h"

#include "projects/tileset.h"

#include <QQmlEngine>

Tile::Tile()
{
    // A parentless object that an invokable method returns to QML would otherwise pass to the
    // JavaScript engine, which could delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Tile::Tile(int id, const Tileset *tileset, const QRect &sourceRect, QObject *parent)
    : QObject(parent)
    , mId(id)
    , mSourceRect(sourceRect)
    , mTileset(tileset)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

bool Tile::isValid() const
{
    return mId != invalidId();
}

int Tile::id() const
{
    return mId;
}

QRect Tile::sourceRect() const
{
    return mSourceRect;
}

const Tileset *Tile::tileset() const
{
    return isValid() ? mTileset.data() : nullptr;
}

QColor Tile::pixelColor(int x, int y) const
{
    if (x < 0 || y < 0 || !isValid() || !mTileset || x >= mSourceRect.width()
            || y >= mSourceRect.height())
        return QColor();
    // With a source rectangle at (32, 16), tile pixel (3, 2) is image pixel (35, 18).
    return mTileset->image()->pixelColor(mSourceRect.x() + x, mSourceRect.y() + y);
}

QColor Tile::pixelColor(const QPoint &pos) const
{
    return pixelColor(pos.x(), pos.y());
}

QImage Tile::image() const
{
    if (!isValid() || !mTileset)
        return QImage();
    return mTileset->image()->copy(mSourceRect);
}

int Tile::invalidId()
{
    return -1;
}

QDebug operator<<(QDebug debug, const Tile *tile)
{
    QDebugStateSaver saver(debug);
    if (!tile)
        return debug.nospace() << "Tile(0x0)";
    debug.nospace() << "(Tile id=" << tile->id() << ", sourceRect=" << tile->sourceRect()
                    << "tileset=" << (tile->tileset() ? tile->tileset()->fileName() : QString())
                    << ")";
    return debug;
}
