/*
 * Cuts one frame out of a sprite sheet for each request. The id is split at commas and its numbers
 * are parsed before the sheet is taken from the cache or loaded. Frames are then counted from left
 * to right and from top to bottom. Input that is refused along the way yields a null image and
 * leaves the caller's size untouched.
 */
#include "app/spriteimageprovider.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace {

// The text as a decimal int, or -1 with a warning naming what it should have been.
int parseNumber(const QString &text, const char *what)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok) {
        qWarning() << "Failed to convert" << what << text << "to an int";
        return -1;
    }
    return number;
}

constexpr int defaultFrameSide = 64;

} // namespace

SpriteImageProvider::SpriteImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{}

int SpriteImageProvider::parseFrameIndex(const QString &text) const
{
    return parseNumber(text, "frame index");
}

int SpriteImageProvider::parseFrameWidth(const QString &text) const
{
    return parseNumber(text, "frame width");
}

int SpriteImageProvider::parseFrameHeight(const QString &text) const
{
    return parseNumber(text, "frame height");
}

QImage SpriteImageProvider::sheet(const QString &path)
{
    const auto cached = mImageCache.constFind(path);
    if (cached != mImageCache.constEnd())
        return *cached;

    const QImage image(path);
    // A failed load is not cached, so the next request for the same path tries again.
    if (image.isNull()) {
        qWarning() << "Failed to load image at" << path;
        return image;
    }
    mImageCache.insert(path, image);
    return image;
}

QImage SpriteImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char(','));
    if (parts.size() != 1 && parts.size() != 2 && parts.size() != 4) {
        qWarning() << "Must pass either (fileName), (fileName, frameIndex) or"
                   << "(fileName, frameWidth, frameHeight, frameIndex) as arguments for "
                      "SpriteImageProvider source";
        return QImage();
    }

    int frameIndex = 0;
    int frameWidth = defaultFrameSide;
    int frameHeight = defaultFrameSide;
    if (parts.size() >= 2) {
        // The index comes last in both longer forms. A literal -1 ends here just like a failed
        // parse, while other negative numbers such as -2 get as far as the range check below.
        frameIndex = parseFrameIndex(parts.last());
        if (frameIndex == -1)
            return QImage();
    }
    if (parts.size() == 4) {
        frameWidth = parseFrameWidth(parts.at(1));
        frameHeight = parseFrameHeight(parts.at(2));
        if (frameWidth == -1 || frameHeight == -1)
            return QImage();
    }

    const QImage image = sheet(QStringLiteral(":/") + parts.first());
    if (image.isNull())
        return QImage();
    // A path alone makes the whole sheet one frame, so there is one cell per row and index 0
    // selects it.
    if (parts.size() == 1) {
        frameWidth = image.width();
        frameHeight = image.height();
    }

    // The frame must fit the sheet: otherwise no whole cell fits a row to count by, and a
    // frame larger than the sheet has nothing to show.
    if (frameIndex < 0 || frameWidth < 1 || frameHeight < 1 || frameWidth > image.width()
            || frameHeight > image.height()) {
        qWarning() << "Frame" << frameIndex << "of" << frameWidth << "x" << frameHeight
                   << "does not fit the sprite sheet" << parts.first() << "of" << image.size();
        return QImage();
    }

    // The division drops a partial column at the right edge: a sheet 100 wide with frames 32 wide
    // has 3 cells. The checks above keep the divisor and the result at 1 or more.
    const int cells = image.width() / frameWidth;
    // A row beyond the sheet is transparent anyway; clamping keeps the product in range.
    const int row = std::min(frameIndex / cells, image.height() / frameHeight + 1);
    // For "sheet.png,32,16,5" and a sheet of 128 x 64, cells is 4 and row is 1, so the copy starts
    // at x 32, y 16.
    const QImage frame = image.copy(
            (frameIndex % cells) * frameWidth, row * frameHeight, frameWidth, frameHeight);
    if (size)
        *size = frame.size();
    return frame;
}
