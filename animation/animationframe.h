#ifndef ANIMATIONFRAME_H
#define ANIMATIONFRAME_H

#include <QImage>

class AnimationPlayback;

namespace ImageUtils {

// Frame frameIndex (0 is the first frame, whatever the direction) of the playback's animation, cut
// from the sprite sheet at the animation's frame size; the part outside the sheet is transparent.
// The playback must have an animation. A frame size of less than 1, or one larger than both the
// sheet and the largest frame that a user can ask for, gives a null image.
QImage imageForAnimationFrame(
        const QImage &image, const AnimationPlayback &playback, int frameIndex);

} // namespace ImageUtils

#endif // ANIMATIONFRAME_H
