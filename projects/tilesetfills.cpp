/*
 * Both fills run the same template walk and differ in two lambdas: one reads a pixel through the
 * tile or an id through the project, the other tests the bounds. The start is tested before the
 * walk and neighbours before they are pushed, so only positions inside the bounds are read. Since
 * nothing is written during a fill, a filled position still matches the target, and the set of
 * seen positions is what ends the walk.
 */
#include "projects/tilesetfills.h"

#include "projects/tile.h"
#include "projects/tilesetproject.h"

#include <QLoggingCategory>
#include <QRect>
#include <QSet>

Q_LOGGING_CATEGORY(lcTilesetPixelFloodFill, "app.pixelFloodFill")
Q_LOGGING_CATEGORY(lcTilesetTileFloodFill, "app.tileFloodFill")

namespace {

// The walk that both fills share. A stack of candidates stands in for recursion, so that no area
// is large enough to exhaust the call stack. fills(p) says whether p belongs to the area, inside(p)
// whether p is a position at all; the neighbours are looked at above, below, right and left, and
// pushed in reverse, so that the one above is taken next.
template<typename Fills, typename Inside>
void depthFirstFill(const QLoggingCategory &category, const QPoint &start, Fills fills,
        Inside inside, QList<QPoint> &filled)
{
    // Seeded from the caller's list, so areas found by an earlier call act as walls. The set
    // spares a search of the growing list for each candidate.
    QSet<QPoint> seen(filled.cbegin(), filled.cend());
    QList<QPoint> pending{start};
    while (!pending.isEmpty()) {
        const QPoint position = pending.takeLast();
        qCDebug(category) << "attempting to fill pixel at" << position << "...";
        // A position can be pushed by several neighbours before it is taken, so the test belongs
        // here and not only at the push.
        if (seen.contains(position)) {
            qCDebug(category) << "already filled";
            continue;
        }
        if (!fills(position))
            continue;
        qCDebug(category) << "filling!";
        seen.insert(position);
        filled.append(position);

        const QPoint neighbours[] = {position + QPoint(0, -1), position + QPoint(0, 1),
                position + QPoint(1, 0), position + QPoint(-1, 0)};
        // In a 2 by 2 area of one colour, a start at (0, 0) pushes (1, 0) and then (0, 1), and the
        // order filled is (0, 0), (0, 1), (1, 1), (1, 0).
        for (auto neighbour = std::rbegin(neighbours); neighbour != std::rend(neighbours);
                ++neighbour) {
            if (inside(*neighbour))
                pending.append(*neighbour);
        }
    }
}

} // namespace

void tilesetPixelFloodFill(const Tile *tile, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, QList<QPoint> &filledPositions)
{
    const QRect tileBounds(QPoint(0, 0), tile->sourceRect().size());
    const auto fills = [&](const QPoint &position) {
        const QColor colour = tile->pixelColor(position);
        // Tested before the target colour, so when the two are equal the start already fails and
        // the list stays as it came. QColor equality also compares the colour model, so both
        // arguments need the RGB form that pixelColor() returns.
        if (colour == replacementColour) {
            qCDebug(lcTilesetPixelFloodFill)
                    << "hit the same colour as replacement colour; returning";
            return false;
        }
        if (colour != targetColour) {
            qCDebug(lcTilesetPixelFloodFill) << "hit a different colour; returning";
            return false;
        }
        return true;
    };
    const auto inside = [&](const QPoint &position) {
        if (tileBounds.contains(position))
            return true;
        qCDebug(lcTilesetPixelFloodFill)
                << position << "is out of bounds" << "( tileBounds =" << tileBounds << ")";
        return false;
    };
    if (tileBounds.contains(startPos))
        depthFirstFill(lcTilesetPixelFloodFill(), startPos, fills, inside, filledPositions);
}

void tilesetTileFloodFill(const TilesetProject *project, const QPoint &startTilePos,
        int previousTileId, int newTileId, QList<QPoint> &filledTilePositions)
{
    const auto fills = [&](const QPoint &tilePos) {
        // An id that has no tile in the tileset reads as -1 here too, so a fill of empty cells
        // also takes in such cells.
        const int id = project->tileIdAtTilePos(tilePos);
        if (id == newTileId) {
            qCDebug(lcTilesetTileFloodFill) << "hit the same tile as replacement tile; returning";
            return false;
        }
        if (id != previousTileId) {
            qCDebug(lcTilesetTileFloodFill) << "hit a different colour; returning";
            return false;
        }
        return true;
    };
    const auto inside = [&](const QPoint &tilePos) {
        if (project->isTilePosWithinBounds(tilePos))
            return true;
        qCDebug(lcTilesetTileFloodFill) << tilePos << "is out of bounds";
        return false;
    };
    if (project->isTilePosWithinBounds(startTilePos))
        depthFirstFill(
                lcTilesetTileFloodFill(), startTilePos, fills, inside, filledTilePositions);
}
