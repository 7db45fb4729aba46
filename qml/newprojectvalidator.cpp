/*
 * Reads the size of the image at the validator's URL and checks the tile width and height against
 * it. Each change of a tile size runs validate(), which sets one error message per direction and,
 * if both are empty, the tile counts. A direction counts as valid exactly when its message is
 * empty, so the messages are the only validity state.
 */
#include "qml/newprojectvalidator.h"

#include <QImageReader>

namespace {

// Why a tile size does not divide an image side, or an empty text when it does.
QString tileSizeError(int tileSize, int imageSize, const char *tooLarge, const char *notMultiple)
{
    // Testing for sizes below 1 first also keeps a zero away from the modulo below. With an image
    // side of 100, a tile size of 32 leaves 4 and fails the second test; a side of 96 passes both.
    if (tileSize < 1 || imageSize < tileSize)
        return QString::fromLatin1(tooLarge).arg(tileSize).arg(imageSize);
    if (imageSize % tileSize != 0)
        return QString::fromLatin1(notMultiple).arg(tileSize).arg(imageSize);
    return QString();
}

} // namespace

NewProjectValidator::NewProjectValidator(QObject *parent)
    : FileValidator(parent)
{
    setTreatAsImage(true);
}

int NewProjectValidator::calculatedTilesWide() const
{
    return mCalculatedTilesWide;
}

int NewProjectValidator::calculatedTilesHigh() const
{
    return mCalculatedTilesHigh;
}

int NewProjectValidator::tileWidth() const
{
    return mTileWidth;
}

void NewProjectValidator::setTileWidth(int tileWidth)
{
    if (tileWidth == mTileWidth)
        return;

    mTileWidth = tileWidth;
    // Validation runs before the signal, so that handlers of tileWidthChanged() already see the
    // matching message and tile count.
    validate();
    emit tileWidthChanged();
}

int NewProjectValidator::tileHeight() const
{
    return mTileHeight;
}

void NewProjectValidator::setTileHeight(int tileHeight)
{
    if (tileHeight == mTileHeight)
        return;

    mTileHeight = tileHeight;
    validate();
    emit tileHeightChanged();
}

QString NewProjectValidator::tileWidthErrorMessage() const
{
    return mTileWidthErrorMessage;
}

QString NewProjectValidator::tileHeightErrorMessage() const
{
    return mTileHeightErrorMessage;
}

bool NewProjectValidator::isTileWidthValid() const
{
    return mTileWidthErrorMessage.isEmpty();
}

bool NewProjectValidator::isTileHeightValid() const
{
    return mTileHeightErrorMessage.isEmpty();
}

void NewProjectValidator::validate()
{
    // Without a file there is nothing to compare with, and messages and counts stay as they are.
    if (url().isEmpty())
        return;

    QImageReader reader(url().toLocalFile());
    // The format is recognised by the file's content, not by its suffix.
    reader.setDecideFormatFromContent(true);
    // A file whose size cannot be read counts as 0 by 0, which makes every tile size fail in
    // tileSizeError().
    const QSize imageSize = reader.size().isValid() ? reader.size() : QSize(0, 0);
    setTileWidthErrorMessage(tileSizeError(mTileWidth, imageSize.width(),
            "Tile width (%1) is too large for the image's width (%2)",
            "Tile width (%1) is not a multiple of the image's width (%2)"));
    setTileHeightErrorMessage(tileSizeError(mTileHeight, imageSize.height(),
            "Tile height (%1) is too large for the image's height (%2)",
            "Tile height (%1) is not a multiple of the image's height (%2)"));
    // Both messages are set by now, so errors in both directions show together. Past this point
    // both tile sizes are at least 1, which the divisions below need.
    if (!isTileWidthValid() || !isTileHeightValid())
        return;

    if (imageSize.width() / mTileWidth != mCalculatedTilesWide) {
        mCalculatedTilesWide = imageSize.width() / mTileWidth;
        emit calculatedTilesWideChanged();
    }
    if (imageSize.height() / mTileHeight != mCalculatedTilesHigh) {
        mCalculatedTilesHigh = imageSize.height() / mTileHeight;
        emit calculatedTilesHighChanged();
    }
}

void NewProjectValidator::setTileWidthErrorMessage(const QString &message)
{
    if (message == mTileWidthErrorMessage)
        return;

    // Taken before the message is replaced. Going from one error text to another changes the
    // message but not the validity, and then only the first signal is emitted.
    const bool wasValid = isTileWidthValid();
    mTileWidthErrorMessage = message;
    emit tileWidthErrorMessageChanged();
    if (isTileWidthValid() != wasValid)
        emit tileWidthValidChanged();
}

void NewProjectValidator::setTileHeightErrorMessage(const QString &message)
{
    if (message == mTileHeightErrorMessage)
        return;

    const bool wasValid = isTileHeightValid();
    mTileHeightErrorMessage = message;
    emit tileHeightErrorMessageChanged();
    if (isTileHeightValid() != wasValid)
        emit tileHeightValidChanged();
}
