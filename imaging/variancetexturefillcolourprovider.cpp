/*
 * Turns random numbers into shifted colours, in one of two ways. colours() draws the numbers and
 * converts them itself, while variation() and draw() give out the two halves for a caller that
 * converts elsewhere. Both take from the same generator, so the order of calls decides which pixel
 * gets which numbers.
 */
#include "imaging/variancetexturefillcolourprovider.h"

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
    const HslVariation variation = this->variation(colour);
    const int drawsPerPixel = variation.drawsPerPixel();
    constexpr qsizetype chunk = 256;
    // Room for three numbers per pixel, one for each component. A count of 600 goes in chunks of
    // 256, 256 and 88, so the buffer keeps its size whatever the count.
    double draws[chunk * 3];
    for (qsizetype first = 0; first < count; first += chunk) {
        const qsizetype pixels = std::min(chunk, count - first);
        generateDoubles(mGenerator, draws, pixels * drawsPerPixel);
        for (qsizetype pixel = 0; pixel < pixels; ++pixel) {
            const std::array<float, 3> hsl = variation.components(draws + pixel * drawsPerPixel);
            colours[first + pixel] = QColor::fromHslF(hsl[0], hsl[1], hsl[2], 1.0f);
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

// Built anew at each call, from the parameters as they are then.
HslVariation VarianceTextureFillColourProvider::variation(const QColor &colour) const
{
    return HslVariation(*mParameters, colour);
}

void VarianceTextureFillColourProvider::draw(quint64 *draws, qsizetype count) const
{
    mGenerator->fillRange(draws, count);
}
