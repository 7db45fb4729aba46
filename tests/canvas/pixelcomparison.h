#ifndef PIXELCOMPARISON_H
#define PIXELCOMPARISON_H

#include <QImage>
#include <QList>
#include <QPoint>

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

#endif // PIXELCOMPARISON_H
