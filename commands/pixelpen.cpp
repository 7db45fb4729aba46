#include "commands/pixelpen.h"

#include <QPen>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// Rounds halves away from zero and keeps the result within the integer range.
int roundAwayFromZero(qreal value)
{
    const qreal rounded = std::round(value);
    if (rounded >= qreal(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= qreal(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

// Snaps a segment end to the pixel grid so that a pen of odd width is centred on a pixel centre
// and a pen of even width on a pixel corner; a one-pixel pen takes the pixel the point lies in.
qreal snappedToPixelGrid(qreal coordinate, int size)
{
    if (size <= 1)
        return std::floor(coordinate);
    const qreal t = size % 2 == 1 ? 0.5 : 0.0;
    return std::round(coordinate + t) - t;
}

QPointF snappedToPixelGrid(const QPointF &point, int size)
{
    return QPointF(snappedToPixelGrid(point.x(), size), snappedToPixelGrid(point.y(), size));
}

} // namespace

PixelPen::PixelPen(const QColor &colour, int size, Shape shape)
    : mColour(colour)
    , mSize(size)
    , mShape(shape)
{}

QPoint PixelPen::roundedPoint(const QPointF &point)
{
    return QPoint(roundAwayFromZero(point.x()), roundAwayFromZero(point.y()));
}

QRect PixelPen::lineRect(const QPointF &point1, const QPointF &point2) const
{
    const QRect rect = QRect(roundedPoint(point1), roundedPoint(point2)).normalized();
    const int margin = int(std::ceil(mSize * M_SQRT2 / 2)) + 1;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void PixelPen::drawLine(
        QPainter *painter, QPointF point1, QPointF point2, QPainter::CompositionMode mode) const
{
    painter->save();

    QPen pen(mColour, mSize);
    if (mShape == Square) {
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter->setPen(pen);

    point1 = snappedToPixelGrid(point1, mSize);
    point2 = snappedToPixelGrid(point2, mSize);

    painter->setCompositionMode(mode);
    if (point1 == point2)
        painter->drawPoint(point1);
    else
        painter->drawLine(point1, point2);

    painter->restore();
}
