/*
 * Loads a tileset document in stages, each of which stops the read at the first refusal. The grid
 * comes first, because the count of tile ids is checked against it and the tileset image is
 * divided by its tile size. The image is loaded only once the document's own values have passed,
 * and the cells are filled after the tileset is in place. Values go straight into the project, so
 * a refused document leaves it partly filled.
 */
#include "projects/io/tilesetdocumentreader.h"

#include "projects/io/documentsections.h"
#include "projects/io/tilesetdocumentkeys.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"

#include <QUrl>

namespace TilesetKeys = TilesetDocumentKeys;

namespace {

const DocumentFile::Messages tilesetMessages = {
        // A file that is not there is one that fails to open.
        .notFound = QString(),
        .openFailed = QStringLiteral("Failed to open tileset project's VTP file at %1"),
        .wrongSuffix = QStringLiteral("Tileset project files must have a .vtp extension (%1)"),
        .missingKey = QStringLiteral("Tileset project file is missing a \"%1\" key:\n\n%2"),
};

} // namespace

TilesetDocumentReader::TilesetDocumentReader(TilesetProject &project, const QString &filePath)
    : mProject(project)
    , mFilePath(filePath)
    , mFile(project, filePath, tilesetMessages)
{}

bool TilesetDocumentReader::read()
{
    QJsonObject projectObject;
    // The order matters: checkTilesetAndTiles() compares the ids with the counts that readGrid()
    // has set in the project.
    if (!mFile.open(QStringLiteral("vtp"))
                || !mFile.readProjectObject(mFile.file().readAll(), projectObject)
                || !readGrid(projectObject) || !readTilesetPath(projectObject)
                || !checkTilesetAndTiles(projectObject))
        return false;

    Tileset *tileset = readTileset();
    if (!tileset)
        return false;
    mProject.setTileset(tileset);
    mProject.createTilesetTiles();
    readTiles(projectObject.value(TilesetKeys::tiles).toArray());

    // The remaining sections are read last; from here on the document is no longer refused.
    DocumentSections::read(mProject, projectObject);
    return true;
}

// Each side of the canvas is checked as soon as its count and tile size are both known, before
// that tile size is set.
bool TilesetDocumentReader::readGrid(const QJsonObject &projectObject)
{
    int tilesWide = 0;
    if (!readCount(projectObject, TilesetKeys::tilesWide, tilesWide))
        return false;
    mProject.setTilesWide(tilesWide);
    int tilesHigh = 0;
    if (!readCount(projectObject, TilesetKeys::tilesHigh, tilesHigh))
        return false;
    mProject.setTilesHigh(tilesHigh);
    int tileWidth = 0;
    if (!readCount(projectObject, TilesetKeys::tileWidth, tileWidth)
            || !fitsCanvas(tilesWide, tileWidth))
        return false;
    mProject.setTileWidth(tileWidth);
    int tileHeight = 0;
    if (!readCount(projectObject, TilesetKeys::tileHeight, tileHeight)
            || !fitsCanvas(tilesHigh, tileHeight))
        return false;
    mProject.setTileHeight(tileHeight);
    return true;
}

bool TilesetDocumentReader::readCount(const QJsonObject &object, const QString &key, int &value)
{
    if (!mFile.requireKey(object, key))
        return false;

    // A string, a fraction such as 2.5 or a number outside int's range gives the default 0, so the
    // one test below refuses these together with zero and negative numbers.
    value = object.value(key).toInt(0);
    if (value < 1) {
        mProject.error(QStringLiteral("Tileset project file has an invalid \"%1\" value (it must "
                                      "be a whole number of at least 1):\n\n%2")
                        .arg(key, mFilePath));
        return false;
    }
    return true;
}

bool TilesetDocumentReader::fitsCanvas(qint64 tileCount, qint64 tileSize)
{
    // Both factors are 64-bit, so the product of two int values can't overflow: 100000 tiles of
    // 100000 pixels give 10000000000, beyond a 32-bit int. A side of exactly the maximum is
    // accepted.
    if (tileCount * tileSize <= TilesetProject::maxCanvasSide)
        return true;

    mProject.error(QStringLiteral("Tileset project file describes a canvas of more than %1 pixels "
                                  "on a side:\n\n%2")
                    .arg(TilesetProject::maxCanvasSide)
                    .arg(mFilePath));
    return false;
}

