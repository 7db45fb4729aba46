/*
 * Checks what clicking, Shift-clicking and dragging with the fill and eyedropper tools does to an
 * image, the undo stack and the pen colours, on a flat canvas and on a layered one. Images are
 * written as small maps of characters, so results can be compared with rows of text or lists of
 * pixels. A plain click floods the connected area, while Shift makes the fill greedy and takes the
 * clicked colour wherever it occurs. Tests set up a fixture, copy the image, attach their signal
 * spies and only then click, so that set-up work is neither counted nor mistaken for a result.
 */
#include "canvas/layeredimagecanvas.h"
#include "canvas/pixelfilltool.h"
#include "canvasharness.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "imaging/probabilityswatch.h"
#include "layeredtestutils.h"
#include "pencolours.h"
#include "pixelcomparison.h"
#include "pixelmap.h"
#include "projects/imagelayer.h"
#include "storedcolour.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

using LayeredTestUtils::projectWithLayers;
using namespace Qt::StringLiterals;

namespace {

// Two tests compare the text of errorOccurred() with this string, so it has to match the canvas's
// message to the letter.
const QString swatchError = QStringLiteral(
    "Cannot use textured swatch fill without swatch colours or at least one non-zero swatch colour probability");

// The colours of the map fixtures; 'r' and 'b' are the pen's foreground and background colours.
const PixelMap pixelMap({{u'.', qRgb(255, 255, 255)}, {u'#', qRgb(0, 0, 0)},
        {u'r', foreground.rgba()}, {u'b', penBackground.rgba()}, {u't', qRgba(0, 0, 0, 0)}});

// An outline enclosing two pixels, and two lone pixels of its colour outside it.
const QStringList outlineMap{QStringLiteral("........"),
        QStringLiteral(".####.#."),
                QStringLiteral(".#..#..."), QStringLiteral(".####.#."), QStringLiteral("........")};

// Takes the rows by value, so the shared outlineMap stays as it is. Replacing '.' with 'r' turns
// ".#..#..." into "r#rr#rrr", the enclosed pixels included.
QStringList replaced(QStringList rows, QChar from, QChar to)
{
    for (QString &row : rows)
        row.replace(from, to);
    return rows;
}

// The pixels of the map that have the character.
QList<QPoint> pixelsOf(const QStringList &rows, QChar c)
{
    // Points are gathered row by row and from left to right. The order matters, because the lists
    // are compared element by element with what changedPixels() returns.
    QList<QPoint> pixels;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows.at(y).size(); ++x) {
            if (rows.at(y).at(x) == c)
                pixels.append(QPoint(x, y));
        }
    }
    return pixels;
}

// The class of the one command that the last undo step holds.
QString lastFillCommandClass(const QUndoStack *stack)
{
    // The stack must hold at least one step: for an empty one command() gets index -1 and returns
    // null. verifyOneUndoStep() checks the count first for this reason.
    const QUndoCommand *macro = stack->command(stack->count() - 1);
    // The count goes into the returned text, so a failed comparison shows, for instance, "2
    // commands" in place of a class name.
    if (macro->childCount() != 1)
        return QStringLiteral("%1 commands").arg(macro->childCount());
    if (dynamic_cast<const ApplyGreedyPixelFillCommand *>(macro->child(0)))
        return QStringLiteral("ApplyGreedyPixelFillCommand");
    if (dynamic_cast<const ApplyPixelFillCommand *>(macro->child(0)))
        return QStringLiteral("ApplyPixelFillCommand");
    return QStringLiteral("another command");
}

// The type has to be set along with the colours, since a canvas starts out with the variance type
// and would ignore the swatch. Colours and probabilities pair up by position: {green, magenta,
// cyan} with {1, 0, 3} gives magenta the zero.
void useSwatch(TexturedFillParameters *parameters, const QList<QColor> &colours,
        const QList<double> &probabilities)
{
    parameters->setType(TexturedFillParameters::SwatchFillType);
    parameters->swatch()->addColoursWithProbabilities(colours, probabilities);
}

} // namespace

// The fill tools and the eyedropper, driven by mouse and key events through a real window, with
// the image at zoom 4 so that every pixel is a 4 x 4 block of item points.
class tst_FillTools : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // ending in _data, so such a pair has to be renamed together.
    void plainFills_data();
    void plainFills();
    void texturedFillsWithKnownColours_data();
    void texturedFillsWithKnownColours();
    void randomTexturesStayWithinTheirBounds_data();
    void randomTexturesStayWithinTheirBounds();
    void refusedFillsRecordNothing_data();
    void refusedFillsRecordNothing();
    void swatchFillWithoutUsableColoursReportsAnError_data();
    void swatchFillWithoutUsableColoursReportsAnError();
    void fillsAreForbiddenOnIndexedImages();
    void draggingFillsAtEachNewPixel();
    void cycledFillToolIsTheOneApplied();
    void defaultTexturedFillParameters();
    void eyedropperButtons_data();
    void eyedropperButtons();
    void eyedropperPicksTransparencyAndFollowsADrag();

    void layeredFillsGoIntoTheCurrentLayer_data();
    void layeredFillsGoIntoTheCurrentLayer();
    void layeredFillsAreRefusedOnHiddenLayers();
    void layeredEyedropperReadsTheCurrentLayerOnly();
};

