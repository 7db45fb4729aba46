/*
 * Runs the editor's real window under synthetic mouse and keyboard input, then checks the canvas
 * state, the project's guides and notes, and the undo stack. Helpers turn a scene pixel or a ruler
 * into a window point by way of the items on screen, so a press lands where the drawing is and a
 * mismatch between drawing and hit testing shows up as a failure. Each test builds its own Editor
 * on settings that were cleared beforehand, and the last one builds two in a row to check what is
 * carried over. Steps inside a test depend on the guides, notes and undo steps left by the steps
 * before them, so their order matters.
 */
#include "canvas/imagecanvas.h"
#include "canvas/ruler.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// The window point over scene pixel (x, y) of the pane, nudged into the pixel, placed through the
// pane's own item as the user sees it.
QPoint windowPointForPixel(const Editor &editor, int paneIndex, int x, int y)
{
    const QQuickItem *paneItem = findItem(
            editor, QStringLiteral("layeredImageCanvasPaneItem%1").arg(paneIndex));
    const CanvasPane *pane = editor.canvas()->paneAt(paneIndex);
    const int zoom = pane->integerZoomLevel();
    // The integer offset is where scene pixel (0, 0) sits inside the pane, and half a zoom step
    // moves the point off the pixel's edge. With zoom 3 and offset (30, 40), pixel (4, 6) covers
    // 42 to 44 by 58 to 60, and the result is (43, 59). At zoom 1 the nudge is 0.
    const QPoint local = pane->integerOffset() + QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
    // Mapping through the item adds the pane's own position in the window, which is what makes the
    // same formula work for the second pane of a split canvas.
    return paneItem->mapToScene(QPointF(local)).toPoint();
}

// A point on the named ruler, away from the corner where the rulers cross.
QPoint windowPointOnRuler(const Editor &editor, const QString &name)
{
    const auto *ruler = qobject_cast<Ruler *>(editor.find(name));
    // The point is 30 from the far end of the ruler's long side and 10 into its short side. A
    // horizontal ruler 400 wide gives (370, 10).
    const QPointF local = ruler->orientation() == Qt::Horizontal
            ? QPointF(ruler->width() - 30, 10)
            : QPointF(10, ruler->height() - 30);
    return ruler->mapToScene(local).toPoint();
}

void drag(QQuickWindow *window, const QPoint &from, const QPoint &to,
        Qt::MouseButton button = Qt::LeftButton)
{
    // The pointer is placed before the press, and the button is then held through two moves, so
    // the window sees a movement in progress and not just a jump to the end. From (10, 10) to (30,
    // 20) the stop between is (20, 15).
    QTest::mouseMove(window, from);
    QTest::mousePress(window, button, Qt::NoModifier, from);
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, button, Qt::NoModifier, to);
}

bool isShown(const Editor &editor, const QString &objectName)
{
    // A name that is not found gives false, the same answer as an item that exists but is hidden.
    QObject *object = editor.find(objectName);
    return object && object->property("visible").toBool();
}

// Makes the canvas an odd number of pixels wide, so that half of it is no whole pixel.
bool makeCanvasWidthOdd(const Editor &editor)
{
    QQuickWindow *window = editor.window();
    if (int(editor.canvas()->width()) % 2 == 1)
        return true;
    // Widening the window by one pixel is meant to widen the canvas by one as well. The new size
    // arrives through the event loop, so the width is polled, and the result is false if it is
    // still even when the wait times out. Callers wrap the call in QVERIFY for that reason.
    window->resize(window->width() + 1, window->height());
    return QTest::qWaitFor([&] { return int(editor.canvas()->width()) % 2 == 1; });
}

} // namespace

// Guides, rulers and notes as the user reaches them in the window: dragged with the mouse, through
// the menus, the tool bar, the dialogs and the note context menu.
class tst_GuidesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void splitPanesAreLaidOutFromTheCanvas();
    void guidesDraggedInBothPanes();
    void guideMenusAndAddGuidesDialog();
    void snapSelectionsToSubMenu();
    void toolBarButtonsFollowTheCanvas();
    void notesCreatedEditedMovedAndDeleted();
    void noteDialogWithEmptyPositionFields();
    void noteInASplitPaneIsHitWhereItIsDrawn();
    void viewStateSurvivesSavingAndReopening();

