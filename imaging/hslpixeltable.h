#ifndef HSLPIXELTABLE_H
#define HSLPIXELTABLE_H

#include "imaging/hslvariation.h"
#include "imaging/rawpixelformat.h"

#include <atomic>
#include <memory>

// The stored pixels of the colours of a variation in which one component alone varies, kept by
// that component's stored value: such a variation has at most 65536 colours, while a large fill
// paints millions of pixels, so converting each colour once saves nearly all of the HSL
// arithmetic. Safe to use from several threads: whichever first needs an entry works it out, and
// two that race write the same value.
class HslPixelTable
{
public:
    // variation must vary exactly one component, and must outlive the table.
    HslPixelTable(const HslVariation &variation, QImage::Format format);

    // As RawPixelFormat::pixel() of the colour that the variation gives for the draws.
    QRgb pixel(const double *draws) const
    {
        const HslColour colour = mVariation.colour(draws);
        std::atomic<QRgb> &entry = mPixels[colour.storedComponents()[size_t(mComponent)]];
        QRgb pixel = entry.load(std::memory_order_relaxed);
        if (pixel == notYetConverted) {
            pixel = mFormat.pixel(colour.toRgba64());
            entry.store(pixel, std::memory_order_relaxed);
        }
        return pixel;
    }

private:
    // The colours are opaque, so no stored pixel of theirs is all zero.
    static constexpr QRgb notYetConverted = 0;

    const HslVariation &mVariation;
    const RawPixelFormat mFormat;
    const int mComponent;
    const std::unique_ptr<std::atomic<QRgb>[]> mPixels;
};

#endif // HSLPIXELTABLE_H
