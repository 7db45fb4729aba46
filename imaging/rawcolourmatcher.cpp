#include "rawcolourmatcher.h"

#include <bit>

RawColourMatcher::RawColourMatcher(QImage::Format format, const QColor &colour)
    : mFormat(format)
    , mColour(colour)
    , mComponents(colour.rgba64())
    , mPixel(mFormat.pixel(mComponents))
    , mPixelMatches(mFormat.colour(mPixel) == colour)
    , mCompareColours(colour.spec() != QColor::Rgb)
{
}

quint64 RawColourMatcher::matches(const QRgb *pixels, int count) const
{
    quint64 bits = 0;
    if (mCompareColours) {
        for (int i = 0; i < count; ++i)
            bits |= quint64(mFormat.colour(pixels[i]) == mColour) << i;
        return bits;
    }

    // The colour's own stored value matches when it reads as the colour, and no other canonical
    // value reads as it; the loops stay free of branches so that mixed rows don't stall.
    quint64 uncertain = 0;
    switch (mFormat.format()) {
    case QImage::Format_RGB32:
        // Every RGB32 value reads as its canonical, opaque form.
        for (int i = 0; i < count; ++i)
            bits |= quint64((pixels[i] | 0xff000000) == mPixel) << i;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        for (int i = 0; i < count; ++i) {
            bits |= quint64(pixels[i] == mPixel) << i;
            uncertain |= quint64(!mFormat.isCanonical(pixels[i])) << i;
        }
        break;
    default:
        for (int i = 0; i < count; ++i)
            bits |= quint64(pixels[i] == mPixel) << i;
        break;
    }
    if (!mPixelMatches)
        bits = 0;
    for (; uncertain; uncertain &= uncertain - 1) {
        const int i = std::countr_zero(uncertain);
        if (mFormat.components(pixels[i]) == mComponents)
            bits |= quint64(1) << i;
    }
    return bits;
}
