/*
 * Draws the square by passing the hue and the item's size to mImage.
 */
#include "qml/saturationlightnesssquare.h"

#include <QPainter>
#include <QtMath>

SaturationLightnessSquare::SaturationLightnessSquare(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
}

void SaturationLightnessSquare::setHue(double hue)
{
    if (qFuzzyCompare(hue, mHue))
        return;
    mHue = hue;
    update();
    emit hueChanged();
}

void SaturationLightnessSquare::paint(QPainter *painter)
{
    // Rounded down, so the image does not reach past a fractional item size.
    const QSize size(qFloor(width()), qFloor(height()));
    painter->drawImage(0, 0, mImage.image(mHue, size));
}
