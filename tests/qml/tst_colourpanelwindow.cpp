/*
 * Drives the colour panel of a real editor window with mouse, wheel and key events and checks that
 * the picker square, hue strip, opacity slider, hex field and step buttons agree with the canvas's
 * pen colours. The canvas holds the colour: a change in a control goes to the pen, and a pen
 * colour set from code comes back to the controls. Tests build their own Editor on cleared
 * settings and give the canvas the focus first. The helpers wait on conditions instead of fixed
 * times and report failure through their return value.
 */
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "imaging/saturationlightnessimage.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "projects/serialisablestate.h"
#include "qml/saturationlightnesssquare.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

QPoint scenePoint(const QQuickItem *item, qreal x, qreal y)
{
    return item->mapToScene(QPointF(x, y)).toPoint();
}

// Replaces the hexadecimal field's text by clicking into it and typing, and finishes with the
// key; the focus then goes back to the canvas.
bool editHexField(const Editor &editor, const QString &text, Qt::Key finishKey)
{
    QQuickWindow *window = editor.window();
    QQuickItem *field = findItem(editor, "hexTextField");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(field));
    // Keys typed before the field has the focus would go elsewhere, so nothing is typed until it
    // has it.
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
        return false;
    // Clearing first also serves an empty text: nothing is typed then and the field stays empty.
    QTest::keySequence(window, QKeySequence(QKeySequence::SelectAll));
    QTest::keyClick(window, Qt::Key_Delete);
    typeText(window, text);
    // Stops before the finishing key if the field did not take the text exactly, since the outcome
    // would then be that of another text.
    if (field->property("text").toString() != text)
        return false;
    QTest::keyClick(window, finishKey);
    return QTest::qWaitFor([&editor] { return editor.canvas()->hasActiveFocus(); });
}

// Draws one pixel with the pen in the middle of the canvas and returns its colour in the image.
QColor drawnPixel(const Editor &editor)
{
    ImageCanvas *canvas = editor.canvas();
    const QPoint centre = sceneCentre(canvas);
    QTest::mouseMove(editor.window(), centre);
    // The cursor's scene position is of use once the canvas has noticed the mouse. An invalid
    // colour is returned if it never does.
    if (!QTest::qWaitFor([canvas] { return canvas->containsMouse(); }))
        return QColor();
    // The canvas turns the window position into image coordinates, so the test needs no knowledge
    // of zoom or offset.
    const QPoint pixel(canvas->cursorSceneX(), canvas->cursorSceneY());
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, centre);
    return editor.layeredProject()->currentLayer()->image()->pixelColor(pixel);
}

// Scrolls the colour panel with the mouse wheel until the item lies wholly in its view: in a
// window of the default size the panel column leaves the colour panel too short for its last rows.
bool scrollColourPanelTo(const Editor &editor, QQuickItem *item)
{
    QQuickItem *view = findItem(editor, "colourPanelFlickable");
    if (!view || !item)
        return false;
    const auto sceneRect = [](const QQuickItem *of) {
        return of->mapRectToScene(QRectF(0, 0, of->width(), of->height()));
    };
    // The item must fit wholly; one taller than the view would never count as in view, and the
    // function would return false.
    const auto inView = [&] { return sceneRect(view).contains(sceneRect(item)); };
    for (int step = 0; step < 20 && !inView(); ++step) {
        const QPointF centre = sceneRect(view).center();
        // 120 is one notch of a usual wheel; a positive value scrolls up, for an item above the
        // view's top, and a negative one down.
        const int towardsItem = sceneRect(item).top() < sceneRect(view).top() ? 120 : -120;
        QWheelEvent wheel(centre, centre, QPoint(), QPoint(0, towardsItem), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(editor.window(), &wheel);
        // Gives the view up to 200 ms to move before the next notch, and ends sooner once the item
        // shows. With at most 20 notches the scrolling is bounded at about four seconds.
        QTest::qWaitFor(inView, 200);
    }
    // A press on a view that still moves only stops it.
    return inView() && QTest::qWaitFor([view] { return !view->property("moving").toBool(); });
}

} // namespace

