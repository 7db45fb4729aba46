#ifndef FILLCOLOURPROVIDER_H
#define FILLCOLOURPROVIDER_H

#include <QColor>
#include <QString>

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
    // Whether a flood fill may start on a pixel that already has the fill colour: only useful
    // when the provider paints something other than that colour.
    virtual bool allowsNoOpFills() const;
    virtual bool canProvideColours() const;
    virtual QString debugName() const;
};

#endif // FILLCOLOURPROVIDER_H
