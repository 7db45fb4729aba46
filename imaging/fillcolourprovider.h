#ifndef FILLCOLOURPROVIDER_H
#define FILLCOLOURPROVIDER_H

#include <QColor>
#include <QRandomGenerator>
#include <QString>

#include <limits>

// Gives each pixel that a fill paints its colour. This plain provider paints the fill colour
// itself; subclasses vary it. Providers live on the stack for one fill and are passed by const
// reference.
class FillColourProvider
{
public:
    FillColourProvider() = default;
    virtual ~FillColourProvider() = default;
    Q_DISABLE_COPY_MOVE(FillColourProvider)

    // The colour of one filled pixel, given the fill (replacement) colour.
    virtual QColor colour(const QColor &colour) const;
    // The colours of count filled pixels, as count calls of colour() in turn would give them. The
    // fills ask for a row's colours at once, so that a provider does its own setting up once and
    // draws its random numbers together.
    virtual void colours(const QColor &colour, QColor *colours, qsizetype count) const;
    // Whether a flood fill may start on a pixel that already has the fill colour: only useful
    // when the provider paints something other than that colour.
    virtual bool allowsNoOpFills() const;
    virtual bool canProvideColours() const;
    virtual QString debugName() const;

    // The number in [0, 1) that QRandomGenerator::generateDouble() makes of a 64-bit draw.
    static double unitDouble(quint64 draw)
    {
        // It keeps the top 53 bits.
        constexpr int droppedBits = std::numeric_limits<quint64>::digits
                - std::numeric_limits<double>::digits;
        constexpr double limit = double(quint64(1) << std::numeric_limits<double>::digits);
        return double(draw >> droppedBits) / limit;
    }

protected:
    // Draws count numbers in [0, 1), the same as count calls of generator->generateDouble() but
    // taking the generator's lock once.
    static void generateDoubles(QRandomGenerator *generator, double *numbers, qsizetype count);
};

#endif // FILLCOLOURPROVIDER_H
