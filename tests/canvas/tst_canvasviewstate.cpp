/*
 * Checks that what a canvas shows can be stored in a project's uiState() and read back. Some tests
 * put values into the state by hand and then call setProject(), which is when the canvas picks
 * them up; others change the canvas, call saveAs() and look at the state or at the reopened
 * document. shownState() flattens the flags into one string, while zoom levels and offsets are
 * compared pane by pane. Projects are declared before the harness that uses them, and each test
 * detaches the canvas with setProject(nullptr) before they go out of scope.
 */
#include "canvas/tooloptions.h"
#include "canvasharness.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the nested map stored under "firstPane" or "secondPane". The pane is marked as not
// centred, like one the user has panned, so the tests can expect exactly the offset given here.
QVariantMap paneState(qreal size, int zoom, int x, int y)
{
    return QVariantMap{{QStringLiteral("size"), size},
            {QStringLiteral("zoomLevel"), zoom},
                    {QStringLiteral("offsetX"), x},
                            {QStringLiteral("offsetY"), y},
                                    {QStringLiteral("sceneCentered"), false}};
}

// What the canvas shows of a view state, in one comparable string.
QString shownState(ImageCanvas *canvas)
{
    // Each arg() call fills the lowest-numbered marker left, so the calls must stay in the order
    // of the markers. Booleans show as 0 or 1, and the snap and fill tool values as their enum
    // numbers, so renumbering those enums changes the expected strings.
    return QStringLiteral("rulers=%1 guides=%2 locked=%3 notes=%4 snap=%5 markers=%6 split=%7 "
                          "splitterEnabled=%8 lastFill=%9")
                    .arg(int(canvas->areRulersVisible()))
                    .arg(int(canvas->areGuidesVisible()))
                    .arg(int(canvas->areGuidesLocked()))
                    .arg(int(canvas->areNotesVisible()))
                    .arg(canvas->snapSelectionsTo().toInt())
                    .arg(int(canvas->areAnimationMarkersVisible()))
                    .arg(int(canvas->isSplitScreen()))
                    .arg(int(canvas->splitter()->isEnabled()))
                    .arg(int(canvas->lastFillToolUsed()));
}

} // namespace

// The canvas's view state in the project: written when the project saves, read when the canvas
// is given the project, and saved with a layered document.
class tst_CanvasViewState : public QObject
{
    Q_OBJECT

private slots:
    void restore_data();
    void restore();
    void panesOfARestoredState();
    void firstPaneAloneKeepsTheSecondPane();
    void savedKeys();
    void savedAndReopenedDocument();
};

void tst_CanvasViewState::restore_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("expected");

    // What the canvas shows when the state has no usable value for a key. The last fill tool is
    // the exception: it is not reset, so 3 is simply what a fresh canvas starts with, the tool
    // that savedKeys() finds stored as "FillTool".
    const QString defaults = QStringLiteral(
            "rulers=1 guides=1 locked=0 notes=1 snap=0 markers=1 split=0 splitterEnabled=0 "
            "lastFill=3");
    QTest::newRow("empty") << QVariantMap() << defaults;
    // Each of the nine values differs from its default, so a key that is not read shows up in the
    // comparison. The "splitterLocked" key carries the splitter's enabled flag as it is: true
    // gives splitterEnabled=1.
    QTest::newRow("all present") << QVariantMap{{QStringLiteral("rulersVisible"), false},
            {QStringLiteral("guidesVisible"), false},
                    {QStringLiteral("guidesLocked"), true},
                            {QStringLiteral("notesVisible"), false},
                                    {QStringLiteral("snapSelectionsTo"),
                                            QStringLiteral("SnapToAll")},
                                            {QStringLiteral("animationMarkersVisible"), false},
                                                    {QStringLiteral("splitScreen"), true},
                                                            {QStringLiteral("splitterLocked"),
                                                                     true},
                                                                    {QStringLiteral("lastFillToolUsed"),
                                                                             QStringLiteral("TexturedFillTool")}}
                                                                    << QStringLiteral("rulers=0 guides=0 locked=1 notes=0 snap=3 markers=0 split=1 "
                              "splitterEnabled=1 lastFill=5");
    // A state holding a single key: the other values must come out as defaults, not as what the
    // previous project showed.
    QTest::newRow("one flag") << QVariantMap{
            {QStringLiteral("snapSelectionsTo"), QStringLiteral("SnapToGuides")}}
            << QStringLiteral("rulers=1 guides=1 locked=0 notes=1 snap=1 markers=1 split=0 "
                              "splitterEnabled=0 lastFill=3");
    // A word that matches no enum name counts as a missing key, so snapping returns to 0 and does
    // not keep the previous project's setting.
    QTest::newRow("broken: words that name nothing")
            << QVariantMap{{QStringLiteral("snapSelectionsTo"), QStringLiteral("SnapToTheMoon")},
                       {QStringLiteral("lastFillToolUsed"), QStringLiteral("Bucket")}} << defaults;
    // The values go through QVariant's conversion to bool: the string "false" gives false, "true"
    // gives true and the number 0 gives false. Hence rulers=0, locked=1 and split=0.
    QTest::newRow("broken: booleans as strings") << QVariantMap{{QStringLiteral("rulersVisible"),
            QStringLiteral("false")},
            {QStringLiteral("guidesLocked"), QStringLiteral("true")},
                    {QStringLiteral("splitScreen"), 0}}
                    << QStringLiteral("rulers=0 guides=1 locked=1 notes=1 snap=0 markers=1 split=0 "
                              "splitterEnabled=0 lastFill=3");
}

