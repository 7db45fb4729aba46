#ifndef PIXELCOMPARISON_H
#define PIXELCOMPARISON_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include <algorithm>

// The pixels whose stored values differ between two images of one size, row by row.
inline QList<QPoint> changedPixels(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.append(QPoint(x, y));
        }
    }
    return changed;
}

// Whether two images hold the same bytes in the same format: an undo must restore exactly.
inline bool sameBytes(const QImage &a, const QImage &b)
{
    return a.format() == b.format() && a.size() == b.size()
            && std::equal(a.constBits(), a.constBits() + a.sizeInBytes(), b.constBits());
}

// An image whose every pixel differs from its neighbours and whose alpha varies, most pixels
// semi-transparent: an undo that blends instead of restoring shows at once.
inline QImage patternImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x * 37 + y * 11) % 256;
            image.setPixelColor(x, y, QColor((x * 8) % 256, (y * 12) % 256, (x * y) % 256, alpha));
        }
    }
    return image;
}

#endif // PIXELCOMPARISON_H
