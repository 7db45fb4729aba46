/*
 * Runs the ImageUtils colour search with a limit of maximumColours and emits one signal for the
 * outcome before returning.
 */
#include "qml/autoswatchworker.h"

#include "imaging/imageutils.h"

AutoSwatchWorker::AutoSwatchWorker(QObject *parent)
    : QObject(parent)
{}

void AutoSwatchWorker::findUniqueColours(const QImage &image)
{
    if (image.isNull()) {
        emit errorOccurred(tr("Cannot find unique colours in the image because it is null."));
        return;
    }

    QList<QColor> colours;
    if (ImageUtils::findUniqueColours(image, maximumColours, colours)
            == ImageUtils::FindUniqueColoursTooManyColours) {
        emit errorOccurred(
                tr("Exceeded maximum unique colours (%1) supported by the auto swatch feature.")
                        .arg(maximumColours));
        return;
    }
    // Any other result comes here, so the receiver can't tell an interrupted search's partial list
    // from a full one.
    emit foundAllUniqueColours(colours);
}