class tst_ColourPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void squareAndHueStripPickThePenColour();
    void squareShowsTheShaderColours();
    void hexFieldRoundTrip();
    void hexFieldRefusesShortTexts();
    void opacitySliderSetsTheAlpha();
    void stepButtonsChangeTheCurrentPen();
    void backgroundButtonSwitchesTheEditedColour();
    void collapsedPanelShrinksAndIsSavedWithTheProject();

private:
    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_ColourPanelWindow::init()
{
    // A fresh directory for each test; replacing the pointer deletes the previous one with its
    // files.
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    // Starts from default settings, so that nothing stored by an earlier test or run shapes the
    // window.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // A warning from the application's QML files fails the test. Qt Test drops the pattern after
    // each test function, so it is set here again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_ColourPanelWindow::squareAndHueStripPickThePenColour()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    QQuickItem *hueSlider = findItem(editor, "hueSlider");
    QQuickItem *square = findItem(editor, "saturationLightnessPicker");
    QVERIFY(hueSlider);
    QVERIFY(square);
    // The click positions and divisors below rest on this size.
    QCOMPARE(square->size(), QSizeF(156, 156));

    // A third of the way down the strip is green; a click in the square then picks saturation
    // and lightness for that hue.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            scenePoint(hueSlider, hueSlider->width() / 2, hueSlider->height() / 3));
    const double hue = hueSlider->property("hue").toDouble();
    QVERIFY(qAbs(hue - 1.0 / 3) < 0.01);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint(square, 117, 39));
    // Saturation falls from top to bottom and lightness grows from left to right. The click at
    // (117, 39) gives 1 - 0.25 = 0.75 for saturation and 117 / 156 = 0.75 for lightness.
    const double saturation = 1 - 39 / 156.0;
    const double lightness = 117 / 156.0;
    QVERIFY(qFuzzyCompare(square->property("saturation").toDouble(), saturation));
    QVERIFY(qFuzzyCompare(square->property("lightness").toDouble(), lightness));
    // The pen keeps colours at the image's eight bits a channel.
    const QColor expected = QColor::fromRgba(
            QColor::fromHslF(float(hue), float(saturation), float(lightness), 1.0f).rgba());
    // With a hue of 1/3 and both other values at 0.75 this is about (143, 239, 143).
    QCOMPARE(canvas->penForegroundColour(), expected);
    QVERIFY(canvas->penForegroundColour().green() > canvas->penForegroundColour().red());

    // Moving the strip keeps saturation and lightness and turns the pen to the new hue.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier,
            scenePoint(hueSlider, hueSlider->width() / 2, hueSlider->height() / 2));
    // A real drag: pressed at the middle (cyan), moved to two thirds (blue), released there.
    QTest::mouseMove(
            window, scenePoint(hueSlider, hueSlider->width() / 2, hueSlider->height() * 2 / 3));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
            scenePoint(hueSlider, hueSlider->width() / 2, hueSlider->height() * 2 / 3));
    const double blueHue = hueSlider->property("hue").toDouble();
    QVERIFY(qAbs(blueHue - 2.0 / 3) < 0.01);
    const QColor blue = canvas->penForegroundColour();
    QVERIFY(blue.blue() > blue.red() && blue.blue() > blue.green());
    // Not exact: the pen's eight-bit channels round both values a little.
    QVERIFY(qAbs(blue.hslSaturationF() - saturation) < 0.01);
    QVERIFY(qAbs(blue.lightnessF() - lightness) < 0.01);

    // The stroke has exactly the picked colour.
    QCOMPARE(drawnPixel(editor), blue);

    // The top of the strip is hue 0, red.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint(hueSlider, 5, 0));
    QCOMPARE(hueSlider->property("hue").toDouble(), 0.0);
    QVERIFY(canvas->penForegroundColour().red() > canvas->penForegroundColour().blue());
}

