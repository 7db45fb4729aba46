#ifndef QZEREZUZASURFACE_H
#define QZEREZUZASURFACE_H

#include <QImage>
#include <QPointF>

struct SDL_Surface;

namespace QZerezUzaX11 {

// Helpers shared by the windows, the backing store and the cursor.
class QZerezUzaSurface
{
public:
    // An SDL surface over the image's own pixels (converted in place to 32-bit ARGB unless it is
    // RGB32). It does not own the pixels: destroy it before the image changes.
    static SDL_Surface *borrow(QImage &image);

    // Rounds halves away from zero, clamped to the integer range.
    static QPoint roundedPoint(const QPointF &point);
};

} // namespace QZerezUzaX11

#endif // QZEREZUZASURFACE_H
