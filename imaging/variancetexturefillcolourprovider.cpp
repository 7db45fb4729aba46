#include "variancetexturefillcolourprovider.h"

#include "texturedfillparameters.h"

#include <algorithm>

VarianceTextureFillColourProvider::VarianceTextureFillColourProvider(const TexturedFillParameters &parameters,
    QRandomGenerator *generator)
    : mParameters(&parameters)
    , mGenerator(generator)
{
}

QColor VarianceTextureFillColourProvider::colour(const QColor &colour) const
{
    // A disabled component keeps its value and takes no random number, so that the draws of the
    // enabled ones don't depend on the others.
    const auto vary = [this](double value, const TexturedFillVarianceParameter &parameter) {
        if (!parameter.isEnabled())
            return value;
        const double lower = parameter.varianceLowerBound();
        const double upper = parameter.varianceUpperBound();
        const double offset = (upper - lower) * mGenerator->generateDouble() + lower;
        // Clamped, not wrapped: a hue pushed past either end stays red.
        return std::clamp(value + offset, 0.0, 1.0);
    };

    const QColor hsl = colour.toHsl();
    // An achromatic colour has the hue -1, which an enabled hue offset lifts into range.
    const double hue = vary(hsl.hslHueF(), *mParameters->hue());
    const double saturation = vary(hsl.hslSaturationF(), *mParameters->saturation());
    const double lightness = vary(hsl.lightnessF(), *mParameters->lightness());
    return QColor::fromHslF(float(hue), float(saturation), float(lightness), 1.0f);
}

bool VarianceTextureFillColourProvider::allowsNoOpFills() const
{
    return true;
}

QString VarianceTextureFillColourProvider::debugName() const
{
    return QStringLiteral("VarianceTextureFillColourProvider");
}
