/*
 * Drives the saturation and lightness picker by mouse, keys, setters and slots, and checks its
 * values, its signals and the items it holds. Cases that need input or geometry build a
 * PickerWindow, the others use a bare picker without a window. Lightness runs from 0 at the left
 * to 1 at the right, saturation from 1 at the top to 0 at the bottom. Setters change the colour
 * without colorPicked, while input and the step slots emit it when they change a value.
 */
#include "qml/saturationlightnesspicker.h"
#include "testregistry.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A 100 x 100 picker in a window of its own, with a 20 x 20 handle.
struct PickerWindow
{
    PickerWindow()
    {
        // The picker has a margin of 50 on each side (50 + 100 + 50 = 200), so a drag can leave it
        // and still be inside the window.
        window.resize(200, 200);
        picker = new SaturationLightnessPicker(window.contentItem());
        picker->setSize(QSizeF(100, 100));
        picker->setPosition(QPointF(50, 50));
        auto *handle = new QQuickItem;
        handle->setSize(QSizeF(20, 20));
        picker->setHandle(handle);
        window.show();
    }

    // Turns picker coordinates into window coordinates; the 50 has to match the position set in
    // the constructor. Picker point -5,-5 becomes window point 45,45.
    QPoint scenePoint(int x, int y) const { return QPoint(50 + x, 50 + y); }

    QQuickWindow window;
    SaturationLightnessPicker *picker = nullptr;
};

} // namespace

class tst_SaturationLightnessPicker : public QObject
{
    Q_OBJECT

private slots:
    void dragBeyondTheEdgesClamps();
    void clickPicksOnce();
    void keysStepAndStopAtTheLimits();
    void greyColourSetsHueZeroWithoutPicking();
    void hueIsAFractionOfATurn();
    void valuesAreClamped();
    void slotsStepAndPick();
    void handleFollowsTheValues();
    void replacedItemsAreDeleted();
};

void tst_SaturationLightnessPicker::dragBeyondTheEdgesClamps()
{
    PickerWindow pickerWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&pickerWindow.window));
    SaturationLightnessPicker *picker = pickerWindow.picker;
    QSignalSpy picked(picker, &SaturationLightnessPicker::colorPicked);

    QTest::mousePress(
            &pickerWindow.window, Qt::LeftButton, Qt::NoModifier, pickerWindow.scenePoint(50, 50));
    // The middle of the square gives 0.5 for both values, and the picker counts as pressed until
    // the release.
    QVERIFY(picker->isPressed());
    QCOMPARE(picker->saturation(), 0.5);
    QCOMPARE(picker->lightness(), 0.5);
    // Outside the square by 5 on both axes, with the button still down: the values stop at the
    // top-left corner instead of running past 1 and 0.
    QTest::mouseMove(&pickerWindow.window, pickerWindow.scenePoint(-5, -5));
    QCOMPARE(picker->saturation(), 1.0);
    QCOMPARE(picker->lightness(), 0.0);
    QTest::mouseMove(&pickerWindow.window, pickerWindow.scenePoint(100, 100));
    QTest::mouseRelease(&pickerWindow.window, Qt::LeftButton, Qt::NoModifier,
            pickerWindow.scenePoint(100, 100));
    QVERIFY(!picker->isPressed());
    QCOMPARE(picker->saturation(), 0.0);
    QCOMPARE(picker->lightness(), 1.0);
    // The press and the two moves pick once each. The release repeats the point of the last move
    // and adds nothing.
    QCOMPARE(picked.count(), 3);
}

void tst_SaturationLightnessPicker::clickPicksOnce()
{
    PickerWindow pickerWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&pickerWindow.window));
    QSignalSpy picked(pickerWindow.picker, &SaturationLightnessPicker::colorPicked);
    QTest::mouseClick(
            &pickerWindow.window, Qt::LeftButton, Qt::NoModifier, pickerWindow.scenePoint(25, 75));
    QCOMPARE(picked.count(), 1);
    // The y axis is inverted: y 75 of 100 gives saturation 1 - 0.75 = 0.25, while x 25 gives
    // lightness 0.25 directly.
    QCOMPARE(pickerWindow.picker->saturation(), 0.25);
    QCOMPARE(pickerWindow.picker->lightness(), 0.25);
}

