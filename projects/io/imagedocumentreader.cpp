/*
 * Weighs an image file's size against the memory budget, then decodes it. A null result comes with
 * a filled errorMessage; success leaves that empty, whatever it held before.
 */
#include "projects/io/imagedocumentreader.h"

#include "imaging/imagefilereader.h"
#include "imaging/imagememorybudget.h"

QImage ImageDocumentReader::read(const QString &filePath, QString &errorMessage)
{
    ImageFileReader reader(filePath);
    errorMessage = ImageMemoryBudget::refusal(
            QStringLiteral("The image at %1").arg(filePath), reader.size());
    if (!errorMessage.isEmpty())
        return QImage();
    const QImage image = reader.read();
    if (image.isNull())
        errorMessage = QStringLiteral("Failed to open project's image at %1").arg(filePath);
    return image;
}
