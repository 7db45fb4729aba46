#ifndef VARIANCETEXTUREFILLCOLOURPROVIDER_H
#define VARIANCETEXTUREFILLCOLOURPROVIDER_H

#include "imaging/fillcolourprovider.h"
#include "imaging/hslvariation.h"

#include <QRandomGenerator>

class TexturedFillParameters;

// Paints each pixel with the fill colour's hue, saturation and lightness shifted by independent
// random offsets within the bounds of the enabled components. The result is always opaque.
class VarianceTextureFillColourProvider : public FillColourProvider
{
public:
    // The parameters and the generator must outlive the provider. Tests pass a seeded generator
    // to get known draws.
    explicit VarianceTextureFillColourProvider(const TexturedFillParameters &parameters,
            QRandomGenerator *generator = QRandomGenerator::global());

    QColor colour(const QColor &colour) const override;
    void colours(const QColor &colour, QColor *colours, qsizetype count) const override;
    bool allowsNoOpFills() const override;
    QString debugName() const override;

    // The variation that the colours of the fill colour take.
    HslVariation variation(const QColor &colour) const;
    // Draws the next count numbers that the colours take, variation(colour).drawsPerPixel() for
    // each, so that a fill can draw them in order and work the colours out elsewhere; each is a
    // 64-bit draw that unitDouble() makes the number of. Leaving that to the threads that work
    // out the colours keeps the drawing thread, which can't be shared out, to the generator.
    void draw(quint64 *draws, qsizetype count) const;

private:
    const TexturedFillParameters *mParameters;
    QRandomGenerator *mGenerator;
};

#endif // VARIANCETEXTUREFILLCOLOURPROVIDER_H