void tst_ColourPanelWindow::squareShowsTheShaderColours()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QQuickItem *square = findItem(editor, "saturationLightnessPicker");
    canvas->setPenForegroundColour(QColor::fromHslF(0.6f, 0.8f, 0.5f));
    // Read back instead of taken as 0.6: the square is drawn with the hue the controls hold after
    // the colour went through the pen's eight-bit channels.
    const double hue = findItem(editor, "hueSlider")->property("hue").toDouble();
    QVERIFY(qAbs(hue - 0.6) < 0.001);

    // The software renderer runs no shaders: the square is drawn on the CPU.
    auto *content = square->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QVERIFY(qobject_cast<SaturationLightnessSquare *>(
            content->property("item").value<QObject *>()));
    QVERIFY(!editor.find(QStringLiteral("saturationLightnessShaderEffect")));

    // The handle hides part of the square: look where it is not.
    square->property("handle").value<QQuickItem *>()->setVisible(false);
    const QImage grab = editor.window()->grabWindow();
    // The grab is in device pixels, scene coordinates are not, so they are scaled before the
    // lookup.
    const qreal ratio = editor.window()->effectiveDevicePixelRatio();
    for (const QPoint &point : {QPoint(3, 3), QPoint(78, 20), QPoint(130, 100), QPoint(20, 140),
                 QPoint(150, 150), QPoint(100, 60)}) {
        // Half a pixel is added to aim at pixel centres; rounding from a corner could land on the
        // neighbour.
        const QPointF scene = square->mapToScene(QPointF(point) + QPointF(0.5, 0.5));
        const QColor shown = grab.pixelColor((scene * ratio).toPoint());
        // The square may sit between device pixels: a neighbour's colour is as good.
        bool matches = false;
        QColor expected;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Position as a fraction of the square: for x = 78 and dx = 0 this is 78.5 / 156,
                // about 0.503. Each channel may be off by 1 to allow for rounding.
                expected = SaturationLightnessImage::colourAt(hue,
                        (point.x() + dx + 0.5) / square->width(),
                        (point.y() + dy + 0.5) / square->height());
                matches = matches
                        || (qAbs(shown.red() - expected.red()) <= 1
                                && qAbs(shown.green() - expected.green()) <= 1
                                && qAbs(shown.blue() - expected.blue()) <= 1);
            }
        }
        QVERIFY2(matches,
                qPrintable(QStringLiteral("at %1,%2: %3, not the shader's colour there")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(shown.name())));
    }
}

void tst_ColourPanelWindow::hexFieldRoundTrip()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QQuickItem *field = findItem(editor, "hexTextField");
    QVERIFY(field);
    // The default pen is opaque black, shown with six digits and no alpha.
    QCOMPARE(field->property("text").toString(), QStringLiteral("000000"));

    // Eight digits are alpha first.
    QVERIFY(editHexField(editor, QStringLiteral("80ff0000"), Qt::Key_Return));
    QCOMPARE(canvas->penForegroundColour(), QColor(255, 0, 0, 0x80));
    QTRY_VERIFY(canvas->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QStringLiteral("80ff0000"));
    // The slider shows the alpha at the colour's own (single) precision.
    QVERIFY(qAbs(findItem(editor, "opacitySlider")->property("value").toDouble() - 0x80 / 255.0)
            < 1e-6);

    // Six digits are opaque.
    QVERIFY(editHexField(editor, QStringLiteral("12ab9f"), Qt::Key_Return));
    QCOMPARE(canvas->penForegroundColour(), QColor(0x12, 0xab, 0x9f));
    QCOMPARE(drawnPixel(editor), QColor(0x12, 0xab, 0x9f));

    // Escape restores the text and leaves the colour.
    QVERIFY(editHexField(editor, QStringLiteral("ffffff"), Qt::Key_Escape));
    QCOMPARE(field->property("text").toString(), QStringLiteral("12ab9f"));
    QCOMPARE(canvas->penForegroundColour(), QColor(0x12, 0xab, 0x9f));

    // The field follows colours set elsewhere.
    canvas->setPenForegroundColour(QColor(1, 2, 3));
    // Each channel keeps two digits, leading zeros included.
    QCOMPARE(field->property("text").toString(), QStringLiteral("010203"));
}

