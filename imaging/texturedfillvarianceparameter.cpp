/*
 * Holds an on/off flag and two bounds, whose setters ignore a value equal to the current one and
 * store a new one before announcing it, so that a handler reads the new value.
 */
#include "imaging/texturedfillvarianceparameter.h"

TexturedFillVarianceParameter::TexturedFillVarianceParameter(QObject *parent)
    : QObject(parent)
{}

bool TexturedFillVarianceParameter::isEnabled() const
{
    return mEnabled;
}

void TexturedFillVarianceParameter::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;

    mEnabled = enabled;
    emit enabledChanged();
}

double TexturedFillVarianceParameter::varianceLowerBound() const
{
    return mVarianceLowerBound;
}

void TexturedFillVarianceParameter::setVarianceLowerBound(double varianceLowerBound)
{
    // The comparison is exact, so even the smallest change is stored and announced.
    if (varianceLowerBound == mVarianceLowerBound)
        return;

    mVarianceLowerBound = varianceLowerBound;
    emit varianceLowerBoundChanged();
}

double TexturedFillVarianceParameter::varianceUpperBound() const
{
    return mVarianceUpperBound;
}

void TexturedFillVarianceParameter::setVarianceUpperBound(double varianceUpperBound)
{
    if (varianceUpperBound == mVarianceUpperBound)
        return;

    mVarianceUpperBound = varianceUpperBound;
    emit varianceUpperBoundChanged();
}

// The setters run one by one: a handler called directly by enabledChanged still reads the old
// bounds.
void TexturedFillVarianceParameter::copy(const TexturedFillVarianceParameter &other)
{
    setEnabled(other.isEnabled());
    setVarianceLowerBound(other.varianceLowerBound());
    setVarianceUpperBound(other.varianceUpperBound());
}

void TexturedFillVarianceParameter::reset()
{
    mEnabled = false;
    mVarianceLowerBound = 0.0;
    mVarianceUpperBound = 0.0;
}
