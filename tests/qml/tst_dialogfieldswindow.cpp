/*
 * Opens the size and content dialogs of a real editor window and checks the limits and text of
 * their number fields, and what is left of a preview once a dialog goes away. A preview changes
 * the project itself, so tests note the size, image or undo count beforehand and compare after
 * Escape or a window close. The usual path is to focus the canvas, open the dialog from a menu or
 * tool button, wait until it is open, type, and wait until it has closed.
 */
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "qml/clipboard.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

namespace {

const QRgb opaqueRed = qRgba(255, 0, 0, 255);

// Returned by value: the copy shares pixels with the layer until one of them is written, and from
// then on keeps the old ones, so it serves as a snapshot.
QImage layerImage(const Editor &editor)
{
    return *editor.layeredProject()->layerAt(0)->image();
}

} // namespace

// The fields of the size and content dialogs, and how the dialogs end when the window closes.
class tst_DialogFieldsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void canvasSizeLimitsFollowTheProjectKind_data();
    void canvasSizeLimitsFollowTheProjectKind();
    void imageSizeIsLimited();
    void numbersShowWithoutGroupSeparator();
    void closingTheWindowRollsBackThePreview_data();
    void closingTheWindowRollsBackThePreview();
    void pasteAcrossLayersSettlesAPastedSelection();
};

void tst_DialogFieldsWindow::init()
{
    // Each test starts without stored settings, whatever the one before it saved; the warning
    // pattern is set again because Qt Test forgets it after a test function.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_DialogFieldsWindow::canvasSizeLimitsFollowTheProjectKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("widthToolTip");
    QTest::addColumn<QString>("heightToolTip");

    // The enum goes through int, which fits both the QVariant argument of the window's function
    // and the comparison in the test.
    QTest::newRow("tileset") << int(Project::TilesetType) << 1024 << "Number of horizontal tiles"
                             << "Number of vertical tiles";
    QTest::newRow("layered image")
            << int(Project::LayeredImageType) << 4096 << "Canvas width in pixels"
            << "Canvas height in pixels";
    QTest::newRow("image") << int(Project::ImageType) << 4096 << "Canvas width in pixels"
                           << "Canvas height in pixels";
}

// A typed size beyond the limit becomes the limit: tileset canvases count tiles, up to 1024.
void tst_DialogFieldsWindow::canvasSizeLimitsFollowTheProjectKind()
{
    QFETCH(int, type);
    QFETCH(int, maximum);
    QFETCH(QString, widthToolTip);
    QFETCH(QString, heightToolTip);

    Editor editor;
    // Functions written in QML take untyped arguments as QVariant when called this way.
    QVERIFY(QMetaObject::invokeMethod(editor.window(), "createNewProject", Q_ARG(QVariant, type)));
    // The new project may replace the old one after the call has returned, so the type is retried.
    QTRY_COMPARE(int(editor.projectManager()->project()->type()), type);
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("canvasSizePopup");
    QVERIFY(editor.triggerMenuItem(editor.menuIndex(QStringLiteral("imageMenuBarItem")),
            QStringLiteral("changeCanvasSizeMenuItem")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));

    for (const char *name : {"changeCanvasWidthSpinBox", "changeCanvasHeightSpinBox"}) {
        QObject *spinBox = editor.find(QString::fromLatin1(name));
        QCOMPARE(spinBox->property("from").toInt(), 1);
        QCOMPARE(spinBox->property("to").toInt(), maximum);
    }
    QCOMPARE(editor.find(
            QStringLiteral("changeCanvasWidthSpinBox"))->property("toolTipText").toString(),
            widthToolTip);
    QCOMPARE(editor.find(
            QStringLiteral("changeCanvasHeightSpinBox"))->property("toolTipText").toString(),
            heightToolTip);
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeCanvasWidthSpinBox"), QStringLiteral("99999")));
    // 99999 is above the limit in each row, so the field has to end at the maximum: 1024 or 4096.
    QCOMPARE(editor.find(QStringLiteral("changeCanvasWidthSpinBox"))->property("value").toInt(),
            maximum);
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
}

