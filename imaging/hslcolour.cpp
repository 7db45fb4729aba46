#include "imaging/hslcolour.h"

#include <QtNumeric>

#include <algorithm>

// The arithmetic below follows QColor's own step by step, in single precision and in the same
// order, since any other order rounds differently for some colours.

HslColour HslColour::fromRgba64(QRgba64 rgba)
{
    HslColour hsl;
    hsl.mAlpha = rgba.alpha();
    const float r = rgba.red() / float(USHRT_MAX);
    const float g = rgba.green() / float(USHRT_MAX);
    const float b = rgba.blue() / float(USHRT_MAX);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float delta = max - min;
    const float delta2 = max + min;
    const float lightness = 0.5f * delta2;
    hsl.mLightness = quint16(qRound(lightness * USHRT_MAX));
    if (qFuzzyIsNull(delta)) {
        hsl.mHue = noHue;
        hsl.mSaturation = 0;
        return hsl;
    }
    if (lightness < 0.5f)
        hsl.mSaturation = quint16(qRound((delta / delta2) * USHRT_MAX));
    else
        hsl.mSaturation = quint16(qRound((delta / (2.0f - delta2)) * USHRT_MAX));
    float hue;
    if (qFuzzyCompare(r, max))
        hue = (g - b) / delta;
    else if (qFuzzyCompare(g, max))
        hue = 2.0f + (b - r) / delta;
    else
        hue = 4.0f + (r - g) / delta;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    hsl.mHue = quint16(qRound(hue * 100.0f));
    return hsl;
}

HslColour HslColour::fromHslF(float hue, float saturation, float lightness, float alpha)
{
    HslColour hsl;
    hsl.mAlpha = quint16(qRound(alpha * USHRT_MAX));
    // A full turn is stored as no turn, as QColor::fromHslF() stores it (toHsl() keeps it).
    hsl.mHue = hue == -1.0f ? noHue : quint16(qRound(hue * 36000.0f) % 36000);
    hsl.mSaturation = quint16(qRound(saturation * USHRT_MAX));
    hsl.mLightness = quint16(qRound(lightness * USHRT_MAX));
    return hsl;
}

QRgba64 HslColour::toRgba64() const
{
    if (mSaturation == 0 || mHue == noHue)
        return qRgba64(mLightness, mLightness, mLightness, mAlpha);
    if (mLightness == 0)
        return qRgba64(0, 0, 0, mAlpha);

    const float h = mHue == 36000 ? 0.0f : mHue / 36000.0f;
    const float s = mSaturation / float(USHRT_MAX);
    const float l = mLightness / float(USHRT_MAX);
    const float temp2 = l < 0.5f ? l * (1.0f + s) : l + s - (l * s);
    const float temp1 = (2.0f * l) - temp2;
    const float thirds[3] = {h + (1.0f / 3.0f), h, h - (1.0f / 3.0f)};
    quint16 rgb[3];
    for (int i = 0; i < 3; ++i) {
        float temp3 = thirds[i];
        if (temp3 < 0.0f)
            temp3 += 1.0f;
        else if (temp3 > 1.0f)
            temp3 -= 1.0f;
        const float sixTemp3 = temp3 * 6.0f;
        float component;
        if (sixTemp3 < 1.0f)
            component = temp1 + (temp2 - temp1) * sixTemp3;
        else if ((temp3 * 2.0f) < 1.0f)
            component = temp2;
        else if ((temp3 * 3.0f) < 2.0f)
            component = temp1 + (temp2 - temp1) * (2.0f / 3.0f - temp3) * 6.0f;
        else
            component = temp1;
        rgb[i] = quint16(qRound(component * USHRT_MAX));
        // QColor drops a component that rounds to the least step above nothing.
        if (rgb[i] == 1)
            rgb[i] = 0;
    }
    return qRgba64(rgb[0], rgb[1], rgb[2], mAlpha);
}
