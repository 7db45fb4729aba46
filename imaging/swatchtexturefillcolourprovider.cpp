#include "swatchtexturefillcolourprovider.h"

#include "texturedfillparameters.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSwatchTexturedFill, "app.swatchTexturedFill")

SwatchTextureFillColourProvider::SwatchTextureFillColourProvider(const TexturedFillParameters &parameters,
    QRandomGenerator *generator)
    : mParameters(&parameters)
    , mGenerator(generator)
{
    const ProbabilitySwatch *swatch = parameters.swatch();
    if (swatch->colours().isEmpty()) {
        qWarning() << "Textured fill swatch is empty!";
        return;
    }

    qCDebug(lcSwatchTexturedFill) << "calculating chances and probability sum";
    const QList<double> probabilities = swatch->probabilities();
    qCDebug(lcSwatchTexturedFill) << "swatch probabilities:" << probabilities;
    const qsizetype count = probabilities.size();
    mChances.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        mChances[i] = probabilities.at(i) * (1.0 / double(count));
        mChanceSum += mChances.at(i);
    }
    if (qFuzzyIsNull(mChanceSum))
        qWarning() << "Sum of chances for textured fill swatch colours is zero!";
    qCDebug(lcSwatchTexturedFill) << "chances:" << mChances;
    qCDebug(lcSwatchTexturedFill) << "chance sum:" << mChanceSum;
}

QColor SwatchTextureFillColourProvider::colour(const QColor &colour) const
{
    const QList<SwatchColour> colours = mParameters->swatch()->colours();
    // The chance list was taken at construction; a swatch that shrank since must not be indexed
    // past its end.
    const qsizetype count = std::min(colours.size(), mChances.size());
    if (count == 0)
        return colour;

    double remainder = mChanceSum * mGenerator->generateDouble();
    qsizetype chosen = 0;
    // Ties go to the earlier colour; rounding in the subtractions can leave a remainder above
    // the last chance, which then picks the last colour.
    while (chosen < count - 1 && mChances.at(chosen) < remainder) {
        remainder -= mChances.at(chosen);
        ++chosen;
    }
    return colours.at(chosen).colour();
}

bool SwatchTextureFillColourProvider::allowsNoOpFills() const
{
    return true;
}

bool SwatchTextureFillColourProvider::canProvideColours() const
{
    return mParameters->swatch()->hasNonZeroProbabilitySum();
}

QString SwatchTextureFillColourProvider::debugName() const
{
    return QStringLiteral("SwatchTextureFillColourProvider");
}
