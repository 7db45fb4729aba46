/*
 * Turns a fill colour and its enabled variances into a compact list of offsets, then maps each set
 * of random draws to one shifted colour. The constructor sets all that the later calls read, and
 * they change none of it.
 */
#include "imaging/hslvariation.h"

#include "imaging/texturedfillparameters.h"

#include <algorithm>

HslVariation::HslVariation(const TexturedFillParameters &parameters, const QColor &colour)
{
    // An achromatic colour has the hue -1, which an enabled hue offset lifts into range.
    const QColor hsl = colour.toHsl();
    mBase[0] = hsl.hslHueF();
    mBase[1] = hsl.hslSaturationF();
    mBase[2] = hsl.lightnessF();
    const TexturedFillVarianceParameter *components[3] = {
            parameters.hue(), parameters.saturation(), parameters.lightness()};
    for (int component = 0; component < 3; ++component) {
        if (components[component]->isEnabled()) {
            // Packed without gaps, so draws[i] belongs to the i-th enabled component: with hue
            // disabled, draws[0] shifts the saturation.
            mVariations[mVariedCount++] = {component, components[component]->varianceLowerBound(),
                    components[component]->varianceUpperBound()};
        }
    }
}

std::array<float, 3> HslVariation::components(const double *draws) const
{
    double components[3] = {mBase[0], mBase[1], mBase[2]};
    for (int i = 0; i < mVariedCount; ++i) {
        const Variation &variation = mVariations[i];
        // With bounds -0.1 and 0.3, a draw of 0.5 gives the offset 0.1, so a base of 0.95 stops at
        // 1.
        const double offset = (variation.upper - variation.lower) * draws[i] + variation.lower;
        components[variation.component] = std::clamp(
                components[variation.component] + offset, 0.0, 1.0);
    }
    return {float(components[0]), float(components[1]), float(components[2])};
}

HslColour HslVariation::colour(const double *draws) const
{
    const std::array<float, 3> hsl = components(draws);
    return HslColour::fromHslF(hsl[0], hsl[1], hsl[2], 1.0f);
}
