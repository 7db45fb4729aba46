/*
 * Keeps a grid of tile ids beside the tileset image they refer to, and turns user edits into undo
 * commands. A cell or pixel position becomes an index into the row-by-row id list, and the id
 * found there is looked up in a hash of tiles. That hash is built from the tileset, so the tile
 * size and the tileset must be set before createTilesetTiles() runs. Edits of the image work on
 * the live pixels and then hand the images from before and after to a command. A separate snapshot
 * of the image records what is on disk.
 */
#include "projects/tilesetproject.h"

#include "commands/changetilecanvassizecommand.h"
#include "commands/changetilesetimagecommand.h"
#include "imaging/imagefilereader.h"
#include "imaging/imagememorybudget.h"
#include "projects/io/tilesetdocumentreader.h"
#include "projects/io/tilesetdocumentwriter.h"
#include "projects/projectutils.h"
#include "projects/tile.h"
#include "projects/tileset.h"

QString TilesetProject::tilesetImageRefusal(const QString &path)
{
    return ImageMemoryBudget::refusal(
            QStringLiteral("The tileset image at %1").arg(path), ImageFileReader(path).size());
}

TilesetProject::TilesetProject()
{
    setObjectName(QStringLiteral("tilesetProject"));
    qCDebug(lcProjectLifecycle) << "constructing" << this;
    // Pixel commands announce their edits of the tileset image through the project.
    connect(this, &Project::pixelsChanged, this, [this] {
        // There is no tileset before the first project is set up or after a close.
        if (mTileset)
            mTileset->notifyImageChanged();
    });
}

TilesetProject::~TilesetProject()
{
    qCDebug(lcProjectLifecycle) << "destructing" << this;
}

Project::Type TilesetProject::type() const
{
    return TilesetType;
}

QSize TilesetProject::size() const
{
    return QSize(mTilesWide, mTilesHigh);
}

void TilesetProject::setSize(const QSize &newSize)
{
    if (newSize == size())
        return;
    // The products are taken in 64 bits, because two large int values could overflow. With
    // 16-pixel tiles, 2048 columns make exactly 32768 pixels and pass, while 2049 are refused.
    if (newSize.width() < 1 || newSize.height() < 1
            || qint64(newSize.width()) * mTileWidth > maxCanvasSide
            || qint64(newSize.height()) * mTileHeight > maxCanvasSide) {
        error(QStringLiteral("A canvas of %1 x %2 tiles is not possible")
                        .arg(newSize.width())
                        .arg(newSize.height()));
        return;
    }

    // Nothing has changed up to here: the command carries the old and the new size.
    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeCanvasSize"),
                    new ChangeTileCanvasSizeCommand(this, size(), newSize));
}

int TilesetProject::widthInPixels() const
{
    return mTilesWide * mTileWidth;
}

int TilesetProject::heightInPixels() const
{
    return mTilesHigh * mTileHeight;
}

QRect TilesetProject::bounds() const
{
    return QRect(QPoint(0, 0), size());
}

QImage TilesetProject::exportedImage() const
{
    // The export is the tileset image, not a picture of the canvas grid.
    return mTileset ? *mTileset->image() : QImage();
}

int TilesetProject::tilesWide() const
{
    return mTilesWide;
}

void TilesetProject::setTilesWide(int tilesWide)
{
    if (tilesWide == mTilesWide)
        return;
    mTilesWide = tilesWide;
    emit tilesWideChanged();
    emit sizeChanged();
}

int TilesetProject::tilesHigh() const
{
    return mTilesHigh;
}

void TilesetProject::setTilesHigh(int tilesHigh)
{
    if (tilesHigh == mTilesHigh)
        return;
    mTilesHigh = tilesHigh;
    emit tilesHighChanged();
    emit sizeChanged();
}

int TilesetProject::tileWidth() const
{
    return mTileWidth;
}

void TilesetProject::setTileWidth(int tileWidth)
{
    if (tileWidth == mTileWidth)
        return;
    mTileWidth = tileWidth;
    emit tileWidthChanged();
}

