#ifndef TILESET_H
#define TILESET_H

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The image that a tileset project's tiles are cut from, divided into tiles of the project's tile
// size. The division follows from the image size and that tile size: there is only one tile size.
// Editors change the image in place and announce it with notifyImageChanged().
class Tileset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tilesWide READ tilesWide NOTIFY imageChanged)
    Q_PROPERTY(int tilesHigh READ tilesHigh NOTIFY imageChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // Reads the image, its format taken from the content rather than the file name.
    Tileset(const QString &fileName, const QSize &tileSize, QObject *parent);

    bool isValid() const;
    QString fileName() const;
    void setFileName(const QString &fileName);

    const QImage *image() const;
    QImage *image();
    void setPixelColor(int x, int y, const QColor &colour);
    void notifyImageChanged();

    int tilesWide() const;
    int tilesHigh() const;
    int tileWidth() const;
    int tileHeight() const;

    // Whether the point is the top-left corner of a whole tile of the image.
    bool validTopLeft(const QPoint &topLeft) const;
    // Copies one tile's pixels onto another tile.
    void copy(const QPoint &sourceTopLeft, const QPoint &targetTopLeft);
    // Turns a square tile in place by a multiple of 90 degrees. Tiles that are not square would
    // spill into their neighbours, so they are refused.
    bool canRotate() const;
    void rotate(const QPoint &topLeft, int angle);
    void rotateClockwise(const QPoint &topLeft);
    void rotateCounterClockwise(const QPoint &topLeft);

signals:
    void imageChanged();

private:
    QString mFileName;
    QImage mImage;
    QSize mTileSize;
};

#endif // TILESET_H