void tst_ColourPanelWindow::hexFieldRefusesShortTexts()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QQuickItem *field = findItem(editor, "hexTextField");
    canvas->setPenForegroundColour(QColor(10, 20, 30));

    // Lengths of two, seven and zero: neither the six digits of an opaque colour nor the eight
    // with alpha.
    for (const QString &text : {QStringLiteral("12"), QStringLiteral("1234567"), QString()}) {
        QVERIFY(editHexField(editor, text, Qt::Key_Return));
        QCOMPARE(canvas->penForegroundColour(), QColor(10, 20, 30));
        // The refused text is replaced by the pen's colour: 10, 20, 30 are 0a, 14, 1e.
        QCOMPARE(field->property("text").toString(), QStringLiteral("0a141e"));
    }
}

void tst_ColourPanelWindow::opacitySliderSetsTheAlpha()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    canvas->setPenForegroundColour(QColor(0, 128, 255));
    QQuickItem *slider = findItem(editor, "opacitySlider");
    QVERIFY(slider);
    QCOMPARE(slider->property("value").toDouble(), 1.0);

    // The drag has to begin on the handle, so its place is asked for instead of being computed
    // from the value.
    auto *handle = slider->property("handle").value<QQuickItem *>();
    const QPoint start
            = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const int y = start.y();
    const int middle = slider->mapToScene(QPointF(slider->width() / 2, 0)).toPoint().x();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, QPoint((start.x() + middle) / 2, y));
    QTest::mouseMove(window, QPoint(middle, y));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(middle, y));

    const double value = slider->property("value").toDouble();
    // Wide bounds, since the exact value depends on the handle's width and where it was gripped;
    // later checks use the value read here.
    QVERIFY2(value > 0.3 && value < 0.7, qPrintable(QString::number(value)));
    const QColor pen = canvas->penForegroundColour();
    // The mask strips the alpha, leaving the colour channels, which the slider must not touch.
    QCOMPARE(pen.rgb() & 0xffffff, QColor(0, 128, 255).rgb() & 0xffffff);
    // One step of an eight-bit alpha is the allowed difference.
    QVERIFY(qAbs(pen.alphaF() - value) < 1.0 / 255);
    // The slider must not keep the focus, or keys meant for the canvas would go to it.
    QVERIFY(!slider->hasActiveFocus());
    // The square carries the alpha too, so a colour picked there keeps it.
    QQuickItem *square = findItem(editor, "saturationLightnessPicker");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint(square, 60, 60));
    QVERIFY(qAbs(canvas->penForegroundColour().alphaF() - value) < 1.0 / 255);
}

void tst_ColourPanelWindow::stepButtonsChangeTheCurrentPen()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    // Middle values leave room for a step in both directions; at black or white the saturation
    // would mean nothing.
    canvas->setPenForegroundColour(QColor::fromHslF(0.0f, 0.5f, 0.5f).toRgb());

    struct Step
    {
        const char *button;
        double lightness;
        double saturation;
    };
    for (const Step &step : {Step{"lighterButton", 0.01, 0}, Step{"darkerButton", -0.01, 0},
                 Step{"saturateButton", 0, 0.01}, Step{"desaturateButton", 0, -0.01}}) {
        // Taken anew for each button, as the steps build on one another.
        const QColor before = canvas->penForegroundColour();
        QQuickItem *button = findItem(editor, step.button);
        QVERIFY2(scrollColourPanelTo(editor, button), step.button);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(button));
        const QColor after = canvas->penForegroundColour();
        // Half a step of tolerance: a lighter or darker button that did nothing would be off by
        // 0.01 and fail.
        QVERIFY2(qAbs(after.lightnessF() - before.lightnessF() - step.lightness) < 0.005,
                step.button);
        // Saturation comes from the difference of two rounded channels, so it gets twice the
        // margin of lightness.
        QVERIFY2(qAbs(after.hslSaturationF() - before.hslSaturationF() - step.saturation) < 0.01,
                step.button);
        QVERIFY(canvas->hasActiveFocus());
    }
}