int TilesetProject::tileHeight() const
{
    return mTileHeight;
}

void TilesetProject::setTileHeight(int tileHeight)
{
    if (tileHeight == mTileHeight)
        return;
    mTileHeight = tileHeight;
    emit tileHeightChanged();
}

QSize TilesetProject::tileSize() const
{
    return QSize(mTileWidth, mTileHeight);
}

QUrl TilesetProject::tilesetUrl() const
{
    return mTilesetUrl;
}

void TilesetProject::setTilesetUrl(const QUrl &tilesetUrl)
{
    if (tilesetUrl == mTilesetUrl)
        return;
    mTilesetUrl = tilesetUrl;
    emit tilesetUrlChanged();
}

Tileset *TilesetProject::tileset() const
{
    return mTileset;
}

bool TilesetProject::areTilesRotatable() const
{
    return mTileWidth == mTileHeight;
}

void TilesetProject::setTileset(Tileset *tileset)
{
    if (tileset == mTileset)
        return;
    Tileset *oldTileset = mTileset;
    mTileset = tileset;
    // The copy shares its pixels with the tileset until the first edit in place, which detaches
    // the tileset's image and leaves this one as it was.
    mSavedTilesetImage = mTileset ? *mTileset->image() : QImage();
    emit tilesetChanged(oldTileset, mTileset);
}

// Grid

Tile *TilesetProject::tileAt(const QPoint &pixelPos) const
{
    // A tile size of 0 makes the canvas 0 pixels wide or high, so this test also keeps the
    // divisions below from dividing by zero.
    if (pixelPos.x() < 0 || pixelPos.y() < 0 || pixelPos.x() >= widthInPixels()
            || pixelPos.y() >= heightInPixels())
        return nullptr;
    // With 16-pixel tiles and 10 columns, pixel (35, 20) lies in cell (2, 1), which is index 12.
    const QPoint tilePos(pixelPos.x() / mTileWidth, pixelPos.y() / mTileHeight);
    const qsizetype index = tilePos.x() + qsizetype(mTilesWide) * tilePos.y();
    if (index >= mTiles.size())
        return nullptr;
    // Yields null for -1 and for ids the tileset does not have.
    return mTilesById.value(mTiles.at(index));
}

qsizetype TilesetProject::cellIndex(const QPoint &tilePos) const
{
    // Returns true for a position outside the grid, the reverse of isTilePosWithinBounds().
    if (warnIfTilePosInvalid(tilePos))
        return -1;
    // A load that stopped half-way may have set the grid's size without its cells.
    const qsizetype index = tilePos.x() + qsizetype(mTilesWide) * tilePos.y();
    return index < mTiles.size() ? index : -1;
}

Tile *TilesetProject::tileAtTilePos(const QPoint &tilePos) const
{
    const qsizetype index = cellIndex(tilePos);
    return index < 0 ? nullptr : mTilesById.value(mTiles.at(index));
}

int TilesetProject::tileIdAtTilePos(const QPoint &tilePos) const
{
    const Tile *tile = tileAtTilePos(tilePos);
    return tile ? tile->id() : Tile::invalidId();
}

bool TilesetProject::isTilePosWithinBounds(const QPoint &tilePos) const
{
    return tilePos.x() >= 0 && tilePos.x() < mTilesWide && tilePos.y() >= 0
            && tilePos.y() < mTilesHigh;
}

bool TilesetProject::warnIfTilePosInvalid(const QPoint &tilePos) const
{
    if (isTilePosWithinBounds(tilePos))
        return false;
    qCDebug(lcProject) << "tilePos" << tilePos << "is out of bounds";
    return true;
}

void TilesetProject::setTileAtPixelPos(const QPoint &tilePos, int id)
{
    const qsizetype index = cellIndex(tilePos);
    // Writing the id that a cell already holds emits no signal.
    if (index < 0 || mTiles.at(index) == id)
        return;
    mTiles[index] = id;
    qCDebug(lcProject) << "set tile at tile pos" << tilePos << "and index" << index << "to id"
                       << id;
    emit tilesChanged();
}