private:
    // Replaced before each test function, which also deletes the previous directory from disk.
    std::unique_ptr<QTemporaryDir> mDirectory;
};

// QtTest calls this before each test function, so no test sees files or settings written by
// another.
void tst_GuidesWindow::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    // Settings outlive an Editor, and one test turns on loading the last project at startup.
    // Without this reset such a change would reach the next test, and the checks of starting
    // values, such as a guide spacing of 32, could fail.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // Makes a warning that mentions one of these QML paths fail the running test. QtTest forgets
    // the pattern when a test function ends, so it has to be registered here each time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_GuidesWindow::splitPanesAreLaidOutFromTheCanvas()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    // With an odd width a split at 0.5 falls between two pixels: 801 gives 400.5. The canvas and
    // the QML items must then round the same way, which an even width would not put to the test.
    QVERIFY(makeCanvasWidthOdd(editor));
    canvas->setSplitScreen(true);
    canvas->splitter()->setEnabled(true);

    for (qreal position : {0.5, 0.37, 0.61}) {
        canvas->splitter()->setPosition(position);
        for (int index : {0, 1}) {
            const QQuickItem *paneItem = findItem(
                    editor, QStringLiteral("layeredImageCanvasPaneItem%1").arg(index));
            QVERIFY(paneItem);
            // The item's geometry is compared with the canvas's own integers, so that drawing and
            // hit testing share one left edge and one width for each pane.
            QCOMPARE(int(paneItem->x()), canvas->paneX(index));
            QCOMPARE(int(paneItem->width()), canvas->paneWidth(index));
        }
        const QQuickItem *secondRuler = findItem(editor, QStringLiteral("secondHorizontalRuler"));
        // The ruler's x is relative to its parent, so it is mapped into canvas coordinates before
        // being compared with the pane's left edge.
        QCOMPARE(int(secondRuler->mapToItem(canvas, QPointF(0, 0)).x()), canvas->paneX(1));
    }

    // A click in the second pane draws the pixel that is shown under the pointer.
    canvas->splitter()->setPosition(0.5);
    // An offset that differs in x and y and a zoom above 1 make a swapped axis, a missed scale or
    // a forgotten pane position land on another pixel than (4, 6). No tool is chosen here, so the
    // click relies on the one the canvas starts with.
    canvas->secondPane()->setZoomLevel(3);
    canvas->secondPane()->setIntegerOffset(QPoint(30, 40));
    canvas->setPenForegroundColour(Qt::red);
    const QPoint point = windowPointForPixel(editor, 1, 4, 6);
    QTest::mouseMove(editor.window(), point);
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(editor.layeredProject()->currentLayer()->image()->pixelColor(4, 6), QColor(Qt::red));
}