void tst_ColourPanelWindow::backgroundButtonSwitchesTheEditedColour()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    QQuickItem *backgroundButton = findItem(editor, "penBackgroundColourButton");
    QQuickItem *field = findItem(editor, "hexTextField");
    QObject *lighter = editor.find(QStringLiteral("lighterButton"));
    QCOMPARE(lighter->property("toolTipText").toString(),
            QStringLiteral("Lighten the foreground colour"));

    // The background button peeks out below and right of the foreground one.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            scenePoint(backgroundButton, backgroundButton->width() - 3,
                    backgroundButton->height() - 3));
    QTRY_VERIFY(backgroundButton->property("checked").toBool());
    QCOMPARE(lighter->property("toolTipText").toString(),
            QStringLiteral("Lighten the background colour"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("ffffff"));

    // Darker, because the background starts as white and can't get lighter.
    QQuickItem *darker = findItem(editor, "darkerButton");
    QVERIFY(scrollColourPanelTo(editor, darker));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(darker));
    QVERIFY(canvas->penBackgroundColour().lightness() < 255);
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));

    // Reaching the darker button may have scrolled the field out of view.
    QVERIFY(scrollColourPanelTo(editor, field));
    QVERIFY(editHexField(editor, QStringLiteral("00ff00"), Qt::Key_Return));
    QCOMPARE(canvas->penBackgroundColour(), QColor(0, 255, 0));
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
}

void tst_ColourPanelWindow::collapsedPanelShrinksAndIsSavedWithTheProject()
{
    const QString path = mDirectory->filePath(QStringLiteral("panels.vlp"));
    {
        // The first editor lives in this block and is gone before the second one starts; what the
        // second shows has to come from the file.
        Editor editor;
        QVERIFY(editor.focusCanvas());
        auto *panel = findItem(editor, "colourPanel");
        QVERIFY(panel);
        QVERIFY(panel->property("expanded").toBool());
        const qreal headerHeight = findItem(editor, "colourPanelHeader")->height();
        // Layout may settle late, so the height is retried. The margin of 150 makes sure that the
        // later shrinking to the header's height is a real change.
        QTRY_VERIFY(panel->height() > headerHeight + 150);

        QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier,
                sceneCentre(findItem(editor, "colourPanelHideShowToolButton")));
        QVERIFY(!panel->property("expanded").toBool());
        QTRY_COMPARE(panel->height(), headerHeight);
        QVERIFY(!findItem(editor, "hslSimplePickerGridLayout")->isVisible());
        QVERIFY(editor.layeredProject()->saveAs(QUrl::fromLocalFile(path)));
        QCOMPARE(editor.layeredProject()->uiState()->value(QStringLiteral("colourPanelExpanded")),
                QVariant(false));
    }
    Editor editor;
    QVERIFY(editor.focusCanvas());
    auto *panel = findItem(editor, "colourPanel");
    // A new editor begins expanded, so the collapsed state was not kept as an application-wide
    // setting and the change below has to come from the loaded project.
    QVERIFY(panel->property("expanded").toBool());
    editor.projectManager()->beginCreation(Project::LayeredImageType);
    // Loading goes into a temporary project between beginCreation() and completeCreation(), which
    // makes it the current one.
    editor.projectManager()->temporaryProject()->load(QUrl::fromLocalFile(path));
    QVERIFY(editor.projectManager()->completeCreation());
    QTRY_VERIFY(!panel->property("expanded").toBool());
}

VEXLO_TEST_APPLESS_MAIN(tst_ColourPanelWindow)

#include "tst_colourpanelwindow.moc"