QList<int> TilesetProject::tiles() const
{
    return mTiles;
}

void TilesetProject::changeSize(const QSize &size, const QList<int> &tiles)
{
    // The given ids are taken as they are, so they must be row by row and number width times
    // height of the new size.
    if (!tiles.isEmpty()) {
        mTiles = tiles;
    } else {
        QList<int> resized;
        resized.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The old column count is the stride for reading. Going from 3 to 4 columns, cell
                // (1, 1) is read from index 4 and lands at index 5, and column 3 is filled with
                // -1.
                resized.append(x < mTilesWide && y < mTilesHigh ? mTiles.at(x + mTilesWide * y)
                                                                : Tile::invalidId());
            }
        }
        mTiles = resized;
    }
    // The counts change only now, because the loop above needs the old ones. Listeners to the
    // first sizeChanged() see the new width with the old height.
    setTilesWide(size.width());
    setTilesHigh(size.height());
}

void TilesetProject::clearTiles()
{
    if (mTiles.isEmpty())
        return;
    // Filling keeps the length of the list, so the grid keeps its cells and they become empty.
    mTiles.fill(Tile::invalidId());
    emit tilesCleared();
}

// Tileset

void TilesetProject::createTilesetTiles()
{
    // Drops only the pointers: the tiles are children of the project, and clearing the hash
    // deletes none of them.
    mTilesById.clear();
    if (!mTileset)
        return;
    const int columns = mTileset->tilesWide();
    for (int y = 0; y < mTileset->tilesHigh(); ++y) {
        for (int x = 0; x < columns; ++x) {
            // The ids set here must agree with those in the grid, so both go through the same
            // numbering.
            const int id = tileIdFromTilePosInTileset(x, y);
            mTilesById.insert(id,
                    new Tile(id, mTileset,
                            QRect(x * mTileWidth, y * mTileHeight, mTileWidth, mTileHeight), this));
        }
    }
}

Tile *TilesetProject::tilesetTileAtTilePos(const QPoint &tilePos) const
{
    if (!mTileset || tilePos.x() < 0 || tilePos.y() < 0 || tilePos.x() >= mTileset->tilesWide()
            || tilePos.y() >= mTileset->tilesHigh())
        return nullptr;
    return tilesetTileAtId(tileIdFromTilePosInTileset(tilePos.x(), tilePos.y()));
}

Tile *TilesetProject::tilesetTileAtId(int id) const
{
    return mTileset ? mTilesById.value(id) : nullptr;
}

QPoint TilesetProject::tileIdToTilePos(int id) const
{
    const int columns = mTileset ? mTileset->tilesWide() : 0;
    if (columns < 1 || id < 1)
        return QPoint(-1, -1);
    // The inverse of tileIdFromTilePosInTileset(): with 8 columns, id 11 gives (10 % 8, 10 / 8),
    // which is (2, 1).
    return QPoint((id - 1) % columns, (id - 1) / columns);
}

int TilesetProject::tileIdFromPosInTileset(int x, int y) const
{
    return tileIdFromTilePosInTileset(x / mTileWidth, y / mTileHeight);
}

int TilesetProject::tileIdFromTilePosInTileset(int x, int y) const
{
    // Numbers run row by row from 1, so with 8 columns position (2, 1) is id 11. They depend on
    // the column count: in an image of another width the same id can name a different place.
    return x + 1 + y * (mTileset ? mTileset->tilesWide() : 0);
}

Tile *TilesetProject::tilesetTileAt(int xInPixels, int yInPixels) const
{
    // Negative pixels are refused before the division, which rounds towards zero: -5 / 16 is 0 and
    // would pass for the first column.
    if (!mTileset || xInPixels < 0 || yInPixels < 0 || mTileWidth < 1 || mTileHeight < 1)
        return nullptr;
    return tilesetTileAtTilePos(QPoint(xInPixels / mTileWidth, yInPixels / mTileHeight));
}

