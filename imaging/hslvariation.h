#ifndef HSLVARIATION_H
#define HSLVARIATION_H

#include "imaging/hslcolour.h"

#include <QColor>
#include <QRgba64>

#include <array>

class TexturedFillParameters;

// What the variance texture paints for one fill colour: the colour's HSL components, each enabled
// one shifted by an offset between its bounds and clamped to [0, 1] (not wrapped, so a hue pushed
// past either end stays red). A pixel takes drawsPerPixel() random numbers in [0, 1), one for each
// enabled component in the order hue, saturation, lightness; a disabled component keeps its value
// and takes none, so that the draws of the enabled ones don't depend on the others. Safe to use
// from several threads.
class HslVariation
{
public:
    HslVariation(const TexturedFillParameters &parameters, const QColor &colour);

    int drawsPerPixel() const { return mVariedCount; }
    // The component (0 hue, 1 saturation, 2 lightness) that alone varies, or -1 when none or
    // several do.
    int onlyVariedComponent() const { return mVariedCount == 1 ? mVariations[0].component : -1; }
    // The hue (-1 for none), saturation and lightness of the pixel that takes the draws.
    std::array<float, 3> components(const double *draws) const;
    // The same pixel's colour, opaque, as QColor::fromHslF() of the components gives it.
    HslColour colour(const double *draws) const;
    QRgba64 rgba64(const double *draws) const { return colour(draws).toRgba64(); }

private:
    struct Variation
    {
        int component;
        double lower;
        double upper;
    };

    double mBase[3];
    Variation mVariations[3];
    int mVariedCount = 0;
};

#endif // HSLVARIATION_H
