#ifndef TILESETDOCUMENTWRITER_H
#define TILESETDOCUMENTWRITER_H

#include "projects/jsonutils.h"

#include <QJsonObject>
#include <QString>

class QSaveFile;
class TilesetProject;

// Writes a tileset project as a .vtp document and, when its pixels are not on disk yet, the
// tileset image. Both files are written in full before either replaces what is on disk, so that a
// save that fails leaves the document and the image as they were; a refusal reaches the project's
// error().
class TilesetDocumentWriter
{
public:
    explicit TilesetDocumentWriter(TilesetProject &project);

    // True when the document is at filePath; the caller marks the project saved. note tells the
    // user, when the image went to a new file, where and why.
    bool write(const QString &filePath, QString &note);

private:
    // Whether the document at the path can be written, checked before any file is touched; the
    // error is reported when it can't.
    bool canWriteDocument(const QString &filePath);
    // Where a save of the document at the path writes the tileset image: empty when the file on
    // disk already holds its pixels, and a new file when the image was never saved or its own
    // format would lose pixels (the note says so). False, with the error reported, when the image
    // that the project uses is gone.
    bool tilesetImageTarget(const QString &documentPath, QString &imagePath, QString &note);
    // The new image path (empty when the image on disk stays) names the image.
    QJsonObject projectObject(const QString &imagePath);
    bool writeFiles(
            const QString &filePath, const QString &imagePath, const QJsonObject &projectObject);
    bool writeDocumentUncommitted(QSaveFile &documentFile, const QJsonObject &projectObject);

    TilesetProject &mProject;
};

#endif // TILESETDOCUMENTWRITER_H
