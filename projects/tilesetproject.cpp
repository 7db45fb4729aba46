#include "projects/tilesetproject.h"

#include "commands/changetilecanvassizecommand.h"
#include "commands/changetilesetimagecommand.h"
#include "imaging/imagefilereader.h"
#include "imaging/imagememorybudget.h"
#include "projects/jsonutils.h"
#include "projects/projectutils.h"
#include "projects/tile.h"
#include "projects/tileset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

const QString tilesetProjectKey = QStringLiteral("project");
const QString tilesWideKey = QStringLiteral("tilesWide");
const QString tilesHighKey = QStringLiteral("tilesHigh");
const QString tileWidthKey = QStringLiteral("tileWidth");
const QString tileHeightKey = QStringLiteral("tileHeight");
const QString tilesetPathKey = QStringLiteral("tilesetPath");
const QString tilesetKey = QStringLiteral("tileset");
const QString tilesKey = QStringLiteral("tiles");

// The largest canvas side, in pixels, that a document may describe: far beyond any tile map, and
// small enough that the canvas image of the whole grid can still be made.
constexpr qint64 maxCanvasSide = 1 << 15;

// Formats that give back every pixel that was written to them, alpha included: the tileset image
// is rewritten in its own format only when it is one of these.
bool isLosslessWritableFormat(const QByteArray &format)
{
    return format == "png";
}

// The PNG path beside the given one with the given base name that names no file yet.
QString freePngPath(const QString &directory, const QString &baseName)
{
    QString path = QDir(directory).filePath(baseName + QStringLiteral(".png"));
    for (int i = 2; QFileInfo::exists(path); ++i)
        path = QDir(directory).filePath(QStringLiteral("%1-%2.png").arg(baseName).arg(i));
    return path;
}

// The refusal of a tileset image whose header declares more pixels than a document may hold, read
// without decoding the image; empty when it fits or is no image at all (a path that names no
// regular file reads as no image).
QString tilesetImageRefusal(const QString &path)
{
    return ImageMemoryBudget::refusal(
            QStringLiteral("The tileset image at %1").arg(path), ImageFileReader(path).size());
}

} // namespace

TilesetProject::TilesetProject()
{
    setObjectName(QStringLiteral("tilesetProject"));
    qCDebug(lcProjectLifecycle) << "constructing" << this;
    // Pixel commands announce their edits of the tileset image through the project.
    connect(this, &Project::pixelsChanged, this, [this] {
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
    if (newSize.width() < 1 || newSize.height() < 1
            || qint64(newSize.width()) * mTileWidth > maxCanvasSide
            || qint64(newSize.height()) * mTileHeight > maxCanvasSide) {
        error(QStringLiteral("A canvas of %1 x %2 tiles is not possible")
                        .arg(newSize.width())
                        .arg(newSize.height()));
        return;
    }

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
    mSavedTilesetImage = mTileset ? *mTileset->image() : QImage();
    emit tilesetChanged(oldTileset, mTileset);
}

// Grid

Tile *TilesetProject::tileAt(const QPoint &pixelPos) const
{
    if (pixelPos.x() < 0 || pixelPos.y() < 0 || pixelPos.x() >= widthInPixels()
            || pixelPos.y() >= heightInPixels())
        return nullptr;
    const QPoint tilePos(pixelPos.x() / mTileWidth, pixelPos.y() / mTileHeight);
    const qsizetype index = tilePos.x() + qsizetype(mTilesWide) * tilePos.y();
    if (index >= mTiles.size())
        return nullptr;
    return mTilesById.value(mTiles.at(index));
}

qsizetype TilesetProject::cellIndex(const QPoint &tilePos) const
{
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
    if (!tiles.isEmpty()) {
        mTiles = tiles;
    } else {
        QList<int> resized;
        resized.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                resized.append(x < mTilesWide && y < mTilesHigh ? mTiles.at(x + mTilesWide * y)
                                                                : Tile::invalidId());
            }
        }
        mTiles = resized;
    }
    setTilesWide(size.width());
    setTilesHigh(size.height());
}

void TilesetProject::clearTiles()
{
    if (mTiles.isEmpty())
        return;
    mTiles.fill(Tile::invalidId());
    emit tilesCleared();
}

// Tileset

