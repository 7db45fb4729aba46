#ifndef PIXELPEN_H
#define PIXELPEN_H

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRect>

// The pen that a stroke segment is drawn with: colour, width in pixels and tip shape. Tools make
// one from their options when a segment starts, so a command keeps what it drew with.
class PixelPen
{
public:
    enum Shape {
        Square,
        Round
    };

    PixelPen(const QColor &colour, int size, Shape shape);

    // The nearest whole point, halves rounded away from zero and kept within the integer range:
    // how scene points map to pixels wherever strokes and views need whole points.
    static QPoint roundedPoint(const QPointF &point);

    // The scene rectangle that a line between the two points can change.
    QRect lineRect(const QPointF &point1, const QPointF &point2) const;
    // Draws the line, snapped to the pixel grid, with the composition mode.
    void drawLine(QPainter *painter, QPointF point1, QPointF point2,
            QPainter::CompositionMode mode) const;

private:
    QColor mColour;
    int mSize = 1;
    Shape mShape = Square;
};

#endif // PIXELPEN_H
