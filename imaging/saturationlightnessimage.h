#ifndef SATURATIONLIGHTNESSIMAGE_H
#define SATURATIONLIGHTNESSIMAGE_H

#include <QColor>
#include <QImage>
#include <QSize>

// The saturation-lightness square for one hue, drawn on the CPU for renderers that cannot run its
// fragment shader: saturation 1 along the top edge to 0 along the bottom, lightness 0 at the left
// edge to 1 at the right. Each pixel takes the shader's colour at the pixel's centre. The last
// image is kept, since the square is repainted far more often than its hue or size changes.
class SaturationLightnessImage
{
public:
    // The shader's colour at texture coordinates (x, y) within [0, 1], y growing downwards, for a
    // hue within [0, 1].
    static QColor colourAt(double hue, double x, double y);

    // The opaque square of the given size; null for an empty size.
    QImage image(double hue, const QSize &size);

private:
    double mHue = -1;
    QImage mImage;
};

#endif // SATURATIONLIGHTNESSIMAGE_H
