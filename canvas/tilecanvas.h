#ifndef TILECANVAS_H
#define TILECANVAS_H

#include "canvas/imagecanvas.h"
#include "canvas/tilefilltool.h"
#include "canvas/tilepentool.h"
#include "canvas/tilepickertool.h"
#include "projects/tile.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class TilesetProject;

// The canvas of a tileset project: the panes show the grid of cells, each drawn from its tile of
// the tileset image. In pixel mode the pixel tools paint into the tiles themselves, so every cell
// that shows a tile shows the change; in tile mode the pen, eraser and fill put whole tiles (the
// pen tile) into cells, and the eyedropper picks the pen tile from a cell.
class TileCanvas : public ImageCanvas
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(Tile *penTile READ penTile WRITE setPenTile NOTIFY penTileChanged)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(int cursorTilePixelX READ cursorTilePixelX NOTIFY cursorTilePixelXChanged)
    Q_PROPERTY(int cursorTilePixelY READ cursorTilePixelY NOTIFY cursorTilePixelYChanged)

public:
    enum Mode {
        PixelMode,
        TileMode
    };
    Q_ENUM(Mode)

    explicit TileCanvas(QQuickItem *parent = nullptr);
    ~TileCanvas() override;

    Mode mode() const;
    void setMode(Mode mode);
    Tile *penTile() const;
    void setPenTile(Tile *penTile);
    bool isGridVisible() const;
    void setGridVisible(bool gridVisible);
    // The cursor's pixel within the cell under it; -1 while the cursor is not over the grid.
    int cursorTilePixelX() const;
    int cursorTilePixelY() const;

public slots:
    // Make the pen tile the tileset's tile beside it; at the tileset's edge it stays. Without a
    // pen tile they take the tileset's first tile.
    void swatchLeft();
    void swatchRight();
    void swatchUp();
    void swatchDown();

signals:
    void modeChanged();
    void penTileChanged();
    void gridVisibleChanged();
    void cursorTilePixelXChanged();
    void cursorTilePixelYChanged();

protected:
    QImage getContentImage() override;
    void connectSignals() override;
    void disconnectSignals() override;

private:
    CanvasTool *toolFor(Qt::MouseButton button) override;
    void onTilesetChanged();
    void onTilesetProjectLoadedChanged();
    void moveSwatchSelection(const QPoint &step);
    void updateCursorTilePixelPos();

    TilesetProject *mTilesetProject = nullptr;
    Mode mMode = PixelMode;
    QPointer<Tile> mPenTile;
    bool mGridVisible = true;
    int mCursorTilePixelX = -1;
    int mCursorTilePixelY = -1;
    TilePenTool mTilePenTool;
    TileFillTool mTileFillTool;
    TilePickerTool mTilePickerTool;
};

#endif // TILECANVAS_H