// A flat image project in a canvas window, filled from a character map and ready to be clicked by
// pixel coordinates. Each test makes its own, so the undo stack starts empty.
struct FillFixture
{
    explicit FillFixture(const QStringList &map = outlineMap)
    {
        // The project comes first because the next line overwrites its image. The width is taken
        // from the first row, so all rows of a map need the same length.
        harness.attachImageProject(QSize(int(map.first().size()), int(map.size())));
        *harness.image() = pixelMap.image(map, harness.image()->format());
        // With zoom 4 and offset (20, 10), pixel (x, y) covers the item points from (20 + 4x, 10 +
        // 4y) on. The 8 x 5 outline map thus takes up x 20 to 51 and y 10 to 29.
        harness.setView(4, QPoint(20, 10));
        harness.canvas->setPenForegroundColour(foreground);
        harness.canvas->setPenBackgroundColour(penBackground);
    }

    // Clicks the pixel, with Shift held down through the click when asked to; true when the fill
    // macro was closed again before the release.
    bool click(const QPoint &pixel, Qt::MouseButton button = Qt::LeftButton, bool shift = false)
    {
        const QPoint pos = harness.itemPointForPixel(pixel.x(), pixel.y());
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        // Shift is sent as a key event of its own as well as in the modifiers of the mouse events,
        // so the window sees the same sequence as from a user holding the key.
        if (shift)
            QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
        harness.move(pos);
        harness.press(pos, button, modifiers);
        // Read between press and release, to show that a fill is finished by the press alone. It
        // is also true when no macro was ever begun, so a caller that expects a fill must check
        // the undo stack or the image too.
        const bool closedAtOnce = !harness.project->isComposingMacro();
        harness.release(pos, button, modifiers);
        if (shift)
            QTest::keyRelease(&harness.window, Qt::Key_Shift);
        return closedAtOnce;
    }

    QUndoStack *stack() const { return harness.project->undoStack(); }

    // The fill is one undo step of the text, holding one command of the class; its undo puts back
    // the image from before byte for byte and its redo the image from after.
    void verifyOneUndoStep(const QString &undoText, const QString &commandClass,
            const QImage &before, const QImage &after) const
    {
        // A failed check returns from this method only, not from the calling test, so the tests
        // call it as their last step. The count comes first because the next checks need a step to
        // look at.
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->undoText(), undoText);
        QCOMPARE(lastFillCommandClass(stack()), commandClass);
        // Undo and redo are compared by bytes rather than by visible colour, so even a difference
        // hidden in fully transparent pixels would be caught. The stack ends as it began, with the
        // step applied.
        stack()->undo();
        QVERIFY(sameBytes(*harness.image(), before));
        stack()->redo();
        QVERIFY(sameBytes(*harness.image(), after));
    }

    // The window is much larger than the 32 x 20 points of the zoomed outline map, which leaves
    // room to click beside the image, as at (5, 5) or (190, 100).
    CanvasHarness<> harness{QSize(200, 120)};
};

void tst_FillTools::plainFills_data()
{
    // Rows stream their values in the order of these columns and with exactly these types; QFETCH
    // then finds them by the same names.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("commandClass");

    // The undo text and the command class both tell flood from greedy, and the tests check them
    // separately: the first is what the user sees, the second how the change is stored.
    const QString flood = QStringLiteral("PixelFillTool");
    const QString greedy = QStringLiteral("GreedyPixelFillTool");
    const QString floodCommand = QStringLiteral("ApplyPixelFillCommand");
    const QString greedyCommand = QStringLiteral("ApplyGreedyPixelFillCommand");

    // The outline is closed at its corners too, so (2, 2) and (3, 2) touch no outer white pixel
    // even diagonally. The expected result would be the same for a fill that also spread across
    // corners.
    QTest::newRow("flood inside the outline")
            << QPoint(2, 2) << Qt::LeftButton << false
            << QStringList{u"........"_s, u".####.#."_s, u".#rr#..."_s, u".####.#."_s,
                       u"........"_s}
            << flood << floodCommand;
    // The lone pixels' neighbours are reached around them; the enclosed ones are not.
    QTest::newRow("flood around the outline")
            << QPoint(0, 0) << Qt::LeftButton << false
            << QStringList{u"rrrrrrrr"_s, u"r####r#r"_s, u"r#..#rrr"_s, u"r####r#r"_s,
                       u"rrrrrrrr"_s}
            << flood << floodCommand;
    // Greedy ignores the outline: all 28 white pixels turn to the pen colour, the two enclosed
    // ones among them.
    QTest::newRow("greedy with Shift")
            << QPoint(2, 2) << Qt::LeftButton << true << replaced(outlineMap, u'.', u'r') << greedy
            << greedyCommand;
    // The click lands on the outline itself, so its 10 connected pixels change and the lone ones
    // at (6, 1) and (6, 3) keep their colour.
    QTest::newRow("right button flood uses the background colour")
            << QPoint(1, 1) << Qt::RightButton << false
            << QStringList{u"........"_s, u".bbbb.#."_s, u".b..b..."_s, u".bbbb.#."_s,
                       u"........"_s}
            << flood << floodCommand;
    // Same click as the row above, but now the two lone pixels change with the outline, 12 in all.
    QTest::newRow("right button greedy uses the background colour")
            << QPoint(1, 1) << Qt::RightButton << true << replaced(outlineMap, u'#', u'b') << greedy
            << greedyCommand;
}

