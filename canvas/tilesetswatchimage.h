#ifndef TILESETSWATCHIMAGE_H
#define TILESETSWATCHIMAGE_H

#include "projects/tileset.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QRect>
#include <QtQml/qqmlregistration.h>

// Shows a tileset's image, or a rectangle of it, one image pixel per item unit, and repaints
// whenever the image changes, edits in place included. A source rectangle without width or
// height shows the rest of the image from its top-left corner, so the null rectangle shows it
// all.
class TilesetSwatchImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tileset *tileset READ tileset WRITE setTileset NOTIFY tilesetChanged)
    Q_PROPERTY(QRect sourceRect READ sourceRect WRITE setSourceRect NOTIFY sourceRectChanged)

public:
    explicit TilesetSwatchImage(QQuickItem *parent = nullptr);

    Tileset *tileset() const;
    // Takes the tileset's whole image as the source rectangle and its size as the implicit size.
    void setTileset(Tileset *tileset);
    QRect sourceRect() const;
    void setSourceRect(const QRect &sourceRect);

    void paint(QPainter *painter) override;

signals:
    void tilesetChanged();
    void sourceRectChanged();

private:
    void onImageChanged();

    QPointer<Tileset> mTileset;
    QRect mSourceRect;
};

#endif // TILESETSWATCHIMAGE_H
