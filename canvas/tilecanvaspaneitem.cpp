/*
 * Draws a pane in layers: the checker, then the tiles or the canvas's whole content image, then
 * the grid lines. paint works out the zoomed cell size once and hands it, with the range of
 * visible cells, to the methods that draw tiles and lines, so the layers line up to the pixel.
 * Each layer is measured from the painter's origin, where the grid has its top-left corner.
 */
#include "canvas/tilecanvaspaneitem.h"

#include "canvas/panedrawinghelper.h"
#include "canvas/tilecanvas.h"
#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"

#include <QPainter>

TileCanvasPaneItem::TileCanvasPaneItem(QQuickItem *parent)
    : CanvasPaneItem(parent)
{
    setObjectName(QStringLiteral("TileCanvasPaneItem"));
}

void TileCanvasPaneItem::paint(QPainter *painter)
{
    const auto *tileCanvas = qobject_cast<const TileCanvas *>(canvas());
    const auto *project = tileCanvas ? qobject_cast<const TilesetProject *>(tileCanvas->project())
                                     : nullptr;
    // A cast of null or of another type gives null, so the item paints nothing until it has a tile
    // canvas, a loaded tileset project and a pane.
    if (!project || !project->hasLoaded() || !pane())
        return;

    PaneDrawingHelper helper(painter, pane(), paneSize());
    const QSize zoomedTileSize = pane()->zoomedSize(project->tileSize());
    // visibleCells divides by both sides, so a tile that zooms to less than a pixel has to end the
    // painting here.
    if (zoomedTileSize.width() < 1 || zoomedTileSize.height() < 1)
        return;
    painter->drawTiledPixmap(QRect(0, 0, project->tilesWide() * zoomedTileSize.width(),
                                     project->tilesHigh() * zoomedTileSize.height()),
            canvas()->checkerPixmap());

    const QRect cells = visibleCells(painter, project, zoomedTileSize);
    if (cells.isEmpty())
        return;
    // The line that Shift draws in pixel mode is only in the canvas's image of the whole grid.
    if (tileCanvas->mode() == TileCanvas::PixelMode && tileCanvas->isLineVisible())
        drawZoomed(painter, canvas()->contentImage());
    else
        paintCells(painter, tileCanvas, project, cells, zoomedTileSize);
    if (tileCanvas->isGridVisible())
        paintGrid(painter, tileCanvas, project, cells, zoomedTileSize);
}

QRect TileCanvasPaneItem::visibleCells(
        const QPainter *painter, const TilesetProject *project, const QSize &zoomedTileSize) const
{
    const QRect grid(0, 0, project->tilesWide() * zoomedTileSize.width(),
            project->tilesHigh() * zoomedTileSize.height());
    // The clip is in the painter's own coordinates and is empty if none is set, in which case only
    // the checker is drawn. Cutting it to the grid keeps the divisions below within valid columns
    // and rows.
    const QRect visible = painter->clipBoundingRect().toAlignedRect() & grid;
    if (visible.isEmpty())
        return QRect();
    // QRect's right and bottom are its last pixels, so both corner cells are included: with cells
    // 32 wide, visible pixels 40 to 99 give columns 1 to 3.
    return QRect(QPoint(visible.left() / zoomedTileSize.width(),
                         visible.top() / zoomedTileSize.height()),
            QPoint(visible.right() / zoomedTileSize.width(),
                    visible.bottom() / zoomedTileSize.height()));
}

void TileCanvasPaneItem::paintCells(QPainter *painter, const TileCanvas *canvas,
        const TilesetProject *project, const QRect &cells, const QSize &zoomedTileSize) const
{
    const QSize tileSize = project->tileSize();
    // The cursor is in unzoomed scene pixels, hence the division by the plain tile size: x 37 with
    // tiles 16 wide is column 2. Column and row -1 match no cell, as visible ones start at 0.
    const QPoint cursorCell = canvas->isTilePenPreviewVisible()
            ? QPoint(canvas->cursorSceneX() / tileSize.width(),
                      canvas->cursorSceneY() / tileSize.height())
            : QPoint(-1, -1);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QPoint cell(column, row);
            const Tile *tile
                    = cell == cursorCell ? canvas->penTile() : project->tileAtTilePos(cell);
            // An empty cell, or a preview without a pen tile, shows the checker.
            if (!tile || !tile->tileset())
                continue;
            painter->drawImage(QRect(QPoint(column * zoomedTileSize.width(),
                                             row * zoomedTileSize.height()),
                                       zoomedTileSize),
                    *tile->tileset()->image(), tile->sourceRect());
        }
    }
}

void TileCanvasPaneItem::paintGrid(QPainter *painter, const TileCanvas *canvas,
        const TilesetProject *project, const QRect &cells, const QSize &zoomedTileSize) const
{
    painter->setPen(canvas->gridColour());
    // These are the ends of the whole grid, not of the visible range, so the closing edges are
    // drawn only when the pane reaches them.
    const int lastColumn = project->tilesWide() - 1;
    const int lastRow = project->tilesHigh() - 1;
    const int width = zoomedTileSize.width();
    const int height = zoomedTileSize.height();
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const int left = column * width;
            const int top = row * height;
            const int right = left + width - 1;
            const int bottom = top + height - 1;
            // Each cell draws its left and top edges, the last ones their right and bottom too, so
            // that no pixel is drawn twice and the translucent colour stays even.
            painter->drawLine(left, top, left, bottom);
            // The closing edge lies one pixel beyond the cells: ten columns of 32 fill pixels 0 to
            // 319, and their last line is at 320.
            if (column == lastColumn)
                painter->drawLine(left + width, top, left + width, bottom);
            // Starts one pixel in because the left edge has already coloured the corner.
            painter->drawLine(left + 1, top, right, top);
            if (row == lastRow)
                painter->drawLine(left, top + height, right + 1, top + height);
        }
    }
}