void tst_FillTools::plainFills()
{
    QFETCH(QPoint, pixel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, shift);
    QFETCH(QStringList, expected);
    QFETCH(QString, undoText);
    QFETCH(QString, commandClass);

    FillFixture fixture;
    fixture.harness.canvas->setTool(ImageCanvas::FillTool);
    // Made after the fixture has written its map, so just the fill's own signal is counted.
    QSignalSpy contentsSpy(fixture.harness.project.get(), &Project::contentsModified);
    // A deep copy, as the fill changes the project's image and the undo check needs the pixels
    // from before.
    const QImage before = fixture.harness.image()->copy();

    // True here means that the macro was closed before the button came up; the checks below show
    // that a fill did take place.
    QVERIFY(fixture.click(pixel, button, shift));
    QCOMPARE(pixelMap.rows(*fixture.harness.image()), expected);
    QCOMPARE(contentsSpy.size(), 1);
    fixture.verifyOneUndoStep(undoText, commandClass, before, fixture.harness.image()->copy());
}

void tst_FillTools::texturedFillsWithKnownColours_data()
{
    QTest::addColumn<bool>("swatch");
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QList<QPoint>>("filled");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("commandClass");

    const QString flood = QStringLiteral("PixelTexturedFillTool");
    const QString greedy = QStringLiteral("GreedyPixelTexturedFillTool");
    // Textured fills use the same two command classes as plain ones, so only the undo text tells
    // them apart.
    const QString floodCommand = QStringLiteral("ApplyPixelFillCommand");
    const QString greedyCommand = QStringLiteral("ApplyGreedyPixelFillCommand");
    const QList<QPoint> enclosed{QPoint(2, 2), QPoint(3, 2)};
    // White has 28 pixels on the map, two of them enclosed by the outline, which leaves 26 for a
    // flood from outside.
    const QList<QPoint> white = pixelsOf(outlineMap, u'.');
    QList<QPoint> around = white;
    around.removeIf([&](const QPoint &point) { return enclosed.contains(point); });

    QTest::newRow("variance flood")
            << false << outlineMap << QPoint(2, 2) << false << enclosed << flood << floodCommand;
    QTest::newRow("variance greedy")
            << false << outlineMap << QPoint(2, 2) << true << white << greedy << greedyCommand;
    QTest::newRow("swatch flood") << true << outlineMap << QPoint(2, 2) << false << enclosed
                                  << flood << floodCommand;
    QTest::newRow("swatch greedy")
            << true << outlineMap << QPoint(2, 2) << true << white << greedy << greedyCommand;
    // A texture changes the pen colour's own pixels too, so a flood fill may start on them.
    QTest::newRow("variance flood on the pen colour")
            << false << replaced(outlineMap, u'.', u'r') << QPoint(0, 0) << false << around << flood
            << floodCommand;
}

void tst_FillTools::texturedFillsWithKnownColours()
{
    QFETCH(bool, swatch);
    QFETCH(QStringList, map);
    QFETCH(QPoint, pixel);
    QFETCH(bool, shift);
    QFETCH(QList<QPoint>, filled);
    QFETCH(QString, undoText);
    QFETCH(QString, commandClass);

    FillFixture fixture(map);
    ImageCanvas *canvas = fixture.harness.canvas;
    TexturedFillParameters *parameters = canvas->texturedFillParameters();
    QColor expected;
    if (swatch) {
        // One colour drawn every time, its alpha kept.
        const QColor only(10, 200, 30, 128);
        // A single colour with probability 0.5 is still drawn every time, which shows that the
        // probabilities need not add up to 1.
        useSwatch(parameters, {only}, {0.5});
        expected = only;
    } else {
        // Bounds that are equal leave the draw no choice: the lightness goes up by a tenth, and
        // the colour comes out opaque.
        parameters->lightness()->setVarianceLowerBound(0.1);
        parameters->lightness()->setVarianceUpperBound(0.1);
        // Only the lightness moves; hue and saturation are taken over from the pen colour. A
        // lightness of 0.5, for example, becomes 0.6.
        expected = QColor::fromHslF(foreground.hslHueF(), foreground.hslSaturationF(),
                foreground.lightnessF() + 0.1f, 1.0f);
    }
    canvas->setTool(ImageCanvas::TexturedFillTool);
    const QImage before = fixture.harness.image()->copy();

    QVERIFY(fixture.click(pixel, Qt::LeftButton, shift));
    const QImage after = fixture.harness.image()->copy();
    // The lists must match in both directions: a pixel that was missed fails the test just as one
    // changed outside the area does.
    QCOMPARE(changedPixels(before, after), filled);
    // A QColor built from HSL never equals one held as RGB, and a format may round its channels,
    // so the expected colour is first brought into the form the image stores.
    for (const QPoint &point : std::as_const(filled))
        QCOMPARE(after.pixelColor(point), storedColour(expected, after.format()));
    fixture.verifyOneUndoStep(undoText, commandClass, before, after);
}

