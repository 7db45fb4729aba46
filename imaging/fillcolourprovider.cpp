#include "imaging/fillcolourprovider.h"

#include <algorithm>

QColor FillColourProvider::colour(const QColor &colour) const
{
    return colour;
}

void FillColourProvider::colours(const QColor &colour, QColor *colours, qsizetype count) const
{
    for (qsizetype i = 0; i < count; ++i)
        colours[i] = this->colour(colour);
}

bool FillColourProvider::allowsNoOpFills() const
{
    return false;
}

bool FillColourProvider::canProvideColours() const
{
    return true;
}

QString FillColourProvider::debugName() const
{
    return QStringLiteral("FillColourProvider");
}

void FillColourProvider::generateDoubles(
        QRandomGenerator *generator, double *numbers, qsizetype count)
{
    // generateDouble() takes one 64-bit draw, which is the next two 32-bit values of the
    // generator's stream as they lie in memory; fillRange() lays out the same stream.
    quint64 draws[256];
    for (qsizetype first = 0; first < count; first += std::size(draws)) {
        const qsizetype chunk = std::min<qsizetype>(std::size(draws), count - first);
        generator->fillRange(draws, chunk);
        for (qsizetype i = 0; i < chunk; ++i)
            numbers[first + i] = unitDouble(draws[i]);
    }
}
