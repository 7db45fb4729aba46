#ifndef TILECANVAS_H
#define TILECANVAS_H

#include "canvas/imagecanvas.h"
#include "canvas/tilefilltool.h"
#include "canvas/tilepentool.h"
#include "canvas/tilepickertool.h"
#include "canvas/tilepixelfilltool.h"
#include "projects/tile.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class TilesetProject;

// The canvas of a tileset project: the panes show the grid of cells, each drawn from its tile of
// the tileset image. It starts in tile mode, where the pen, eraser and fill put whole tiles (the
// pen tile) into cells, the eyedropper picks the pen tile from a cell, and the pen shows its tile
// in the cell under the cursor before a press. In pixel mode the pixel tools paint into the tiles
// themselves, so every cell that shows a tile shows the change. The selection, the textured fill
// and notes are the image canvases' own: those tools do nothing here.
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
    // Whether the panes show the pen tile in the cell under the cursor instead of the cell's own.
    bool isTilePenPreviewVisible() const;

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

protected slots:
    void reset() override;
    void saveState() override;
    void restoreState() override;

protected:
    QImage getContentImage() override;
    QColor pixelColourAt(const QPoint &scenePos) const override;
    void connectSignals() override;
    void disconnectSignals() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    CanvasTool *toolFor(Qt::MouseButton button) override;
    bool supportsSelectionTool() const override;
    void onTilesetChanged();
    void onTilesetProjectLoadedChanged();
    void moveSwatchSelection(const QPoint &step);
    void updateCursorTilePixelPos();
    void setTilePenPreview(bool tilePenPreview);
    // The preview shows while the pen is the tool in tile mode and the cursor is over the grid;
    // focus leaving the canvas hides it until the cursor moves again.
    void updateTilePenPreview();

    TilesetProject *mTilesetProject = nullptr;
    Mode mMode = TileMode;
    QPointer<Tile> mPenTile;
    bool mTilePenPreview = false;
    // The project's view state sets it when the project is set.
    bool mGridVisible = false;
    int mCursorTilePixelX = -1;
    int mCursorTilePixelY = -1;
    TilePenTool mTilePenTool;
    TileFillTool mTileFillTool;
    TilePickerTool mTilePickerTool;
    TilePixelFillTool mTilePixelFillTool;
};

#endif // TILECANVAS_H