bool TilesetDocumentReader::readTilesetPath(const QJsonObject &projectObject)
{
    if (!mFile.requireKey(projectObject, TilesetKeys::tilesetPath))
        return false;

    // A value that is not a string becomes an empty path here; only the key's presence has been
    // checked.
    mTilesetPath = projectObject.value(TilesetKeys::tilesetPath).toString();
    mProject.setTilesetUrl(QUrl::fromLocalFile(mTilesetPath));
    // The image now has a file of its own, so a later save works from that path instead of
    // choosing a new PNG beside the document.
    mProject.mUsingTempImage = false;
    return true;
}

bool TilesetDocumentReader::checkTilesetAndTiles(const QJsonObject &projectObject)
{
    if (!mFile.requireKey(projectObject, TilesetKeys::tileset))
        return false;
    // The division of the tileset image follows from its size and the tile size; the stored
    // counts are only checked to be there.
    const QJsonObject tilesetObject = projectObject.value(TilesetKeys::tileset).toObject();
    // These are the project object's key names again, but inside the nested object they count the
    // tiles of the image, not the canvas cells.
    for (const QString &key : {TilesetKeys::tilesWide, TilesetKeys::tilesHigh}) {
        if (!mFile.requireKey(tilesetObject, key))
            return false;
    }

    // A missing key or a value that is not an array counts as 0 ids, which never matches, since
    // the grid has at least one cell. A 4 x 3 grid needs exactly 12.
    const qsizetype idCount = projectObject.value(TilesetKeys::tiles).toArray().size();
    const qint64 cellCount = qint64(mProject.tilesWide()) * mProject.tilesHigh();
    if (idCount == cellCount)
        return true;

    mProject.error(QStringLiteral("Tileset project file has %1 tile ids in \"tiles\" instead of "
                                  "%2 (%3 x %4 tiles):\n\n%5")
                    .arg(idCount)
                    .arg(cellCount)
                    .arg(mProject.tilesWide())
                    .arg(mProject.tilesHigh())
                    .arg(mFilePath));
    return false;
}

Tileset *TilesetDocumentReader::readTileset()
{
    // The path is judged before the image is loaded, and the refusal text goes to the user
    // unchanged.
    const QString refusal = TilesetProject::tilesetImageRefusal(mTilesetPath);
    if (!refusal.isEmpty()) {
        mProject.error(refusal);
        return nullptr;
    }
    auto *tileset = new Tileset(mTilesetPath, mProject.tileSize(), &mProject);
    // Tested before isValid(), so that an image that could not be loaded is not reported as one
    // smaller than a tile.
    if (tileset->image()->isNull()) {
        mProject.error(QStringLiteral("Failed to open project's tileset at %1").arg(mTilesetPath));
        return nullptr;
    }
    if (!tileset->isValid()) {
        mProject.error(
                QStringLiteral("The tileset image at %1 is smaller than one tile of %2 x %3 pixels")
                                .arg(mTilesetPath)
                                .arg(mProject.tileWidth())
                                .arg(mProject.tileHeight()));
        return nullptr;
    }
    return tileset;
}

// Fills the project's cells in the document's order, one entry for each id, so the list keeps the
// length that checkTilesetAndTiles() has matched to the grid. The ids 0, 1.5 and "3" become 0, -2
// and -2; whole numbers within int's range are taken as they are, without a check against the
// tileset's tile count.
void TilesetDocumentReader::readTiles(const QJsonArray &tileIds)
{
    QList<int> &tiles = mProject.mTiles;
    tiles.clear();
    tiles.reserve(tileIds.size());
    // An id that is not a whole number is one that no tile has: the cell shows nothing.
    for (const QJsonValue &id : tileIds)
        tiles.append(id.toInt(-2));
}
