/*
 * Runs a complete Editor and drives it with synthetic mouse and key input, then reads the result
 * from the canvas, from QML objects found by name and from the undo stack. Each case builds its
 * own WindowFixture after init() has cleared the stored settings, and notes the layer's image and
 * the stack's count as its baseline. Changes to a selection stay pending on the canvas until they
 * are confirmed; only then do they reach the layer and the stack. Many checks therefore compare
 * the canvas and the layer separately.
 */
#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "pixelcomparison.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

// The selection through the editor's window: the tool chosen by key, an area drawn with the mouse
// and shown in the status bar, the clipboard and arrow keys, Delete, and the hue/saturation
// dialog's live preview, cancelled and committed.
class tst_SelectionWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and so before the case's Editor exists to read
    // any settings.
    void init();
    void selectCopyPasteMoveAndDelete();
    void hueSaturationDialogCancelsAndCommits();
};

// An editor with a patterned layer, at a known zoom and offset so that scene pixels can be turned
// into mouse positions. The pointers are borrowed from the editor and must not be used after it is
// gone.
struct WindowFixture
{
    WindowFixture()
    {
        QVERIFY(editor.focusCanvas());
        window = editor.window();
        canvas = editor.canvas();
        project = editor.layeredProject();
        QVERIFY(project);
        *project->currentLayer()->image() = patternImage(project->size());
        // Each scene pixel covers 4 x 4 points; windowPoint() multiplies by the same 4, so the two
        // must change together.
        canvas->firstPane()->setZoomLevel(4);
        // Clear of the rulers along the top and left edges.
        canvas->firstPane()->setIntegerOffset(QPoint(40, 40));
    }

    // The window point over the top-left quarter of the scene pixel.
    QPoint windowPoint(const QPoint &pixel) const
    {
        // Pixel 2,3 gives 40 + 8 + 1 = 49 and 40 + 12 + 1 = 53 within the canvas. One point in
        // from the corner, rounding down and rounding to the nearest corner both lead to the same
        // pixel.
        const QPoint itemPoint = canvas->firstPane()->integerOffset() + pixel * 4 + QPoint(1, 1);
        return canvas->mapToScene(QPointF(itemPoint)).toPoint();
    }

    // The selection runs from one pixel corner to the other, so the pixel at the end is not part
    // of it: 2,3 to 7,5 selects 5 x 2 pixels.
    void dragSelection(const QPoint &from, const QPoint &to)
    {
        QTest::mouseMove(window, windowPoint(from));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, windowPoint(from));
        // A stop half-way makes the drag arrive as more than one move, as a real one does.
        QTest::mouseMove(window, windowPoint((from + to) / 2));
        QTest::mouseMove(window, windowPoint(to));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, windowPoint(to));
    }

    // A deep copy, so that a snapshot taken early keeps its pixels while the editor goes on
    // changing the layer.
    QImage layer() const { return project->currentLayer()->image()->copy(); }
    QUndoStack *stack() const { return project->undoStack(); }

    Editor editor;
    QQuickWindow *window = nullptr;
    ImageCanvas *canvas = nullptr;
    LayeredImageProject *project = nullptr;
};

void tst_SelectionWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // A binding or handler of the documents that goes wrong only warns: let it fail the case.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_SelectionWindow::selectCopyPasteMoveAndDelete()
{
    WindowFixture fixture;
    QQuickWindow *window = fixture.window;
    ImageCanvas *canvas = fixture.canvas;
    const QImage before = fixture.layer();
    // Later counts are relative to this one, so the case doesn't depend on the stack starting
    // empty.
    const int steps = fixture.stack()->count();

    QTest::keyClick(window, Qt::Key_5);
    QCOMPARE(canvas->tool(), ImageCanvas::SelectionTool);
    QObject *sizeLabel = fixture.editor.find(QStringLiteral("selectionSizeLabel"));
    QVERIFY(sizeLabel);
    // The label shows with the tool, before there is any selection to measure.
    QCOMPARE(sizeLabel->property("text").toString(), QStringLiteral("0 x 0"));
    QVERIFY(sizeLabel->property("visible").toBool());

    fixture.dragSelection(QPoint(2, 3), QPoint(7, 5));
    QCOMPARE(canvas->selectionArea(), QRect(2, 3, 5, 2));
    QCOMPARE(sizeLabel->property("text").toString(), QStringLiteral("5 x 2"));
    QVERIFY(fixture.editor.find(QStringLiteral("SelectionItem"))->property("visible").toBool());

    QTest::keySequence(window, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->image(), before.copy(QRect(2, 3, 5, 2)));

    // Arrow keys move the selection; the layer changes only on confirmation.
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Down);
    // One pixel for each key: from 2,3 to 3,4, with the size unchanged.
    QCOMPARE(canvas->selectionArea(), QRect(3, 4, 5, 2));
    QCOMPARE(fixture.layer(), before);
    // Undo is already on offer while the move is pending and the layer is untouched.
    QVERIFY(fixture.editor.find(QStringLiteral("undoAction"))->property("enabled").toBool());

    // The paste goes back to the copied place and confirms the move first.
    QTest::keySequence(window, QKeySequence::Paste);
    QCOMPARE(canvas->selectionArea(), QRect(2, 3, 5, 2));
    // One step for the confirmed move and one for the paste.
    QCOMPARE(fixture.stack()->count(), steps + 2);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!canvas->hasSelection());
    // Taken after Escape has ended the selection; this is the state that undoing the deletion has
    // to restore.
    const QImage pasted = fixture.layer();
    QVERIFY(pasted != before);

    fixture.dragSelection(QPoint(0, 0), QPoint(2, 2));
    QCOMPARE(canvas->selectionArea(), QRect(0, 0, 2, 2));
    QTest::keyClick(window, Qt::Key_Delete);
    QVERIFY(!canvas->hasSelection());
    // Deleted pixels become fully transparent; 1,1 is the last pixel inside the 2 x 2 area.
    QCOMPARE(fixture.layer().pixelColor(1, 1).alpha(), 0);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("DeleteSelection"));

    // Undo by key: each step back in turn, the paste with its move's confirmation separately.
    QTest::keySequence(window, QKeySequence(fixture.editor.settings()->undoShortcut()));
    QCOMPARE(fixture.layer(), pasted);
    // Undoes all the remaining steps at once, back to where the case began.
    fixture.stack()->setIndex(steps);
    QCOMPARE(fixture.layer(), before);
}

