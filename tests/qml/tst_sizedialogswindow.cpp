/*
 * These tests open the image size, canvas size, move contents, rearrange and paste across layers
 * dialogs in a real editor window and check what each does to the project. They share a pattern:
 * build an `Editor`, focus the canvas, open a dialog by button, shortcut or menu, type into its
 * spin boxes, then accept or cancel and wait until it has closed. Expectations are read from the
 * project, its undo stack and the spin boxes, so preview, commit and rollback can be told apart.
 * Image size, move contents, rearrange and paste show their result while typing; canvas size waits
 * for acceptance.
 */
#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "projects/serialisablestate.h"
#include "qml/clipboard.h"
#include "testregistry.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

namespace {

// Chooses an item of the named menu and waits until the dialog it opens is open.
bool openDialogByMenu(const Editor &editor, const QString &menuName, const QString &itemName,
        const QString &dialogName)
{
    // The wait runs only if the item could be triggered, so a missing or failing menu item returns
    // false at once instead of using up the timeout.
    return editor.triggerMenuItem(editor.menuIndex(menuName), itemName)
            && waitUntilDialogOpen(editor, dialogName);
}

// The object found is dereferenced without a check, so the spin box must already exist when this
// is called. `toInt()` gives 0 for a missing property.
int spinBoxValue(const Editor &editor, const QString &spinBoxName)
{
    return editor.find(spinBoxName)->property("value").toInt();
}

// The rearrange dialog's cell width, cell height, columns and rows.
QList<int> gridFields(const Editor &editor)
{
    QList<int> values;
    // Callers compare the result with a literal list, so the order of these names is part of the
    // contract: {16, 128, 2, 3} means cells of 16 by 128 in 2 columns and 3 rows.
    for (const char *name :
            {"cellWidthSpinBox", "cellHeightSpinBox", "columnsSpinBox", "rowsSpinBox"})
        values.append(spinBoxValue(editor, QString::fromLatin1(name)));
    return values;
}

// Looks at layer 0 only, and at its own image, not at what the canvas composes from the layers.
// `QImage::pixel()` returns plain ARGB, which is why results can be compared directly with
// `qRgba()` values.
QRgb pixel(const LayeredImageProject *project, int x, int y)
{
    return project->layerAt(0)->image()->pixel(x, y);
}

const QRgb red = qRgba(255, 0, 0, 255);

} // namespace

// The dialogs that change the size or arrangement of the image, driven through the window with
// the mouse and the keyboard.
class tst_SizeDialogsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and before each row of a data-driven one.
    void init();

    void imageSizeKeepsTheRatioOfTheOpeningSize();
    void acceptingUnchangedFieldsAddsNoUndoStep_data();
    void acceptingUnchangedFieldsAddsNoUndoStep();
    void canvasSizeByButtonAndReturn();
    void moveContentsPreviewsThenCommitsOrRollsBack();
    void rearrangeRemembersTheAcceptedValues();
    void pasteAcrossLayersRefusesAChangedLayerCount();
    void pasteAcrossLayersPreviewsThePaste();
    void switchingProjectEndsThePreview();
    void actionsFollowTheProjectKind();
};

