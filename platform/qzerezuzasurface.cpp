/*
 * Lends image pixels to SDL as surfaces without copying them, and turns fractional points into
 * integer ones.
 */
#include "qzerezuzasurface.h"

#include <SDL3/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QZerezUzaX11 {

namespace {

int roundedCoordinate(double value)
{
    // A double holds both int limits exactly, so clamping before the cast keeps it defined: 1e12
    // becomes 2147483647. NaN would pass through the clamp, so it is caught first.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::round(value), lowest, highest));
}

} // namespace

SDL_Surface *QZerezUzaSurface::borrow(QImage &image)
{
    if (image.format() == QImage::Format_RGB32) {
        return SDL_CreateSurfaceFrom(image.width(), image.height(), SDL_PIXELFORMAT_XRGB8888,
                image.bits(), int(image.bytesPerLine()));
    }
    image.convertTo(QImage::Format_ARGB32);
    return SDL_CreateSurfaceFrom(image.width(), image.height(), SDL_PIXELFORMAT_ARGB8888,
            image.bits(), int(image.bytesPerLine()));
}

QPoint QZerezUzaSurface::roundedPoint(const QPointF &point)
{
    return QPoint(roundedCoordinate(point.x()), roundedCoordinate(point.y()));
}

} // namespace QZerezUzaX11
