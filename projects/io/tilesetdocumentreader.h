#ifndef TILESETDOCUMENTREADER_H
#define TILESETDOCUMENTREADER_H

#include "projects/io/documentfile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class Tileset;
class TilesetProject;

// Reads a .vtp document into a closed tileset project, and the tileset image that it names. Each
// value takes effect through the project's setter as soon as it has been read and checked, in the
// document's order: a later key that is missing or wrong leaves the earlier ones in place. A
// refusal reaches the project's error().
class TilesetDocumentReader
{
public:
    TilesetDocumentReader(TilesetProject &project, const QString &filePath);

    // True when the project now holds the document; the caller announces it.
    bool read();

private:
    // The canvas size in tiles and the tile size.
    bool readGrid(const QJsonObject &projectObject);
    // A count or size of the grid, a whole number of at least 1: the grid divides by the tile size
    // and indexes the cells by the counts.
    bool readCount(const QJsonObject &object, const QString &key, int &value);
    bool fitsCanvas(qint64 tileCount, qint64 tileSize);
    bool readTilesetPath(const QJsonObject &projectObject);
    // The tileset's division and the cells' ids, which must be one per cell.
    bool checkTilesetAndTiles(const QJsonObject &projectObject);
    // The tileset image, or null with the error reported.
    Tileset *readTileset();
    void readTiles(const QJsonArray &tileIds);

    TilesetProject &mProject;
    QString mFilePath;
    DocumentFile mFile;
    // As the document has it, which the tileset's URL may not give back to the letter.
    QString mTilesetPath;
};

#endif // TILESETDOCUMENTREADER_H