void tst_FillTools::randomTexturesStayWithinTheirBounds_data()
{
    QTest::addColumn<bool>("shift");
    QTest::newRow("flood") << false;
    QTest::newRow("greedy") << true;
}

void tst_FillTools::randomTexturesStayWithinTheirBounds()
{
    QFETCH(bool, shift);

    // The canvas's own parameters: the lightness varies by up to a fifth either way.
    {
        FillFixture fixture;
        fixture.harness.canvas->setTool(ImageCanvas::TexturedFillTool);
        const QImage before = fixture.harness.image()->copy();
        QVERIFY(fixture.click(QPoint(0, 0), Qt::LeftButton, shift));
        const QImage after = fixture.harness.image()->copy();

        // The map's pixels start out white and the varied pen colour never reaches white, so each
        // filled pixel is certain to show up as changed.
        QList<QPoint> expected = pixelsOf(outlineMap, u'.');
        if (!shift)
            expected.removeIf(
                    [](const QPoint &p) { return p == QPoint(2, 2) || p == QPoint(3, 2); });
        QCOMPARE(changedPixels(before, after), expected);
        // Collects the different colours drawn, to show that the pixels do not all get the same
        // one.
        QSet<QRgb> distinct;
        for (const QPoint &point : std::as_const(expected)) {
            const QColor colour = after.pixelColor(point);
            distinct.insert(colour.rgba());
            // Fixed alpha, hue and saturation show that lightness alone varies. At lightness 0.3
            // the colour would be (153, 0, 0) and at 0.7 (255, 102, 102), both still of hue 0 and
            // full saturation.
            QCOMPARE(colour.alpha(), 255);
            QCOMPARE(colour.hslHue(), 0);
            QCOMPARE(colour.hslSaturation(), 255);
            // The pen colour's lightness of 0.5 plus or minus 0.2 gives 0.3 to 0.7. The extra
            // 1/255 allows for one step of rounding when a colour is stored in 8-bit channels.
            QVERIFY2(colour.lightnessF() >= 0.3 - 1 / 255.0
                            && colour.lightnessF() <= 0.7 + 1 / 255.0,
                    qPrintable(colour.name()));
        }
        // With at least 26 independent draws, the chance that they all give the same colour is
        // negligible, so this does not make the test flaky.
        QVERIFY(distinct.size() > 1);
    }

    // A swatch never gives a colour whose probability is zero.
    {
        FillFixture fixture;
        const QColor green(Qt::green);
        const QColor magenta(Qt::magenta);
        const QColor cyan(Qt::cyan);
        // Magenta sits between the two usable colours, so a draw that mishandled a zero weight in
        // the middle of the list would show.
        useSwatch(fixture.harness.canvas->texturedFillParameters(), {green, magenta, cyan},
                {1, 0, 3});
        fixture.harness.canvas->setTool(ImageCanvas::TexturedFillTool);
        const QImage before = fixture.harness.image()->copy();
        QVERIFY(fixture.click(QPoint(0, 0), Qt::LeftButton, shift));
        const QImage after = fixture.harness.image()->copy();
        for (const QPoint &point : changedPixels(before, after)) {
            const QColor colour = after.pixelColor(point);
            QVERIFY2(colour == green || colour == cyan, qPrintable(colour.name()));
        }
        // Neither green nor cyan is white, so the count of changed pixels is the full area: all 28
        // white pixels when greedy, 26 for a flood from the corner.
        QCOMPARE(changedPixels(before, after).size(), shift ? 28 : 26);
    }
}

void tst_FillTools::refusedFillsRecordNothing_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QPoint>("itemPoint");
    QTest::addColumn<bool>("shift");

    // The item point of pixel (x, y) at zoom 4 and offset (20, 10).
    const auto pixel = [](int x, int y) {
        // Rows are made before there is a fixture to ask, so its geometry is repeated here and
        // must follow FillFixture's setView() call. Adding 2 aims at the middle of the 4 x 4
        // block: pixel (0, 0) gives (22, 12).
        return QPoint(20 + x * 4 + 2, 10 + y * 4 + 2);
    };
    const QStringList red = replaced(outlineMap, u'.', u'r');

    QTest::newRow("flood on the pen colour")
            << ImageCanvas::FillTool << red << pixel(0, 0) << false;
    QTest::newRow("greedy on the pen colour")
            << ImageCanvas::FillTool << red << pixel(0, 0) << true;
    // A texture may start on the pen colour, but greedily it would change every pixel of the
    // colour it paints with.
    QTest::newRow("textured greedy on the pen colour")
            << ImageCanvas::TexturedFillTool << red << pixel(0, 0) << true;
    // (5, 5) lies above and to the left of the image, while (190, 100), used further down, lies
    // beyond its lower right corner. Both ends of the range are covered.
    QTest::newRow("flood outside the image")
            << ImageCanvas::FillTool << outlineMap << QPoint(5, 5) << false;
    QTest::newRow("greedy outside the image")
            << ImageCanvas::FillTool << outlineMap << QPoint(5, 5) << true;
    QTest::newRow("textured flood outside the image")
            << ImageCanvas::TexturedFillTool << outlineMap << QPoint(190, 100) << false;
    QTest::newRow("textured greedy outside the image")
            << ImageCanvas::TexturedFillTool << outlineMap << QPoint(5, 5) << true;
}

