#ifndef SWATCHTEXTUREFILLCOLOURPROVIDER_H
#define SWATCHTEXTUREFILLCOLOURPROVIDER_H

#include "imaging/fillcolourprovider.h"

#include <QList>
#include <QRandomGenerator>

#include <vector>

class TexturedFillParameters;

// Paints each pixel with a colour drawn from the parameters' probability swatch, weighted by the
// colours' probabilities. The chances are worked out once, when the provider is made; the swatch
// must not change during the fill.
class SwatchTextureFillColourProvider : public FillColourProvider
{
public:
    // The parameters and the generator must outlive the provider. Tests pass a seeded generator
    // to get known draws.
    explicit SwatchTextureFillColourProvider(const TexturedFillParameters &parameters,
            QRandomGenerator *generator = QRandomGenerator::global());

    // Without usable chances this gives the fill colour back, so that a caller that forgot to ask
    // canProvideColours() still gets a defined colour.
    QColor colour(const QColor &colour) const override;
    void colours(const QColor &colour, QColor *colours, qsizetype count) const override;
    // The colours that the provider picks from: those of the swatch's colours that have chances.
    // Empty when it has none to pick from.
    QList<QColor> palette() const;
    // The positions in palette() of the colours that count calls of colour() would give, in turn,
    // so that a fill can convert each colour of the palette once rather than every pixel's. Only
    // for a provider whose palette isn't empty.
    void colourIndices(qsizetype *indices, qsizetype count) const;
    bool allowsNoOpFills() const override;
    bool canProvideColours() const override;
    QString debugName() const override;

private:
    void prepareGuide();
    // The index of the colour that a draw scaled to the chance sum picks among the first count.
    qsizetype chosenIndex(double remainder, qsizetype count) const;

    const TexturedFillParameters *mParameters;
    QRandomGenerator *mGenerator;
    QList<double> mChances;
    double mChanceSum = 0.0;
    // A shortcut to the walk through the chances, for chances with a positive finite sum: the
    // running sums of the chances, and for each of a number of equal slices of the sum the first
    // colour that a remainder in it may pick.
    std::vector<double> mRunningSums;
    std::vector<qsizetype> mGuide;
    double mGuideScale = 0.0;
    double mMargin = 0.0;
};

#endif // SWATCHTEXTUREFILLCOLOURPROVIDER_H
