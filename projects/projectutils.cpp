#include "projects/projectutils.h"

#include "projects/project.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace ProjectUtils {

QList<Guide> uniqueGuides(const Project *project, const QList<Guide> &guides)
{
    const QList<Guide> existing = project->guides();
    QList<Guide> unique;
    for (const Guide &guide : guides) {
        if (!existing.contains(guide))
            unique.append(guide);
    }
    return unique;
}

namespace {

void addGuidesAlong(const QList<Guide> &existing, QList<Guide> &guides, int spacing, int extent,
        Qt::Orientation orientation)
{
    if (spacing < 1)
        return;

    // Counted wide, so that the last step past a large extent cannot overflow.
    for (qint64 position = spacing; position < extent; position += spacing) {
        const Guide guide(int(position), orientation);
        if (!existing.contains(guide))
            guides.append(guide);
    }
}

} // namespace

void addGuidesForSpacing(
        const Project *project, QList<Guide> &guides, int horizontalSpacing, int verticalSpacing)
{
    const QList<Guide> existing = project->guides();
    addGuidesAlong(existing, guides, horizontalSpacing, project->widthInPixels(), Qt::Vertical);
    addGuidesAlong(existing, guides, verticalSpacing, project->heightInPixels(), Qt::Horizontal);
}

void addChangeInMacro(Project *project, const QString &macroText, UndoCommand *command)
{
    project->beginMacro(macroText);
    project->addChange(command);
    project->endMacro();
}

bool writeImage(const QImage &image, const QString &filePath)
{
    QSaveFile file(filePath);
    if (!writeImageUncommitted(image, file))
        return false;
    if (!file.commit()) {
        qWarning() << "Failed to replace" << filePath << "-" << file.errorString();
        return false;
    }
    return true;
}

bool writeImageUncommitted(const QImage &image, QSaveFile &file)
{
    const QString filePath = file.fileName();
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot open" << filePath << "for writing:" << file.errorString();
        return false;
    }

    // A writer on a device cannot see a file name to guess from, so the suffix is named here; it is
    // checked before anything is written, so that an unknown one never reaches the old file. The
    // image is encoded in memory and then written: the PNG encoder leaks the image it works on
    // when the device fails halfway, as a full disk does.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QFileInfo(filePath).suffix().toLower().toLatin1());
    if (!writer.canWrite()) {
        qWarning() << "Cannot write" << filePath << "-" << writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!writer.write(image)) {
        qWarning() << "Failed to write" << filePath << "-" << writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (file.write(encoded) != encoded.size()) {
        qWarning() << "Failed to write" << filePath << "-" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace ProjectUtils
