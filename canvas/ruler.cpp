/*
 * Paints a ruler that counts image pixels outwards from the point where image coordinate 0 lies,
 * at a whole-number zoom. The setters ignore a value that is already set, and otherwise store it
 * and announce the change, so bindings settle instead of looping. paint() works from the stored
 * fields alone: it finds a labelled value at or before the start of the ruler, then walks along in
 * steps of ten image pixels, leaving the geometry of both orientations to drawTick() and
 * drawLabel().
 */
#include "canvas/ruler.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

Ruler::Ruler(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

Qt::Orientation Ruler::orientation() const
{
    return mOrientation;
}

void Ruler::setOrientation(Qt::Orientation orientation)
{
    if (orientation == mOrientation)
        return;

    mOrientation = orientation;
    emit orientationChanged();
}

int Ruler::zoomLevel() const
{
    return mZoomLevel;
}

void Ruler::setZoomLevel(int zoomLevel)
{
    if (zoomLevel == mZoomLevel)
        return;

    mZoomLevel = zoomLevel;
    update();
    emit zoomLevelChanged();
}

int Ruler::from() const
{
    return mFrom;
}

void Ruler::setFrom(int from)
{
    if (from == mFrom)
        return;

    mFrom = from;
    // Panning with hidden rulers costs no painting.
    if (isVisible())
        update();
    emit fromChanged();
}

QColor Ruler::foregroundColour() const
{
    return mForegroundColour;
}

void Ruler::setForegroundColour(const QColor &colour)
{
    if (colour == mForegroundColour)
        return;

    mForegroundColour = colour;
    update();
    emit foregroundColourChanged();
}

QColor Ruler::backgroundColour() const
{
    return mBackgroundColour;
}

void Ruler::setBackgroundColour(const QColor &colour)
{
    if (colour == mBackgroundColour)
        return;

    mBackgroundColour = colour;
    update();
    emit backgroundColourChanged();
}

bool Ruler::drawCorner() const
{
    return mDrawCorner;
}

void Ruler::setDrawCorner(bool drawCorner)
{
    if (drawCorner == mDrawCorner)
        return;

    mDrawCorner = drawCorner;
    update();
    emit drawCornerChanged();
}

// Starting at thickness - length makes ticks of every length end on the same edge, the bottom of a
// horizontal ruler or the right of a vertical one: with thickness 20, a tick of 6 covers 14 to 19.
void Ruler::drawTick(QPainter *painter, int position, int length, int thickness) const
{
    if (mOrientation == Qt::Horizontal)
        painter->fillRect(position, thickness - length, 1, length, mForegroundColour);
    else
        painter->fillRect(thickness - length, position, length, 1, mForegroundColour);
}

void Ruler::drawLabel(QPainter *painter, int position, int value) const
{
    // The sign is dropped, so values count up in both directions from the image's origin: 50
    // pixels before it also reads 50.
    const QString text = QString::number(std::abs(value));
    if (mOrientation == Qt::Horizontal) {
        painter->drawText(QPoint(position + 4, painter->fontMetrics().ascent() + 3), text);
    } else {
        // One digit under the other, down from the tick.
        const int digitWidth = painter->fontMetrics().horizontalAdvance(QLatin1Char('9'));
        // The rectangle is only one digit wide, so wrapping anywhere breaks the number after each
        // digit.
        painter->drawText(QRect(3, position + 4, digitWidth, 100),
                Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    }
}

void Ruler::paint(QPainter *painter)
{
    const bool horizontal = mOrientation == Qt::Horizontal;
    const qreal thickness = horizontal ? height() : width();
    const qreal length = horizontal ? width() : height();
    // A zoom below 1 counts as 1, which keeps the divisions below from dividing by zero.
    const int zoom = qMax(1, mZoomLevel);

    painter->fillRect(0, 0, int(width()), int(height()), mBackgroundColour);

    // A ruler 20 pixels thick gets ticks of 20, 6, 4 and 2 pixels; the shortest never falls below
    // one pixel, so it stays visible on a thin ruler.
    const int fullTick = int(thickness);
    const int tensTick = int(thickness * 0.3);
    const int twosTick = int(thickness * 0.2);
    const int onesTick = int(qMax(thickness * 0.1, 1.0));

    QFont font = painter->font();
    font.setPixelSize(8);
    painter->setFont(font);
    painter->setPen(mForegroundColour);

    // The first labelled value: a multiple of 50 at or before the first value shown.
    const int a = -mFrom / zoom;
    // With from 120 at zoom 2, a is -60 and m is 10, so start is -100. With from -130 at zoom 1, a
    // is 130 and m is 30, so start is 100.
    const int m = std::abs(a % 50);
    const int start = mFrom >= 0 ? a + m - 50 : a - m;
    // Dividing as qreal keeps the part of from that the integer division above drops: from 125 at
    // zoom 2 puts -100 at (62.5 - 100) * 2 = -75, exactly where it belongs.
    const int firstPosition = int((qreal(mFrom) / zoom + start) * zoom);

    // Each pass covers ten image pixels. As start is a multiple of 50, every fifth pass lands on a
    // multiple of 50 and gets the full tick.
    for (int i = 0, position = firstPosition; position < length + 50; ++i, position += 10 * zoom) {
        const int value = start + 10 * i;
        if (i % 5 == 0) {
            drawTick(painter, position, fullTick, fullTick);
            drawLabel(painter, position, value);
        } else {
            drawTick(painter, position, tensTick, fullTick);
            if (zoom > 4)
                drawLabel(painter, position, value);
        }
        if (zoom > 1) {
            for (int step = 2; step <= 8; step += 2)
                drawTick(painter, position + step * zoom, twosTick, fullTick);
        }
        // Odd steps only, since the even ones already have their longer tick from the loop above.
        if (zoom > 4) {
            for (int step = 1; step <= 9; step += 2)
                drawTick(painter, position + step * zoom, onesTick, fullTick);
        }
    }

    // The edge that faces the image.
    const QColor edgeColour = mBackgroundColour.lighter(110);
    if (horizontal)
        painter->fillRect(0, int(height() - 1), int(width()), 1, edgeColour);
    else
        painter->fillRect(int(width() - 1), 0, 1, int(height()), edgeColour);

    // Painted last, so that it covers the ticks, labels and edge line in the square where two
    // rulers would meet.
    if (mDrawCorner)
        painter->fillRect(0, 0, fullTick, fullTick, mBackgroundColour);
}
