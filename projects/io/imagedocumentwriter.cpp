/*
 * Checks that there is an image and hands it to ProjectUtils::writeImage(). Both failures are
 * reported here, so a caller needs only the result.
 */
#include "projects/io/imagedocumentwriter.h"

#include "projects/imageproject.h"
#include "projects/projectutils.h"

bool ImageDocumentWriter::write(ImageProject &project, const QString &filePath)
{
    const QImage *image = project.image();
    if (image->isNull()) {
        project.error(QStringLiteral("Failed to save project: image is null"));
        return false;
    }
    if (!ProjectUtils::writeImage(*image, filePath)) {
        project.error(QStringLiteral("Failed to save project's image to %1").arg(filePath));
        return false;
    }
    return true;
}
