#include "imaging/hslpixeltable.h"

HslPixelTable::HslPixelTable(const HslVariation &variation, QImage::Format format)
    : mVariation(variation)
    , mFormat(format)
    , mComponent(variation.onlyVariedComponent())
    // One entry for each stored value, the hue's "none" included; all start as notYetConverted.
    , mPixels(std::make_unique<std::atomic<QRgb>[]>(USHRT_MAX + 1))
{
    Q_ASSERT(mComponent >= 0);
}
