#ifndef TILE_H
#define TILE_H

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QtQml/qqmlregistration.h>

class Tileset;

// One tile of a tileset: its id (its position in the tileset image, from 1 at the top left, row
// by row) and its rectangle in the tileset image. Tiles are owned by their project, never by QML.
class Tile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QRect sourceRect READ sourceRect CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Tile();
    Tile(int id, const Tileset *tileset, const QRect &sourceRect, QObject *parent);

    bool isValid() const;
    int id() const;
    QRect sourceRect() const;
    const Tileset *tileset() const;

    // The colour of a pixel relative to the tile's top-left corner; invalid outside the tile.
    QColor pixelColor(int x, int y) const;
    QColor pixelColor(const QPoint &pos) const;
    // A copy of the tile's part of the tileset image; null for an invalid tile.
    QImage image() const;

    static int invalidId();

private:
    int mId = -1;
    QRect mSourceRect;
    QPointer<const Tileset> mTileset;
};

QDebug operator<<(QDebug debug, const Tile *tile);

#endif // TILE_H
