/*
 * Drives the textured fill settings dialog inside a complete Editor, mostly with mouse clicks on
 * its controls. Two parameter sets matter throughout: the canvas's own, and the working copy held
 * by the dialog's preview item, which reaches the canvas only through OK. Tests set up the
 * canvas's parameters before openDialog(), because opening copies them, and then compare both sets
 * after each action. The last test replaces the animation clock with ManualAnimationDriver to
 * follow the fading row highlight in exact steps.
 */
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "imaging/texturedfillparameters.h"
#include "qml/texturedfillpreviewitem.h"
#include "testregistry.h"

#include <QAnimationDriver>
#include <QEasingCurve>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

// Opens the dialog through the Edit menu, as a user does.
QObject *openDialog(const Editor &editor)
{
    // The dialog object is looked up before the menu item is triggered, so it has to exist while
    // still closed. The same object is used again when the dialog is reopened.
    QObject *dialog = editor.find(QStringLiteral("texturedFillSettingsDialog"));
    if (!editor.triggerMenuItem(1, QStringLiteral("texturedFillSettingsMenuItem")))
        return nullptr;
    // A popup counts as opened only when its enter transition has ended, so the controls are in
    // their final place for clicks. A timeout gives null, which callers check.
    return QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }) ? dialog
                                                                                     : nullptr;
}

bool clickAndWaitForClose(const Editor &editor, QObject *dialog, const char *buttonName)
{
    // The click goes to the window at the button's scene position, so the button must be visible
    // and uncovered.
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, buttonName)));
    // Waits for visible rather than opened, since a popup stays visible until its exit transition
    // has finished.
    return QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); });
}

// The highlight over the swatch list's row of the given index, if the row exists.
QQuickItem *rowHighlight(const Editor &editor, int index)
{
    // A list view creates items only for rows in or near its visible part. Null can therefore mean
    // that the row exists in the model but is scrolled too far away.
    for (QObject *object : objectTree({editor.window()->contentItem()})) {
        auto *highlight = qobject_cast<QQuickItem *>(object);
        // The highlight itself has no index; its parent, the row's item, carries it. The name is
        // tested first so that only highlights are asked for their parent.
        if (highlight && highlight->objectName() == QLatin1String("texturedFillSwatchHighlight")
                && highlight->parentItem()->property("index").toInt() == index)
            return highlight;
    }
    return nullptr;
}

// Moves the animations' clock only when told to, so that a test follows an animation step by step
// instead of sleeping.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    void advanceBy(qint64 milliseconds)
    {
        // The time must move before advance() is called, because advance() makes the running
        // animations read elapsed().
        mElapsed += milliseconds;
        advance();
    }

    // Replaces the base class's real clock, so time stands still between calls of advanceBy().
    qint64 elapsed() const override { return mElapsed; }

private:
    qint64 mElapsed = 0;
};

} // namespace

class tst_TexturedFillSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cancelLeavesTheCanvasParametersAndOkCopiesThem();
    void swatchPageWithZeroProbabilitiesDisablesThePreview();
    void clickedPreviewColourShowsAndHighlightsItsRow();
};

void tst_TexturedFillSettingsWindow::init()
{
    // Runs before each test function, so settings stored by an earlier test or run cannot change
    // the editor's starting state.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // Qt Test drops these patterns after each test function, so they are set here and not once for
    // the class. A warning that names one of the interface's documents then fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_TexturedFillSettingsWindow::cancelLeavesTheCanvasParametersAndOkCopiesThem()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    TexturedFillParameters *canvasParameters = editor.canvas()->texturedFillParameters();
    // These values are set before the dialog opens, so that finding them in the working copy shows
    // they were copied.
    canvasParameters->lightness()->setEnabled(true);
    canvasParameters->lightness()->setVarianceLowerBound(-0.05);

    QObject *dialog = openDialog(editor);
    QVERIFY(dialog);
    auto *preview = qobject_cast<TexturedFillPreviewItem *>(
            editor.find(QStringLiteral("texturedFillSettingsPreviewItem")));
    QVERIFY(preview);
    TexturedFillParameters *working = preview->parameters();
    // Two separate objects are the basis of Cancel: edits to one cannot show up in the other by
    // themselves.
    QVERIFY(working != canvasParameters);
    // The working copy starts as the canvas's parameters.
    QVERIFY(working->lightness()->isEnabled());
    QCOMPARE(working->lightness()->varianceLowerBound(), -0.05);
    QVERIFY(findItem(editor, "lightnessVarianceCheckBox")->property("checked").toBool());
    QVERIFY(findItem(editor, "lightnessVarianceSlider")->isEnabled());
    QVERIFY(!findItem(editor, "hueVarianceSlider")->isEnabled());

    QQuickItem *hueCheckBox = findItem(editor, "hueVarianceCheckBox");
    // Only the working copy and the controls bound to it may react; the canvas's hue stays
    // disabled.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hueCheckBox));
    QVERIFY(working->hue()->isEnabled());
    QVERIFY(findItem(editor, "hueVarianceSlider")->isEnabled());
    QVERIFY(!canvasParameters->hue()->isEnabled());

    // Cancel drops the change; reopening shows the canvas's parameters again.
    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsCancelButton"));
    QVERIFY(!canvasParameters->hue()->isEnabled());
    QVERIFY(openDialog(editor));
    // The pointers taken before the dialog closed are used again here, so the test relies on the
    // preview item, its parameters and the check box surviving a close.
    QVERIFY(!working->hue()->isEnabled());
    QVERIFY(!hueCheckBox->property("checked").toBool());

    // OK copies every setting.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hueCheckBox));
    // Lightness was enabled on the canvas, so this click switches it off, while the hue click
    // before it switches hue on.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, "lightnessVarianceCheckBox")));
    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsDialogOkButton"));
    QVERIFY(canvasParameters->hue()->isEnabled());
    QVERIFY(!canvasParameters->lightness()->isEnabled());
    // Disabling a variance keeps its bounds: lightness is off now, yet its lower bound is still
    // -0.05.
    QCOMPARE(canvasParameters->lightness()->varianceLowerBound(), -0.05);
}

