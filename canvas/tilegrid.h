#ifndef TILEGRID_H
#define TILEGRID_H

#include <QColor>
#include <QPoint>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Lines between the cells of a grid of tilesWide by tilesHigh tiles, each tileWidth by tileHeight
// item pixels, and a frame around one highlighted cell (counted row by row from 0; -1 for none).
// The grid's top-left corner lies at the origin, which may be outside the item: a view shows the
// part of a large grid that it can see without an item of the whole grid's size.
class TileGrid : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tileWidth READ tileWidth WRITE setTileWidth NOTIFY tileWidthChanged)
    Q_PROPERTY(int tileHeight READ tileHeight WRITE setTileHeight NOTIFY tileHeightChanged)
    Q_PROPERTY(int tilesWide READ tilesWide WRITE setTilesWide NOTIFY tilesWideChanged)
    Q_PROPERTY(int tilesHigh READ tilesHigh WRITE setTilesHigh NOTIFY tilesHighChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex WRITE setHighlightedIndex NOTIFY
                    highlightedIndexChanged)
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(QColor highlightColour READ highlightColour WRITE setHighlightColour NOTIFY
                    highlightColourChanged)

public:
    explicit TileGrid(QQuickItem *parent = nullptr);

    int tileWidth() const;
    void setTileWidth(int tileWidth);
    int tileHeight() const;
    void setTileHeight(int tileHeight);
    int tilesWide() const;
    void setTilesWide(int tilesWide);
    int tilesHigh() const;
    void setTilesHigh(int tilesHigh);
    int highlightedIndex() const;
    void setHighlightedIndex(int highlightedIndex);
    QPoint origin() const;
    void setOrigin(const QPoint &origin);
    QColor colour() const;
    void setColour(const QColor &colour);
    QColor highlightColour() const;
    void setHighlightColour(const QColor &highlightColour);

    void paint(QPainter *painter) override;

signals:
    void tileWidthChanged();
    void tileHeightChanged();
    void tilesWideChanged();
    void tilesHighChanged();
    void highlightedIndexChanged();
    void originChanged();
    void colourChanged();
    void highlightColourChanged();

private:
    // Stores a changed value, repaints and announces it.
    template<typename T>
    void change(T &member, const T &value, void (TileGrid::*signal)());

    int mTileWidth = 32;
    int mTileHeight = 32;
    int mTilesWide = 1;
    int mTilesHigh = 1;
    int mHighlightedIndex = -1;
    QPoint mOrigin;
    QColor mColour = QColor(0, 0, 0, 0x55);
    QColor mHighlightColour = QColor(Qt::red);
};

#endif // TILEGRID_H
