#include "fillcolourprovider.h"

QColor FillColourProvider::colour(const QColor &colour) const
{
    return colour;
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
