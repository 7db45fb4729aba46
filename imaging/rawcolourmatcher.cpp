#include "rawcolourmatcher.h"

#include <algorithm>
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

void RawColourMatcher::replace(const QRgb *pixels, QRgb *result, qsizetype count, QRgb value) const
{
    if (mCompareColours) {
        for (qsizetype i = 0; i < count; ++i)
            result[i] = mFormat.colour(pixels[i]) == mColour ? value : pixels[i];
        return;
    }

    // As in matches(), but the comparison and the choice are plain selections that the compiler
    // turns into vector code; rows with pixels that aren't canonical are rare and get a second look.
    bool uncertain = false;
    if (!mPixelMatches) {
        std::copy_n(pixels, count, result);
        uncertain = mFormat.format() == QImage::Format_ARGB32_Premultiplied;
    } else if (mFormat.format() == QImage::Format_RGB32) {
        for (qsizetype i = 0; i < count; ++i)
            result[i] = (pixels[i] | 0xff000000) == mPixel ? value : pixels[i];
    } else if (mFormat.format() == QImage::Format_ARGB32_Premultiplied) {
        int aboveAlpha = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const QRgb pixel = pixels[i];
            result[i] = pixel == mPixel ? value : pixel;
            const int alpha = int(pixel >> 24);
            aboveAlpha |= int(int((pixel >> 16) & 0xff) > alpha) | int(int((pixel >> 8) & 0xff) > alpha)
                | int(int(pixel & 0xff) > alpha);
        }
        uncertain = aboveAlpha;
    } else {
        for (qsizetype i = 0; i < count; ++i)
            result[i] = pixels[i] == mPixel ? value : pixels[i];
    }
    if (!uncertain)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        if (!mFormat.isCanonical(pixels[i]) && mFormat.components(pixels[i]) == mComponents)
            result[i] = value;
    }
}