void tst_SaturationLightnessPicker::keysStepAndStopAtTheLimits()
{
    PickerWindow pickerWindow;
    // Waits for an active window, not just an exposed one, because the picker can have active
    // focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&pickerWindow.window));
    SaturationLightnessPicker *picker = pickerWindow.picker;
    picker->forceActiveFocus();
    QVERIFY(picker->hasActiveFocus());
    picker->setLightness(0.5);
    // One key step of 0.01 below the top, so that a single Up reaches the limit. The spy comes
    // after the setters and counts key input alone.
    picker->setSaturation(0.99);
    QSignalSpy picked(picker, &SaturationLightnessPicker::colorPicked);

    // Press and release are sent apart so that the pressed state can be seen between them.
    QTest::keyPress(&pickerWindow.window, Qt::Key_Right);
    QVERIFY(picker->isPressed());
    QTest::keyRelease(&pickerWindow.window, Qt::Key_Right);
    QVERIFY(!picker->isPressed());
    // Repeated steps of 0.01 gather rounding errors, hence the fuzzy comparisons; the limit itself
    // is compared with QCOMPARE.
    QVERIFY(qFuzzyCompare(picker->lightness(), 0.51));
    QTest::keyClick(&pickerWindow.window, Qt::Key_Left);
    QTest::keyClick(&pickerWindow.window, Qt::Key_Left);
    QVERIFY(qFuzzyCompare(picker->lightness(), 0.49));
    QTest::keyClick(&pickerWindow.window, Qt::Key_Up);
    QCOMPARE(picker->saturation(), 1.0);
    // One pick for each key so far: Right, Left, Left and Up.
    QCOMPARE(picked.count(), 4);

    // At the top the Up key changes nothing and tells nothing.
    QSignalSpy changed(picker, &SaturationLightnessPicker::colorChanged);
    QTest::keyClick(&pickerWindow.window, Qt::Key_Up);
    QCOMPARE(picked.count(), 4);
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(&pickerWindow.window, Qt::Key_Down);
    QVERIFY(qFuzzyCompare(picker->saturation(), 0.99));
    QCOMPARE(picked.count(), 5);
}

void tst_SaturationLightnessPicker::greyColourSetsHueZeroWithoutPicking()
{
    SaturationLightnessPicker picker;
    picker.setColor(QColor::fromHslF(0.5f, 1.0f, 0.5f));
    QVERIFY(qAbs(picker.hue() - 0.5) < 0.001);

    // The spies are attached after the first colour, so they count the change to grey alone.
    QSignalSpy changed(&picker, &SaturationLightnessPicker::colorChanged);
    QSignalSpy picked(&picker, &SaturationLightnessPicker::colorPicked);
    QSignalSpy hueChanged(&picker, &SaturationLightnessPicker::hueChanged);
    picker.setColor(QColor(128, 128, 128));
    // QColor reports a hue of -1 for a grey; the picker has to turn that into 0 to stay in its
    // range of 0 to 1.
    QCOMPARE(picker.hue(), 0.0);
    QCOMPARE(picker.saturation(), 0.0);
    // Hue and saturation both change in this one call, yet the colour change is told once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(hueChanged.count(), 1);
    QCOMPARE(picker.color().toRgb(), QColor(128, 128, 128));

    // The same colour in another spec changes nothing.
    picker.setColor(QColor(128, 128, 128).toHsv());
    QCOMPARE(changed.count(), 1);
}

