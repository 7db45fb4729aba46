/*
 * Computes the colours of a saturation-lightness square by an HSL to RGB conversion. Both
 * colourAt() and image() go through shaderColour() and toByte(), so a picked colour agrees with
 * the drawn one at the same coordinates. image() keeps its last result with the hue it was drawn
 * for.
 */
#include "imaging/saturationlightnessimage.h"

#include <cmath>

namespace {

struct Rgb
{
    float red;
    float green;
    float blue;
};

// One channel of the shader: t is the hue shifted by the channel's third of a turn.
float channel(float p, float q, float t)
{
    // Wraps the shifted hue into one turn: -1/3 becomes 2/3 and 4/3 becomes 1/3.
    t -= std::floor(t);
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * 6.0f * (2.0f / 3.0f - t);
    return p;
}

// The shader's computation, in the shader's single precision.
Rgb shaderColour(float hue, float x, float y)
{
    const float saturation = 1.0f - y;
    const float lightness = x;
    if (saturation < 0.00390625f)
        return {lightness, lightness, lightness};
    // q is the highest channel value and p the lowest, with lightness midway between. Lightness
    // 0.25 at saturation 1 gives q = 0.5 and p = 0, so hue 0 yields (0.5, 0, 0), a dark red.
    const float q = lightness < 0.5f ? lightness * (1.0f + saturation)
                                     : lightness + saturation - saturation * lightness;
    const float p = 2.0f * lightness - q;
    return {channel(p, q, hue + 1.0f / 3.0f), channel(p, q, hue), channel(p, q, hue - 1.0f / 3.0f)};
}

int toByte(float value)
{
    // Halves round away from zero, so 0.5 becomes 127.5 and then 128.
    return qBound(0, int(std::lround(value * 255.0f)), 255);
}

} // namespace

QColor SaturationLightnessImage::colourAt(double hue, double x, double y)
{
    const Rgb rgb = shaderColour(float(hue), float(x), float(y));
    return QColor(toByte(rgb.red), toByte(rgb.green), toByte(rgb.blue));
}

QImage SaturationLightnessImage::image(double hue, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    if (hue == mHue && size == mImage.size())
        return mImage;

    QImage image(size, QImage::Format_RGB32);
    const float width = float(size.width());
    const float height = float(size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // A side of two pixels samples 0.25 and 0.75, never the edges themselves.
        const float v = (float(y) + 0.5f) / height;
        for (int x = 0; x < size.width(); ++x) {
            const Rgb rgb = shaderColour(float(hue), (float(x) + 0.5f) / width, v);
            line[x] = qRgb(toByte(rgb.red), toByte(rgb.green), toByte(rgb.blue));
        }
    }
    mHue = hue;
    mImage = image;
    return mImage;
}
