#include "app/projectmanager.h"
#include "canvas/tilecanvas.h"
#include "editor.h"
#include "projects/tile.h"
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
#include <QUndoStack>

// The tileset swatch panel, the swatch keys, the tile pixel position in the status bar and the
// New Tileset dialog's preview, through the window with real keys and mouse.
class tst_TilesetSwatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void swatchKeysMoveThePenTileAndKeepItInSight();
    void statusBarShowsThePixelWithinTheTile();
    void clickPicksAndContextMenuDuplicates();
    void escapeCancelsADuplication();
    void foldingStateIsKeptInTheProject();
    void newTilesetDialogPreviewsTheTileset();

private:
    QString filePath(const QString &name) const { return mDirectory->filePath(name); }
    // Writes a tileset image of tilesWide x tilesHigh tiles of 16 x 16 pixels, each a colour of
    // its own, and opens a new project of it; returns the project once its canvas shows it.
    TilesetProject *newProject(const Editor &editor, int tilesWide, int tilesHigh) const;
    static QQuickItem *item(const Editor &editor, const QString &objectName);
    // The window point over a pixel of the tileset image in the swatch panel.
    static QPoint swatchPoint(const Editor &editor, const QPoint &imagePixel);
    // Chooses Duplicate in the context menu of the tile under the image pixel, by mouse.
    static bool startDuplicating(const Editor &editor, const QPoint &imagePixel);
    static QColor tileColour(int column, int row) { return QColor(column * 4, row * 60, 200); }

    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_TilesetSwatchWindow::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

TilesetProject *tst_TilesetSwatchWindow::newProject(
        const Editor &editor, int tilesWide, int tilesHigh) const
{
    QImage image(tilesWide * 16, tilesHigh * 16, QImage::Format_ARGB32);
    for (int row = 0; row < tilesHigh; ++row) {
        for (int column = 0; column < tilesWide; ++column) {
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x)
                    image.setPixelColor(column * 16 + x, row * 16 + y, tileColour(column, row));
            }
        }
    }
    const QString path = filePath(QStringLiteral("tiles.png"));
    if (!image.save(path))
        return nullptr;
    ProjectManager *manager = editor.projectManager();
    manager->beginCreation(Project::TilesetType);
    auto *created = qobject_cast<TilesetProject *>(manager->temporaryProject());
    if (!created)
        return nullptr;
    created->createNew(QUrl::fromLocalFile(path), 16, 16, tilesWide, tilesHigh, 10, 10, false);
    manager->completeCreation();
    auto *project = qobject_cast<TilesetProject *>(editor.projectManager()->project());
    if (!project || !QTest::qWaitFor([&editor, project] {
            return editor.canvas() && editor.canvas()->project() == project;
        }))
        return nullptr;
    return project;
}

QQuickItem *tst_TilesetSwatchWindow::item(const Editor &editor, const QString &objectName)
{
    return qobject_cast<QQuickItem *>(editor.find(objectName));
}

QPoint tst_TilesetSwatchWindow::swatchPoint(const Editor &editor, const QPoint &imagePixel)
{
    return item(editor,
            QStringLiteral("tilesetSwatchImage"))
                    ->mapToScene(QPointF(imagePixel) + QPointF(0.5, 0.5))
                    .toPoint();
}

bool tst_TilesetSwatchWindow::startDuplicating(const Editor &editor, const QPoint &imagePixel)
{
    QQuickWindow *window = editor.window();
    QObject *menu = editor.find(QStringLiteral("tilesetContextMenu"));
    QQuickItem *menuItem = item(editor, QStringLiteral("duplicateTileMenuItem"));
    if (!menu || !menuItem)
        return false;
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, swatchPoint(editor, imagePixel));
    if (!QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(menuItem));
    return QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
}