void tst_SizeDialogsWindow::init()
{
    // Settings outlive the process, so they are cleared before a test creates its `Editor`;
    // otherwise values stored by an earlier run could change shortcuts or defaults.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // Qt Test forgets this pattern when a test function ends, so it has to be set here and not
    // once for the whole run. A matching QML warning then fails the test in which it appears.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

// From 600 by 400, each typed digit previews a size; the height follows from 3:2 throughout, not
// from the truncated size of the previous step (1 by 1 after the first digit).
void tst_SizeDialogsWindow::imageSizeKeepsTheRatioOfTheOpeningSize()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    // The sides differ so that a mix-up of width and height, or a lost ratio, shows in the
    // numbers; the square default project would hide both.
    project->createNew(600, 400, false);
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("imageSizePopup");

    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageWidthSpinBox")), 600);
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageHeightSpinBox")), 400);
    QVERIFY(editor.find(QStringLiteral("preserveAspectRatioButton"))->property("checked").toBool());
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageWidthSpinBox"), QStringLiteral("100")));
    // 100 * 400 / 600 is 66.67, and the fraction is dropped. A ratio taken from the 1 by 1 step
    // would have given 100 here.
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageHeightSpinBox")), 66);
    // The canvas shows the size at once.
    QCOMPARE(project->size(), QSize(100, 66));

    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizePopupCancelButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Cancelling has to bring back the opening size and leave no trace of the previewed sizes on
    // the undo stack.
    QCOMPARE(project->size(), QSize(600, 400));
    QCOMPARE(project->undoStack()->count(), 0);

    // The shortcut opens it with the size again; the height drives the width just as well.
    QVERIFY(editor.focusCanvas());
    QTest::keySequence(editor.window(), QKeySequence(editor.settings()->resizeImageShortcut()));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageWidthSpinBox")), 600);
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageHeightSpinBox"), QStringLiteral("101")));
    // The same ratio the other way round: 101 * 600 / 400 is 151.5, truncated to 151.
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageWidthSpinBox")), 151);
    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizePopupOkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(151, 101));
    // Three digits were typed and previewed, yet acceptance makes a single step, so one undo leads
    // straight back to 600 by 400.
    QCOMPARE(project->undoStack()->count(), 1);
    project->undoStack()->undo();
    QCOMPARE(project->size(), QSize(600, 400));

    // Without the ratio each side is free.
    QVERIFY(editor.focusCanvas());
    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    // The click toggles the button, so this relies on the ratio being preserved when the dialog
    // opens.
    QVERIFY(mouseClickItem(editor, QStringLiteral("preserveAspectRatioButton")));
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageWidthSpinBox"), QStringLiteral("50")));
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeImageHeightSpinBox")), 400);
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(50, 400));
}

// Each row pairs a menu item with the dialog it opens. The dialog name also serves as the prefix
// of its OK button's name, so a new row needs a dialog that follows that naming.
void tst_SizeDialogsWindow::acceptingUnchangedFieldsAddsNoUndoStep_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("canvas size") << "changeCanvasSizeMenuItem"
                                 << "canvasSizePopup";
    QTest::newRow("image size") << "changeImageSizeMenuItem"
                                << "imageSizePopup";
    QTest::newRow("move contents") << "moveContentsMenuItem"
                                   << "moveContentsDialog";
    QTest::newRow("rearrange") << "rearrangeContentsIntoGridMenuItem"
                               << "rearrangeContentsIntoGridDialog";
}

void tst_SizeDialogsWindow::acceptingUnchangedFieldsAddsNoUndoStep()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, dialog);

    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    // Written straight into the layer's image, past the undo stack, so the count still starts at
    // 0. One odd pixel in the corner makes the image uneven, so that a shift or a rearrangement by
    // mistake would change it.
    project->layerAt(0)->image()->setPixel(0, 0, red);
    // A `QImage` copy is shared until one side is written to, so this snapshot keeps its pixels
    // even if the dialog changes the layer in place.
    const QImage before = *project->layerAt(0)->image();
    QVERIFY(editor.focusCanvas());

    QVERIFY(openDialogByMenu(editor, QStringLiteral("imageMenuBarItem"), menuItem, dialog));
    QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("OkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));

    QCOMPARE(project->undoStack()->count(), 0);
    QVERIFY(!project->undoStack()->canUndo());
    // The undo count alone would miss a change made without a step, so the pixels are compared as
    // well.
    QCOMPARE(*project->layerAt(0)->image(), before);
}