void TilesetProject::createTilesetTiles()
{
    mTilesById.clear();
    if (!mTileset)
        return;
    const int columns = mTileset->tilesWide();
    for (int y = 0; y < mTileset->tilesHigh(); ++y) {
        for (int x = 0; x < columns; ++x) {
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
    return QPoint((id - 1) % columns, (id - 1) / columns);
}

int TilesetProject::tileIdFromPosInTileset(int x, int y) const
{
    return tileIdFromTilePosInTileset(x / mTileWidth, y / mTileHeight);
}

int TilesetProject::tileIdFromTilePosInTileset(int x, int y) const
{
    return x + 1 + y * (mTileset ? mTileset->tilesWide() : 0);
}

Tile *TilesetProject::tilesetTileAt(int xInPixels, int yInPixels) const
{
    if (!mTileset || xInPixels < 0 || yInPixels < 0 || mTileWidth < 1 || mTileHeight < 1)
        return nullptr;
    return tilesetTileAtTilePos(QPoint(xInPixels / mTileWidth, yInPixels / mTileHeight));
}

QPoint TilesetProject::snappedToTileGrid(const QPoint &pixelPos) const
{
    return QPoint(
            pixelPos.x() - pixelPos.x() % mTileWidth, pixelPos.y() - pixelPos.y() % mTileHeight);
}

void TilesetProject::editTilesetImage(
        const QString &macroText, const std::function<void(Tileset *)> &edit)
{
    const QImage previousImage = *mTileset->image();
    edit(mTileset);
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
    const QPoint target = snappedToTileGrid(QPoint(xInPixels, yInPixels));
    editTilesetImage(QStringLiteral("DuplicateTile"),
            [source, target](Tileset *tileset) { tileset->copy(source, target); });
}

void TilesetProject::rotateTileCounterClockwise(Tile *tile)
{
    if (!tile || !mTileset)
        return;
    const QPoint topLeft = snappedToTileGrid(tile->sourceRect().topLeft());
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
        url = createTemporaryImage(tileWidth * tilesetTilesWide, tileHeight * tilesetTilesHigh,
                transparentBackground ? Qt::transparent : Qt::white);
        if (!url.isValid())
            return;
    }

    const QString refusal = tilesetImageRefusal(url.toLocalFile());
    if (!refusal.isEmpty()) {
        error(refusal);
        return;
    }
    auto *tileset = new Tileset(url.toLocalFile(), QSize(tileWidth, tileHeight), this);
    const QSize imageSize = tileset->image()->size();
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
    const QString filePath = url.toLocalFile();
    QFile file(filePath);
    // Opening a named pipe would wait for a writer.
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("Failed to open tileset project's VTP file at %1").arg(filePath));
        return;
    }
    if (QFileInfo(file).suffix() != QLatin1String("vtp")) {
        error(QStringLiteral("Tileset project files must have a .vtp extension (%1)").arg(
                filePath));
        return;
    }

    const auto missingKey = [&](const QString &key) {
        error(QStringLiteral("Tileset project file is missing a \"%1\" key:\n\n%2") .arg(
                key, filePath));
    };
    // Each count and size must be a whole number of at least 1: the grid divides by the tile size
    // and indexes the cells by the counts.
    const auto readCount = [&](const QJsonObject &object, const QString &key, int &value) {
        if (!object.contains(key)) {
            missingKey(key);
            return false;
        }
        value = object.value(key).toInt(0);
        if (value < 1) {
            error(QStringLiteral("Tileset project file has an invalid \"%1\" value (it must be a "
                                 "whole number of at least 1):\n\n%2")
                            .arg(key, filePath));
            return false;
        }
        return true;
    };

    // Text that is not JSON gives no root object and so no "project".
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (!root.contains(tilesetProjectKey)) {
        missingKey(tilesetProjectKey);
        return;
    }
    const QJsonObject project = root.value(tilesetProjectKey).toObject();
    readVersionNumbers(project);

    // Each value takes effect through its setter as soon as it has been read and checked, in the
    // document's order; a later key that is missing or wrong leaves the earlier ones in place.
    const auto fitsCanvas = [&](qint64 tileCount, qint64 tileSize) {
        if (tileCount * tileSize <= maxCanvasSide)
            return true;
        error(QStringLiteral("Tileset project file describes a canvas of more than %1 pixels on a "
                             "side:\n\n%2")
                        .arg(maxCanvasSide)
                        .arg(filePath));
        return false;
    };
    int tilesWide = 0;
    if (!readCount(project, tilesWideKey, tilesWide))
        return;
    setTilesWide(tilesWide);
    int tilesHigh = 0;
    if (!readCount(project, tilesHighKey, tilesHigh))
        return;
    setTilesHigh(tilesHigh);
    int tileWidth = 0;
    if (!readCount(project, tileWidthKey, tileWidth) || !fitsCanvas(tilesWide, tileWidth))
        return;
    setTileWidth(tileWidth);
    int tileHeight = 0;
    if (!readCount(project, tileHeightKey, tileHeight) || !fitsCanvas(tilesHigh, tileHeight))
        return;
    setTileHeight(tileHeight);
    if (!project.contains(tilesetPathKey)) {
        missingKey(tilesetPathKey);
        return;
    }
    const QString tilesetPath = project.value(tilesetPathKey).toString();
    setTilesetUrl(QUrl::fromLocalFile(tilesetPath));
    mUsingTempImage = false;

    if (!project.contains(tilesetKey)) {
        missingKey(tilesetKey);
        return;
    }
    // The division of the tileset image follows from its size and the tile size; the stored
    // counts are only checked to be there.
    const QJsonObject tilesetObject = project.value(tilesetKey).toObject();
    for (const QString &key : {tilesWideKey, tilesHighKey}) {
        if (!tilesetObject.contains(key)) {
            missingKey(key);
            return;
        }
    }
    const QJsonArray tileIds = project.value(tilesKey).toArray();
    const qint64 cellCount = qint64(tilesWide) * tilesHigh;
    if (tileIds.size() != cellCount) {
        error(QStringLiteral("Tileset project file has %1 tile ids in \"tiles\" instead of %2 (%3 "
                             "x %4 tiles):\n\n%5")
                        .arg(tileIds.size())
                        .arg(cellCount)
                        .arg(tilesWide)
                        .arg(tilesHigh)
                        .arg(filePath));
        return;
    }

    const QString refusal = tilesetImageRefusal(tilesetPath);
    if (!refusal.isEmpty()) {
        error(refusal);
        return;
    }
    auto *tileset = new Tileset(tilesetPath, QSize(tileWidth, tileHeight), this);
    if (tileset->image()->isNull()) {
        error(QStringLiteral("Failed to open project's tileset at %1").arg(tilesetPath));
        return;
    }
    if (!tileset->isValid()) {
        error(QStringLiteral("The tileset image at %1 is smaller than one tile of %2 x %3 pixels")
                        .arg(tilesetPath)
                        .arg(tileWidth)
                        .arg(tileHeight));
        return;
    }

    setTileset(tileset);
    createTilesetTiles();

    mTiles.clear();
    mTiles.reserve(cellCount);
    // An id that is not a whole number is one that no tile has: the cell shows nothing.
    for (const QJsonValue &id : tileIds)
        mTiles.append(id.toInt(-2));

    readGuides(project);
    readNotes(project);
    readJsonSwatch(project, ContinueIfFailed);
    readUiState(project);

    setUrl(url);
    emit projectLoaded();
}