void tst_FillTools::refusedFillsRecordNothing()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(QStringList, map);
    QFETCH(QPoint, itemPoint);
    QFETCH(bool, shift);

    FillFixture fixture(map);
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setTool(tool);
    const QImage before = harness.image()->copy();
    // Watches for a macro that is begun at all, since even one closed without commands would leave
    // an empty step on the undo stack.
    QSignalSpy macroSpy(harness.project.get(), &Project::aboutToBeginMacro);
    QSignalSpy errorSpy(harness.canvas, &ImageCanvas::errorOccurred);

    if (shift)
        QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
    // FillFixture::click() is not used here because it takes a pixel, and some rows aim at points
    // where there is none.
    harness.move(itemPoint);
    harness.press(itemPoint);
    harness.release(itemPoint);
    if (shift)
        QTest::keyRelease(&harness.window, Qt::Key_Shift);

    QVERIFY(sameBytes(*harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 0);
    QCOMPARE(macroSpy.size(), 0);
    QCOMPARE(errorSpy.size(), 0);
}

void tst_FillTools::swatchFillWithoutUsableColoursReportsAnError_data()
{
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QList<double>>("probabilities");
    QTest::addColumn<bool>("shift");

    // Two ways to have nothing to draw from: a swatch with no colours, and one with colours whose
    // probabilities are all zero. Both must give the same message.
    QTest::newRow("no colours, flood") << QList<QColor>() << QList<double>() << false;
    QTest::newRow("no colours, greedy") << QList<QColor>() << QList<double>() << true;
    QTest::newRow("zero probabilities, flood")
            << QList<QColor>{Qt::green, Qt::cyan} << QList<double>{0, 0} << false;
    QTest::newRow("zero probabilities, greedy")
            << QList<QColor>{Qt::green, Qt::cyan} << QList<double>{0, 0} << true;
}

void tst_FillTools::swatchFillWithoutUsableColoursReportsAnError()
{
    QFETCH(QList<QColor>, colours);
    QFETCH(QList<double>, probabilities);
    QFETCH(bool, shift);

    FillFixture fixture;
    ImageCanvas *canvas = fixture.harness.canvas;
    useSwatch(canvas->texturedFillParameters(), colours, probabilities);
    canvas->setTool(ImageCanvas::TexturedFillTool);
    const QImage before = fixture.harness.image()->copy();
    QSignalSpy macroSpy(fixture.harness.project.get(), &Project::aboutToBeginMacro);
    QSignalSpy errorSpy(canvas, &ImageCanvas::errorOccurred);

    // The result of click() is ignored: with no macro begun it would be true in any case.
    fixture.click(QPoint(2, 2), Qt::LeftButton, shift);
    // Exactly one signal for the whole click, so the message is not repeated by the release.
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(), swatchError);
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 0);
    QCOMPARE(macroSpy.size(), 0);

    // Asked directly, the fills refuse as well, greedy too, rather than paint with no colours.
    PixelFillTool tool(canvas->toolOptions(), true);
    tool.setProject(fixture.harness.project.get());
    // A null image is how the tool reports that it will not fill, so a caller has to test for it
    // before using the result. The last argument selects flood and then greedy.
    QVERIFY(tool.filledImage(QPoint(2, 2), Qt::LeftButton, false).isNull());
    QVERIFY(tool.filledImage(QPoint(2, 2), Qt::LeftButton, true).isNull());
}

void tst_FillTools::fillsAreForbiddenOnIndexedImages()
{
    CanvasHarness<> harness;
    QTemporaryDir dir;
    harness.attachIndexedImageProject(dir);
    const QImage before = harness.image()->copy();
    QSignalSpy errorSpy(harness.canvas, &ImageCanvas::errorOccurred);
    // Even the swatch message waits for tools that may be used.
    harness.canvas->texturedFillParameters()->setType(TexturedFillParameters::SwatchFillType);

    // Four clicks in all, each tool with and without Shift. The empty swatch would raise an error
    // for the textured tool if the ban on indexed images were not checked first.
    for (const ImageCanvas::Tool tool : {ImageCanvas::FillTool, ImageCanvas::TexturedFillTool}) {
        harness.canvas->setTool(tool);
        for (const bool shift : {false, true}) {
            if (shift)
                QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
            harness.click(harness.itemPointForPixel(2, 2));
            if (shift)
                QTest::keyRelease(&harness.window, Qt::Key_Shift);
        }
    }
    // The ban is a state of the canvas, not an error: tools can still be selected, but clicks
    // change nothing and raise no message.
    QVERIFY(harness.canvas->areToolsForbidden());
    QCOMPARE(*harness.image(), before);
    QCOMPARE(harness.project->undoStack()->count(), 0);
    QCOMPARE(errorSpy.size(), 0);
}

