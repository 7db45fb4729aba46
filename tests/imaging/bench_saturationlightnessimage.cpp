// Times the CPU drawing of the colour panel's saturation-lightness square, which the software
// renderer repaints whenever the hue changes. Run on demand; see the README.
#include "benchmark.h"
#include "imaging/saturationlightnessimage.h"

int main()
{
    double hue = 0;
    QImage image;
    benchmark("saturation-lightness square, 256x256, new hue each run", 50, [&] {
        SaturationLightnessImage square;
        hue += 0.013;
        image = square.image(hue, QSize(256, 256));
    });
    return image.isNull() ? 1 : 0;
}
