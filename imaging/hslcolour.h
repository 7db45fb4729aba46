#ifndef HSLCOLOUR_H
#define HSLCOLOUR_H

#include <QRgba64>
#include <QtGlobal>

#include <array>

// A colour in the HSL form that QColor keeps: hue in hundredths of a degree (none for an
// achromatic colour), saturation, lightness and alpha as 16-bit values. The conversions give bit
// for bit what QColor's toHsl(), setHslF() and toRgb() give, rounding and achromatic colours
// included, without QColor's per-call overhead: the colour adjustments and textured fills convert
// every pixel of large images. Safe to use from several threads.
class HslColour
{
public:
    // As QColor(rgba).toHsl().
    static HslColour fromRgba64(QRgba64 rgba);
    // As QColor::fromHslF() (not setHslF(), which keeps a hue of a full turn) for components
    // within [0, 1], the hue also -1 for none.
    static HslColour fromHslF(float hue, float saturation, float lightness, float alpha);

    // As QColor::rgba64() of the colour.
    QRgba64 toRgba64() const;

    // As QColor's hslHueF() (-1 for none), hslSaturationF(), lightnessF() and alphaF().
    float hueF() const { return mHue == noHue ? -1.0f : mHue / 36000.0f; }
    float saturationF() const { return mSaturation / float(USHRT_MAX); }
    float lightnessF() const { return mLightness / float(USHRT_MAX); }
    float alphaF() const { return mAlpha / float(USHRT_MAX); }

    // The stored hue (USHRT_MAX for none), saturation and lightness, which with the alpha are all
    // that the colour depends on: small enough to index tables of converted colours.
    std::array<quint16, 3> storedComponents() const { return {mHue, mSaturation, mLightness}; }

private:
    static constexpr quint16 noHue = USHRT_MAX;

    quint16 mHue = noHue;
    quint16 mSaturation = 0;
    quint16 mLightness = 0;
    quint16 mAlpha = USHRT_MAX;
};

#endif // HSLCOLOUR_H