void tst_TexturedFillSettingsWindow::swatchPageWithZeroProbabilitiesDisablesThePreview()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    TexturedFillParameters *canvasParameters = editor.canvas()->texturedFillParameters();
    canvasParameters->setType(TexturedFillParameters::SwatchFillType);
    // Two colours whose probabilities add up to 0 leave nothing to draw, which is the state that
    // must disable the preview.
    canvasParameters->swatch()->addColoursWithProbabilities(
            {QColor(200, 10, 10), QColor(10, 200, 10)}, {0.0, 0.0});
    QVERIFY(!canvasParameters->swatch()->hasNonZeroProbabilitySum());

    QObject *dialog = openDialog(editor);
    QVERIFY(dialog);
    // Index 1 is the entry for SwatchFillType, so the dialog has to open on the type that the
    // canvas uses.
    QCOMPARE(findItem(editor, "fillTypeComboBox")->property("currentIndex").toInt(), 1);
    QQuickItem *list = findItem(editor, "texturedFillSwatchListView");
    QTRY_COMPARE(list->property("count").toInt(), 2);
    QVERIFY(list->isVisible());
    QQuickItem *preview = findItem(editor, "texturedFillSettingsPreviewItem");
    QVERIFY(!preview->isEnabled());
    QVERIFY(!findItem(editor, "previewScaleSlider")->isEnabled());

    // A probability set in the list enables the preview; the canvas keeps its zeros until OK.
    auto *working = qobject_cast<TexturedFillPreviewItem *>(preview)->parameters();
    // Set on the working copy directly, not through a control in the row. The sum goes from 0 to
    // 0.5, which is enough to enable the preview and its scale slider.
    working->swatch()->setProbability(1, 0.5);
    QVERIFY(preview->isEnabled());
    QVERIFY(findItem(editor, "previewScaleSlider")->isEnabled());
    QVERIFY(!canvasParameters->swatch()->hasNonZeroProbabilitySum());

    // The delete button of a row removes its colour from the working copy only.
    QQuickItem *deleteButton = findItem(editor, "deleteTexturedFillSwatchColourButton");
    QVERIFY(deleteButton);
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(deleteButton));
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QCOMPARE(canvasParameters->swatch()->colours().size(), 2);

    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsDialogOkButton"));
    QCOMPARE(canvasParameters->swatch()->colours().size(), 1);
    // Before the deletion the probabilities were 0 and 0.5. A sum above 0 means that the row
    // removed was the one with 0, and that the 0.5 was copied along with its colour.
    QVERIFY(canvasParameters->swatch()->hasNonZeroProbabilitySum());
}

