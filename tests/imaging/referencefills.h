#ifndef REFERENCEFILLS_H
#define REFERENCEFILLS_H

#include "imaging/fillcolourprovider.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

// The fills written the plain way, pixel by pixel through QColor, with a list of every filled
// point: the results that the fast fills must give, and the speed that they must beat.

// The flood fill as defined, one pixel at a time: the 4-connected pixels whose colour equals the
// target, each painted with one colour from the provider.
inline QImage referenceFloodFill(const QImage &source, const QPoint &start, const QColor &target,
        const QColor &replacement, const FillColourProvider &provider)
{
    if (!source.rect().contains(start))
        return QImage();
    const QColor startColour = source.pixelColor(start);
    if ((!provider.allowsNoOpFills() && startColour == replacement) || startColour != target
            || !provider.canProvideColours())
        return QImage();

    QImage result = source.copy();
    QList<bool> visited(source.width() * source.height(), false);
    QList<QPoint> work{start};
    visited[start.x() + start.y() * source.width()] = true;
    result.setPixelColor(start, provider.colour(replacement));
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QPoint point = work.at(i);
        for (const QPoint &step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            const QPoint next = point + step;
            if (!source.rect().contains(next) || visited.at(next.x() + next.y() * source.width())
                    || source.pixelColor(next) != target) {
                continue;
            }
            visited[next.x() + next.y() * source.width()] = true;
            work.append(next);
            result.setPixelColor(next, provider.colour(replacement));
        }
    }
    return result;
}

inline QImage referenceGreedyFill(const QImage &source, const QPoint &start, const QColor &target,
        const QColor &replacement, const FillColourProvider &provider)
{
    if (!source.rect().contains(start) || source.pixelColor(start) == replacement
            || !provider.canProvideColours())
        return QImage();
    QImage result = source.copy();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (source.pixelColor(x, y) == target)
                result.setPixelColor(x, y, provider.colour(replacement));
        }
    }
    return result;
}

#endif // REFERENCEFILLS_H
