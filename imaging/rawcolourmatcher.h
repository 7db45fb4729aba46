#ifndef RAWCOLOURMATCHER_H
#define RAWCOLOURMATCHER_H

#include "imaging/rawpixelformat.h"

// Tells which stored pixels of an image in a RawPixelFormat read as one colour, exactly as
// image.pixelColor(x, y) == colour would, comparing stored values wherever that is enough.
class RawColourMatcher
{
public:
    RawColourMatcher(QImage::Format format, const QColor &colour);

    // Bit i of the result is set when pixels[i] reads as the colour; count is at most 64.
    quint64 matches(const QRgb *pixels, int count) const;
    // Writes each of the count pixels to result, or value in place of those that read as the
    // colour: a whole row matched and painted in one pass.
    void replace(const QRgb *pixels, QRgb *result, qsizetype count, QRgb value) const;

private:
    RawPixelFormat mFormat;
    QColor mColour;
    QRgba64 mComponents;
    QRgb mPixel;
    bool mPixelMatches;
    // QColor equality between an RGB colour and one of another spec isn't a comparison of
    // components (extended RGB compares fuzzily, the other specs never equal), so such colours are
    // compared as colours.
    bool mCompareColours;
};

#endif // RAWCOLOURMATCHER_H