void tst_TilesetSwatchWindow::swatchKeysMoveThePenTileAndKeepItInSight()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    // Wider than the panel, so that the view scrolls to the pen tile.
    TilesetProject *project = newProject(editor, 60, 3);
    QVERIFY(project);
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QVERIFY(canvas);
    QVERIFY(editor.focusCanvas());
    QCOMPARE(canvas->penTile(), project->tilesetTileAtId(1));
    QQuickItem *grid = item(editor, QStringLiteral("tilesetSwatchTileGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->property("highlightedIndex").toInt(), 0);

    const ApplicationSettings *settings = editor.settings();
    // The keys, from the tileset's top-left tile: right, down, left, up, and at the edges.
    const QList<std::pair<QString, int>> steps = {{settings->swatchRightShortcut(), 2},
            {settings->swatchDownShortcut(), 62}, {settings->swatchDownShortcut(), 122},
            {settings->swatchDownShortcut(), 122}, {settings->swatchLeftShortcut(), 121},
            {settings->swatchLeftShortcut(), 121}, {settings->swatchUpShortcut(), 61},
            {settings->swatchUpShortcut(), 1}, {settings->swatchUpShortcut(), 1}};
    for (const auto &[key, id] : steps) {
        QTest::keySequence(window, QKeySequence(key));
        QCOMPARE(canvas->penTile()->id(), id);
        QCOMPARE(grid->property("highlightedIndex").toInt(), id - 1);
    }
    // "A" moved the swatch, not the animation playback of image projects.
    QVERIFY(!project->property("usingAnimation").toBool());
    QCOMPARE(project->undoStack()->count(), 0);

    // To the last column, far beyond the panel's width: the view follows.
    QQuickItem *flickable = item(editor, QStringLiteral("tilesetSwatchFlickable"));
    QVERIFY(flickable);
    QVERIFY(flickable->width() < 60 * 16);
    QCOMPARE(flickable->property("contentX").toReal(), 0.0);
    for (int i = 0; i < 59; ++i)
        QTest::keySequence(window, QKeySequence(settings->swatchRightShortcut()));
    QCOMPARE(canvas->penTile()->id(), 60);
    const qreal contentX = flickable->property("contentX").toReal();
    QCOMPARE(contentX + flickable->width(), 60.0 * 16);
    // Both scroll bars show, since the image is larger than the view.
    QVERIFY(item(editor, QStringLiteral("tilesetSwatchHorizontalScrollBar"))->isVisible());
    QVERIFY(item(editor, QStringLiteral("tilesetSwatchVerticalScrollBar"))->isVisible());

    // And back to the left edge.
    for (int i = 0; i < 59; ++i)
        QTest::keySequence(window, QKeySequence(settings->swatchLeftShortcut()));
    QCOMPARE(canvas->penTile()->id(), 1);
    QCOMPARE(flickable->property("contentX").toReal(), 0.0);
}

void tst_TilesetSwatchWindow::statusBarShowsThePixelWithinTheTile()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(newProject(editor, 4, 4));
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QVERIFY(editor.focusCanvas());
    QObject *label = editor.find(QStringLiteral("cursorPixelPosLabel"));
    QVERIFY(label);

    // A pixel of the tile at column 2, row 1 shows as its place in that tile.
    CanvasPane *pane = canvas->firstPane();
    const int zoom = pane->integerZoomLevel();
    const QPoint scenePixel(2 * 16 + 5, 16 + 9);
    const QPoint itemPoint = pane->integerOffset() + scenePixel * zoom + QPoint(zoom, zoom) / 2;
    QTest::mouseMove(window, canvas->mapToScene(QPointF(itemPoint)).toPoint());
    QTRY_VERIFY(canvas->containsMouse());
    const QPoint scenePos(canvas->cursorSceneX(), canvas->cursorSceneY());
    QCOMPARE(QPoint(scenePos.x() / 16, scenePos.y() / 16), QPoint(2, 1));
    QTRY_COMPARE(label->property("text").toString(),
            QStringLiteral("%1, %2").arg(scenePos.x() - 32).arg(scenePos.y() - 16));

    // Off the grid of 10 x 10 tiles there is no tile pixel.
    const QPoint beyond = pane->integerOffset() + QPoint(160 * zoom + zoom, 8 * zoom);
    if (canvas->contains(QPointF(beyond))) {
        QTest::mouseMove(window, canvas->mapToScene(QPointF(beyond)).toPoint());
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("-1, -1"));
    }
}