void tst_TexturedFillSettingsWindow::clickedPreviewColourShowsAndHighlightsItsRow()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    // Only the colour of row 30, far down the list, is ever drawn in the preview.
    constexpr int colourCount = 40;
    constexpr int drawnRow = 30;
    QList<QColor> colours;
    QList<qreal> probabilities;
    for (int i = 0; i < colourCount; ++i) {
        // Every row gets a different colour within 0 to 255, so a colour identifies one row: row 0
        // is (0, 100, 200), row 30 is (180, 100, 80) and row 39 is (234, 100, 44).
        colours.append(QColor(i * 6, 100, 200 - i * 4));
        probabilities.append(i == drawnRow ? 1.0 : 0.0);
    }
    TexturedFillParameters *canvasParameters = editor.canvas()->texturedFillParameters();
    canvasParameters->setType(TexturedFillParameters::SwatchFillType);
    canvasParameters->swatch()->addColoursWithProbabilities(colours, probabilities);

    QVERIFY(openDialog(editor));
    QQuickItem *list = findItem(editor, "texturedFillSwatchListView");
    QTRY_COMPARE(list->property("count").toInt(), colourCount);
    // Waits until the list has built its first rows. The position check after it shows that the
    // list starts at the top, so any later scrolling comes from the click.
    QTRY_VERIFY(rowHighlight(editor, 0));
    QCOMPARE(list->property("contentY").toReal(), 0.0);

    ManualAnimationDriver driver;
    // Installed only after the dialog is open, because its opening is waited for in real time.
    // From here on animations move only through advanceBy().
    driver.install();
    QQuickItem *preview = findItem(editor, "texturedFillSettingsPreviewItem");
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(preview));
    // Lets work queued by the click run before the row is looked up. Row 30 gets an item only once
    // the list has scrolled to it.
    QCoreApplication::processEvents();

    // The list scrolls the row to its middle.
    QQuickItem *highlight = rowHighlight(editor, drawnRow);
    QVERIFY(highlight);
    QQuickItem *row = highlight->parentItem();
    // Mapped into the list's own coordinates, so the scroll offset is included and the value can
    // be compared with half the list's height. One row height of deviation is allowed.
    const qreal rowMiddle = row->mapToItem(list, QPointF(0, row->height() / 2)).y();
    QVERIFY2(qAbs(rowMiddle - list->height() / 2) <= row->height(),
            qPrintable(QString::number(rowMiddle)));
    QObject *animation = highlight->findChild<QObject *>(
            QStringLiteral("texturedFillSwatchHighlightAnimation"));
    QVERIFY(animation);
    QVERIFY(animation->property("running").toBool());
    // The clock has not moved since the click, so the highlight is still at its full opacity of
    // 0.4.
    QCOMPARE(highlight->opacity(), 0.4);
    const QQuickItem *neighbour = rowHighlight(editor, drawnRow - 1);
    QVERIFY(neighbour);

    // It fades out over 1400 ms, slowly at first and last: a quarter of the way it is at 7/8 of
    // its opacity, half way at half. The animation starts on a tick of the clock, which builds
    // place one tick apart: each value is allowed the curve's values a tick before and after.
    const QEasingCurve easing(QEasingCurve::InOutQuad);
    const auto opacityAt = [&easing](int milliseconds) {
        // The bound keeps the progress within 0 to 1 for times past the end. At 1050 ms the
        // progress is 0.75, the curve gives 0.875 and the opacity is 0.4 x 0.125 = 0.05.
        return 0.4 * (1 - easing.valueForProgress(qBound(0.0, milliseconds / 1400.0, 1.0)));
    };
    constexpr int step = 10;
    int elapsed = 0;
    // The limit of 3000 ms ends the loop if the animation never stops; the duration check after
    // the loop then fails.
    while (animation->property("running").toBool() && elapsed < 3000) {
        driver.advanceBy(step);
        elapsed += step;
        // These are the quarter points of 1400 ms. All three are multiples of the 10 ms step, so
        // the exact comparison hits each of them.
        if (elapsed == 350 || elapsed == 700 || elapsed == 1050) {
            // The opacity only falls, so the earlier tick gives the upper limit and the later tick
            // the lower one.
            const qreal highest = opacityAt(elapsed - step) + 0.001;
            const qreal lowest = opacityAt(elapsed + step) - 0.001;
            QVERIFY2(highlight->opacity() <= highest && highlight->opacity() >= lowest,
                    qPrintable(QStringLiteral("%1 at %2 ms, not %3")
                                    .arg(highlight->opacity())
                                    .arg(elapsed)
                                    .arg(opacityAt(elapsed))));
        }
        // Only that row lights up.
        QCOMPARE(neighbour->opacity(), 0.0);
    }
    driver.uninstall();
    // Accepts 1390 to 1410 ms, one tick either way, for the same reason as the opacity limits.
    QVERIFY2(qAbs(elapsed - 1400) <= step, qPrintable(QString::number(elapsed)));
    QCOMPARE(highlight->opacity(), 0.0);
}

VEXLO_TEST_APPLESS_MAIN(tst_TexturedFillSettingsWindow)

#include "tst_texturedfillsettingswindow.moc"