void TilesetProject::doClose()
{
    mUsingTempImage = false;
    clearTiles();
    mTilesById.clear();
    setTileset(nullptr);
    emit projectClosed();
}

bool TilesetProject::canWriteDocument(const QString &filePath)
{
    QFile file(filePath);
    if (QFileInfo::exists(filePath)) {
        // Opened for appending, the document stays as it is; only a regular file can be written.
        if (QFileInfo(filePath).isFile() && file.open(QIODevice::WriteOnly | QIODevice::Append))
            return true;
        error(QStringLiteral("Failed to open project's JSON file at %1").arg(filePath));
        return false;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.remove();
        return true;
    }
    error(QStringLiteral("Failed to create project's JSON file at %1").arg(filePath));
    return false;
}

bool TilesetProject::tilesetImageTarget(
        const QString &documentPath, QString &imagePath, QString &note)
{
    imagePath.clear();
    if (mUsingTempImage) {
        // The first save puts the new image beside the document, never over a file there.
        const QFileInfo document(documentPath);
        imagePath = freePngPath(document.absolutePath(), document.completeBaseName());
        qCDebug(lcProject) << "saving temporary tileset image to" << imagePath;
        return true;
    }

    const QString currentPath = mTileset->fileName();
    if (!QFileInfo::exists(currentPath)) {
        error(QStringLiteral("Failed to save project: tileset path %1 doesn't exist") .arg(
                currentPath));
        return false;
    }
    // A folder put in the image's place since it was read: the document would name no image.
    if (!QFileInfo(currentPath).isFile()) {
        error(QStringLiteral("Failed to save project: tileset path %1 is not a file") .arg(
                currentPath));
        return false;
    }
    // Rewriting an image whose pixels are those on disk gains nothing, and would cost quality
    // in a lossy format.
    if (*mTileset->image() == mSavedTilesetImage)
        return true;
    imagePath = currentPath;
    QImageReader reader(currentPath);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const QFileInfo current(currentPath);
    if (!isLosslessWritableFormat(format) || current.suffix().toLower().toLatin1() != format) {
        imagePath = freePngPath(current.absolutePath(), current.completeBaseName());
        note = tr("The tileset image %1 cannot be written in its own format without losing "
                  "pixels, so it was saved as %2 and the project now uses that file.")
                       .arg(QDir::toNativeSeparators(current.filePath()),
                               QDir::toNativeSeparators(imagePath));
    }
    return true;
}

