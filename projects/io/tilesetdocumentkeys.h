#ifndef TILESETDOCUMENTKEYS_H
#define TILESETDOCUMENTKEYS_H

#include <QString>

// The keys of a .vtp document's project object, which its reader and writer share.
namespace TilesetDocumentKeys {

inline const QString tilesWide = QStringLiteral("tilesWide");
inline const QString tilesHigh = QStringLiteral("tilesHigh");
inline const QString tileWidth = QStringLiteral("tileWidth");
inline const QString tileHeight = QStringLiteral("tileHeight");
inline const QString tilesetPath = QStringLiteral("tilesetPath");
// The division of the tileset image into tiles, by tilesWide and tilesHigh.
inline const QString tileset = QStringLiteral("tileset");
inline const QString tiles = QStringLiteral("tiles");

} // namespace TilesetDocumentKeys

#endif // TILESETDOCUMENTKEYS_H
