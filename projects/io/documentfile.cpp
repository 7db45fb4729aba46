/*
 * Opens a document, exposes its bytes and extracts its project object, reporting refusals to the
 * project. open() must succeed before the text is asked for, and the text is passed back in by the
 * caller, who may have shortened it first.
 */
#include "projects/io/documentfile.h"

#include "projects/project.h"

#include <QFileInfo>
#include <QJsonDocument>

DocumentFile::DocumentFile(Project &project, const QString &filePath, const Messages &messages)
    : mProject(project)
    , mFilePath(filePath)
    , mMessages(messages)
    , mFile(filePath)
{}

bool DocumentFile::open(const QString &suffix)
{
    if (!mMessages.notFound.isEmpty() && !QFileInfo::exists(mFilePath)) {
        report(mMessages.notFound);
        return false;
    }
    // Opening a named pipe would wait for a writer.
    if (!QFileInfo(mFilePath).isFile() || !mFile.open(QIODevice::ReadOnly)) {
        report(mMessages.openFailed);
        return false;
    }
    // The comparison is case-sensitive and looks only at the part after the last dot: for "vlp",
    // a.b.vlp passes and a.VLP doesn't.
    if (QFileInfo(mFile).suffix() != suffix) {
        report(mMessages.wrongSuffix);
        return false;
    }
    return true;
}

QFile &DocumentFile::file()
{
    return mFile;
}

QByteArrayView DocumentFile::mappedText()
{
    if (const uchar *mapped = mFile.size() > 0 ? mFile.map(0, mFile.size()) : nullptr)
        return QByteArrayView(mapped, mFile.size());
    // Reached for an empty file or a failed mapping. The view owns no bytes, so the member keeps
    // them alive.
    mReadText = mFile.readAll();
    return mReadText;
}

bool DocumentFile::readProjectObject(const QByteArray &text, QJsonObject &projectObject)
{
    // Text that is not JSON gives no root object and so no "project".
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    if (!requireKey(root, projectKey))
        return false;

    projectObject = root.value(projectKey).toObject();
    mProject.readVersionNumbers(projectObject);
    return true;
}

bool DocumentFile::requireKey(const QJsonObject &object, const QString &key)
{
    if (object.contains(key))
        return true;
    // Both values go in with one call, so a "%2" inside the key is not replaced by the path.
    mProject.error(mMessages.missingKey.arg(key, mFilePath));
    return false;
}

void DocumentFile::report(const QString &message)
{
    mProject.error(message.arg(mFilePath));
}