void tst_SizeDialogsWindow::canvasSizeByButtonAndReturn()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("canvasSizePopup");

    QVERIFY(mouseClickItem(editor, QStringLiteral("canvasSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    // The default project is 256 by 256, and the fields must open with its current size.
    QCOMPARE(spinBoxValue(editor, QStringLiteral("changeCanvasWidthSpinBox")), 256);
    QCOMPARE(editor.find(QStringLiteral("changeCanvasWidthSpinBox"))->property("to").toInt(), 4096);
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeCanvasWidthSpinBox"), QStringLiteral("100")));
    // No preview: the canvas keeps its size until the dialog is accepted.
    QCOMPARE(project->size(), QSize(256, 256));
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Only the width was typed, so the height has to stay at 256.
    QCOMPARE(project->size(), QSize(100, 256));
    QCOMPARE(project->undoStack()->count(), 1);
    // It gives the canvas the focus back.
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());

    QTest::keySequence(editor.window(), QKeySequence(editor.settings()->resizeCanvasShortcut()));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeCanvasHeightSpinBox"), QStringLiteral("20")));
    // Escape discards the typed height of 20. The count of 1 checked below is the step from the
    // first acceptance, so this round added none.
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(100, 256));
    QCOMPARE(project->undoStack()->count(), 1);
}

void tst_SizeDialogsWindow::moveContentsPreviewsThenCommitsOrRollsBack()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    project->layerAt(0)->image()->setPixel(0, 0, red);
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("moveContentsDialog");

    QTest::keySequence(editor.window(), QKeySequence(editor.settings()->moveContentsShortcut()));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("moveContentsXSpinBox"), QStringLiteral("5")));
    // With x at 5 the red pixel moves from (0, 0) to (5, 0) while the dialog is still open, and
    // the place it left becomes fully transparent.
    QCOMPARE(pixel(project, 5, 0), red);
    QCOMPARE(qAlpha(pixel(project, 0, 0)), 0);
    QVERIFY(mouseClickItem(editor, QStringLiteral("moveContentsDialogCancelButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // The rollback is checked on the pixels too, because the preview has changed the layer's own
    // image.
    QCOMPARE(pixel(project, 0, 0), red);
    QCOMPARE(project->undoStack()->count(), 0);

    // The distances start at zero again; the visible-layers choice is kept.
    QObject *onlyVisible = editor.find(QStringLiteral("onlyMoveVisibleLayersCheckBox"));
    QVERIFY(editor.focusCanvas());
    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("imageMenuBarItem"), QStringLiteral("moveContentsMenuItem"), dialog));
    QCOMPARE(spinBoxValue(editor, QStringLiteral("moveContentsXSpinBox")), 0);
    QVERIFY(onlyVisible->property("checked").toBool());
    // The box was just seen to be checked, so this click clears it. Accepting the dialog below
    // keeps that choice for the next opening.
    QVERIFY(mouseClickItem(editor, QStringLiteral("onlyMoveVisibleLayersCheckBox")));
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("moveContentsYSpinBox"), QStringLiteral("3")));
    // x still stands at 0, so a y of 3 takes the pixel straight down to (0, 3).
    QCOMPARE(pixel(project, 0, 3), red);
    QVERIFY(mouseClickItem(editor, QStringLiteral("moveContentsDialogOkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // The pixel must sit at 3, not 6: acceptance keeps the previewed move and does not apply the
    // distance a second time.
    QCOMPARE(pixel(project, 0, 3), red);
    QCOMPARE(project->undoStack()->count(), 1);
    project->undoStack()->undo();
    QCOMPARE(pixel(project, 0, 0), red);

    QVERIFY(editor.focusCanvas());
    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("imageMenuBarItem"), QStringLiteral("moveContentsMenuItem"), dialog));
    // The undo above took back the pixels but not the choice in the dialog, so the box is still
    // cleared.
    QVERIFY(!onlyVisible->property("checked").toBool());
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
}

