#ifndef SATURATIONLIGHTNESSSQUARE_H
#define SATURATIONLIGHTNESSSQUARE_H

#include "imaging/saturationlightnessimage.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The saturation-lightness square drawn on the CPU, for the software renderer, which cannot run
// the square's fragment shader. It paints the same colours, at the item's own size.
class SaturationLightnessSquare : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY hueChanged FINAL)
    QML_ELEMENT

public:
    explicit SaturationLightnessSquare(QQuickItem *parent = nullptr);

    double hue() const { return mHue; }
    void setHue(double hue);

    void paint(QPainter *painter) override;

signals:
    void hueChanged();

private:
    double mHue = 0;
    SaturationLightnessImage mImage;
};

#endif // SATURATIONLIGHTNESSSQUARE_H
