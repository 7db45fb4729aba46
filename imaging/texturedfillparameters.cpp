/*
 * Keeps the type, the three variance components and the swatch as members and hands out pointers
 * to them, so those pointers stay the same for this object's whole life while copy() and reset()
 * change the values behind them.
 */
#include "imaging/texturedfillparameters.h"

#include <QDebug>

TexturedFillParameters::TexturedFillParameters(QObject *parent)
    : QObject(parent)
{
    mSwatch.setObjectName(QStringLiteral("texturedFillParametersSwatch"));
}

TexturedFillParameters::TexturedFillType TexturedFillParameters::type() const
{
    return mType;
}

void TexturedFillParameters::setType(TexturedFillType type)
{
    if (type == mType)
        return;

    mType = type;
    emit typeChanged();
}

TexturedFillVarianceParameter *TexturedFillParameters::hue()
{
    return &mHue;
}

const TexturedFillVarianceParameter *TexturedFillParameters::hue() const
{
    return &mHue;
}

TexturedFillVarianceParameter *TexturedFillParameters::saturation()
{
    return &mSaturation;
}

const TexturedFillVarianceParameter *TexturedFillParameters::saturation() const
{
    return &mSaturation;
}

TexturedFillVarianceParameter *TexturedFillParameters::lightness()
{
    return &mLightness;
}

const TexturedFillVarianceParameter *TexturedFillParameters::lightness() const
{
    return &mLightness;
}

ProbabilitySwatch *TexturedFillParameters::swatch()
{
    return &mSwatch;
}

const ProbabilitySwatch *TexturedFillParameters::swatch() const
{
    return &mSwatch;
}

// With null this only warns and keeps the current settings. The parts are copied one after
// another, so a handler called directly by typeChanged still finds the old components and swatch.
void TexturedFillParameters::copy(TexturedFillParameters *other)
{
    if (!other) {
        qWarning() << "Cannot copy textured fill parameters from a null object";
        return;
    }

    setType(other->type());
    mHue.copy(other->mHue);
    mSaturation.copy(other->mSaturation);
    mLightness.copy(other->mLightness);
    mSwatch.copy(other->mSwatch);
}

void TexturedFillParameters::reset()
{
    // Written past setType(), so after a reset from the swatch type, setType(VarianceFillType)
    // finds the value equal and emits nothing.
    mType = VarianceFillType;
    mHue.reset();
    mSaturation.reset();
    mLightness.reset();
    mSwatch.reset();
}