void tst_SizeDialogsWindow::rearrangeRemembersTheAcceptedValues()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("rearrangeContentsIntoGridDialog");

    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("imageMenuBarItem"),
                    QStringLiteral("rearrangeContentsIntoGridMenuItem"), dialog));
    // For a project without remembered values, the 256 by 256 image is offered as 2 by 2 cells of
    // 128 by 128.
    QCOMPARE(gridFields(editor), QList<int>({128, 128, 2, 2}));
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("columnsSpinBox"), QStringLiteral("1")));
    // The new size is columns times cell width by rows times cell height: 1 * 128 by 2 * 128.
    QCOMPARE(project->size(), QSize(128, 256));
    QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("CancelButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(256, 256));
    // Values are remembered in the project's UI state on acceptance only. A cancelled dialog must
    // not leave its key there, or the next opening would start from a rejected value.
    QVERIFY(!project->uiState()->contains(QStringLiteral("rearrangeContentsDialogColumns")));
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());

    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("imageMenuBarItem"),
                    QStringLiteral("rearrangeContentsIntoGridMenuItem"), dialog));
    // Back at 2, since the 1 typed before was cancelled.
    QCOMPARE(spinBoxValue(editor, QStringLiteral("columnsSpinBox")), 2);
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("cellWidthSpinBox"), QStringLiteral("16")));
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("rowsSpinBox"), QStringLiteral("3")));
    // 2 columns of 16 give a width of 32, and 3 rows of 128 give a height of 384. The size checked
    // after acceptance is the same, so the grid is not applied twice.
    QCOMPARE(project->size(), QSize(32, 384));
    QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("OkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(32, 384));
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->uiState()->value(QStringLiteral("rearrangeContentsDialogCellWidth")).toInt(),
            16);
    QCOMPARE(project->uiState()->value(QStringLiteral("rearrangeContentsDialogRows")).toInt(), 3);

    QVERIFY(editor.focusCanvas());
    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("imageMenuBarItem"),
                    QStringLiteral("rearrangeContentsIntoGridMenuItem"), dialog));
    // The fields that were not edited are remembered along with the edited ones: 128 and 2 stand
    // next to the typed 16 and 3.
    QCOMPARE(gridFields(editor), QList<int>({16, 128, 2, 3}));
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Opening with remembered values and leaving by Escape adds nothing to the one accepted step.
    QCOMPARE(project->undoStack()->count(), 1);
}

// The menu item is enabled once layers were copied; with another number of layers since, only
// the error shows, with both numbers.
void tst_SizeDialogsWindow::pasteAcrossLayersRefusesAChangedLayerCount()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(editor.focusCanvas());
    project->copyAcrossLayers(QRect(0, 0, 4, 4));
    QCOMPARE(Clipboard::instance()->copiedLayerCount(), 1);
    // Adding a layer is an undo step of its own. That is the single step counted at the end, which
    // shows that the refused paste added none.
    project->addNewLayer();

    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("editMenu"),
                    QStringLiteral("pasteAcrossLayersMenuItem"), QStringLiteral("errorPopup")));
    QCOMPARE(editor.find(QStringLiteral("errorLabel"))->property("text").toString(),
            QStringLiteral("Number of layers in clipboard (1) doesn't match the current number of "
                           "layers (2).\n\nPlease Copy Across Layers again without adding or "
                           "removing layers until the Paste Across Layers is complete."));
    // The paste dialog must not open behind the error.
    QVERIFY(!editor.find(QStringLiteral("pasteAcrossLayersDialog"))->property("visible").toBool());
    QCOMPARE(project->undoStack()->count(), 1);
}

void tst_SizeDialogsWindow::pasteAcrossLayersPreviewsThePaste()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    // The copied 2 by 2 area has red in its top left corner, so after a paste the red pixel marks
    // exactly where the paste's origin landed.
    project->layerAt(0)->image()->setPixel(0, 0, red);
    project->copyAcrossLayers(QRect(0, 0, 2, 2));
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("pasteAcrossLayersDialog");

    QVERIFY(openDialogByMenu(editor,
            QStringLiteral("editMenu"), QStringLiteral("pasteAcrossLayersMenuItem"), dialog));
    // On a canvas 256 wide the range goes from minus the width to the width less one: at 255 the
    // first column of the paste still lands on the last column of the canvas.
    QCOMPARE(editor.find(QStringLiteral("pasteXSpinBox"))->property("from").toInt(), -256);
    QCOMPARE(editor.find(QStringLiteral("pasteXSpinBox"))->property("to").toInt(), 255);
    QVERIFY(editor.find(
            QStringLiteral("onlyPasteIntoVisibleLayersCheckBox"))->property("checked").toBool());
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("pasteXSpinBox"), QStringLiteral("10")));
    QCOMPARE(pixel(project, 10, 0), red);
    QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("OkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(pixel(project, 10, 0), red);
    QCOMPARE(project->undoStack()->count(), 1);
    project->undoStack()->undo();
    // The source pixel at (0, 0) was copied and not moved, so it is red before and after. The
    // pasted pixel returns to the opaque white of the default project.
    QCOMPARE(pixel(project, 0, 0), red);
    QCOMPARE(pixel(project, 10, 0), qRgba(255, 255, 255, 255));
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
}