void tst_CanvasViewState::restore()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, expected);

    // Declared first, so that the canvas lets go of it before it goes.
    ImageProject project;
    CanvasHarness harness;
    // What the previous project showed does not carry over, except the last fill tool.
    harness.attachImageProject(QSize(10, 10));
    // These four values differ from the defaults, so in the "empty" row anything carried over from
    // this project would show.
    harness.canvas->setRulersVisible(false);
    harness.canvas->setGuidesLocked(true);
    harness.canvas->setSplitScreen(true);
    harness.canvas->setSnapSelectionsTo(ImageCanvas::SnapToCanvasEdges);

    project.createNew(10, 10, true);
    // The state has to be filled before setProject(), because that call is what makes the canvas
    // read it.
    project.uiState()->reset(state);
    // A key the canvas does not know, sharing the same state as the view keys.
    project.uiState()->setValue(QStringLiteral("someDialogValue"), 7);
    harness.canvas->setProject(&project);

    QCOMPARE(shownState(harness.canvas), expected);
    // The keys of the user interface are left alone.
    QCOMPARE(project.uiState()->value(QStringLiteral("someDialogValue")).toInt(), 7);
    harness.canvas->setProject(nullptr);
}

void tst_CanvasViewState::panesOfARestoredState()
{
    ImageProject project;
    CanvasHarness harness(QSize(300, 200));
    project.createNew(10, 10, true);
    project.uiState()->setValue(QStringLiteral("splitScreen"), true);
    // The numbers differ between the two panes, so values applied to the wrong pane would be
    // noticed. The sizes are fractions of the canvas width and add up to 1.
    project.uiState()->setValue(QStringLiteral("firstPane"), paneState(0.3, 4, 11, 12));
    project.uiState()->setValue(QStringLiteral("secondPane"), paneState(0.7, 6, 21, 22));
    harness.canvas->setProject(&project);

    QVERIFY(harness.canvas->isSplitScreen());
    QCOMPARE(harness.canvas->firstPane()->size(), 0.3);
    QCOMPARE(harness.canvas->firstPane()->integerZoomLevel(), 4);
    QCOMPARE(harness.canvas->firstPane()->integerOffset(), QPoint(11, 12));
    QCOMPARE(harness.canvas->secondPane()->size(), 0.7);
    QCOMPARE(harness.canvas->secondPane()->integerZoomLevel(), 6);
    QCOMPARE(harness.canvas->secondPane()->integerOffset(), QPoint(21, 22));
    // 0.3 of the 300 pixel wide canvas is 90.
    QCOMPARE(harness.canvas->paneWidth(0), 90);
    harness.canvas->setProject(nullptr);
}

// Unlike the flags, which fall back to defaults, a pane missing from the state keeps what it had
// under the previous project.
void tst_CanvasViewState::firstPaneAloneKeepsTheSecondPane()
{
    ImageProject project;
    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(10, 10));
    // Set while the first project is attached, to have a recognisable value that the new project's
    // state does not mention.
    harness.canvas->secondPane()->setZoomLevel(7);

    project.createNew(10, 10, true);
    project.uiState()->setValue(QStringLiteral("firstPane"), paneState(1.0, 3, 5, 5));
    harness.canvas->setProject(&project);

    QCOMPARE(harness.canvas->firstPane()->integerZoomLevel(), 3);
    // Still the 7 set above: restoring the first pane must not reset the second one.
    QCOMPARE(harness.canvas->secondPane()->integerZoomLevel(), 7);
    harness.canvas->setProject(nullptr);
}