QPoint TilesetProject::snappedToTileGrid(const QPoint &pixelPos) const
{
    // With 16-pixel tiles (35, 20) becomes (32, 16). Coordinates must not be negative, since the
    // remainder would then be negative and -5 would snap to 0 rather than -16.
    return QPoint(
            pixelPos.x() - pixelPos.x() % mTileWidth, pixelPos.y() - pixelPos.y() % mTileHeight);
}

// Callers make sure there is a tileset. The edit runs first and is judged by its result, so
// callbacks need not report whether they did anything.
void TilesetProject::editTilesetImage(
        const QString &macroText, const std::function<void(Tileset *)> &edit)
{
    // A cheap copy that shares pixels until the edit detaches the live image.
    const QImage previousImage = *mTileset->image();
    edit(mTileset);
    // The comparison below goes by pixels, so turning a tile of a single colour also adds no undo
    // step.
    const QImage newImage = *mTileset->image();
    // A refused edit changed nothing and is no undo step.
    if (newImage == previousImage)
        return;
    ProjectUtils::addChangeInMacro(
            this, macroText, new ChangeTilesetImageCommand(this, previousImage, newImage));
}

void TilesetProject::duplicateTile(Tile *sourceTile, int xInPixels, int yInPixels)
{
    if (!sourceTile || !mTileset || xInPixels < 0 || yInPixels < 0)
        return;
    const QPoint source = snappedToTileGrid(sourceTile->sourceRect().topLeft());
    // The position is in the tileset image, not on the canvas, and any pixel of the target tile
    // will do.
    const QPoint target = snappedToTileGrid(QPoint(xInPixels, yInPixels));
    // A target beyond the image is refused by Tileset::copy(), which leaves the image equal and so
    // adds nothing to the history.
    editTilesetImage(QStringLiteral("DuplicateTile"),
            [source, target](Tileset *tileset) { tileset->copy(source, target); });
}

void TilesetProject::rotateTileCounterClockwise(Tile *tile)
{
    if (!tile || !mTileset)
        return;
    const QPoint topLeft = snappedToTileGrid(tile->sourceRect().topLeft());
    // Tiles that are not square are refused in Tileset::rotate() and end the same way, with no
    // undo step.
    editTilesetImage(QStringLiteral("RotateTileCounterClockwise"),
            [topLeft](Tileset *tileset) { tileset->rotateCounterClockwise(topLeft); });
}

void TilesetProject::rotateTileClockwise(Tile *tile)
{
    if (!tile || !mTileset)
        return;
    const QPoint topLeft = snappedToTileGrid(tile->sourceRect().topLeft());
    editTilesetImage(QStringLiteral("RotateTileClockwise"),
            [topLeft](Tileset *tileset) { tileset->rotateClockwise(topLeft); });
}

// Lifecycle

