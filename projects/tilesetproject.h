#ifndef TILESETPROJECT_H
#define TILESETPROJECT_H

#include "projects/project.h"
#include "projects/tile.h"
#include "projects/tileset.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QUrl>

#include <functional>

// A tile map: a grid of cells, tilesWide by tilesHigh, each holding the id of a tile of the
// tileset image or -1 for an empty cell. The document (.vtp) is JSON that names the tileset image
// by path; the image is a file of its own, written on save only when its pixels changed. Tiles are
// tileWidth by tileHeight pixels, and that one tile size also divides the tileset image.
class TilesetProject : public Project
{
    Q_OBJECT
    Q_PROPERTY(int tilesWide READ tilesWide NOTIFY tilesWideChanged)
    Q_PROPERTY(int tilesHigh READ tilesHigh NOTIFY tilesHighChanged)
    Q_PROPERTY(int tileWidth READ tileWidth NOTIFY tileWidthChanged)
    Q_PROPERTY(int tileHeight READ tileHeight NOTIFY tileHeightChanged)
    Q_PROPERTY(QUrl tilesetUrl READ tilesetUrl NOTIFY tilesetUrlChanged)
    Q_PROPERTY(Tileset *tileset READ tileset NOTIFY tilesetChanged)
    Q_PROPERTY(bool tilesRotatable READ areTilesRotatable NOTIFY tileWidthChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TilesetProject();
    ~TilesetProject() override;

    Type type() const override;
    QSize size() const override;
    void setSize(const QSize &newSize) override;
    int widthInPixels() const override;
    int heightInPixels() const override;
    QRect bounds() const override;
    QImage exportedImage() const override;

    int tilesWide() const;
    void setTilesWide(int tilesWide);
    int tilesHigh() const;
    void setTilesHigh(int tilesHigh);
    int tileWidth() const;
    void setTileWidth(int tileWidth);
    int tileHeight() const;
    void setTileHeight(int tileHeight);
    QSize tileSize() const;
    QUrl tilesetUrl() const;
    void setTilesetUrl(const QUrl &tilesetUrl);
    Tileset *tileset() const;
    bool areTilesRotatable() const;

    // The tile shown at a pixel of the canvas, or null.
    Tile *tileAt(const QPoint &pixelPos) const;
    // The tile of a cell (column, row), or null for an empty cell, an unknown id or a cell
    // outside the grid.
    Tile *tileAtTilePos(const QPoint &tilePos) const;
    int tileIdAtTilePos(const QPoint &tilePos) const;
    bool isTilePosWithinBounds(const QPoint &tilePos) const;
    bool warnIfTilePosInvalid(const QPoint &tilePos) const;
    // Sets the id of a cell (column, row) and announces a change with tilesChanged(); a cell
    // outside the grid is ignored.
    void setTileAtPixelPos(const QPoint &tilePos, int id);
    QList<int> tiles() const;
    // The canvas size in tiles with the given ids, or, for an empty list, the present ids kept
    // where they are relative to the top-left corner and new cells empty.
    void changeSize(const QSize &size, const QList<int> &tiles);
    void clearTiles();

    Tile *tilesetTileAtTilePos(const QPoint &tilePos) const;
    Tile *tilesetTileAtId(int id) const;
    QPoint tileIdToTilePos(int id) const;
    int tileIdFromPosInTileset(int x, int y) const;
    int tileIdFromTilePosInTileset(int x, int y) const;

    Q_INVOKABLE Tile *tilesetTileAt(int xInPixels, int yInPixels) const;

public slots:
    void createNew(const QUrl &tilesetUrl, int tileWidth, int tileHeight, int tilesetTilesWide,
            int tilesetTilesHigh, int canvasTilesWide, int canvasTilesHigh,
            bool transparentBackground);
    // Tile edits of the tileset image, each one undo step.
    void duplicateTile(Tile *sourceTile, int xInPixels, int yInPixels);
    void rotateTileCounterClockwise(Tile *tile);
    void rotateTileClockwise(Tile *tile);

signals:
    void tilesWideChanged();
    void tilesHighChanged();
    void tileWidthChanged();
    void tileHeightChanged();
    void tilesetUrlChanged();
    void tilesetChanged(Tileset *oldTileset, Tileset *newTileset);
    void tilesCleared();
    void tilesChanged();
    // A save wrote the tileset image somewhere else than where it was read from; the message says
    // where and why.
    void tilesetImageMoved(const QString &message);

protected:
    void doLoad(const QUrl &url) override;
    void doClose() override;
    bool doSaveAs(const QUrl &url) override;

private:
    // The document's reader and writer see the state that no user operation sets.
    friend class TilesetDocumentReader;
    friend class TilesetDocumentWriter;

    // The largest canvas side, in pixels, that a document may describe: far beyond any tile map,
    // and small enough that the canvas image of the whole grid can still be made.
    static constexpr qint64 maxCanvasSide = 1 << 15;

    // The refusal of a tileset image whose header declares more pixels than a document may hold,
    // read without decoding the image; empty when it fits or is no image at all (a path that names
    // no regular file reads as no image).
    static QString tilesetImageRefusal(const QString &path);

    void setTileset(Tileset *tileset);
    // The index in the id list of a cell (column, row), or -1 when the grid has no such cell.
    qsizetype cellIndex(const QPoint &tilePos) const;
    void createTilesetTiles();
    // Replaces the tileset image by the result of an edit of it, as one undo step.
    void editTilesetImage(const QString &macroText, const std::function<void(Tileset *)> &edit);
    QPoint snappedToTileGrid(const QPoint &pixelPos) const;
    // The tileset image is now the file at the path, holding its present pixels.
    void onTilesetImageWritten(const QString &imagePath);

    int mTilesWide = 0;
    int mTilesHigh = 0;
    int mTileWidth = 0;
    int mTileHeight = 0;
    QUrl mTilesetUrl;
    QList<int> mTiles;
    QHash<int, Tile *> mTilesById;
    Tileset *mTileset = nullptr;
    // The tileset image as it is on disk, to tell whether a save needs to write it.
    QImage mSavedTilesetImage;
};

#endif // TILESETPROJECT_H
