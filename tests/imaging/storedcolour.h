#ifndef STOREDCOLOUR_H
#define STOREDCOLOUR_H

#include <QColor>
#include <QImage>

// The colour as an image of the format stores it: 8-bit components, premultiplied or not.
inline QColor storedColour(const QColor &colour, QImage::Format format)
{
    QImage image(1, 1, format);
    image.setPixelColor(0, 0, colour);
    return image.pixelColor(0, 0);
}

#endif // STOREDCOLOUR_H
