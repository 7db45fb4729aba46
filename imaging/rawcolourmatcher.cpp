#include "rawcolourmatcher.h"

RawColourMatcher::RawColourMatcher(QImage::Format format, const QColor &colour)
    : mFormat(format)
    , mColour(colour)
    , mComponents(colour.rgba64())
    , mPixel(mFormat.pixel(mComponents))
    , mPixelMatches(mFormat.colour(mPixel) == colour)
    , mCompareColours(colour.spec() != QColor::Rgb)
{
}