void tst_DialogFieldsWindow::imageSizeIsLimited()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("imageSizePopup");
    QVERIFY(mouseClickItem(editor, QStringLiteral("imageSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    // 5120 here against 4096 for the canvas: resizing the image has a limit of its own.
    QCOMPARE(editor.find(QStringLiteral("changeImageWidthSpinBox"))->property("to").toInt(), 5120);
    QCOMPARE(editor.find(QStringLiteral("changeImageHeightSpinBox"))->property("to").toInt(), 5120);
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeImageHeightSpinBox"), QStringLiteral("9999")));
    QCOMPARE(editor.find(QStringLiteral("changeImageHeightSpinBox"))->property("value").toInt(),
            5120);
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Escape gives up the typed 5120 as well; the project has the size it started with.
    QCOMPARE(editor.layeredProject()->size(), QSize(256, 256));
}

// "2561", not "2,561": the text of a field reads back as the number it shows.
void tst_DialogFieldsWindow::numbersShowWithoutGroupSeparator()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());

    // The tileset dialog's counts go up to 10000.
    QVERIFY(editor.chooseNewProject(QStringLiteral("tilesetProjectButton")));
    QVERIFY(waitUntilDialogOpen(editor, QStringLiteral("newTilesetProjectPopup")));
    // Five digits, enough for a group separator to appear if the field used one.
    QVERIFY(typeIntoSpinBox(editor, QStringLiteral("tilesWideSpinBox"), QStringLiteral("10000")));
    QCOMPARE(editor.find(QStringLiteral("tilesWideSpinBox"))->property("displayText").toString(),
            QStringLiteral("10000"));
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, QStringLiteral("newTilesetProjectPopup")));

    QVERIFY(editor.focusCanvas());
    const QString dialog = QStringLiteral("canvasSizePopup");
    QVERIFY(mouseClickItem(editor, QStringLiteral("canvasSizeToolButton")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(typeIntoSpinBox(
            editor, QStringLiteral("changeCanvasWidthSpinBox"), QStringLiteral("2561")));
    QObject *width = editor.find(QStringLiteral("changeCanvasWidthSpinBox"));
    QCOMPARE(width->property("value").toInt(), 2561);
    // A step with the arrow key formats the number anew.
    QTest::keyClick(editor.window(), Qt::Key_Up);
    QCOMPARE(width->property("value").toInt(), 2562);
    QCOMPARE(width->property("displayText").toString(), QStringLiteral("2562"));
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Return accepts the dialog: the new width is applied, the height left at 256.
    QCOMPARE(editor.layeredProject()->size(), QSize(2562, 256));
}

void tst_DialogFieldsWindow::closingTheWindowRollsBackThePreview_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("spinBox");

    QTest::newRow("image size") << "imageMenuBarItem"
                                << "changeImageSizeMenuItem"
                                << "imageSizePopup"
                                << "changeImageWidthSpinBox";
    QTest::newRow("move contents") << "imageMenuBarItem"
                                   << "moveContentsMenuItem"
                                   << "moveContentsDialog"
                                   << "moveContentsXSpinBox";
    QTest::newRow("rearrange") << "imageMenuBarItem"
                               << "rearrangeContentsIntoGridMenuItem"
                               << "rearrangeContentsIntoGridDialog"
                               << "columnsSpinBox";
    QTest::newRow("paste across layers") << "editMenu"
                                         << "pasteAcrossLayersMenuItem"
                                         << "pasteAcrossLayersDialog"
                                         << "pasteXSpinBox";
}

