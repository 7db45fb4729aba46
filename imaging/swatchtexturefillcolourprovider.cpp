#include "imaging/swatchtexturefillcolourprovider.h"

#include "imaging/texturedfillparameters.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSwatchTexturedFill, "app.swatchTexturedFill")

SwatchTextureFillColourProvider::SwatchTextureFillColourProvider(
        const TexturedFillParameters &parameters, QRandomGenerator *generator)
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
    prepareGuide();
}

QColor SwatchTextureFillColourProvider::colour(const QColor &colour) const
{
    QColor chosen;
    colours(colour, &chosen, 1);
    return chosen;
}

void SwatchTextureFillColourProvider::colours(
        const QColor &colour, QColor *colours, qsizetype count) const
{
    const QList<QColor> palette = this->palette();
    if (palette.isEmpty()) {
        std::fill_n(colours, count, colour);
        return;
    }
    constexpr qsizetype chunk = 256;
    qsizetype indices[chunk];
    for (qsizetype first = 0; first < count; first += chunk) {
        const qsizetype pixels = std::min(chunk, count - first);
        colourIndices(indices, pixels);
        for (qsizetype i = 0; i < pixels; ++i)
            colours[first + i] = palette.at(indices[i]);
    }
}

QList<QColor> SwatchTextureFillColourProvider::palette() const
{
    // The chance list was taken at construction; a swatch that shrank since must not be indexed
    // past its end.
    const QList<SwatchColour> swatchColours = mParameters->swatch()->colours();
    QList<QColor> palette;
    for (qsizetype i = 0; i < std::min(swatchColours.size(), mChances.size()); ++i)
        palette.append(swatchColours.at(i).colour());
    return palette;
}

void SwatchTextureFillColourProvider::colourIndices(qsizetype *indices, qsizetype count) const
{
    const qsizetype available = std::min(mParameters->swatch()->colours().size(), mChances.size());
    Q_ASSERT(available > 0);
    constexpr qsizetype chunk = 256;
    double draws[chunk];
    for (qsizetype first = 0; first < count; first += chunk) {
        const qsizetype pixels = std::min(chunk, count - first);
        generateDoubles(mGenerator, draws, pixels);
        for (qsizetype i = 0; i < pixels; ++i)
            indices[first + i] = chosenIndex(mChanceSum * draws[i], available);
    }
}

qsizetype SwatchTextureFillColourProvider::chosenIndex(double remainder, qsizetype count) const
{
    if (count == mChances.size() && !mGuide.empty()) {
        const qsizetype slice = std::min(
                qsizetype(remainder * mGuideScale), qsizetype(mGuide.size()) - 1);
        qsizetype chosen = mGuide[slice];
        while (chosen < count - 1 && mRunningSums[chosen] < remainder)
            ++chosen;
        // Away from the ends of the chosen colour's span by more than rounding can move anything,
        // the walk below certainly picks the same colour.
        const double start = chosen > 0 ? mRunningSums[chosen - 1] : 0.0;
        if (remainder - start > mMargin
                && (chosen == count - 1 || mRunningSums[chosen] - remainder > mMargin))
            return chosen;
    }

    qsizetype chosen = 0;
    // Ties go to the earlier colour; rounding in the subtractions can leave a remainder above
    // the last chance, which then picks the last colour.
    while (chosen < count - 1 && mChances.at(chosen) < remainder) {
        remainder -= mChances.at(chosen);
        ++chosen;
    }
    return chosen;
}

void SwatchTextureFillColourProvider::prepareGuide()
{
    const qsizetype count = mChances.size();
    const bool steady = std::all_of(mChances.cbegin(), mChances.cend(),
            [](double chance) { return chance >= 0.0 && std::isfinite(chance); });
    // Each rounding in the walk or in the running sums is off by at most 2^-53 of the sum.
    const double margin = std::ldexp(mChanceSum, -48) * double(count + 1);
    if (!steady || !std::isfinite(mChanceSum) || !std::isnormal(margin))
        return;

    double sum = 0.0;
    for (const double chance : std::as_const(mChances)) {
        sum += chance;
        mRunningSums.push_back(sum);
    }
    const qsizetype slices = 4 * count;
    mGuideScale = double(slices) / mChanceSum;
    mGuide.resize(slices);
    qsizetype chosen = 0;
    for (qsizetype slice = 0; slice < slices; ++slice) {
        // Rounding may put a remainder one slice too high, so each slice starts where the one
        // before it does; a guess that is still too far on fails the margin test.
        const double low = double(slice - 1) / mGuideScale;
        while (chosen < count - 1 && mRunningSums[chosen] < low)
            ++chosen;
        mGuide[slice] = chosen;
    }
    mMargin = margin;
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
