#ifndef RAWPIXELFORMAT_H
#define RAWPIXELFORMAT_H

#include <QColor>
#include <QImage>
#include <QRgba64>

// Reads and writes the stored pixels of the 32-bit RGB formats that the editor works with directly,
// giving exactly the colours that QImage::pixelColor() reads and QImage::setPixelColor() stores.
// Whole-image fills and scans go through here because a QColor call per pixel is far too slow for
// large sheets. Other formats are left to the QColor calls.
class RawPixelFormat
{
public:
    static bool supports(QImage::Format format);

    // format must be one that supports() accepts.
    explicit RawPixelFormat(QImage::Format format);

    QImage::Format format() const { return mFormat; }

    // The components of the colour that QImage::pixelColor() gives for a stored pixel.
    QRgba64 components(QRgb pixel) const;
    QColor colour(QRgb pixel) const;
    // The value that QImage::setPixelColor() stores for a colour, which depends on its
    // 16-bit components alone.
    QRgb pixel(QRgba64 components) const;
    QRgb pixel(const QColor &colour) const;
    // Whether the pixel is stored in the one form that pixel() gives for its colour. Two canonical
    // pixels read as the same colour only when they are equal; a pixel that isn't canonical (an
    // RGB32 pixel whose unused byte isn't set, a premultiplied one with a component above its
    // alpha) may read as the colour of another.
    bool isCanonical(QRgb pixel) const
    {
        switch (mFormat) {
        case QImage::Format_RGB32:
            return qAlpha(pixel) == 255;
        case QImage::Format_ARGB32_Premultiplied:
            return qRed(pixel) <= qAlpha(pixel) && qGreen(pixel) <= qAlpha(pixel)
                    && qBlue(pixel) <= qAlpha(pixel);
        default:
            return true;
        }
    }

private:
    QImage::Format mFormat;
};

#endif // RAWPIXELFORMAT_H
