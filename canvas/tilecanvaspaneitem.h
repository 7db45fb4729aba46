#ifndef TILECANVASPANEITEM_H
#define TILECANVASPANEITEM_H

#include "canvas/canvaspaneitem.h"

#include <QRect>
#include <QtQml/qqmlregistration.h>

class TileCanvas;
class TilesetProject;

// Paints one pane of a tile canvas cell by cell, each cell scaled from its tile of the tileset
// image: the pen tile in the cell under the cursor while the canvas previews it, the checker where
// a cell is empty, and the grid between the cells while the canvas shows it. Only the cells that
// the pane can show are drawn.
class TileCanvasPaneItem : public CanvasPaneItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ADDED_IN_VERSION(1, 0)

public:
    explicit TileCanvasPaneItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

private:
    // The cells (column, row) that the painter's clip reaches.
    QRect visibleCells(const QPainter *painter, const TilesetProject *project,
            const QSize &zoomedTileSize) const;
    void paintCells(QPainter *painter, const TileCanvas *canvas, const TilesetProject *project,
            const QRect &cells, const QSize &zoomedTileSize) const;
    void paintGrid(QPainter *painter, const TileCanvas *canvas, const TilesetProject *project,
            const QRect &cells, const QSize &zoomedTileSize) const;
};

#endif // TILECANVASPANEITEM_H