void tst_TilesetSwatchWindow::clickPicksAndContextMenuDuplicates()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    TilesetProject *project = newProject(editor, 4, 3);
    QVERIFY(project);
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QVERIFY(editor.focusCanvas());

    // A click picks the tile at column 2, row 1 (id 7) as the pen tile.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, swatchPoint(editor, {40, 20}));
    QTRY_COMPARE(canvas->penTile()->id(), 7);
    QCOMPARE(item(
            editor, QStringLiteral("tilesetSwatchTileGrid"))->property("highlightedIndex").toInt(),
            6);

    // Duplicate the tile at column 1, row 0 onto the one at column 3, row 2.
    QVERIFY(startDuplicating(editor, {20, 3}));

    QQuickItem *preview = item(editor, QStringLiteral("tileDuplicatePreview"));
    QVERIFY(preview);
    QVERIFY(!preview->isVisible());
    const QPoint target = swatchPoint(editor, {3 * 16 + 8, 2 * 16 + 8});
    QTest::mouseMove(window, target - QPoint(2, 2));
    QTest::mouseMove(window, target);
    QTRY_VERIFY(preview->isVisible());
    // The preview shows the tile being duplicated in the place of the hovered one.
    QCOMPARE(preview->property("sourceRect").toRect(), QRect(16, 0, 16, 16));
    QCOMPARE(preview->position(), QPointF(48, 32));
    QCOMPARE(preview->size(), QSizeF(16, 16));
    QVERIFY(item(editor, QStringLiteral("tileDuplicateCursorSign"))->isVisible());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, target);
    QTRY_COMPARE(project->tileset()->image()->pixelColor(3 * 16 + 8, 2 * 16 + 8), tileColour(1, 0));
    QCOMPARE(project->tileset()->image()->pixelColor(3 * 16, 2 * 16), tileColour(1, 0));
    QCOMPARE(project->tileset()->image()->pixelColor(2 * 16 + 8, 2 * 16 + 8), tileColour(2, 2));
    QCOMPARE(project->undoStack()->count(), 1);
    QVERIFY(project->hasUnsavedChanges());
    QTRY_VERIFY(!preview->isVisible());
    // The action is over: the next click picks again.
    QCOMPARE(canvas->penTile()->id(), 7);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, swatchPoint(editor, {3, 3}));
    QTRY_COMPARE(canvas->penTile()->id(), 1);
    QCOMPARE(project->undoStack()->count(), 1);
}

