/*
 * Checks a URL in setUrl() and keeps the outcome as one error message; the file counts as valid
 * exactly when that message is empty. The checks run from the cheapest on, and validate() is
 * called only when they pass, so that a subclass can set a message of its own.
 */
#include "qml/filevalidator.h"

#include <QFileInfo>
#include <QImageReader>

// The message matches the empty initial URL, for which setUrl() would return early.
FileValidator::FileValidator(QObject *parent)
    : QObject(parent)
    , mFileErrorMessage(tr("Must specify a file"))
{}

QUrl FileValidator::url() const
{
    return mUrl;
}

void FileValidator::setUrl(const QUrl &url)
{
    if (url == mUrl)
        return;

    mUrl = url;
    // Only a local-file URL names a file; a bare path is no URL of a file.
    const QString filePath = url.isLocalFile() ? url.toLocalFile() : QString();
    QString message;
    if (url.isEmpty())
        message = tr("Must specify a file");
    else if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        message = tr("File doesn't exist");
    else if (mTreatAsImage && QImageReader(filePath).size().isEmpty())
        message = tr("Image can not be opened");
    setFileErrorMessage(message);
    // Called after the message is stored, so that one set by a subclass isn't overwritten.
    if (message.isEmpty())
        validate();
    emit urlChanged();
}

bool FileValidator::isFileValid() const
{
    return mFileErrorMessage.isEmpty();
}

QString FileValidator::fileErrorMessage() const
{
    return mFileErrorMessage;
}

void FileValidator::setFileErrorMessage(const QString &message)
{
    if (message == mFileErrorMessage)
        return;

    // Going from one error to another changes the message but not the validity, and so emits only
    // fileErrorMessageChanged().
    const bool wasValid = isFileValid();
    mFileErrorMessage = message;
    if (isFileValid() != wasValid)
        emit fileValidChanged();
    emit fileErrorMessageChanged();
}

bool FileValidator::treatAsImage() const
{
    return mTreatAsImage;
}

void FileValidator::setTreatAsImage(bool treatAsImage)
{
    if (treatAsImage == mTreatAsImage)
        return;

    mTreatAsImage = treatAsImage;
    emit treatAsImageChanged();
}

void FileValidator::validate() {}
