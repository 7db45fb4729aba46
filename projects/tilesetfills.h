#ifndef TILESETFILLS_H
#define TILESETFILLS_H

#include <QColor>
#include <QList>
#include <QPoint>

class Tile;
class TilesetProject;

// The fills of the tile canvas find the positions to change and change nothing themselves. Each
// appends to the list, in depth-first order from the start, every position of the 4-connected
// area that it fills; a position already in the list counts as filled. A target that equals its
// replacement fills nothing.

// The pixels of the target colour around the start, inside the one tile, in the tile's own
// coordinates ((0, 0) is its top-left pixel).
void tilesetPixelFloodFill(const Tile *tile, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, QList<QPoint> &filledPositions);

// The cells (column, row) of the project's grid that hold the previous tile id around the start
// cell; -1 stands for empty cells.
void tilesetTileFloodFill(const TilesetProject *project, const QPoint &startTilePos,
        int previousTileId, int newTileId, QList<QPoint> &filledTilePositions);

#endif // TILESETFILLS_H
