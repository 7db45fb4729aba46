/*
 * Converts between stored 32-bit values and 16-bit colour components. Both directions switch on
 * the format, and the QColor overloads go through the component ones. ARGB32 takes the default
 * branch and needs no adjustment.
 */
#include "imaging/rawpixelformat.h"

bool RawPixelFormat::supports(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied;
}

RawPixelFormat::RawPixelFormat(QImage::Format format)
    : mFormat(format)
{
    Q_ASSERT(supports(format));
}

QRgba64 RawPixelFormat::components(QRgb pixel) const
{
    switch (mFormat) {
    case QImage::Format_RGB32:
        // The unused top byte reads as opaque.
        return QRgba64::fromArgb32(pixel | 0xff000000);
    case QImage::Format_ARGB32_Premultiplied:
        return QRgba64::fromArgb32(pixel).unpremultiplied();
    default:
        return QRgba64::fromArgb32(pixel);
    }
}

QColor RawPixelFormat::colour(QRgb pixel) const
{
    return QColor(components(pixel));
}

QRgb RawPixelFormat::pixel(QRgba64 components) const
{
    switch (mFormat) {
    case QImage::Format_RGB32:
        // A translucent colour is stored opaque with its red, green and blue unchanged, not
        // blended.
        return components.toArgb32() | 0xff000000;
    case QImage::Format_ARGB32_Premultiplied:
        // Scaling before narrowing to 8 bits leaves no component above alpha.
        return components.premultiplied().toArgb32();
    default:
        return components.toArgb32();
    }
}

QRgb RawPixelFormat::pixel(const QColor &colour) const
{
    return pixel(colour.rgba64());
}
