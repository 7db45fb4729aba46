/*
 * Draws a dashed outline around the item's whole area, with its size cut down to whole pixels.
 */
#include "canvas/rectangularcursor.h"

#include "imaging/imageutils.h"

RectangularCursor::RectangularCursor(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

void RectangularCursor::paint(QPainter *painter)
{
    ImageUtils::strokeRectWithDashes(painter, QRect(0, 0, int(width()), int(height())));
}