void tst_SaturationLightnessPicker::hueIsAFractionOfATurn()
{
    SaturationLightnessPicker picker;
    picker.setSaturation(1);
    picker.setLightness(0.5);
    // The expected colours are opaque and QColor's comparison includes alpha.
    picker.setAlpha(1);
    // A third of a turn is 120 degrees, green; two thirds are 240 degrees, blue.
    picker.setHue(1.0 / 3);
    QCOMPARE(picker.color().toRgb(), QColor(0, 255, 0));
    picker.setHue(2.0 / 3);
    QCOMPARE(picker.color().toRgb(), QColor(0, 0, 255));
    // Beyond a full turn the hue stays at the full turn: red again, not a jump elsewhere.
    picker.setHue(200);
    QCOMPARE(picker.hue(), 1.0);
    QCOMPARE(picker.color().toRgb(), QColor(255, 0, 0));
}

void tst_SaturationLightnessPicker::valuesAreClamped()
{
    SaturationLightnessPicker picker;
    picker.setAlpha(1.5);
    QCOMPARE(picker.alpha(), 1.0);
    picker.setSaturation(-3);
    QCOMPARE(picker.saturation(), 0.0);
    picker.setLightness(7);
    QCOMPARE(picker.lightness(), 1.0);
    // The setters clamp rather than wrap: -1 becomes 0, not a full turn back.
    picker.setHue(-1);
    QCOMPARE(picker.hue(), 0.0);
}

void tst_SaturationLightnessPicker::slotsStepAndPick()
{
    SaturationLightnessPicker picker;
    picker.setSaturation(0.5);
    // Lightness starts at its limit, so the first increase changes nothing and must not pick.
    picker.setLightness(1);
    QSignalSpy picked(&picker, &SaturationLightnessPicker::colorPicked);
    picker.increaseLightness();
    QCOMPARE(picked.count(), 0);
    picker.decreaseLightness();
    QVERIFY(qFuzzyCompare(picker.lightness(), 0.99));
    picker.increaseSaturation();
    QVERIFY(qFuzzyCompare(picker.saturation(), 0.51));
    picker.decreaseSaturation();
    picker.decreaseSaturation();
    QVERIFY(qFuzzyCompare(picker.saturation(), 0.49));
    // The four slot calls that changed a value; the increase at the limit is not among them.
    QCOMPARE(picked.count(), 4);
}

void tst_SaturationLightnessPicker::handleFollowsTheValues()
{
    PickerWindow pickerWindow;
    SaturationLightnessPicker *picker = pickerWindow.picker;
    picker->setSaturation(0.25);
    picker->setLightness(0.75);
    // The handle is centred on the colour's point: x is 0.75 * 100 = 75, y is (1 - 0.25) * 100 =
    // 75, each less half the handle's 20, which gives 65.
    QCOMPARE(picker->handle()->position(), QPointF(65, 65));
    // A resized square takes the handle along.
    picker->setSize(QSizeF(200, 200));
    // The same values on a side of 200 put the centre at 150, and the corner at 140.
    QCOMPARE(picker->handle()->position(), QPointF(140, 140));
}

void tst_SaturationLightnessPicker::replacedItemsAreDeleted()
{
    SaturationLightnessPicker picker;
    // A QPointer turns null when its object is destroyed, so it shows the deletion without owning
    // the item.
    QPointer<QQuickItem> handle = new QQuickItem;
    picker.setHandle(handle);
    // The picker adopts the handle as a child item and stacks it at 2; the background goes to -1,
    // behind the picker's own content.
    QCOMPARE(handle->parentItem(), &picker);
    QCOMPARE(handle->z(), 2.0);
    picker.setHandle(new QQuickItem);
    // No event loop runs between the replacement and this check, so the old item has to be gone
    // when setHandle returns.
    QVERIFY(handle.isNull());

    QPointer<QQuickItem> background = new QQuickItem;
    picker.setBackground(background);
    QCOMPARE(background->z(), -1.0);
    // Null is a valid argument: it removes the background and deletes the old one.
    picker.setBackground(nullptr);
    QVERIFY(background.isNull());
}

VEXLO_TEST_MAIN(tst_SaturationLightnessPicker)

#include "tst_saturationlightnesspicker.moc"
