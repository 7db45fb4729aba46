/*
 * Runs the tileset workflow in a real editor window and checks the outcome in the project, the
 * canvas and the saved document. Each test builds its own Editor after init() has given it an
 * empty directory and cleared settings. openNewTilesetDialog() comes first, and the dialog's
 * controls are then found by object name and driven by clicks, typed text or direct property
 * writes. Because the window reacts over time, a step that depends on an earlier one mostly polls
 * for its effect before going on. Project and canvas pointers are fetched again after a project is
 * created or loaded.
 */
#include "canvas/tilecanvas.h"
#include "editor.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Tileset projects through the window: the new-project chooser, the New Tileset dialog with its
// checks as the user types, painting on the tile canvas, saving and opening again.
class tst_TilesetWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newTilesetFromExistingImagePaintSaveReopen();
    void newTilesetWithNewImage();

private:
    QString filePath(const QString &name) const { return mDirectory->filePath(name); }
    // Opens the New Tileset dialog through File > New and the chooser.
    static QObject *openNewTilesetDialog(const Editor &editor);
    // Gives the item the keyboard focus by clicking it, then types the text.
    static void typeInto(QQuickWindow *window, QObject *item, const QString &text);
    // Types the text key by key, as the user does, into the item with the keyboard focus.
    static void typeText(QQuickWindow *window, const QString &text);

    // Replaced before each test, so paths from filePath() hold only until the next init().
    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_TilesetWindow::init()
{
    // Assigning the new directory destroys the previous one, which removes its files from disk.
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    // This has to happen before a test constructs its Editor, or settings stored by an earlier run
    // could change the defaults that the tests count on.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // Turns a warning that mentions one of these document paths, such as a failed QML binding,
    // into a test failure. Qt Test drops the pattern after each test function, so it is set here
    // again each time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

// Returns null when the popup is not found, the chooser step fails or the dialog does not open in
// time, so callers check the result before using it.
QObject *tst_TilesetWindow::openNewTilesetDialog(const Editor &editor)
{
    QObject *dialog = editor.find(QStringLiteral("newTilesetProjectPopup"));
    if (!dialog || !editor.chooseNewProject(QStringLiteral("tilesetProjectButton")))
        return nullptr;
    // A popup reports "opened" only once its enter transition is over, which is later than
    // "visible".
    return QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 10000)
            ? dialog
            : nullptr;
}

// The checks return from this helper only: after a failure the test counts as failed, but the
// caller still runs on.
void tst_TilesetWindow::typeInto(QQuickWindow *window, QObject *item, const QString &text)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    QVERIFY(quickItem);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(quickItem));
    // Key events go to the window, which hands them to the focused item, so typing must wait for
    // the focus.
    QTRY_VERIFY(quickItem->hasActiveFocus());
    typeText(window, text);
}

