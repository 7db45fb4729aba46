#ifndef GIFEXPORT_H
#define GIFEXPORT_H

#include <QImage>
#include <QString>
#include <QUrl>

class AnimationPlayback;
class GifExportProgress;

namespace ImageUtils {

// Writes the playback's animation, cut from the sprite sheet image, as an animated GIF at url (a
// local file whose name ends in ".gif"): every frame scaled by the playback's scale and shown for
// the animation's frame time, dithered, looping forever. Returns false with a message and leaves
// any existing file untouched when it cannot export, also when it is cancelled through progress.
// An export that would write more pixels in all than a bounded export may is refused before it
// starts.
bool exportGif(const QImage &image, const QUrl &url, const AnimationPlayback &playback,
        QString &errorMessage, GifExportProgress *progress = nullptr);

} // namespace ImageUtils

#endif // GIFEXPORT_H
