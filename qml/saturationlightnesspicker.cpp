/*
 * Turns mouse positions and arrow keys into saturation and lightness, and keeps the handle at the
 * matching point. The store methods clamp a value to 0..1, move the handle and emit the value's
 * own signal; emitColourSignals() then announces the colour as a whole. Writing a value property
 * emits colorChanged() alone, while mouse, keys and the increase and decrease slots emit
 * colorPicked() as well, so listeners can tell the user's choice from a value set by a binding.
 * Background, content item and handle come from outside, and are laid out here and deleted when
 * replaced.
 */
#include "qml/saturationlightnesspicker.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The change for one arrow key press or slot call; a hundred steps cross the whole range.
constexpr double step = 0.01;

// Uses an absolute tolerance, because qFuzzyCompare() is relative and finds only 0 itself equal to
// 0.
bool isZero(double value)
{
    return qAbs(value) <= 1e-12;
}

} // namespace

SaturationLightnessPicker::SaturationLightnessPicker(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Key events go to the item with active focus, so the arrow keys need a way to focus the
    // picker.
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SaturationLightnessPicker::setHue(double hue)
{
    setHue(hue, EmitColorChanged, DoNotEmitColorPicked);
}

void SaturationLightnessPicker::setSaturation(double saturation)
{
    setSaturation(saturation, EmitColorChanged, DoNotEmitColorPicked);
}

void SaturationLightnessPicker::setLightness(double lightness)
{
    setLightness(lightness, EmitColorChanged, DoNotEmitColorPicked);
}

void SaturationLightnessPicker::setAlpha(double alpha)
{
    setAlpha(alpha, EmitColorChanged, DoNotEmitColorPicked);
}

QColor SaturationLightnessPicker::color() const
{
    return QColor::fromHslF(float(mHue), float(mSaturation), float(mLightness), float(mAlpha));
}

// Takes over all four values, each with its own signal if it changed, and emits colorChanged()
// once at the end. colorPicked() is not emitted, since the colour did not come from the user.
void SaturationLightnessPicker::setColor(const QColor &colour)
{
    // Colours of different specs never compare equal: compare what they show.
    if (!colour.isValid() || color().toRgb() == colour.toRgb())
        return;

    const QColor hsl = colour.toHsl();
    // QColor reports a hue of -1 for greys, which becomes 0 here.
    const double hue = qBound(0.0, double(qMax(0.0f, hsl.hslHueF())), 1.0);
    if (!qFuzzyCompare(hue, mHue)) {
        mHue = hue;
        emit hueChanged();
    }
    // The colour signal is held back because lightness and alpha still have their old values.
    setSaturation(hsl.hslSaturationF(), DoNotEmitColorChanged, DoNotEmitColorPicked);
    storeLightness(hsl.lightnessF());
    const double alpha = qBound(0.0, double(hsl.alphaF()), 1.0);
    if (alpha != mAlpha) {
        mAlpha = alpha;
        emit alphaChanged();
    }
    emit colorChanged();
}

void SaturationLightnessPicker::setPressed(bool pressed)
{
    if (pressed == mPressed)
        return;
    mPressed = pressed;
    emit pressedChanged();
}

void SaturationLightnessPicker::setBackground(QQuickItem *background)
{
    if (background == mBackground)
        return;
    // The picker deletes the item it replaces, so nobody may go on using the old one.
    delete mBackground;
    mBackground = background;
    if (mBackground) {
        adopt(mBackground);
        mBackground->setParentItem(this);
        // A z set beforehand is kept; the default 0 becomes -1, behind the content and the handle.
        if (isZero(mBackground->z()))
            mBackground->setZ(-1);
        if (isComponentComplete())
            resizeBackground();
    }
    emit backgroundChanged();
}

void SaturationLightnessPicker::setContentItem(QQuickItem *contentItem)
{
    if (contentItem == mContentItem)
        return;
    delete mContentItem;
    mContentItem = contentItem;
    if (mContentItem) {
        adopt(mContentItem);
        // Unlike the background, a content item that already has a visual parent stays in it.
        if (!mContentItem->parentItem())
            mContentItem->setParentItem(this);
        if (isComponentComplete())
            placeContentItem();
    }
    emit contentItemChanged();
}

void SaturationLightnessPicker::setHandle(QQuickItem *handle)
{
    if (handle == mHandle)
        return;
    delete mHandle;
    mHandle = handle;
    if (mHandle) {
        adopt(mHandle);
        if (!mHandle->parentItem())
            mHandle->setParentItem(this);
        // Lifts the handle above a content item at the default z of 0.
        if (isZero(mHandle->z()))
            mHandle->setZ(2);
    }
    emit handleChanged();
}

double SaturationLightnessPicker::saturationAt(const QPointF &position) const
{
    const double y = qRound(position.y());
    if (y < 0)
        return 1;
    if (y >= height())
        return 0;
    // At a height of 200, y = 50 gives 1 - 50 / 200 = 0.75. A height of 0 never gets here, as the
    // tests above return first.
    return qBound(0.0, 1.0 - y / height(), 1.0);
}

double SaturationLightnessPicker::lightnessAt(const QPointF &position) const
{
    const double x = qRound(position.x());
    if (x < 0)
        return 0;
    if (x >= width())
        return 1;
    // At a width of 200, x = 50 gives 0.25.
    return qBound(0.0, x / width(), 1.0);
}

void SaturationLightnessPicker::increaseSaturation()
{
    // At 1 the clamped value equals the stored one, so nothing is emitted.
    if (storeSaturation(mSaturation + step))
        emitColourSignals(EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::decreaseSaturation()
{
    if (storeSaturation(mSaturation - step))
        emitColourSignals(EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::increaseLightness()
{
    if (storeLightness(mLightness + step))
        emitColourSignals(EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::decreaseLightness()
{
    if (storeLightness(mLightness - step))
        emitColourSignals(EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    resizeBackground();
    placeContentItem();
    // The handle marks the values at the new size too, not only after the next change.
    moveHandleVertically();
    moveHandleHorizontally();
}

void SaturationLightnessPicker::componentComplete()
{
    // The base call marks the component as complete, which placeContentItem() checks; called
    // earlier, that would do nothing.
    QQuickItem::componentComplete();
    placeContentItem();
    if (mHandle && isZero(mHandle->z()))
        mHandle->setZ(2);
}

void SaturationLightnessPicker::keyPressEvent(QKeyEvent *event)
{
    double lightness = mLightness;
    double saturation = mSaturation;
    switch (event->key()) {
    case Qt::Key_Left:
        lightness -= step;
        break;
    case Qt::Key_Right:
        lightness += step;
        break;
    case Qt::Key_Up:
        saturation += step;
        break;
    case Qt::Key_Down:
        saturation -= step;
        break;
    default:
        // Other keys, such as Tab, are left for the parent items to handle.
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
    // A key changes only one of the two values. The setter of the other finds it unchanged and
    // returns, so a press emits the colour signals at most once.
    setLightness(lightness, EmitColorChanged, EmitColorPicked);
    setSaturation(saturation, EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::keyReleaseEvent(QKeyEvent *event)
{
    setPressed(false);
    event->accept();
}

void SaturationLightnessPicker::mousePressEvent(QMouseEvent *event)
{
    setPressed(true);
    // Accepting the press makes the picker the mouse grabber, so moves and the release arrive even
    // from outside its edges, where the position methods return the end values.
    event->accept();
    updateValuesForPosition(event->position());
}

void SaturationLightnessPicker::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    updateValuesForPosition(event->position());
}

void SaturationLightnessPicker::mouseReleaseEvent(QMouseEvent *event)
{
    setPressed(false);
    event->accept();
    updateValuesForPosition(event->position());
}

void SaturationLightnessPicker::mouseUngrabEvent()
{
    // When another item takes over the grab, no release follows, and pressed would stay true
    // without this.
    setPressed(false);
}

bool SaturationLightnessPicker::setHue(
        double hue, ColorChangedEmission changed, ColorPickedEmission picked)
{
    hue = qBound(0.0, hue, 1.0);
    if (qFuzzyCompare(hue, mHue))
        return false;
    mHue = hue;
    emit hueChanged();
    emitColourSignals(changed, picked);
    return true;
}

bool SaturationLightnessPicker::setSaturation(
        double saturation, ColorChangedEmission changed, ColorPickedEmission picked)
{
    if (!storeSaturation(saturation))
        return false;
    emitColourSignals(changed, picked);
    return true;
}

bool SaturationLightnessPicker::setLightness(
        double lightness, ColorChangedEmission changed, ColorPickedEmission picked)
{
    if (!storeLightness(lightness))
        return false;
    emitColourSignals(changed, picked);
    return true;
}

bool SaturationLightnessPicker::setAlpha(
        double alpha, ColorChangedEmission changed, ColorPickedEmission picked)
{
    alpha = qBound(0.0, alpha, 1.0);
    // Alpha is compared exactly, so even a tiny difference counts as a change, unlike with the
    // other values.
    if (alpha == mAlpha)
        return false;
    mAlpha = alpha;
    emit alphaChanged();
    emitColourSignals(changed, picked);
    return true;
}

bool SaturationLightnessPicker::storeSaturation(double saturation)
{
    saturation = qBound(0.0, saturation, 1.0);
    if (qFuzzyCompare(saturation, mSaturation))
        return false;
    mSaturation = saturation;
    // The handle moves before the signal, so that listeners find it in its new place.
    moveHandleVertically();
    emit saturationChanged();
    return true;
}

bool SaturationLightnessPicker::storeLightness(double lightness)
{
    lightness = qBound(0.0, lightness, 1.0);
    if (qFuzzyCompare(lightness, mLightness))
        return false;
    mLightness = lightness;
    moveHandleHorizontally();
    emit lightnessChanged();
    return true;
}

void SaturationLightnessPicker::emitColourSignals(
        ColorChangedEmission changed, ColorPickedEmission picked)
{
    if (changed == EmitColorChanged)
        emit colorChanged();
    if (picked == EmitColorPicked)
        emit colorPicked();
}

void SaturationLightnessPicker::updateValuesForPosition(const QPointF &position)
{
    // Both values are stored before the colour signals, so a diagonal drag announces one colour,
    // not two. The results go into variables because || on the calls themselves would skip the
    // lightness whenever the saturation changed.
    const bool saturationChanged = storeSaturation(saturationAt(position));
    const bool lightnessChanged = storeLightness(lightnessAt(position));
    if (saturationChanged || lightnessChanged)
        emitColourSignals(EmitColorChanged, EmitColorPicked);
}

void SaturationLightnessPicker::moveHandleVertically()
{
    // Centres the handle on the value: with a height of 200, a saturation of 0.75 and a handle 10
    // high, y is 50 - 5 = 45.
    if (mHandle)
        mHandle->setY((1.0 - mSaturation) * height() - mHandle->height() / 2);
}

void SaturationLightnessPicker::moveHandleHorizontally()
{
    if (mHandle)
        mHandle->setX(mLightness * width() - mHandle->width() / 2);
}

void SaturationLightnessPicker::adopt(QQuickItem *item)
{
    // Items made in QML belong to their context already; others are the picker's to delete.
    if (!item->parent())
        item->setParent(this);
}

void SaturationLightnessPicker::resizeBackground()
{
    if (!mBackground)
        return;
    // A background moved away from 0 keeps its own width, so QML can inset it; the height follows
    // y in the same way.
    if (isZero(mBackground->x()))
        mBackground->setWidth(width());
    if (isZero(mBackground->y()))
        mBackground->setHeight(height());
}

void SaturationLightnessPicker::placeContentItem()
{
    // Before completion this does nothing; componentComplete() makes up for it.
    if (!mContentItem || !isComponentComplete())
        return;
    mContentItem->setPosition(QPointF(0, 0));
    mContentItem->setSize(size());
}