void tst_TilesetWindow::typeText(QQuickWindow *window, const QString &text)
{
    // toLatin1() gives 0 for a character outside Latin-1, so the text has to stay within that set.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

void tst_TilesetWindow::newTilesetFromExistingImagePaintSaveReopen()
{
    const QString imagePath = filePath(QStringLiteral("tiles.png"));
    // 64 x 48 is chosen for its divisors: 16 divides both sides, 32 only the width and 24 only the
    // height.
    QImage tilesImage(64, 48, QImage::Format_ARGB32);
    tilesImage.fill(QColor(50, 60, 70));
    QVERIFY(tilesImage.save(imagePath));

    Editor editor;
    QQuickWindow *window = editor.window();
    QObject *dialog = openNewTilesetDialog(editor);
    QVERIFY(dialog);
    QObject *fileIcon = editor.find(QStringLiteral("invalidFileIcon"));
    QObject *widthIcon = editor.find(QStringLiteral("invalidTileWidthIcon"));
    QObject *okButton = editor.find(QStringLiteral("newTilesetProjectOkButton"));
    QObject *pathField = editor.find(QStringLiteral("tilesetPathTextField"));
    QVERIFY(fileIcon && widthIcon && okButton && pathField);
    // With no existing image asked for, the default values are valid, so OK is enabled while the
    // path field is not.
    QVERIFY(okButton->property("enabled").toBool());
    QVERIFY(!pathField->property("enabled").toBool());

    QVERIFY(click(editor.find(QStringLiteral("useExistingTilesetCheckBox"))));
    QTRY_VERIFY(pathField->property("enabled").toBool());
    QCOMPARE(fileIcon->property("errorMessage").toString(), QStringLiteral("Must specify a file"));
    QVERIFY(!okButton->property("enabled").toBool());

    // Part of the path names no file yet; the whole path names the image.
    const QString url = QUrl::fromLocalFile(imagePath).toString();
    // Leaves out ".png", so the path typed so far ends in "tiles", which does not exist.
    typeInto(window, pathField, url.chopped(4));
    QTRY_COMPARE(
            fileIcon->property("errorMessage").toString(), QStringLiteral("File doesn't exist"));
    QVERIFY(!okButton->property("enabled").toBool());
    // Goes on typing without another click, which could move the text cursor away from the end.
    typeText(window, url.right(4));
    QTRY_COMPARE(fileIcon->property("errorMessage").toString(), QString());
    QCOMPARE(fileIcon->property("opacity").toReal(), 0.0);

    // The default tile size of 32 divides the width of 64 but not the height of 48.
    QTRY_COMPARE(editor.find(
            QStringLiteral("invalidTileHeightIcon"))->property("errorMessage").toString(),
            QStringLiteral("Tile height (32) is not a multiple of the image's height (48)"));
    QVERIFY(!okButton->property("enabled").toBool());
    QObject *tileWidth = editor.find(QStringLiteral("tileWidthSpinBox"));
    QObject *tileHeight = editor.find(QStringLiteral("tileHeightSpinBox"));
    // 64 = 2 * 24 + 16, so the width is now the side that fails.
    tileWidth->setProperty("value", 24);
    QTRY_COMPARE(widthIcon->property("errorMessage").toString(),
            QStringLiteral("Tile width (24) is not a multiple of the image's width (64)"));
    QCOMPARE(widthIcon->property("opacity").toReal(), 1.0);
    tileWidth->setProperty("value", 16);
    tileHeight->setProperty("value", 16);
    QTRY_VERIFY(okButton->property("enabled").toBool());
    QCOMPARE(widthIcon->property("opacity").toReal(), 0.0);

    QVERIFY(click(okButton));
    // The dialog's overlay takes the pointer until the dialog is gone.
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_VERIFY(qobject_cast<TilesetProject *>(editor.projectManager()->project()));
    auto *project = qobject_cast<TilesetProject *>(editor.projectManager()->project());
    QTRY_VERIFY(qobject_cast<TileCanvas *>(editor.canvas()));
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QCOMPARE(canvas->objectName(), QStringLiteral("tileCanvas"));
    QCOMPARE(project->size(), QSize(10, 10));
    QCOMPARE(project->tileSize(), QSize(16, 16));
    // 64 / 16 = 4 tiles across and 48 / 16 = 3 down, whereas the project's own size of 10 x 10
    // counts map cells.
    QCOMPARE(project->tileset()->tilesWide(), 4);
    QCOMPARE(project->tileset()->tilesHigh(), 3);
    QCOMPARE(project->tilesetUrl(), QUrl::fromLocalFile(imagePath));

    // Two cells show tile 6; a click on the second paints the tile, so both show the pixel.
    project->setTileAtPixelPos(QPoint(0, 0), 6);
    // The point counts cells here, not pixels: (2, 1) is the cell that tileIdAtTilePos() is asked
    // about after reopening.
    project->setTileAtPixelPos(QPoint(2, 1), 6);
    QVERIFY(editor.focusCanvas());
    // Notes belong to image projects: their key does nothing here.
    QVERIFY(!editor.find(QStringLiteral("noteToolShortcut"))->property("enabled").toBool());
    QTest::keySequence(window, QKeySequence(editor.settings()->noteToolShortcut()));
    QVERIFY(canvas->tool() != ImageCanvas::NoteTool);
    // A new tileset starts in tile mode; the pixels of the tiles are painted in pixel mode.
    QCOMPARE(canvas->mode(), TileCanvas::TileMode);
    canvas->setMode(TileCanvas::PixelMode);
    canvas->setPenForegroundColour(QColor(250, 10, 20));
    CanvasPane *pane = canvas->firstPane();
    // Pixel (3, 5) within cell (2, 1), which is (35, 21) in the whole scene.
    const QPoint cellPixel(2 * 16 + 3, 16 + 5);
    // Scales the scene pixel by the zoom and adds half a zoomed pixel to hit its middle. At a zoom
    // of 4, x would be the pane's offset plus 35 * 4 + 2 = 142.
    const QPoint point = pane->integerOffset() + cellPixel * pane->integerZoomLevel()
            + QPoint(pane->integerZoomLevel() / 2, pane->integerZoomLevel() / 2);
    const QPoint windowPoint = canvas->mapToScene(QPointF(point)).toPoint();
    QTest::mouseMove(window, windowPoint);
    QTRY_VERIFY(canvas->containsMouse());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, windowPoint);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, windowPoint);
    // Ids start at 1 and run along the rows of 4 tiles, so tile 6 is at column 1, row 1 of the
    // tileset image.
    QTRY_COMPARE(project->tileset()->image()->pixelColor(16 + 3, 16 + 5), QColor(250, 10, 20));
    // Cell (0, 0) was not clicked, but it shows the same tile.
    QCOMPARE(canvas->contentImage().pixelColor(3, 5), QColor(250, 10, 20));
    QVERIFY(project->hasUnsavedChanges());

    const QString documentPath = filePath(QStringLiteral("level.vtp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(documentPath)));
    QVERIFY(!project->hasUnsavedChanges());

    QVERIFY(QMetaObject::invokeMethod(
            editor.actions(), "loadProject", QVariant(QUrl::fromLocalFile(documentPath))));
    // From here on the old pointer is only compared, not dereferenced, since loading replaces the
    // project.
    QTRY_VERIFY(editor.projectManager()->project() != project);
    auto *reopened = qobject_cast<TilesetProject *>(editor.projectManager()->project());
    QVERIFY(reopened);
    // Waits for the canvas as well, because its content image is read below.
    QTRY_VERIFY(editor.canvas() && editor.canvas()->project() == reopened);
    QCOMPARE(reopened->tileIdAtTilePos(QPoint(2, 1)), 6);
    QCOMPARE(reopened->tileset()->image()->pixelColor(16 + 3, 16 + 5), QColor(250, 10, 20));
    QCOMPARE(editor.canvas()->contentImage().pixelColor(cellPixel), QColor(250, 10, 20));
}

void tst_TilesetWindow::newTilesetWithNewImage()
{
    Editor editor;
    QObject *dialog = openNewTilesetDialog(editor);
    QVERIFY(dialog);
    editor.find(QStringLiteral("tilesWideSpinBox"))->setProperty("value", 3);
    editor.find(QStringLiteral("tilesHighSpinBox"))->setProperty("value", 2);
    QVERIFY(click(editor.find(QStringLiteral("newTilesetProjectOkButton"))));
    QTRY_VERIFY(qobject_cast<TilesetProject *>(editor.projectManager()->project()));
    auto *project = qobject_cast<TilesetProject *>(editor.projectManager()->project());
    // 3 x 2 tiles at the default tile size of 32 make 96 x 64 pixels.
    QCOMPARE(project->tileset()->image()->size(), QSize(96, 64));
    QCOMPARE(project->tileset()->image()->pixelColor(0, 0).alpha(), 0);
    QVERIFY(project->isNewProject());

    // Cancel leaves the project as it is.
    dialog = openNewTilesetDialog(editor);
    QVERIFY(dialog);
    QVERIFY(click(editor.find(QStringLiteral("newTilesetProjectCancelButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // The same pointer as before shows that opening and cancelling the dialog created no other
    // project.
    QCOMPARE(editor.projectManager()->project(), project);
}

VEXLO_TEST_APPLESS_MAIN(tst_TilesetWindow)
#include "tst_tilesetwindow.moc"