void tst_CanvasViewState::savedKeys()
{
    // Declared first, so the directory is removed only after the project that saves into it is
    // gone.
    QTemporaryDir dir;
    LayeredImageProject project;
    CanvasHarness harness;
    project.createNew(10, 10, true);
    harness.canvas->setProject(&project);
    // Changed from its initial state, so that the check of "splitterLocked" below cannot pass on a
    // default.
    harness.canvas->splitter()->setEnabled(true);
    harness.canvas->setSnapSelectionsTo(ImageCanvas::SnapToNone);

    // Saving is what makes the canvas write its view into the state, so the keys are looked up
    // only afterwards.
    QVERIFY(project.saveAs(QUrl::fromLocalFile(dir.filePath(QStringLiteral("keys.vlp")))));
    const SerialisableState *state = project.uiState();
    const QStringList keys{QStringLiteral("lastFillToolUsed"),
            QStringLiteral("firstPane"),
                    QStringLiteral("secondPane"),
                            QStringLiteral("rulersVisible"),
                                    QStringLiteral("guidesVisible"),
                                            QStringLiteral("guidesLocked"),
                                                    QStringLiteral("notesVisible"),
                                                            QStringLiteral("snapSelectionsTo"),
                                                                    QStringLiteral("animationMarkersVisible"),
                                                                            QStringLiteral("splitScreen"),
                                                                                    QStringLiteral("splitterLocked")};
    // Checked one by one with the key as the failure message, so a failing run names the missing
    // key.
    for (const QString &key : keys)
        QVERIFY2(state->contains(key), qPrintable(key));
    QCOMPARE(state->value(QStringLiteral("splitterLocked")).toBool(), true);
    // Enum values are stored by name, not by number, and "no snapping" is written out as a name
    // too.
    QCOMPARE(state->value(QStringLiteral("snapSelectionsTo")).toString(),
            QStringLiteral("SnapToNone"));
    // No tool was chosen in this test, so this is the fill tool a fresh canvas starts with.
    QCOMPARE(state->value(QStringLiteral("lastFillToolUsed")).toString(),
            QStringLiteral("FillTool"));
    // Without a split screen the first pane takes up the full width.
    QCOMPARE(state->value(
            QStringLiteral("firstPane")).toMap().value(QStringLiteral("size")).toReal(), 1.0);
    harness.canvas->setProject(nullptr);
}

void tst_CanvasViewState::savedAndReopenedDocument()
{
    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("view.vlp")));
    QString shown;
    QList<QPoint> offsets;
    {
        LayeredImageProject project;
        // An odd width has no whole-pixel half: 301 / 2 is 150.5. The second canvas is given the
        // same size, so the restored offsets can be compared exactly.
        CanvasHarness harness(QSize(301, 200));
        project.createNew(30, 20, true);
        harness.canvas->setProject(&project);
        harness.canvas->setSplitScreen(true);
        harness.canvas->firstPane()->setZoomLevel(5);
        harness.canvas->firstPane()->setIntegerOffset(QPoint(-13, 17));
        harness.canvas->secondPane()->setZoomLevel(2);
        harness.canvas->secondPane()->setIntegerOffset(QPoint(9, -4));
        // Panned by the user: no longer centred when the project is saved.
        harness.canvas->firstPane()->setSceneCentered(false);
        harness.canvas->secondPane()->setSceneCentered(false);
        harness.canvas->setRulersVisible(false);
        harness.canvas->setGuidesLocked(true);
        harness.canvas->setAnimationMarkersVisible(false);
        harness.canvas->setSnapSelectionsTo(ImageCanvas::SnapToGuides);
        harness.canvas->splitter()->setEnabled(true);
        // Choosing the pen afterwards makes the current tool differ from the last fill tool, so
        // the test shows that the fill tool is remembered separately.
        harness.canvas->setTool(ImageCanvas::TexturedFillTool);
        harness.canvas->setTool(ImageCanvas::PenTool);
        // Not a canvas key: it belongs to the rest of the user interface and has to survive in the
        // same saved state.
        project.uiState()->setValue(QStringLiteral("panelExpanded"), true);
        QVERIFY(project.saveAs(url));
        // Taken while the project is still attached. The expected offsets come from the canvas
        // itself and not from the numbers set above, so the test compares the view before and
        // after reopening.
        shown = shownState(harness.canvas);
        offsets = {harness.canvas->firstPane()->integerOffset(),
                harness.canvas->secondPane()->integerOffset()};
        harness.canvas->setProject(nullptr);
    }

    // A fresh canvas, as after restarting the editor.
    LayeredImageProject reopened;
    CanvasHarness harness(QSize(301, 200));
    reopened.load(url);
    // Checked before attaching, because the canvas reads the view state in setProject() and needs
    // the loaded one by then.
    QVERIFY(reopened.hasLoaded());
    harness.canvas->setProject(&reopened);
    QCOMPARE(shownState(harness.canvas), shown);
    QCOMPARE(harness.canvas->firstPane()->integerZoomLevel(), 5);
    QCOMPARE(harness.canvas->secondPane()->integerZoomLevel(), 2);
    QCOMPARE(harness.canvas->firstPane()->integerOffset(), offsets.at(0));
    QCOMPARE(harness.canvas->secondPane()->integerOffset(), offsets.at(1));
    // A fresh canvas starts with FillTool, so this value can only have come from the document.
    QCOMPARE(harness.canvas->lastFillToolUsed(), ImageCanvas::TexturedFillTool);
    QVERIFY(reopened.uiState()->value(QStringLiteral("panelExpanded")).toBool());
    harness.canvas->setProject(nullptr);
}

VEXLO_TEST_MAIN(tst_CanvasViewState)
#include "tst_canvasviewstate.moc"
