#include "imaging/hslcolour.h"

#include <QtNumeric>

#include <algorithm>
#include <bit>
#include <limits>

// The arithmetic below follows QColor's own step by step, in single precision and in the same
// order, since any other order rounds differently for some colours.

namespace {

using Floats = float __attribute__((vector_size(16)));
using Ints = qint32 __attribute__((vector_size(16)));

// Each lane brought into [0, 1] as QColor brings a hue third: a turn added below, taken off above.
Floats wrapped(Floats temp3)
{
    return temp3 < 0.0f ? temp3 + 1.0f : (temp3 > 1.0f ? temp3 - 1.0f : temp3);
}

// qRound() of each lane: half away from zero, then truncated.
Ints rounded(Floats values)
{
    const Ints sign = std::bit_cast<Ints>(values) & std::numeric_limits<qint32>::min();
    const Floats half = std::bit_cast<Floats>(sign | std::bit_cast<qint32>(0.5f));
    return __builtin_convertvector(values + half, Ints);
}

} // namespace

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

    // The three divisions in one go, and both ways to temp2 worked out: random lightnesses about
    // one half would mispredict a branch between them.
    const Floats hsl = __builtin_convertvector(Ints{mHue, mSaturation, mLightness, 0}, Floats)
            / Floats{36000.0f, USHRT_MAX, USHRT_MAX, 1.0f};
    const float h = mHue == 36000 ? 0.0f : hsl[0];
    const float s = hsl[1];
    const float l = hsl[2];
    const Floats darkTemp2 = Floats{} + l * (1.0f + s);
    const Floats lightTemp2 = Floats{} + (l + s - (l * s));
    const float temp2 = (Floats{} + l < 0.5f ? darkTemp2 : lightTemp2)[0];
    const float temp1 = (2.0f * l) - temp2;
    // Red, green and blue side by side in the lanes of one vector (the fourth unused), each
    // taking its formula by masks rather than branches: which formula a component takes follows
    // the hue, so the varied hues of a textured fill would mispredict most branches. Each lane
    // does the same single-precision steps as the scalar code would.
    const Floats temp3 = wrapped(Floats{h + (1.0f / 3.0f), h, h - (1.0f / 3.0f), 0.0f});
    const Floats sixTemp3 = temp3 * 6.0f;
    const Floats rising = temp1 + (temp2 - temp1) * sixTemp3;
    const Floats falling = temp1 + (temp2 - temp1) * (2.0f / 3.0f - temp3) * 6.0f;
    Floats component = temp3 * 3.0f < 2.0f ? falling : Floats{} + temp1;
    component = temp3 * 2.0f < 1.0f ? Floats{} + temp2 : component;
    component = sixTemp3 < 1.0f ? rising : component;
    Ints rgb = rounded(component * float(USHRT_MAX));
    // QColor drops a component that rounds to the least step above nothing.
    rgb = rgb == 1 ? Ints{} : rgb;
    return qRgba64(quint16(rgb[0]), quint16(rgb[1]), quint16(rgb[2]), mAlpha);
}
