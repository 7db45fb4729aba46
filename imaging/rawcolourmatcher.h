#ifndef RAWCOLOURMATCHER_H
#define RAWCOLOURMATCHER_H

#include "rawpixelformat.h"

// Tells which stored pixels of an image in a RawPixelFormat read as one colour, exactly as
// image.pixelColor(x, y) == colour would, comparing stored values wherever that is enough.
class RawColourMatcher
{
public:
    RawColourMatcher(QImage::Format format, const QColor &colour);

    bool matches(QRgb pixel) const
    {
        if (pixel == mPixel)
            return mPixelMatches;
        if (mCompareColours)
            return mFormat.colour(pixel) == mColour;
        // The colour's own stored value was tested above, and no other canonical value reads as it.
        return !mFormat.isCanonical(pixel) && mFormat.components(pixel) == mComponents;
    }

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