void tst_TilesetSwatchWindow::escapeCancelsADuplication()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    TilesetProject *project = newProject(editor, 4, 3);
    QVERIFY(project);
    QVERIFY(editor.focusCanvas());
    const QImage before = project->tileset()->image()->copy();

    QVERIFY(startDuplicating(editor, {3, 3}));
    QObject *panel = editor.find(QStringLiteral("tilesetSwatchPanel"));
    QTRY_VERIFY(panel->property("duplicating").toBool());

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!panel->property("duplicating").toBool());
    QCOMPARE(panel->property("rightClickedTile").value<QObject *>(), nullptr);
    // The canvas has the keys again, and a click on a tile only picks it.
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, swatchPoint(editor, {20, 20}));
    QTRY_COMPARE(qobject_cast<TileCanvas *>(editor.canvas())->penTile()->id(), 6);
    QCOMPARE(*project->tileset()->image(), before);
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_TilesetSwatchWindow::foldingStateIsKeptInTheProject()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    TilesetProject *project = newProject(editor, 4, 3);
    QVERIFY(project);
    QObject *panel = editor.find(QStringLiteral("tilesetSwatchPanel"));
    QQuickItem *flickable = item(editor, QStringLiteral("tilesetSwatchFlickable"));
    QVERIFY(editor.focusCanvas());
    QTRY_VERIFY(flickable->isVisible() && flickable->height() > 0);
    QVERIFY(panel->property("expanded").toBool());

    QQuickItem *hideShow = item(editor, QStringLiteral("tilesetSwatchPanelHideShowToolButton"));
    QVERIFY(hideShow);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hideShow));
    QTRY_VERIFY(!panel->property("expanded").toBool());
    QVERIFY(!flickable->isVisible());

    const QString documentPath = filePath(QStringLiteral("folded.vtp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(documentPath)));
    QCOMPARE(project->uiState()->value(QStringLiteral("tilesetSwatchPanelExpanded")), false);

    // Unfolded before the document opens again, the panel follows the document.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hideShow));
    QTRY_VERIFY(panel->property("expanded").toBool());
    QVERIFY(QMetaObject::invokeMethod(
            editor.actions(), "loadProject", QVariant(QUrl::fromLocalFile(documentPath))));
    QTRY_VERIFY(editor.projectManager()->project() != project);
    QTRY_VERIFY(!panel->property("expanded").toBool());
    QVERIFY(!flickable->isVisible());
}

void tst_TilesetSwatchWindow::newTilesetDialogPreviewsTheTileset()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    const QString imagePath = filePath(QStringLiteral("existing.png"));
    QVERIFY(image.save(imagePath));

    Editor editor;
    QQuickWindow *window = editor.window();
    QObject *dialog = editor.find(QStringLiteral("newTilesetProjectPopup"));
    QVERIFY(editor.chooseNewProject(QStringLiteral("tilesetProjectButton")));
    QTRY_VERIFY(dialog->property("opened").toBool());

    // A new tileset: 10 x 10 tiles of 32 x 32 pixels, transparent, with its grid.
    QQuickItem *newPreview = item(editor, QStringLiteral("newTilesetPreview"));
    QQuickItem *existingPreview = item(editor, QStringLiteral("existingTilesetPreview"));
    QQuickItem *grid = item(editor, QStringLiteral("tilesetPreviewTileGrid"));
    QQuickItem *flickable = item(editor, QStringLiteral("tilesetPreviewFlickable"));
    QVERIFY(newPreview && existingPreview && grid && flickable);
    QTRY_VERIFY(newPreview->isVisible());
    QCOMPARE(newPreview->size(), QSizeF(320, 320));
    QCOMPARE(newPreview->property("color").value<QColor>().alpha(), 0);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->property("tilesWide").toInt(), 10);
    QCOMPARE(flickable->property("contentWidth").toReal(), 320.0);

    // The spin boxes and the background check box change it as the user edits them.
    QQuickItem *tilesWide = item(editor, QStringLiteral("tilesWideSpinBox"));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(tilesWide));
    QTRY_VERIFY(tilesWide->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    QTRY_COMPARE(newPreview->width(), 9 * 32.0);
    QCOMPARE(grid->property("tilesWide").toInt(), 9);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            sceneCentre(item(editor, QStringLiteral("transparentBackgroundCheckBox"))));
    QTRY_COMPARE(newPreview->property("color").value<QColor>(), QColor(Qt::white));

    // An existing image shows as it is, with the grid while the tile size divides it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            sceneCentre(item(editor, QStringLiteral("useExistingTilesetCheckBox"))));
    QQuickItem *pathField = item(editor, QStringLiteral("tilesetPathTextField"));
    QTRY_VERIFY(pathField->isEnabled());
    QVERIFY(!grid->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(pathField));
    QTRY_VERIFY(pathField->hasActiveFocus());
    for (const QChar character : QUrl::fromLocalFile(imagePath).toString())
        QTest::keyClick(window, character.toLatin1());
    QTRY_COMPARE(existingPreview->property("status").toInt(), 1); // Image.Ready
    QVERIFY(existingPreview->isVisible());
    QVERIFY(!newPreview->isVisible());
    QCOMPARE(existingPreview->implicitWidth(), 64.0);
    QCOMPARE(existingPreview->implicitHeight(), 48.0);
    QCOMPARE(flickable->property("contentHeight").toReal(), 48.0);
    // The height of 48 is no multiple of 32.
    QVERIFY(!grid->isVisible());
    QQuickItem *tileHeight = item(editor, QStringLiteral("tileHeightSpinBox"));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(tileHeight));
    QTRY_VERIFY(tileHeight->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_1);
    QTest::keyClick(window, Qt::Key_6);
    // Leaving the field commits the number.
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(grid->isVisible());
    QCOMPARE(grid->property("tilesWide").toInt(), 2);
    QCOMPARE(grid->property("tilesHigh").toInt(), 3);
    QCOMPARE(grid->property("tileHeight").toInt(), 16);

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

VEXLO_TEST_APPLESS_MAIN(tst_TilesetSwatchWindow)
#include "tst_tilesetswatchwindow.moc"