void tst_FillTools::draggingFillsAtEachNewPixel()
{
    FillFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setTool(ImageCanvas::FillTool);
    const QImage before = harness.image()->copy();

    // The press fills the two enclosed pixels and makes the first undo step.
    harness.move(harness.itemPointForPixel(2, 2));
    harness.press(harness.itemPointForPixel(2, 2));
    // (3, 2) already has the pen colour from that fill, so entering it is refused and the count
    // stays at 1.
    harness.move(harness.itemPointForPixel(3, 2));
    QCOMPARE(fixture.stack()->count(), 1);
    // The straight way from (3, 2) to (0, 4) crosses the black outline, which is still black in
    // the rows below. A drag therefore fills where its events land, not at the pixels jumped over.
    harness.move(harness.itemPointForPixel(0, 4));
    QCOMPARE(fixture.stack()->count(), 2);
    QVERIFY(!harness.project->isComposingMacro());
    harness.release(harness.itemPointForPixel(0, 4));
    QCOMPARE(pixelMap.rows(*harness.image()),
            (QStringList{
                    u"rrrrrrrr"_s, u"r####r#r"_s, u"r#rr#rrr"_s, u"r####r#r"_s, u"rrrrrrrr"_s}));

    // Each fill of the drag is a step of its own, so the first undo takes back the outer area and
    // leaves the enclosed pixels red.
    fixture.stack()->undo();
    QCOMPARE(pixelMap.rows(*harness.image()),
            (QStringList{
                    u"........"_s, u".####.#."_s, u".#rr#..."_s, u".####.#."_s, u"........"_s}));
    fixture.stack()->undo();
    QVERIFY(sameBytes(*harness.image(), before));
}

void tst_FillTools::cycledFillToolIsTheOneApplied()
{
    FillFixture fixture;
    ImageCanvas *canvas = fixture.harness.canvas;
    QSignalSpy lastFillSpy(canvas, &ImageCanvas::lastFillToolUsedChanged);
    QCOMPARE(canvas->lastFillToolUsed(), ImageCanvas::FillTool);

    canvas->cycleFillTools();
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    QCOMPARE(canvas->lastFillToolUsed(), ImageCanvas::TexturedFillTool);
    QCOMPARE(lastFillSpy.size(), 1);
    fixture.click(QPoint(0, 0));
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("PixelTexturedFillTool"));

    // "4" on a fill tool cycles as well.
    QTest::keyClick(&fixture.harness.window, Qt::Key_4);
    QCOMPARE(canvas->tool(), ImageCanvas::FillTool);
    QCOMPARE(lastFillSpy.size(), 2);
    // The second click goes inside the outline because the first fill stopped there, so (2, 2) is
    // still white and the plain fill is not refused.
    fixture.click(QPoint(2, 2));
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("PixelFillTool"));

    // Other tools leave the last fill tool alone.
    canvas->setTool(ImageCanvas::EraserTool);
    // Cycling goes on from the last fill tool used, even from the eraser: that was the plain fill,
    // so the textured one comes next. The spy's count of 3 shows that choosing the eraser itself
    // announced no change.
    canvas->cycleFillTools();
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    QCOMPARE(lastFillSpy.size(), 3);
    QCOMPARE(fixture.stack()->count(), 2);
}

void tst_FillTools::defaultTexturedFillParameters()
{
    // The defaults have to hold for a bare canvas with neither project nor window.
    ImageCanvas canvas;
    const TexturedFillParameters *parameters = canvas.texturedFillParameters();
    QCOMPARE(parameters->type(), TexturedFillParameters::VarianceFillType);
    // Only lightness is on at first, with bounds of a fifth either way.
    // randomTexturesStayWithinTheirBounds() relies on these values for its range.
    const QList<std::tuple<const TexturedFillVarianceParameter *, bool>> expected{
            {parameters->hue(), false}, {parameters->saturation(), false},
            {parameters->lightness(), true}};
    for (const auto &[parameter, enabled] : expected) {
        QCOMPARE(parameter->isEnabled(), enabled);
        QCOMPARE(parameter->varianceLowerBound(), -0.2);
        QCOMPARE(parameter->varianceUpperBound(), 0.2);
    }
    QVERIFY(parameters->swatch()->colours().isEmpty());
}

