#include "imaging/variancetexturefillcolourprovider.h"

#include "imaging/texturedfillparameters.h"

#include <algorithm>

VarianceTextureFillColourProvider::VarianceTextureFillColourProvider(
        const TexturedFillParameters &parameters, QRandomGenerator *generator)
    : mParameters(&parameters)
    , mGenerator(generator)
{}

QColor VarianceTextureFillColourProvider::colour(const QColor &colour) const
{
    QColor varied;
    colours(colour, &varied, 1);
    return varied;
}

void VarianceTextureFillColourProvider::colours(
        const QColor &colour, QColor *colours, qsizetype count) const
{
    // An achromatic colour has the hue -1, which an enabled hue offset lifts into range.
    const QColor hsl = colour.toHsl();
    const double base[3] = {hsl.hslHueF(), hsl.hslSaturationF(), hsl.lightnessF()};
    // A disabled component keeps its value and takes no random number, so that the draws of the
    // enabled ones don't depend on the others. Each pixel draws for its enabled components in the
    // order hue, saturation, lightness.
    struct Variation
    {
        int component;
        double lower;
        double upper;
    };
    Variation variations[3];
    int varied = 0;
    const TexturedFillVarianceParameter *parameters[3] = {
            mParameters->hue(), mParameters->saturation(), mParameters->lightness()};
    for (int component = 0; component < 3; ++component) {
        if (parameters[component]->isEnabled()) {
            variations[varied++] = {component, parameters[component]->varianceLowerBound(),
                    parameters[component]->varianceUpperBound()};
        }
    }

    constexpr qsizetype chunk = 256;
    double draws[chunk * 3];
    for (qsizetype first = 0; first < count; first += chunk) {
        const qsizetype pixels = std::min(chunk, count - first);
        generateDoubles(mGenerator, draws, pixels * varied);
        for (qsizetype pixel = 0; pixel < pixels; ++pixel) {
            double components[3] = {base[0], base[1], base[2]};
            for (int i = 0; i < varied; ++i) {
                const Variation &variation = variations[i];
                const double offset = (variation.upper - variation.lower)
                                * draws[pixel * varied + i]
                        + variation.lower;
                // Clamped, not wrapped: a hue pushed past either end stays red.
                components[variation.component] = std::clamp(
                        components[variation.component] + offset, 0.0, 1.0);
            }
            colours[first + pixel] = QColor::fromHslF(
                    float(components[0]), float(components[1]), float(components[2]), 1.0f);
        }
    }
}

bool VarianceTextureFillColourProvider::allowsNoOpFills() const
{
    return true;
}

QString VarianceTextureFillColourProvider::debugName() const
{
    return QStringLiteral("VarianceTextureFillColourProvider");
}
