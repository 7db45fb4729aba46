#include "projects/io/tilesetdocumentwriter.h"

#include "projects/io/documentfile.h"
#include "projects/io/documentsections.h"
#include "projects/io/tilesetdocumentkeys.h"
#include "projects/projectutils.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QSaveFile>

namespace TilesetKeys = TilesetDocumentKeys;

namespace {

// "%1" is the file's error text.
const QString writeFailedMessage =
        QStringLiteral("Failed to save project: couldn't write to JSON project file: %1");

const JsonUtils::FailureMessages tilesetFailureMessages = {
        .openFailed = QStringLiteral("Failed to open project's JSON file at %1"),
        .createFailed = QStringLiteral("Failed to create project's JSON file at %1"),
        .writeFailed = writeFailedMessage,
};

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

} // namespace

TilesetDocumentWriter::TilesetDocumentWriter(TilesetProject &project)
    : mProject(project)
{}

bool TilesetDocumentWriter::write(const QString &filePath, QString &note)
{
    const Tileset *tileset = mProject.tileset();
    if (!tileset || tileset->image()->isNull()) {
        mProject.error(QStringLiteral("Failed to save project: tileset image is null"));
        return false;
    }
    // An empty image path: the image on disk already holds the tileset's pixels.
    QString imagePath;
    return canWriteDocument(filePath) && tilesetImageTarget(filePath, imagePath, note)
            && writeFiles(filePath, imagePath, projectObject(imagePath));
}

bool TilesetDocumentWriter::canWriteDocument(const QString &filePath)
{
    QFile file(filePath);
    if (QFileInfo::exists(filePath)) {
        // Opened for appending, the document stays as it is; only a regular file can be written.
        if (QFileInfo(filePath).isFile() && file.open(QIODevice::WriteOnly | QIODevice::Append))
            return true;
        mProject.error(QStringLiteral("Failed to open project's JSON file at %1").arg(filePath));
        return false;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.remove();
        return true;
    }
    mProject.error(QStringLiteral("Failed to create project's JSON file at %1").arg(filePath));
    return false;
}

bool TilesetDocumentWriter::tilesetImageTarget(
        const QString &documentPath, QString &imagePath, QString &note)
{
    imagePath.clear();
    if (mProject.mUsingTempImage) {
        // The first save puts the new image beside the document, never over a file there.
        const QFileInfo document(documentPath);
        imagePath = freePngPath(document.absolutePath(), document.completeBaseName());
        qCDebug(lcProject) << "saving temporary tileset image to" << imagePath;
        return true;
    }

    const QString currentPath = mProject.tileset()->fileName();
    if (!QFileInfo::exists(currentPath)) {
        mProject.error(QStringLiteral("Failed to save project: tileset path %1 doesn't exist") .arg(
                currentPath));
        return false;
    }
    // A folder put in the image's place since it was read: the document would name no image.
    if (!QFileInfo(currentPath).isFile()) {
        mProject.error(QStringLiteral("Failed to save project: tileset path %1 is not a file") .arg(
                currentPath));
        return false;
    }
    // Rewriting an image whose pixels are those on disk gains nothing, and would cost quality
    // in a lossy format.
    if (*mProject.tileset()->image() == mProject.mSavedTilesetImage)
        return true;
    imagePath = currentPath;
    QImageReader reader(currentPath);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const QFileInfo current(currentPath);
    if (!isLosslessWritableFormat(format) || current.suffix().toLower().toLatin1() != format) {
        imagePath = freePngPath(current.absolutePath(), current.completeBaseName());
        note = TilesetProject::tr("The tileset image %1 cannot be written in its own format "
                                  "without losing pixels, so it was saved as %2 and the project "
                                  "now uses that file.")
                       .arg(QDir::toNativeSeparators(current.filePath()),
                               QDir::toNativeSeparators(imagePath));
    }
    return true;
}

QJsonObject TilesetDocumentWriter::projectObject(const QString &imagePath)
{
    QJsonObject projectObject;
    projectObject[TilesetKeys::tilesWide] = mProject.tilesWide();
    projectObject[TilesetKeys::tilesHigh] = mProject.tilesHigh();
    projectObject[TilesetKeys::tileWidth] = mProject.tileWidth();
    projectObject[TilesetKeys::tileHeight] = mProject.tileHeight();
    projectObject[TilesetKeys::tilesetPath] = imagePath.isEmpty()
            ? mProject.tilesetUrl().toLocalFile()
            : imagePath;
    projectObject[TilesetKeys::tileset] = QJsonObject{
            {TilesetKeys::tilesWide, mProject.tileset()->tilesWide()},
            {TilesetKeys::tilesHigh, mProject.tileset()->tilesHigh()}};
    QJsonArray tileIds;
    for (int id : std::as_const(mProject.mTiles))
        tileIds.append(id);
    projectObject[TilesetKeys::tiles] = tileIds;
    DocumentSections::write(mProject, projectObject);
    return projectObject;
}

bool TilesetDocumentWriter::writeFiles(
        const QString &filePath, const QString &imagePath, const QJsonObject &projectObject)
{
    const QString imageError =
            QStringLiteral("Failed to save project: failed to save tileset image %1")
                    .arg(imagePath);
    QSaveFile imageFile(imagePath);
    if (!imagePath.isEmpty()
            && !ProjectUtils::writeImageUncommitted(*mProject.tileset()->image(), imageFile)) {
        mProject.error(imageError);
        return false;
    }
    QSaveFile documentFile(filePath);
    if (!writeDocumentUncommitted(documentFile, projectObject))
        return false;
    if (!imagePath.isEmpty()) {
        if (!imageFile.commit()) {
            mProject.error(imageError);
            return false;
        }
        mProject.onTilesetImageWritten(imagePath);
    }
    if (!documentFile.commit()) {
        mProject.error(writeFailedMessage.arg(documentFile.errorString()));
        return false;
    }
    return true;
}

bool TilesetDocumentWriter::writeDocumentUncommitted(
        QSaveFile &documentFile, const QJsonObject &projectObject)
{
    const QString message = JsonUtils::writeDocumentUncommitted(documentFile,
            QJsonObject{{DocumentFile::projectKey, projectObject}}, {}, tilesetFailureMessages);
    if (message.isEmpty())
        return true;
    mProject.error(message);
    return false;
}