void tst_FillTools::eyedropperButtons_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<ImageCanvas::PenToolRightClickBehaviour>("behaviour");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("picksForeground");

    const auto eraser = ImageCanvas::PenToolRightClickAppliesEraser;
    const auto eyedropper = ImageCanvas::PenToolRightClickAppliesEyeDropper;
    const auto background = ImageCanvas::PenToolRightClickAppliesBackgroundColour;
    // The left button picks the foreground colour. With the eyedropper tool the right one picks
    // the background colour, unless the pen's right click is itself set to pick; then it picks the
    // foreground colour as well.
    QTest::newRow("left") << ImageCanvas::EyeDropperTool << eraser << Qt::LeftButton << true;
    QTest::newRow("right, pen erases")
            << ImageCanvas::EyeDropperTool << eraser << Qt::RightButton << false;
    QTest::newRow("right, pen paints the background colour")
            << ImageCanvas::EyeDropperTool << background << Qt::RightButton << false;
    QTest::newRow("right, pen picks")
            << ImageCanvas::EyeDropperTool << eyedropper << Qt::RightButton << true;
    // The pen's right click acts as an eyedropper here, so it must pick the colour and leave no
    // mark on the image.
    QTest::newRow("right with the pen, pen picks")
            << ImageCanvas::PenTool << eyedropper << Qt::RightButton << true;
}

void tst_FillTools::eyedropperButtons()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(ImageCanvas::PenToolRightClickBehaviour, behaviour);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, picksForeground);

    FillFixture fixture;
    ImageCanvas *canvas = fixture.harness.canvas;
    const QColor picked(20, 40, 60);
    // Written straight into the image, past the undo stack, which has to stay empty for the check
    // at the end. It comes before the copy so that it counts as part of the starting state.
    fixture.harness.image()->setPixelColor(5, 2, picked);
    canvas->setTool(tool);
    canvas->setPenToolRightClickBehaviour(behaviour);
    QSignalSpy foregroundSpy(canvas, &ImageCanvas::penForegroundColourChanged);
    QSignalSpy backgroundSpy(canvas, &ImageCanvas::penBackgroundColourChanged);
    const QImage before = fixture.harness.image()->copy();

    fixture.click(QPoint(5, 2), button);
    // Both colours are checked each time, so a pick that set the right one but also touched the
    // other would fail.
    QCOMPARE(canvas->penForegroundColour(), picksForeground ? picked : foreground);
    QCOMPARE(canvas->penBackgroundColour(), picksForeground ? penBackground : picked);
    QCOMPARE(foregroundSpy.size(), picksForeground ? 1 : 0);
    QCOMPARE(backgroundSpy.size(), picksForeground ? 0 : 1);
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 0);

    // Picking the colour it already holds announces nothing.
    fixture.click(QPoint(5, 2), button);
    // The sum covers either button: whichever colour was picked, the one signal from the first
    // click must remain the only one.
    QCOMPARE(foregroundSpy.size() + backgroundSpy.size(), 1);
}

void tst_FillTools::eyedropperPicksTransparencyAndFollowsADrag()
{
    // Three different colours side by side on the first row, so each step of the drag has a new
    // value to pick up.
    FillFixture fixture(QStringList{u"t.#"_s, u"..."_s});
    CanvasHarness<> &harness = fixture.harness;
    ImageCanvas *canvas = harness.canvas;
    canvas->setTool(ImageCanvas::EyeDropperTool);

    harness.move(harness.itemPointForPixel(0, 0));
    harness.press(harness.itemPointForPixel(0, 0));
    // Transparency is picked like any other colour, and already on the press. Only the alpha is
    // checked, as the other channels of a fully transparent pixel carry no visible colour.
    QCOMPARE(canvas->penForegroundColour().alpha(), 0);
    harness.move(harness.itemPointForPixel(1, 0));
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::white));
    harness.move(harness.itemPointForPixel(2, 0));
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
    // Off the image nothing is picked.
    harness.move(QPoint(5, 5));
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
    harness.release(QPoint(5, 5));
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

// The layered canvas: fills and the eyedropper work on the current layer.

struct LayeredFillFixture
{
    // Three small layers stacked in one project. Layer 0 is the top one, with its red pixel at (0,
    // 0); layer 1 has its green one at (1, 0).
    LayeredFillFixture()
    {
        // Top first; each layer is transparent but for one pixel of its colour on the first row.
        project = projectWithLayers({{QStringLiteral("top"), Qt::red},
                {QStringLiteral("middle"), Qt::green}, {QStringLiteral("bottom"), Qt::blue}});
        harness = std::make_unique<CanvasHarness<LayeredImageCanvas>>(QSize(200, 100));
        canvas = harness->canvas;
        canvas->setProject(project.get());
        harness->setView(4, QPoint(20, 10));
        canvas->setPenForegroundColour(Qt::yellow);
    }

    // Declared before the harness so that it is destroyed after it: the canvas keeps working with
    // a project it does not own until it is gone. The canvas pointer is borrowed from the harness.
    std::unique_ptr<LayeredImageProject> project;
    std::unique_ptr<CanvasHarness<LayeredImageCanvas>> harness;
    LayeredImageCanvas *canvas = nullptr;
};