void TilesetProject::onTilesetImageWritten(const QString &imagePath)
{
    mSavedTilesetImage = *mTileset->image();
    mUsingTempImage = false;
    mTileset->setFileName(imagePath);
    setTilesetUrl(QUrl::fromLocalFile(imagePath));
}

bool TilesetProject::doSaveAs(const QUrl &url)
{
    const QString filePath = url.toLocalFile();
    if (!canSaveTo(filePath))
        return false;
    if (!mTileset || mTileset->image()->isNull()) {
        error(QStringLiteral("Failed to save project: tileset image is null"));
        return false;
    }
    if (!canWriteDocument(filePath))
        return false;
    // An empty image path: the image on disk already holds the tileset's pixels.
    QString imagePath;
    QString note;
    if (!tilesetImageTarget(filePath, imagePath, note))
        return false;

    QJsonObject project;
    writeVersionNumbers(project);
    project[tilesWideKey] = mTilesWide;
    project[tilesHighKey] = mTilesHigh;
    project[tileWidthKey] = mTileWidth;
    project[tileHeightKey] = mTileHeight;
    project[tilesetPathKey] = imagePath.isEmpty() ? mTilesetUrl.toLocalFile() : imagePath;
    project[tilesetKey] = QJsonObject{
            {tilesWideKey, mTileset->tilesWide()}, {tilesHighKey, mTileset->tilesHigh()}};
    QJsonArray tileIds;
    for (int id : std::as_const(mTiles))
        tileIds.append(id);
    project[tilesKey] = tileIds;
    writeGuides(project);
    writeNotes(project);
    writeJsonSwatch(project);
    writeUiState(project);

    // Both files are written in full before either replaces what is on disk, so that a save that
    // fails leaves the document and the image as they were.
    const QString imageError = QStringLiteral(
            "Failed to save project: failed to save tileset image %1").arg(imagePath);
    QSaveFile imageFile(imagePath);
    if (!imagePath.isEmpty()
            && !ProjectUtils::writeImageUncommitted(*mTileset->image(), imageFile)) {
        error(imageError);
        return false;
    }
    const bool existed = QFileInfo::exists(filePath);
    QSaveFile documentFile(filePath);
    QString fileError;
    switch (JsonUtils::writeDocumentUncommitted(
            documentFile, QJsonObject{{tilesetProjectKey, project}}, {}, fileError)) {
    case JsonUtils::WriteResult::Written:
        break;
    case JsonUtils::WriteResult::OpenFailed:
        error((existed ? QStringLiteral("Failed to open project's JSON file at %1")
                       : QStringLiteral("Failed to create project's JSON file at %1"))
                               .arg(filePath));
        return false;
    case JsonUtils::WriteResult::WriteFailed:
        error(QStringLiteral("Failed to save project: couldn't write to JSON project file: %1")
                        .arg(fileError));
        return false;
    }
    if (!imagePath.isEmpty()) {
        if (!imageFile.commit()) {
            error(imageError);
            return false;
        }
        onTilesetImageWritten(imagePath);
    }
    if (!documentFile.commit()) {
        error(QStringLiteral("Failed to save project: couldn't write to JSON project file: %1")
                        .arg(documentFile.errorString()));
        return false;
    }

    markSaved(url);
    if (!note.isEmpty())
        emit tilesetImageMoved(note);
    return true;
}