// The preview belongs to the project it began on: a new project closes the dialog, which ends
// the preview without touching the new project.
void tst_SizeDialogsWindow::switchingProjectEndsThePreview()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("imageSizePopup");

    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageWidthSpinBox"), QStringLiteral("64")));
    // The default project is square, so a width of 64 gives a height of 64.
    QCOMPARE(editor.layeredProject()->size(), QSize(64, 64));

    // A QML function takes its untyped parameters as `QVariant`, so the enum value is passed as an
    // int inside one. Going through the window leaves the dialog open while the project is
    // replaced.
    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::LayeredImageType))));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Asked for again after the switch, because a pointer taken before it would refer to the
    // earlier project.
    LayeredImageProject *project = editor.layeredProject();
    // Neither the previewed 64 by 64 nor a restoring step may reach the new project.
    QCOMPARE(project->size(), QSize(256, 256));
    QCOMPARE(project->undoStack()->count(), 0);

    // A preview on the new project works as on the first.
    QVERIFY(editor.focusCanvas());
    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageWidthSpinBox"), QStringLiteral("32")));
    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizePopupOkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(project->size(), QSize(32, 32));
    QCOMPARE(project->undoStack()->count(), 1);
}

void tst_SizeDialogsWindow::actionsFollowTheProjectKind()
{
    Editor editor;
    // Finds the object afresh on each call, so that the answer reflects the current project after
    // a switch or a close.
    const auto enabled = [&editor](const char *name) {
        return editor.find(QString::fromLatin1(name))->property("enabled").toBool();
    };
    QVERIFY(enabled("canvasSizeToolButton"));
    QVERIFY(enabled("imageSizeToolButton"));
    QVERIFY(enabled("moveContentsMenuItem"));
    QVERIFY(enabled("rearrangeContentsIntoGridMenuItem"));
    // Nothing was copied across layers in this process yet.
    QCOMPARE(enabled("pasteAcrossLayersMenuItem"), Clipboard::instance()->copiedLayerCount() > 0);

    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::ImageType))));
    // The project is polled because the switch need not be complete when the call returns; the
    // menu checks that follow depend on it.
    QTRY_COMPARE(editor.projectManager()->project()->type(), Project::ImageType);
    QTRY_VERIFY(enabled("imageSizeToolButton"));
    QVERIFY(enabled("changeCanvasSizeMenuItem"));
    QVERIFY(enabled("rearrangeContentsIntoGridMenuItem"));
    // Moving contents and pasting across layers are off for a plain image project, while resizing
    // and rearranging stay available.
    QVERIFY(!enabled("moveContentsMenuItem"));
    QVERIFY(!enabled("pasteAcrossLayersMenuItem"));

    // With the project closed there is nothing to resize, so even the actions that both kinds of
    // project share are disabled.
    QVERIFY(QMetaObject::invokeMethod(editor.projectManager()->project(), "close"));
    QTRY_VERIFY(!enabled("canvasSizeToolButton"));
    QVERIFY(!enabled("imageSizeToolButton"));
    QVERIFY(!enabled("changeImageSizeMenuItem"));
}

// A class with `Q_OBJECT` declared in a source file needs its moc output included in that same
// file, after the class, as done below.
VEXLO_TEST_APPLESS_MAIN(tst_SizeDialogsWindow)

#include "tst_sizedialogswindow.moc"