void tst_GuidesWindow::guidesDraggedInBothPanes()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    LayeredImageProject *project = editor.layeredProject();
    QUndoStack *stack = project->undoStack();
    canvas->setSplitScreen(true);

    for (int paneIndex : {0, 1}) {
        const QString prefix = paneIndex == 0 ? QStringLiteral("first") : QStringLiteral("second");
        CanvasPane *pane = canvas->paneAt(paneIndex);
        // The first pane runs unscaled and the second at 5, so the same drags are checked with and
        // without scaling.
        pane->setZoomLevel(paneIndex == 0 ? 1 : 5);
        pane->setIntegerOffset(QPoint(37, 45));
        // On the second pass the guides left by the first are still there. They are removed
        // directly through the project, which must not leave an undo step: the count is expected
        // to be 1 after the next drag.
        stack->clear();
        project->removeGuides(project->guides());

        // Pulled out of the horizontal ruler: the line follows the cursor until the release.
        const QPoint onRuler = windowPointOnRuler(
                editor, prefix + QStringLiteral("HorizontalRuler"));
        // Only the row matters for a guide from the horizontal ruler. Column 20 merely keeps the
        // drop inside the pane.
        const QPoint target = windowPointForPixel(editor, paneIndex, 20, 12);
        QTest::mouseMove(window, onRuler);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onRuler);
        QTest::mouseMove(window, target);
        const QString paneItemName = QStringLiteral("layeredImageCanvasPaneItem%1").arg(paneIndex);
        QQuickItem *draggedLine = findItem(editor, paneItemName + QStringLiteral("DraggedGuide"));
        QVERIFY(draggedLine->isVisible());
        // The line sits on the top edge of row 12, not at the cursor: 45 + 12 * 1 = 57 in the
        // first pane and 45 + 12 * 5 = 105 in the second.
        QCOMPARE(int(draggedLine->y()), pane->integerOffset().y() + 12 * pane->integerZoomLevel());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
        QVERIFY(!draggedLine->isVisible());
        QCOMPARE(project->guides(), QList<Guide>{Guide(12, Qt::Horizontal)});
        QCOMPARE(stack->count(), 1);

        // Its line is drawn where it stands.
        auto *guideRepeater = findItem(editor, paneItemName + QStringLiteral("GuideRepeater"));
        // Polled, so the test does not depend on the repeater having caught up by the time the
        // release returns.
        QTRY_COMPARE(guideRepeater->property("count").toInt(), 1);

        // And one out of the vertical ruler.
        drag(window,
                windowPointOnRuler(editor, prefix + QStringLiteral("VerticalRuler")),
                        windowPointForPixel(editor, paneIndex, 9, 3));
        // New guides go to the end of the list, so the horizontal one stays at index 0, which the
        // checks below rely on.
        QCOMPARE(project->guides(),
                (QList<Guide>{Guide(12, Qt::Horizontal), Guide(9, Qt::Vertical)}));

        // Moved, then dropped back onto its ruler.
        drag(window, windowPointForPixel(editor, paneIndex, 25, 12),
                windowPointForPixel(editor, paneIndex, 25, 16));
        QCOMPARE(project->guides().at(0), Guide(16, Qt::Horizontal));
        drag(window, windowPointForPixel(editor, paneIndex, 9, 20),
                windowPointOnRuler(editor, prefix + QStringLiteral("VerticalRuler")));
        QCOMPARE(project->guides(), QList<Guide>{Guide(16, Qt::Horizontal)});
        // Two guides added, one moved and one removed, each as a single step however many mouse
        // moves it took.
        QCOMPARE(stack->count(), 4);

        // Each step undoes and redoes by the shortcuts.
        QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
        QCOMPARE(project->guides().size(), 2);
        QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
        QCOMPARE(project->guides().at(0), Guide(12, Qt::Horizontal));
        QTest::keySequence(window, QKeySequence(editor.settings()->redoShortcut()));
        QCOMPARE(project->guides().at(0), Guide(16, Qt::Horizontal));
    }

    // Locked guides stay where they are.
    QVERIFY(click(editor.find(QStringLiteral("lockGuidesToolButton"))));
    QVERIFY(canvas->areGuidesLocked());
    // The count is 4 here, but the last of these steps, the removal of the vertical guide, is
    // still undone. A command pushed now first discards it, so the count can stay at 4 although
    // something was added.
    const int steps = stack->count();
    drag(window, windowPointForPixel(editor, 0, 25, 16), windowPointForPixel(editor, 0, 25, 19));
    QCOMPARE(project->guides().at(0), Guide(16, Qt::Horizontal));
    QVERIFY(stack->count() <= steps + 1);
    // The drag may act as a stroke of the current tool, so a new step is allowed, but the newest
    // one must not concern a guide. Had nothing been pushed, the undone guide removal would still
    // be the last entry.
    QVERIFY(!stack->text(stack->count() - 1).contains(QStringLiteral("Guide")));
}

