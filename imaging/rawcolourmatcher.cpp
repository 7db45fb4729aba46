#include "imaging/rawcolourmatcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Whether a premultiplied pixel has a colour component above its alpha, and so isn't canonical;
// written with plain integer comparisons, which vectorise.
int componentAboveAlpha(QRgb pixel)
{
    const int alpha = int(pixel >> 24);
    return int(int((pixel >> 16) & 0xff) > alpha) | int(int((pixel >> 8) & 0xff) > alpha)
            | int(int(pixel & 0xff) > alpha);
}

// The 64 flags, each 0 or 1, as the bits of one word, flag i as bit i.
quint64 packedFlags(const uchar (&flags)[64])
{
    static_assert(std::endian::native == std::endian::little);
    quint64 bits = 0;
    for (int first = 0; first < 64; first += 8) {
        quint64 eight;
        std::memcpy(&eight, flags + first, sizeof eight);
        // The multiplication moves the low bit of byte i to bit 56 + i, with nothing carried.
        bits |= ((eight * 0x0102040810204080) >> 56) << first;
    }
    return bits;
}

} // namespace

RawColourMatcher::RawColourMatcher(QImage::Format format, const QColor &colour)
    : mFormat(format)
    , mColour(colour)
    , mComponents(colour.rgba64())
    , mPixel(mFormat.pixel(mComponents))
    , mPixelMatches(mFormat.colour(mPixel) == colour)
    , mCompareColours(colour.spec() != QColor::Rgb)
{}

quint64 RawColourMatcher::matches(const QRgb *pixels, int count) const
{
    if (mCompareColours) {
        quint64 bits = 0;
        for (int i = 0; i < count; ++i)
            bits |= quint64(mFormat.colour(pixels[i]) == mColour) << i;
        return bits;
    }

    // The colour's own stored value matches when it reads as the colour, and no other canonical
    // value reads as it. The comparisons go into byte flags first, which the compiler does in
    // vector code, and are packed into bits eight at a time.
    uchar equal[64] = {};
    uchar nonCanonical[64] = {};
    switch (mFormat.format()) {
    case QImage::Format_RGB32:
        // Every RGB32 value reads as its canonical, opaque form.
        for (int i = 0; i < count; ++i)
            equal[i] = (pixels[i] | 0xff000000) == mPixel;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        for (int i = 0; i < count; ++i) {
            equal[i] = pixels[i] == mPixel;
            nonCanonical[i] = componentAboveAlpha(pixels[i]);
        }
        break;
    default:
        for (int i = 0; i < count; ++i)
            equal[i] = pixels[i] == mPixel;
        break;
    }
    quint64 bits = mPixelMatches ? packedFlags(equal) : 0;
    for (quint64 uncertain = packedFlags(nonCanonical); uncertain; uncertain &= uncertain - 1) {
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
            result[i] = pixels[i] == mPixel ? value : pixels[i];
            aboveAlpha |= componentAboveAlpha(pixels[i]);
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