void tst_FillTools::layeredFillsGoIntoTheCurrentLayer_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("undoText");

    // On these layers flood and greedy change the same pixels, so the undo text is what shows
    // which of the two ran.
    QTest::newRow("flood") << ImageCanvas::FillTool << false << QStringLiteral("PixelFillTool");
    QTest::newRow("greedy") << ImageCanvas::FillTool << true
                            << QStringLiteral("GreedyPixelFillTool");
    QTest::newRow("textured flood")
            << ImageCanvas::TexturedFillTool << false << QStringLiteral("PixelTexturedFillTool");
    QTest::newRow("textured greedy") << ImageCanvas::TexturedFillTool << true
                                     << QStringLiteral("GreedyPixelTexturedFillTool");
}

void tst_FillTools::layeredFillsGoIntoTheCurrentLayer()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(bool, shift);
    QFETCH(QString, undoText);

    LayeredFillFixture fixture;
    CanvasHarness<LayeredImageCanvas> &harness = *fixture.harness;
    LayeredImageProject *project = fixture.project.get();
    // The middle layer is used so that a fill landing in the layer above or below would be
    // noticed. Selecting a layer adds no undo step, as the count of 1 after the fill shows.
    project->setCurrentLayerIndex(1);
    // All layers are copied, as the ones that were not filled have to be compared too.
    QList<QImage> before;
    for (int i = 0; i < project->layerCount(); ++i)
        before.append(project->layerAt(i)->image()->copy());
    fixture.canvas->setTool(tool);

    if (shift)
        QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
    harness.click(harness.itemPointForPixel(4, 2));
    if (shift)
        QTest::keyRelease(&harness.window, Qt::Key_Shift);

    // Every transparent pixel of the middle layer is connected: all but its green one change.
    const QImage filled = project->layerAt(1)->image()->copy();
    // A layer has 8 x 4 pixels, so 31 change. Pixel (0, 0) is among them although the top layer
    // shows red there: the fill looks at its own layer, not at the combined picture.
    QCOMPARE(changedPixels(before.at(1), filled).size(), 8 * 4 - 1);
    QCOMPARE(filled.pixelColor(1, 0), QColor(Qt::green));
    QCOMPARE(*project->layerAt(0)->image(), before.at(0));
    QCOMPARE(*project->layerAt(2)->image(), before.at(2));
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->undoStack()->undoText(), undoText);

    // Undo and redo reach the layer that was filled, whichever is current now.
    project->setCurrentLayerIndex(0);
    project->undoStack()->undo();
    for (int i = 0; i < project->layerCount(); ++i)
        QVERIFY(sameBytes(*project->layerAt(i)->image(), before.at(i)));
    project->undoStack()->redo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), filled));
    QCOMPARE(*project->layerAt(0)->image(), before.at(0));
}

void tst_FillTools::layeredFillsAreRefusedOnHiddenLayers()
{
    LayeredFillFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    const QImage before = project->layerAt(0)->image()->copy();
    // No layer is selected in this test, so it relies on the top one being current from the start.
    // Hiding it directly leaves the undo stack empty.
    project->layerAt(0)->setVisible(false);
    QSignalSpy errorSpy(fixture.canvas, &ImageCanvas::errorOccurred);
    fixture.canvas->texturedFillParameters()->setType(TexturedFillParameters::SwatchFillType);

    // The swatch type is set but has no colours, yet no error comes while the layer is hidden:
    // visibility is checked before the swatch.
    for (const ImageCanvas::Tool tool : {ImageCanvas::FillTool, ImageCanvas::TexturedFillTool}) {
        fixture.canvas->setTool(tool);
        fixture.harness->click(fixture.harness->itemPointForPixel(4, 2));
    }
    QCOMPARE(*project->layerAt(0)->image(), before);
    QCOMPARE(project->undoStack()->count(), 0);
    QCOMPARE(errorSpy.size(), 0);

    // Shown again, the empty swatch is the reason.
    project->layerAt(0)->setVisible(true);
    // The textured fill is still the selected tool from the last pass of the loop, so this click
    // gets as far as the swatch and reports it.
    fixture.harness->click(fixture.harness->itemPointForPixel(4, 2));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(), swatchError);
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_FillTools::layeredEyedropperReadsTheCurrentLayerOnly()
{
    LayeredFillFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    fixture.canvas->setTool(ImageCanvas::EyeDropperTool);

    // The top layer's red pixel shows in the panes, but the middle layer has nothing there.
    project->setCurrentLayerIndex(1);
    fixture.harness->click(fixture.harness->itemPointForPixel(0, 0));
    QCOMPARE(fixture.canvas->penForegroundColour().alpha(), 0);
    fixture.harness->click(fixture.harness->itemPointForPixel(1, 0));
    QCOMPARE(fixture.canvas->penForegroundColour(), QColor(Qt::green));

    // The same point now gives red, so the pick depends on which layer is current and not on what
    // is seen there.
    project->setCurrentLayerIndex(0);
    fixture.harness->click(fixture.harness->itemPointForPixel(0, 0));
    QCOMPARE(fixture.canvas->penForegroundColour(), QColor(Qt::red));
}

// The test class is defined in a source file rather than a header, so the .moc file included below
// has to come after it for its meta-object code to be compiled.
VEXLO_TEST_MAIN(tst_FillTools)

#include "tst_filltools.moc"