void tst_GuidesWindow::guideMenusAndAddGuidesDialog()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    LayeredImageProject *project = editor.layeredProject();
    // File, Edit, Layers, Animation, View.
    const int viewMenu = editor.menuIndex(QStringLiteral("viewMenu"));

    // Each toggle in this part is triggered twice, so that later steps start again from the
    // initial state.
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("showRulersMenuItem")));
    QVERIFY(!canvas->areRulersVisible());
    QVERIFY(!isShown(editor, QStringLiteral("firstHorizontalRuler")));
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("showRulersMenuItem")));
    QVERIFY(canvas->areRulersVisible());
    QVERIFY(isShown(editor, QStringLiteral("firstHorizontalRuler")));
    // The second pane's ruler stays hidden while the canvas is not split, even with rulers
    // switched on.
    QVERIFY(!isShown(editor, QStringLiteral("secondHorizontalRuler")));

    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("showGuidesMenuItem")));
    QVERIFY(!canvas->areGuidesVisible());
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("showGuidesMenuItem")));
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("lockGuidesMenuItem")));
    QVERIFY(canvas->areGuidesLocked());
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("lockGuidesMenuItem")));
    QVERIFY(!canvas->areGuidesLocked());

    // Nothing to delete is no undo step.
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("deleteAllGuidesMenuItem")));
    QCOMPARE(project->undoStack()->count(), 0);

    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("addGuidesMenuItem")));
    QObject *dialog = editor.find(QStringLiteral("addGuidesDialog"));
    // A popup reports opened only after its enter transition has finished, and it stays visible
    // until its exit transition ends. Both are therefore polled throughout these tests.
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The dialog keeps the keyboard focus after the menu has closed: typed digits do not reach
    // the canvas, where they would choose tools.
    QVERIFY(editor.focusIsInAPopup());
    QVERIFY(!editor.canvas()->hasActiveFocus());
    QObject *horizontal = editor.find(QStringLiteral("addGuidesHorizontalSpacingSpinBox"));
    QObject *vertical = editor.find(QStringLiteral("addGuidesVerticalSpacingSpinBox"));
    QCOMPARE(horizontal->property("value").toInt(), 32);
    QCOMPARE(vertical->property("value").toInt(), 32);
    // Typed into the field and accepted with the OK button, which commits the typed value.
    // Click into the field, as a user does.
    const auto *horizontalField
            = qobject_cast<QQuickItem *>(horizontal)->property("contentItem").value<QQuickItem *>();
    QTest::mouseClick(
            editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(horizontalField));
    QTRY_VERIFY(horizontal->property("activeFocus").toBool());
    // Selects the proposed 32 so that the typed digits replace it and are not added to it.
    QTest::keyClick(editor.window(), Qt::Key_A, Qt::ControlModifier);
    typeText(editor.window(), QStringLiteral("100"));
    // Set directly, since typing into a field is already covered by the other spin box.
    vertical->setProperty("value", 64);
    const auto *okButton = findItem(editor, QStringLiteral("addGuidesDialogOkButton"));
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(okButton));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // The image is 256 pixels square: vertical guides every 100, horizontal ones every 64.
    QCOMPARE(project->guides(),
            (QList<Guide>{Guide(100, Qt::Vertical), Guide(200, Qt::Vertical),
                    Guide(64, Qt::Horizontal), Guide(128, Qt::Horizontal),
                    Guide(192, Qt::Horizontal)}));
    // All five guides are a single undo step.
    QCOMPARE(project->undoStack()->count(), 1);

    // The dialog proposes the spacings accepted last.
    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("addGuidesMenuItem")));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(horizontal->property("value").toInt(), 100);
    QCOMPARE(vertical->property("value").toInt(), 64);
    QVERIFY(click(editor.find(QStringLiteral("addGuidesDialogCancelButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QVERIFY(editor.triggerMenuItem(viewMenu, QStringLiteral("deleteAllGuidesMenuItem")));
    QVERIFY(project->guides().isEmpty());
    // The deletion is the second step, so opening the dialog again and cancelling it added none.
    QCOMPARE(project->undoStack()->count(), 2);
}

void tst_GuidesWindow::snapSelectionsToSubMenu()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QObject *all = editor.find(QStringLiteral("snapSelectionsToAllMenuItem"));
    QObject *none = editor.find(QStringLiteral("snapSelectionsToNoneMenuItem"));
    QObject *guides = editor.find(QStringLiteral("snapSelectionsToGuidesMenuItem"));
    QVERIFY(editor.find(QStringLiteral("snapSelectionsToSubMenu")));

    QVERIFY(click(all));
    QCOMPARE(canvas->snapSelectionsTo(), ImageCanvas::SnapFlags(ImageCanvas::SnapToAll));
    // The item for all targets is disabled once everything is on, while the single entries show as
    // checked.
    QVERIFY(!all->property("enabled").toBool());
    QVERIFY(none->property("enabled").toBool());
    QVERIFY(guides->property("checked").toBool());

    // Everything is cleared first, because guides are already checked at this point and a click
    // would switch them off. With one target on, the state is neither all nor none, so both of
    // those items are enabled.
    QVERIFY(click(none));
    QVERIFY(click(guides));
    QCOMPARE(canvas->snapSelectionsTo(), ImageCanvas::SnapFlags(ImageCanvas::SnapToGuides));
    QVERIFY(all->property("enabled").toBool());
    QVERIFY(none->property("enabled").toBool());
}

void tst_GuidesWindow::toolBarButtonsFollowTheCanvas()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    const QList<QPair<QString, const char *>> buttons{
            {QStringLiteral("showRulersToolButton"), "rulersVisible"},
                    {QStringLiteral("showGuidesToolButton"), "guidesVisible"},
                            {QStringLiteral("lockGuidesToolButton"), "guidesLocked"}};
    for (const auto &[name, property] : buttons) {
        QObject *button = editor.find(name);
        QVERIFY2(button, qPrintable(name));
        // The starting value is read and not assumed, so the loop works for properties that begin
        // on as well as off.
        const bool before = canvas->property(property).toBool();
        QCOMPARE(button->property("checked").toBool(), before);
        QVERIFY(click(button));
        QCOMPARE(canvas->property(property).toBool(), !before);
        // Changing the property from outside after a click checks that the button still follows
        // the canvas, and that the click did not leave it with a checked state of its own. It also
        // restores the value for the shortcuts below.
        canvas->setProperty(property, before);
        QCOMPARE(button->property("checked").toBool(), before);
    }

    QVERIFY(click(editor.find(QStringLiteral("noteToolButton"))));
    QCOMPARE(canvas->tool(), ImageCanvas::NoteTool);
    QTest::keySequence(editor.window(), QKeySequence(editor.settings()->rulersVisibleShortcut()));
    QVERIFY(!canvas->areRulersVisible());
    QTest::keySequence(editor.window(), QKeySequence(editor.settings()->guidesVisibleShortcut()));
    QVERIFY(!canvas->areGuidesVisible());
}

void tst_GuidesWindow::notesCreatedEditedMovedAndDeleted()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    LayeredImageProject *project = editor.layeredProject();
    QUndoStack *stack = project->undoStack();
    canvas->firstPane()->setZoomLevel(2);
    canvas->firstPane()->setIntegerOffset(QPoint(40, 40));
    QVERIFY(click(editor.find(QStringLiteral("noteToolButton"))));

    // Create: the dialog proposes the pressed pixel.
    QObject *dialog = editor.find(QStringLiteral("noteDialog"));
    // At zoom 2 and offset (40, 40), pixel (30, 20) is at (101, 81) inside the pane.
    const QPoint notePoint = windowPointForPixel(editor, 0, 30, 20);
    QTest::mouseMove(window, notePoint);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, notePoint);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Create note"));
    QCOMPARE(editor.find(QStringLiteral("noteDialogXTextField"))->property("text").toString(),
            QStringLiteral("30"));
    QCOMPARE(editor.find(QStringLiteral("noteDialogYTextField"))->property("text").toString(),
            QStringLiteral("20"));
    // Nothing is clicked first, so this also requires the text field to have the focus as soon as
    // the dialog opens.
    typeText(window, QStringLiteral("first"));
    QVERIFY(click(editor.find(QStringLiteral("noteDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(project->notes().size(), 1);
    QCOMPARE(project->notes().at(0).text(), QStringLiteral("first"));
    QCOMPARE(project->notes().at(0).position(), QPoint(30, 20));
    QCOMPARE(stack->count(), 1);

    // Edit through the context menu.
    QObject *menu = editor.find(QStringLiteral("noteContextMenu"));
    // One pixel right of and below the note's position, so the press is inside the label. The drag
    // further down starts from this same point.
    const QPoint onNote = windowPointForPixel(editor, 0, 31, 21);
    QTest::mouseMove(window, onNote);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, onNote);
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(click(editor.find(QStringLiteral("noteContextMenuEditMenuItem"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Edit note"));
    QObject *textField = editor.find(QStringLiteral("noteDialogTextField"));
    QCOMPARE(textField->property("text").toString(), QStringLiteral("first"));
    textField->setProperty("text", QStringLiteral("edited"));
    QCOMPARE(editor.find(QStringLiteral("noteDialogOkButton"))->property("text").toString(),
            QStringLiteral("Modify"));
    QVERIFY(click(editor.find(QStringLiteral("noteDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(project->notes().at(0).text(), QStringLiteral("edited"));
    QCOMPARE(stack->count(), 2);

    // Moved by dragging it.
    QTRY_VERIFY(canvas->hasActiveFocus());
    drag(window, onNote, windowPointForPixel(editor, 0, 36, 18));
    // The note moves by the distance dragged and does not jump to the cursor. From (31, 21) to
    // (36, 18) is (+5, -3), so (30, 20) becomes (35, 17).
    QCOMPARE(project->notes().at(0).position(), QPoint(35, 17));
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->text(2), QStringLiteral("ChangeNote"));

    // Deleted through the context menu.
    const QPoint onMovedNote = windowPointForPixel(editor, 0, 36, 18);
    QTest::mouseMove(window, onMovedNote);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, onMovedNote);
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(click(editor.find(QStringLiteral("noteContextMenuDeleteMenuItem"))));
    QTRY_VERIFY(project->notes().isEmpty());
    QCOMPARE(stack->count(), 4);

    stack->undo();
    QCOMPARE(project->notes().size(), 1);
}

void tst_GuidesWindow::noteDialogWithEmptyPositionFields()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(click(editor.find(QStringLiteral("noteToolButton"))));
    QObject *dialog = editor.find(QStringLiteral("noteDialog"));
    const QPoint point = windowPointForPixel(editor, 0, 50, 60);
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    QTRY_VERIFY(dialog->property("opened").toBool());
    // Both fields held the pressed pixel (50, 60). An emptied field counts as 0, so the note must
    // end up at the origin and not where the click was.
    editor.find(QStringLiteral("noteDialogXTextField"))->setProperty("text", QString());
    editor.find(QStringLiteral("noteDialogYTextField"))->setProperty("text", QString());
    editor.find(
            QStringLiteral("noteDialogTextField"))->setProperty("text", QStringLiteral("origin"));
    QVERIFY(click(editor.find(QStringLiteral("noteDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(project->notes().size(), 1);
    QCOMPARE(project->notes().at(0).position(), QPoint(0, 0));
}

void tst_GuidesWindow::noteInASplitPaneIsHitWhereItIsDrawn()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    LayeredImageProject *project = editor.layeredProject();
    // The odd width matters here because a pane edge rounded differently for drawing and for hit
    // testing would shift the label by one column, which is what the two moves below detect.
    QVERIFY(makeCanvasWidthOdd(editor));
    canvas->setSplitScreen(true);
    canvas->secondPane()->setZoomLevel(1);
    canvas->secondPane()->setIntegerOffset(QPoint(30, 30));
    canvas->addNote(QPoint(10, 10), QStringLiteral("split"));
    QVERIFY(click(editor.find(QStringLiteral("noteToolButton"))));

    // The label's first screen column in the second pane: one pixel to the left is beside it.
    const QQuickItem *paneItem = findItem(editor, QStringLiteral("layeredImageCanvasPaneItem1"));
    // At zoom 1 the label starts at the offset plus the note's position, 30 + 10 = 40 on both axes
    // inside the pane.
    const QPoint labelTopLeft = paneItem->mapToScene(QPointF(30 + 10, 30 + 10)).toPoint();
    // Two rows down keeps the pointer off the label's top edge, so only the column decides. The
    // index is 0 for the first note and -1 when no note is under the cursor.
    QTest::mouseMove(window, labelTopLeft + QPoint(0, 2));
    QCOMPARE(canvas->noteIndexAtCursorPos(), 0);
    QTest::mouseMove(window, labelTopLeft + QPoint(-1, 2));
    QCOMPARE(canvas->noteIndexAtCursorPos(), -1);

    QSignalSpy contextMenu(canvas, &ImageCanvas::noteContextMenuRequested);
    // The last check left the pointer beside the label, so it has to be moved back before the
    // click.
    QTest::mouseMove(window, labelTopLeft + QPoint(0, 2));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, labelTopLeft + QPoint(0, 2));
    QCOMPARE(contextMenu.size(), 1);
    QTRY_VERIFY(editor.find(QStringLiteral("noteContextMenu"))->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!editor.find(QStringLiteral("noteContextMenu"))->property("visible").toBool());
    QCOMPARE(project->notes().size(), 1);
}

void tst_GuidesWindow::viewStateSurvivesSavingAndReopening()
{
    const QString path = mDirectory->filePath(QStringLiteral("view.vlp"));
    QString shown;
    {
        Editor editor;
        QVERIFY(editor.focusCanvas());
        ImageCanvas *canvas = editor.canvas();
        canvas->setSplitScreen(true);
        canvas->firstPane()->setZoomLevel(3);
        // A negative coordinate checks that an offset reaching past the pane's edge is kept as it
        // is.
        canvas->firstPane()->setIntegerOffset(QPoint(11, -7));
        canvas->secondPane()->setZoomLevel(6);
        // Choosing a fill tool is what changes the last fill tool used, which is the sixth value
        // compared.
        canvas->setTool(ImageCanvas::TexturedFillTool);
        QVERIFY(click(editor.find(QStringLiteral("showRulersToolButton"))));
        QVERIFY(click(editor.find(QStringLiteral("lockGuidesToolButton"))));
        QVERIFY(editor.layeredProject()->saveAs(QUrl::fromLocalFile(path)));
        // Six values are joined into one string, so a single comparison covers them and a failure
        // prints both sets. It begins "1 3 6 0 1": split, the two zoom levels, rulers hidden and
        // guides locked.
        shown = QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(int(canvas->isSplitScreen()))
                        .arg(canvas->firstPane()->integerZoomLevel())
                        .arg(canvas->secondPane()->integerZoomLevel())
                        .arg(int(canvas->areRulersVisible()))
                        .arg(int(canvas->areGuidesLocked()))
                        .arg(int(canvas->lastFillToolUsed()));
        // Makes the second Editor open the project just saved by itself, with no load call in the
        // test.
        editor.settings()->setLoadLastOnStartup(true);
    }

    Editor editor;
    QTRY_VERIFY(editor.layeredProject() && editor.layeredProject()->hasLoaded());
    ImageCanvas *canvas = editor.canvas();
    // The canvas must have taken over the loaded project before its view state is read, otherwise
    // starting values would be compared.
    QTRY_VERIFY(canvas && canvas->project() == editor.layeredProject());
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                    .arg(int(canvas->isSplitScreen()))
                                    .arg(canvas->firstPane()->integerZoomLevel())
                                    .arg(canvas->secondPane()->integerZoomLevel())
                                    .arg(int(canvas->areRulersVisible()))
                                    .arg(int(canvas->areGuidesLocked()))
                                    .arg(int(canvas->lastFillToolUsed())),
            shown);
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(11, -7));
    // The items on screen are checked as well, since the canvas could hold the right values while
    // the window fails to show them.
    QVERIFY(!isShown(editor, QStringLiteral("firstHorizontalRuler")));
    QVERIFY(isShown(editor, QStringLiteral("layeredImageCanvasPaneItem1")));
}

VEXLO_TEST_APPLESS_MAIN(tst_GuidesWindow)
#include "tst_guideswindow.moc"
