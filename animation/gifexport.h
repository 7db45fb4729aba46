#ifndef GIFEXPORT_H
#define GIFEXPORT_H

#include <QImage>
#include <QString>
#include <QUrl>

class AnimationPlayback;

namespace ImageUtils {

// Writes the playback's animation, cut from the sprite sheet image, as an animated GIF at url (a
// local file whose name ends in ".gif"): every frame scaled by the playback's scale and shown for
// the animation's frame time, dithered, looping forever. Returns false with a message and leaves
// any existing file untouched when it cannot export.
bool exportGif(const QImage &image, const QUrl &url, const AnimationPlayback &playback,
        QString &errorMessage);

} // namespace ImageUtils

#endif // GIFEXPORT_H