void TilesetProject::createNew(const QUrl &tilesetUrl, int tileWidth, int tileHeight,
        int tilesetTilesWide, int tilesetTilesHigh, int canvasTilesWide, int canvasTilesHigh,
        bool transparentBackground)
{
    if (hasLoaded())
        close();

    // Besides refusing bad input, these limits keep the plain int products further down within
    // 32768, so they cannot overflow.
    if (tileWidth < 1 || tileHeight < 1 || tilesetTilesWide < 1 || tilesetTilesHigh < 1
            || canvasTilesWide < 1 || canvasTilesHigh < 1
            || qint64(tileWidth) * canvasTilesWide > maxCanvasSide
            || qint64(tileHeight) * canvasTilesHigh > maxCanvasSide
            || qint64(tileWidth) * tilesetTilesWide > maxCanvasSide
            || qint64(tileHeight) * tilesetTilesHigh > maxCanvasSide) {
        error(QStringLiteral("Tile sizes and tile counts must be at least 1, and the canvas and "
                             "the tileset at most %1 pixels on each side")
                        .arg(maxCanvasSide));
        return;
    }

    QUrl url = tilesetUrl;
    if (url.isEmpty()) {
        // The blank image gets exactly the requested number of tiles, so it meets the size checks
        // below.
        url = createTemporaryImage(tileWidth * tilesetTilesWide, tileHeight * tilesetTilesHigh,
                transparentBackground ? Qt::transparent : Qt::white);
        if (!url.isValid())
            return;
    }

    // Must come before the Tileset is made, because its constructor decodes the whole image.
    const QString refusal = tilesetImageRefusal(url.toLocalFile());
    if (!refusal.isEmpty()) {
        error(refusal);
        return;
    }
    auto *tileset = new Tileset(url.toLocalFile(), QSize(tileWidth, tileHeight), this);
    const QSize imageSize = tileset->image()->size();
    // An image that could not be read has a width of 0 and is refused here. A larger one is
    // accepted, and its own size then sets the tile count: 100 pixels with 16-pixel tiles give 6
    // columns even if 4 were asked for.
    if (tileWidth * tilesetTilesWide > imageSize.width()) {
        error(QStringLiteral("Tile width of %1 pixels combined with a tileset width of %2 tiles is "
                             "too large for a tileset image whose width is %3 pixels")
                        .arg(tileWidth)
                        .arg(tilesetTilesWide)
                        .arg(imageSize.width()));
        return;
    }
    if (tileHeight * tilesetTilesHigh > imageSize.height()) {
        error(QStringLiteral("Tile height of %1 pixels combined with a tileset height of %2 tiles "
                             "is too large for a tileset image whose height is %3 pixels")
                        .arg(tileHeight)
                        .arg(tilesetTilesHigh)
                        .arg(imageSize.height()));
        return;
    }

    qCDebug(lcProject) << "creating new project:"
                       << "tileWidth =" << tileWidth << "tileHeight =" << tileHeight
                       << "tilesetTilesWide =" << tilesetTilesWide
                       << "tilesetTilesHigh =" << tilesetTilesHigh
                       << "canvasTilesWide =" << canvasTilesWide
                       << "canvasTilesHigh =" << canvasTilesHigh << "tilesetPath =" << url;

    // The order matters: createTilesetTiles() cuts its rectangles with the tile size and counts
    // columns in the tileset, and the id list is sized from the new canvas counts.
    setTileWidth(tileWidth);
    setTileHeight(tileHeight);
    setTilesWide(canvasTilesWide);
    setTilesHigh(canvasTilesHigh);
    setTilesetUrl(url);
    setTileset(tileset);
    createTilesetTiles();
    mTiles = QList<int>(qsizetype(mTilesWide) * mTilesHigh, Tile::invalidId());

    setUrl(QUrl());
    setNewProject(true);
    emit projectCreated();
    qCDebug(lcProject) << "finished creating new project";
}

void TilesetProject::doLoad(const QUrl &url)
{
    // The reader fills this project directly. When it fails, the URL stays as it was and
    // projectLoaded() is not emitted.
    if (!TilesetDocumentReader(*this, url.toLocalFile()).read())
        return;

    setUrl(url);
    emit projectLoaded();
}

void TilesetProject::doClose()
{
    mUsingTempImage = false;
    // Cells and tiles go before the tileset, so receivers of tilesetChanged() can no longer look
    // up a tile of the old one.
    clearTiles();
    mTilesById.clear();
    setTileset(nullptr);
    emit projectClosed();
}

void TilesetProject::onTilesetImageWritten(const QString &imagePath)
{
    // The pixels just written become the state on disk that later saves compare with. The
    // tileset's file name and the project's URL are then both set to the same path.
    mSavedTilesetImage = *mTileset->image();
    mUsingTempImage = false;
    mTileset->setFileName(imagePath);
    setTilesetUrl(QUrl::fromLocalFile(imagePath));
}

bool TilesetProject::doSaveAs(const QUrl &url)
{
    const QString filePath = url.toLocalFile();
    QString note;
    // The path is checked before anything is written, and a failure of either step returns before
    // the project is marked as saved.
    if (!canSaveTo(filePath) || !TilesetDocumentWriter(*this).write(filePath, note))
        return false;

    markSaved(url);
    // The writer fills the note through its reference parameter; it is passed on only once the
    // save has succeeded.
    if (!note.isEmpty())
        emit tilesetImageMoved(note);
    return true;
}
