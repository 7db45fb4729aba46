#include "animation/animationframe.h"

#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "imaging/imageutils.h"

#include <algorithm>
#include <limits>

namespace {

// The largest frame side that the animation settings offer. Frames as large as the sheet are
// normal too (a new animation's frames are as high as the canvas); anything larger only comes
// from a damaged document and would allocate without bound.
constexpr int largestChosenFrameSide = 512;

bool isUsableFrameSide(int side, int sheetSide)
{
    return side >= 1 && side <= std::max(sheetSide, largestChosenFrameSide);
}

} // namespace

namespace ImageUtils {

QImage imageForAnimationFrame(
        const QImage &image, const AnimationPlayback &playback, int frameIndex)
{
    const Animation *animation = playback.animation();
    const int w = animation->frameWidth();
    const int h = animation->frameHeight();
    if (!isUsableFrameSide(w, image.width()) || !isUsableFrameSide(h, image.height())) {
        qWarning() << "Cannot cut a frame of" << w << "x" << h << "from an image of"
                   << image.size();
        return QImage();
    }

    const int cells = animation->framesWide(image.width());
    const qint64 cell = qint64(animation->startIndex(image.width())) + frameIndex;
    // Positions far outside the sheet only need to stay outside it: clamping them keeps the
    // arithmetic in range and the copy unchanged (all transparent).
    const qint64 row = std::clamp<qint64>(
            cell / cells, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const int x = int(std::clamp<qint64>((cell % cells) * w, -w, image.width()));
    const int y = int(std::clamp<qint64>(row * h, -h, image.height()));
    qCDebug(lcUtils).nospace() << "returning image for animation:"
                               << " frameX=" << animation->frameX()
                               << " frameY=" << animation->frameY()
                               << " currentFrameIndex=" << playback.currentFrameIndex()
                               << " x=" << x << " y=" << y << " w=" << w << " h=" << h;
    return image.copy(x, y, w, h);
}

} // namespace ImageUtils
