#include "animation/gifexport.h"

#include "animation/animation.h"
#include "animation/animationframe.h"
#include "animation/animationplayback.h"
#include "animation/gifexportprogress.h"
#include "animation/gifwriter.h"

#include <QLoggingCategory>
#include <QSaveFile>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcGifExport, "app.gifexport")

namespace {

// Far more frames than the animation settings offer; a count beyond it only comes from a
// damaged document and would keep the export busy for hours.
constexpr int largestFrameCount = 10000;
// Frames up to 8192 x 8192 pixels: well above the largest that the settings offer (512 pixels
// at scale 10), and small enough that the writer's working memory stays around a gigabyte.
constexpr qint64 largestFramePixels = qint64(8192) * 8192;
// All frames together: 4096 million pixels, a few minutes of dithering. That is 160 frames of the
// largest that the settings offer; more only comes from a damaged document.
constexpr qint64 largestExportPixels = qint64(4096) * 1024 * 1024;

// side * scale rounded to the nearest integer, halves away from zero, within the int range; 0
// for a scale that is not a number.
int scaledSide(int side, double scale)
{
    const double scaled = std::round(side * scale);
    if (!(scaled > 0))
        return 0;
    if (scaled >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(scaled);
}

// side * scale truncated, within the int range, for the log.
int truncatedSide(int side, double scale)
{
    const double scaled = std::trunc(side * scale);
    if (!(scaled > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (scaled >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(scaled);
}

} // namespace

namespace ImageUtils {

bool exportGif(const QImage &image, const QUrl &url, const AnimationPlayback &playback,
        QString &errorMessage, GifExportProgress *progress)
{
    const QString path = url.toLocalFile();
    if (!path.endsWith(QLatin1String(".gif"))) {
        errorMessage = QObject::tr("Failed to export GIF: path must end with .gif");
        return false;
    }

    if (image.width() <= 0 || image.height() <= 0) {
        errorMessage = QObject::tr(
                "Failed to export GIF: the width and/or height of the exported image is zero");
        return false;
    }

    const Animation *animation = playback.animation();
    if (!animation) {
        errorMessage = QObject::tr("Failed to export GIF: there is no animation to export");
        return false;
    }

    qCDebug(lcGifExport) << "exporting gif to: " << path << "...";

    // Hundredths of a second per frame. A frame rate of 0 or less plays at one frame per second,
    // as in the preview; rates above 100 still get the shortest delay rather than none, which
    // players would take as "as fast as possible" and which would also end the looping.
    const int fps = animation->fps() >= 1 ? animation->fps() : 1;
    const int delay = std::max(100 / fps, 1);
    const double scale = playback.scale();

    qCDebug(lcGifExport) << "original width:" << animation->frameWidth()
                         << "original height:" << animation->frameHeight()
                         << "width:" << truncatedSide(animation->frameWidth(), scale)
                         << "height:" << truncatedSide(animation->frameHeight(), scale)
                         << "scale:" << scale << "frames per second:" << fps
                         << "frame delay in centiseconds:" << delay << "dither:" << true;

    const int frameCount = animation->frameCount();
    if (frameCount <= 0) {
        errorMessage = QObject::tr("Failed to export GIF: the animation has no frames");
        return false;
    }
    if (frameCount > largestFrameCount) {
        errorMessage = QObject::tr("Failed to export GIF: the animation has %1 frames, more than "
                                   "the %2 that can be exported")
                               .arg(frameCount)
                               .arg(largestFrameCount);
        return false;
    }

    const QImage sheet = image.convertToFormat(QImage::Format_RGBA8888);
    // Every frame is cut at the animation's frame size, so the first tells whether all can be.
    const QImage firstFrame = imageForAnimationFrame(sheet, playback, 0);
    if (firstFrame.isNull()) {
        errorMessage = QObject::tr("Failed to export GIF: frames of %1 x %2 pixels can't be cut "
                                   "from an image of %3 x %4 pixels")
                               .arg(animation->frameWidth())
                               .arg(animation->frameHeight())
                               .arg(image.width())
                               .arg(image.height());
        return false;
    }

    const QSize frameSize(
            scaledSide(firstFrame.width(), scale), scaledSide(firstFrame.height(), scale));
    if (frameSize.isEmpty()) {
        errorMessage = QObject::tr(
                "Failed to export GIF: at a scale of %1 the frames have no pixels")
                               .arg(scale);
        return false;
    }
    if (frameSize.width() > GifWriter::maximumSide || frameSize.height() > GifWriter::maximumSide
            || qint64(frameSize.width()) * frameSize.height() > largestFramePixels) {
        errorMessage = QObject::tr(
                "Failed to export GIF: frames of %1 x %2 pixels are too large to export")
                               .arg(frameSize.width())
                               .arg(frameSize.height());
        return false;
    }

    const qint64 exportPixels = qint64(frameSize.width()) * frameSize.height() * frameCount;
    if (exportPixels > largestExportPixels) {
        errorMessage = QObject::tr("Failed to export GIF: %1 frames of %2 x %3 pixels are more "
                                   "than an export may write (%4 million pixels)")
                               .arg(frameCount)
                               .arg(frameSize.width())
                               .arg(frameSize.height())
                               .arg(largestExportPixels / (1024 * 1024));
        return false;
    }

    // The file is written under a temporary name and takes the place of an existing one only
    // once it is complete. The frames go to the writer one at a time, so that a long animation
    // of large frames never needs all of them in memory at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        errorMessage = QObject::tr("Failed to export GIF: can't open %1").arg(path);
        return false;
    }

    if (progress)
        progress->start(frameCount);
    bool cancelled = false;
    {
        GifWriter writer(frameSize, delay, file);
        writer.setDither(true);
        for (int n = 0; n < frameCount; ++n) {
            cancelled = progress && progress->isCancelled();
            if (cancelled)
                break;
            const QImage frame = n == 0 ? firstFrame : imageForAnimationFrame(sheet, playback, n);
            writer.writeFrame(
                    frame.scaled(frameSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            if (progress)
                progress->setFramesWritten(n + 1);
        }
    }

    // Uncommitted, the temporary file goes away and an existing file stays as it was.
    if (cancelled) {
        errorMessage = QObject::tr("Exporting the GIF was cancelled");
        return false;
    }
    if (!file.commit()) {
        errorMessage = QObject::tr("Failed to export GIF: can't write %1: %2")
                               .arg(path, file.errorString());
        return false;
    }

    qCDebug(lcGifExport) << "... successfully exported gif";
    return true;
}

} // namespace ImageUtils
