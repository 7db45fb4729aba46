/*
 * Draws grid lines and one highlighted cell from plain properties, with no link to a project. The
 * setters all pass through change, which stores a new value, requests a repaint and sends the
 * signal in that order. paint then derives the range of lines to draw from the origin and the
 * item's bounds.
 */
#include "canvas/tilegrid.h"

#include <QPainter>

TileGrid::TileGrid(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

// The value is stored before the signal, so handlers read the new one. Stopping on an equal value
// keeps two-way bindings from setting each other off endlessly, and update only schedules a paint,
// so several changes can share one.
template<typename T>
void TileGrid::change(T &member, const T &value, void (TileGrid::*signal)())
{
    if (value == member)
        return;
    member = value;
    update();
    emit(this->*signal)();
}

int TileGrid::tileWidth() const
{
    return mTileWidth;
}

void TileGrid::setTileWidth(int tileWidth)
{
    change(mTileWidth, tileWidth, &TileGrid::tileWidthChanged);
}

int TileGrid::tileHeight() const
{
    return mTileHeight;
}

void TileGrid::setTileHeight(int tileHeight)
{
    change(mTileHeight, tileHeight, &TileGrid::tileHeightChanged);
}

int TileGrid::tilesWide() const
{
    return mTilesWide;
}

void TileGrid::setTilesWide(int tilesWide)
{
    change(mTilesWide, tilesWide, &TileGrid::tilesWideChanged);
}

int TileGrid::tilesHigh() const
{
    return mTilesHigh;
}

void TileGrid::setTilesHigh(int tilesHigh)
{
    change(mTilesHigh, tilesHigh, &TileGrid::tilesHighChanged);
}

int TileGrid::highlightedIndex() const
{
    return mHighlightedIndex;
}

void TileGrid::setHighlightedIndex(int highlightedIndex)
{
    change(mHighlightedIndex, highlightedIndex, &TileGrid::highlightedIndexChanged);
}

QPoint TileGrid::origin() const
{
    return mOrigin;
}

void TileGrid::setOrigin(const QPoint &origin)
{
    change(mOrigin, origin, &TileGrid::originChanged);
}

QColor TileGrid::colour() const
{
    return mColour;
}

void TileGrid::setColour(const QColor &colour)
{
    change(mColour, colour, &TileGrid::colourChanged);
}

QColor TileGrid::highlightColour() const
{
    return mHighlightColour;
}

void TileGrid::setHighlightColour(const QColor &highlightColour)
{
    change(mHighlightColour, highlightColour, &TileGrid::highlightColourChanged);
}

void TileGrid::paint(QPainter *painter)
{
    if (mTileWidth < 1 || mTileHeight < 1 || mTilesWide < 1 || mTilesHigh < 1)
        return;

    // Only the lines that cross the item are drawn: a large grid at a high zoom has many.
    const QRect grid(mOrigin, QSize(mTilesWide * mTileWidth, mTilesHigh * mTileHeight));
    // The closing lines lie one pixel past the cells, so the grid is widened by one to let them
    // count.
    const QRect area = boundingRect().toAlignedRect() & grid.adjusted(0, 0, 1, 1);
    if (area.isEmpty())
        return;
    painter->setPen(QPen(mColour, 1));
    const int firstColumn = (area.left() - grid.left()) / mTileWidth;
    const int lastColumn = qMin(mTilesWide, (area.right() - grid.left()) / mTileWidth + 1);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int x = grid.left() + column * mTileWidth;
        painter->drawLine(x, area.top(), x, area.bottom());
    }
    const int firstRow = (area.top() - grid.top()) / mTileHeight;
    const int lastRow = qMin(mTilesHigh, (area.bottom() - grid.top()) / mTileHeight + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = grid.top() + row * mTileHeight;
        painter->drawLine(area.left(), y, area.right(), y);
    }

    // The index counts along rows: 9 in a grid 4 wide is column 1, row 2. An index outside the
    // grid draws no frame.
    if (mHighlightedIndex >= 0 && mHighlightedIndex < mTilesWide * mTilesHigh) {
        painter->setPen(QPen(mHighlightColour, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(grid.left() + mHighlightedIndex % mTilesWide * mTileWidth,
                grid.top() + mHighlightedIndex / mTilesWide * mTileHeight, mTileWidth, mTileHeight);
    }
}
