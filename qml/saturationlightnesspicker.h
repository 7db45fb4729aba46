#ifndef SATURATIONLIGHTNESSPICKER_H
#define SATURATIONLIGHTNESSPICKER_H

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The control behind the colour panel's square: the user picks saturation (1 at the top edge, 0
// at the bottom) and lightness (0 at the left edge, 1 at the right) for a given hue, by mouse or
// arrow keys. Written like a control template: QML supplies the background, the content (the
// square itself) and the handle, which the control places at the current values. The hue is a
// fraction of a turn, 0..1, as everywhere in the user interface.
class SaturationLightnessPicker : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY hueChanged FINAL)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY saturationChanged FINAL)
    Q_PROPERTY(double lightness READ lightness WRITE setLightness NOTIFY lightnessChanged FINAL)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY alphaChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool pressed READ isPressed WRITE setPressed NOTIFY pressedChanged FINAL)
    Q_PROPERTY(QQuickItem *background READ background WRITE setBackground NOTIFY backgroundChanged
                    FINAL)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY
                    contentItemChanged FINAL)
    Q_PROPERTY(QQuickItem *handle READ handle WRITE setHandle NOTIFY handleChanged FINAL)
    QML_NAMED_ELEMENT(SaturationLightnessPickerTemplate)

public:
    enum ColorChangedEmission {
        DoNotEmitColorChanged,
        EmitColorChanged
    };
    enum ColorPickedEmission {
        DoNotEmitColorPicked,
        EmitColorPicked
    };

    explicit SaturationLightnessPicker(QQuickItem *parent = nullptr);

    double hue() const { return mHue; }
    void setHue(double hue);
    double saturation() const { return mSaturation; }
    void setSaturation(double saturation);
    double lightness() const { return mLightness; }
    void setLightness(double lightness);
    double alpha() const { return mAlpha; }
    void setAlpha(double alpha);

    QColor color() const;
    void setColor(const QColor &colour);

    bool isPressed() const { return mPressed; }
    void setPressed(bool pressed);

    QQuickItem *background() const { return mBackground; }
    void setBackground(QQuickItem *background);
    QQuickItem *contentItem() const { return mContentItem; }
    void setContentItem(QQuickItem *contentItem);
    QQuickItem *handle() const { return mHandle; }
    void setHandle(QQuickItem *handle);

    // The values that a press at the position would pick.
    double saturationAt(const QPointF &position) const;
    double lightnessAt(const QPointF &position) const;

public slots:
    void increaseSaturation();
    void decreaseSaturation();
    void increaseLightness();
    void decreaseLightness();

signals:
    void hueChanged();
    void saturationChanged();
    void lightnessChanged();
    void alphaChanged();
    // The shown colour changed for any reason.
    void colorChanged();
    // The user picked a colour: what the panel writes back to the pen.
    void colorPicked();
    void pressedChanged();
    void backgroundChanged();
    void contentItemChanged();
    void handleChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    bool setHue(double hue, ColorChangedEmission changed, ColorPickedEmission picked);
    bool setSaturation(double saturation, ColorChangedEmission changed, ColorPickedEmission picked);
    bool setLightness(double lightness, ColorChangedEmission changed, ColorPickedEmission picked);
    bool setAlpha(double alpha, ColorChangedEmission changed, ColorPickedEmission picked);
    // Stores a value and emits its own signal when it changed fuzzily.
    bool storeSaturation(double saturation);
    bool storeLightness(double lightness);
    void emitColourSignals(ColorChangedEmission changed, ColorPickedEmission picked);
    void updateValuesForPosition(const QPointF &position);
    void moveHandleVertically();
    void moveHandleHorizontally();
    void adopt(QQuickItem *item);
    void resizeBackground();
    void placeContentItem();

    double mHue = 0;
    double mSaturation = 0;
    double mLightness = 0;
    double mAlpha = 0;
    bool mPressed = false;
    QQuickItem *mBackground = nullptr;
    QQuickItem *mContentItem = nullptr;
    QQuickItem *mHandle = nullptr;
};

#endif // SATURATIONLIGHTNESSPICKER_H