void tst_SelectionWindow::hueSaturationDialogCancelsAndCommits()
{
    WindowFixture fixture;
    QQuickWindow *window = fixture.window;
    ImageCanvas *canvas = fixture.canvas;
    const QImage before = fixture.layer();
    const int steps = fixture.stack()->count();

    QTest::keyClick(window, Qt::Key_5);
    fixture.dragSelection(QPoint(1, 1), QPoint(6, 6));
    QCOMPARE(canvas->selectionArea(), QRect(1, 1, 5, 5));

    QObject *dialog = fixture.editor.find(QStringLiteral("hueSaturationDialog"));
    QVERIFY(dialog);
    // Used for both passes: opens the dialog by its menu item, moves the hue and leaves the dialog
    // open with a live preview, for the caller to cancel or accept.
    const auto openAndMoveHue = [&] {
        // The Image menu's Adjustments sub-menu.
        QObject *item = fixture.editor.find(QStringLiteral("hueSaturationMenuItem"));
        QVERIFY(item);
        QVERIFY(click(item));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(canvas->isAdjustingImage());
        auto *slider = qobject_cast<QQuickItem *>(
                fixture.editor.find(QStringLiteral("hueSaturationDialogHueSlider")));
        QVERIFY(slider);
        const QPoint centre = sceneCentre(slider);
        // A quarter of the width to the right of the centre, three quarters along the slider,
        // which has to give a hue clearly above zero.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                centre + QPoint(int(slider->width() / 4), 0));
        QTRY_VERIFY(dialog->property("hslHue").toReal() > 0.1);
        QVERIFY(canvas->hasModifiedSelection());
        // The content image already shows the preview; only the selected 5 x 5 pixels are
        // compared.
        QVERIFY(canvas->contentImage().copy(QRect(1, 1, 5, 5)) != before.copy(QRect(1, 1, 5, 5)));
    };

    openAndMoveHue();
    QVERIFY(click(fixture.editor.find(QStringLiteral("hueSaturationDialogCancelButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // Cancel has to end the adjustment, drop the preview and leave no undo step.
    QVERIFY(!canvas->isAdjustingImage());
    QVERIFY(!canvas->hasModifiedSelection());
    QCOMPARE(canvas->contentImage(), before);
    QCOMPARE(fixture.stack()->count(), steps);

    // The selection outlives Cancel, so the second pass adjusts the same area without a new drag.
    openAndMoveHue();
    QVERIFY(click(fixture.editor.find(QStringLiteral("hueSaturationDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // After OK the change is still a pending modification of the selection; Escape below confirms
    // it into the layer.
    QVERIFY(canvas->hasModifiedSelection());
    const QImage adjusted = canvas->contentImage();
    // The closing dialog has to hand the focus back first, or Escape would not reach the canvas.
    QTRY_VERIFY(canvas->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Escape);
    // Dialog and confirmation together make a single step, so the one undo below restores the
    // original layer.
    QCOMPARE(fixture.stack()->count(), steps + 1);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("ModifySelection"));
    QCOMPARE(fixture.layer(), adjusted);

    // This time undo goes through the Edit menu, where the other case uses the shortcut.
    QVERIFY(fixture.editor.triggerMenuItem(
            fixture.editor.menuIndex(QStringLiteral("editMenu")), QStringLiteral("undoMenuItem")));
    QCOMPARE(fixture.layer(), before);
}

VEXLO_TEST_APPLESS_MAIN(tst_SelectionWindow)

#include "tst_selectionwindow.moc"