// A close request while a dialog previews puts the project back before the unsaved-changes
// prompt: neither "Save" nor the project left open keeps the preview.
void tst_DialogFieldsWindow::closingTheWindowRollsBackThePreview()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuItem);
    QFETCH(QString, dialog);
    QFETCH(QString, spinBox);

    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    // A red pixel in the corner makes a shift, a rearrangement or a paste visible as a changed
    // image.
    project->layerAt(0)->image()->setPixel(0, 0, opaqueRed);
    // Fills the copied layers that the "paste across layers" row pastes from.
    project->copyAcrossLayers(QRect(0, 0, 2, 2));
    // An unsaved change, so that closing asks first.
    project->setLayerName(0, QStringLiteral("Changed"));
    const QImage before = layerImage(editor);
    const QSize sizeBefore = project->size();
    // Counted after the set-up, so that steps made here are not mistaken for the dialog's.
    const int steps = project->undoStack()->count();
    QVERIFY(editor.focusCanvas());

    QVERIFY(editor.triggerMenuItem(editor.menuIndex(menu), menuItem));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    // The same 1 means a width of one pixel, a shift by one pixel, a single column or a paste at x
    // = 1, depending on the row.
    QVERIFY(typeIntoSpinBox(editor, spinBox, QStringLiteral("1")));
    // Proves that a preview is showing; without it the checks after closing would pass even if
    // nothing had been rolled back.
    QVERIFY(layerImage(editor) != before);

    // The close request is held up by the prompt; the dialog goes first, and the project is
    // compared while the prompt is still open.
    editor.window()->close();
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QVERIFY(waitUntilDialogOpen(editor, QStringLiteral("saveChangesDialog")));
    QCOMPARE(project->size(), sizeBefore);
    QCOMPARE(layerImage(editor), before);
    QCOMPARE(project->undoStack()->count(), steps);

    QVERIFY(mouseClickItem(editor, QStringLiteral("saveChangesDialogCancelButton")));
    QVERIFY(waitUntilDialogClosed(editor, QStringLiteral("saveChangesDialog")));
    QVERIFY(editor.window()->isVisible());
    // Compared again, as cancelling must not bring the preview back.
    QCOMPARE(layerImage(editor), before);
    QCOMPARE(project->undoStack()->count(), steps);
}

// A pasted image still floating over the canvas is settled into the layer before the paste
// across layers begins, so that the preview starts from what the canvas shows.
void tst_DialogFieldsWindow::pasteAcrossLayersSettlesAPastedSelection()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    ImageCanvas *canvas = editor.canvas();
    project->copyAcrossLayers(QRect(0, 0, 4, 4));
    QImage pasted(3, 3, QImage::Format_ARGB32);
    pasted.fill(opaqueRed);
    QGuiApplication::clipboard()->setImage(pasted);
    QVERIFY(editor.focusCanvas());
    canvas->paste();
    QVERIFY(canvas->hasSelection());
    // Taken after the paste, whose undo step is already on the stack while the image still floats.
    const int steps = project->undoStack()->count();

    const QString dialog = QStringLiteral("pasteAcrossLayersDialog");
    QVERIFY(editor.triggerMenuItem(editor.menuIndex(QStringLiteral("editMenu")),
            QStringLiteral("pasteAcrossLayersMenuItem")));
    QVERIFY(waitUntilDialogOpen(editor, dialog));
    QVERIFY(!canvas->hasSelection());
    // The 3 x 3 paste lies at the canvas's top left corner, so (0, 0) is red once it is in the
    // layer.
    QCOMPARE(layerImage(editor).pixel(0, 0), opaqueRed);

    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // The settled paste stays; only the dialog's own preview is rolled back.
    QCOMPARE(layerImage(editor).pixel(0, 0), opaqueRed);
    // Neither settling the paste nor the cancelled dialog has left a further step.
    QCOMPARE(project->undoStack()->count(), steps);
}

VEXLO_TEST_APPLESS_MAIN(tst_DialogFieldsWindow)

#include "tst_dialogfieldswindow.moc"
