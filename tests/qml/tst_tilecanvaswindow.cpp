#include "canvas/canvaspane.h"
#include "canvas/tilecanvas.h"
#include "editor.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"
#include "xvfbserver.h"

#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>


// The platform plugin is imported once for this executable, by the clipboard window test.

using namespace Qt::StringLiterals;

namespace {

const QColor firstTileColour(20, 190, 40);
const QColor secondTileColour(30, 60, 220);

} // namespace

// A tileset made in the editor on its own platform plugin and a private X server, worked with the
// pointer of the X server: the canvas starts in tile mode, shows the pen tile under the pointer
// before the click that places it, and an empty canvas is left clean once the project is closed.
class tst_TileCanvasWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void penTileShowsUnderThePointerThenAClickPlacesIt();
    void closedTilesetLeavesAnEmptyCanvas();

private:
    // Makes a new tileset over a tileset image of two 16 x 16 tiles through the New Tileset dialog.
    TilesetProject *newTileset(const Editor &editor);
    // The point of the window that shows the middle of the canvas's cell (column, row).
    QPoint cellCentre(const TileCanvas *canvas, const QPoint &cell) const;
    // Moves the X server's pointer to the window point, and clicks there when asked.
    bool movePointer(const QQuickWindow *window, const QPoint &point, bool click = false) const;

    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_TileCanvasWindow::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    QSettings(u"Vexlo"_s, u"Vexlo"_s).clear();
}

void tst_TileCanvasWindow::cleanup()
{
    mDirectory.reset();
}

TilesetProject *tst_TileCanvasWindow::newTileset(const Editor &editor)
{
    QImage tiles(32, 16, QImage::Format_ARGB32);
    tiles.fill(secondTileColour);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            tiles.setPixelColor(x, y, firstTileColour);
    }
    const QString imagePath = mDirectory->filePath(u"tiles.png"_s);
    if (!tiles.save(imagePath))
        return nullptr;

    QObject *dialog = editor.find(u"newTilesetProjectPopup"_s);
    if (!dialog || !editor.chooseNewProject(u"tilesetProjectButton"_s)
            || !QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 10000))
        return nullptr;
    if (!click(editor.find(u"useExistingTilesetCheckBox"_s)))
        return nullptr;
    editor.find(u"tilesetPathTextField"_s)
            ->setProperty("text", QUrl::fromLocalFile(imagePath).toString());
    editor.find(u"tileWidthSpinBox"_s)->setProperty("value", 16);
    editor.find(u"tileHeightSpinBox"_s)->setProperty("value", 16);
    QObject *okButton = editor.find(u"newTilesetProjectOkButton"_s);
    if (!QTest::qWaitFor([okButton] { return okButton->property("enabled").toBool(); }, 10000)
            || !click(okButton)
            || !QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, 10000)
            || !QTest::qWaitFor([&editor] {
                   return qobject_cast<TileCanvas *>(editor.canvas())
                           && editor.canvas()->project() == editor.projectManager()->project();
               }, 10000))
        return nullptr;
    return qobject_cast<TilesetProject *>(editor.projectManager()->project());
}

QPoint tst_TileCanvasWindow::cellCentre(const TileCanvas *canvas, const QPoint &cell) const
{
    const CanvasPane *pane = const_cast<TileCanvas *>(canvas)->firstPane();
    const int zoom = pane->integerZoomLevel();
    const QPoint point = pane->integerOffset() + (cell * 16 + QPoint(8, 8)) * zoom;
    return canvas->mapToScene(QPointF(point)).toPoint();
}

bool tst_TileCanvasWindow::movePointer(const QQuickWindow *window, const QPoint &point,
        bool click) const
{
    const QPoint global = window->mapToGlobal(point);
    QStringList arguments{u"mousemove"_s, u"--sync"_s, QString::number(global.x()),
            QString::number(global.y())};
    if (click)
        arguments << u"click"_s << u"1"_s;
    QProcess xdotool;
    xdotool.start(u"xdotool"_s, arguments);
    return xdotool.waitForFinished(30000) && xdotool.exitStatus() == QProcess::NormalExit
            && xdotool.exitCode() == 0;
}

void tst_TileCanvasWindow::penTileShowsUnderThePointerThenAClickPlacesIt()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    TilesetProject *project = newTileset(editor);
    QVERIFY(project);
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QVERIFY(editor.focusCanvas());
    QCOMPARE(canvas->mode(), TileCanvas::TileMode);
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
    QVERIFY(canvas->penTile());
    QCOMPARE(canvas->penTile()->id(), 1);
    const QPoint cell(2, 1);
    const QPoint centre = cellCentre(canvas, cell);
    const QPoint besideCell = cellCentre(canvas, QPoint(4, 1));
    QCOMPARE(project->tileIdAtTilePos(cell), -1);

    // Over the empty cell the pen tile shows; the cell itself stays empty.
    QVERIFY(movePointer(window, besideCell));
    QVERIFY(movePointer(window, centre));
    QTRY_VERIFY(canvas->isTilePenPreviewVisible());
    QTRY_COMPARE(window->grabWindow().pixelColor(centre + QPoint(4, 4)), firstTileColour);
    QCOMPARE(project->tileIdAtTilePos(cell), -1);
    QCOMPARE(project->undoStack()->count(), 0);

    // The preview follows the pointer: the cell it left shows its own, empty, content again.
    QVERIFY(movePointer(window, besideCell));
    QTRY_COMPARE(window->grabWindow().pixelColor(besideCell + QPoint(4, 4)), firstTileColour);
    QVERIFY(window->grabWindow().pixelColor(centre + QPoint(4, 4)) != firstTileColour);

    // The first click places it.
    QVERIFY(movePointer(window, centre, true));
    QTRY_COMPARE(project->tileIdAtTilePos(cell), 1);
    QCOMPARE(project->undoStack()->count(), 1);
    QVERIFY(movePointer(window, besideCell));
    QTRY_COMPARE(window->grabWindow().pixelColor(centre + QPoint(4, 4)), firstTileColour);
    QCOMPARE(project->tileIdAtTilePos(QPoint(4, 1)), -1);
}

// Closing the project leaves the canvas area as the empty canvas shows it: no grid, no rulers,
// no piece of the tileset swatch.
void tst_TileCanvasWindow::closedTilesetLeavesAnEmptyCanvas()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    TilesetProject *project = newTileset(editor);
    QVERIFY(project);
    auto *canvas = qobject_cast<TileCanvas *>(editor.canvas());
    QVERIFY(editor.focusCanvas());
    QVERIFY(canvas->isGridVisible());
    QVERIFY(canvas->areRulersVisible());
    QVERIFY(movePointer(window, cellCentre(canvas, QPoint(1, 1)), true));
    QTRY_COMPARE(project->tileIdAtTilePos(QPoint(1, 1)), 1);

    QObject *closeAction = editor.find(u"closeAction"_s);
    QVERIFY(closeAction);
    // The placed tile is an unsaved change: discard it when asked.
    project->undoStack()->setClean();
    QVERIFY(QMetaObject::invokeMethod(closeAction, "trigger"));
    QTRY_VERIFY(!project->hasLoaded());

    // Every pixel of the canvas, up to the status bar, has the canvas's background colour.
    const QRect area = QRectF(canvas->mapToScene(QPointF(0, 0)), canvas->size()).toRect();
    const QColor background = canvas->backgroundColour();
    const auto clean = [&] {
        const QImage shown = window->grabWindow().copy(area);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) != background)
                    return false;
            }
        }
        return true;
    };
    QTRY_VERIFY(clean());
    QVERIFY(!editor.find(u"tilesetSwatchPanel"_s)->property("visible").toBool());
}

// The editor makes its application object on the X server the test starts, and the pointer is
// moved by another X client there.
VEXLO_TEST_CUSTOM_MAIN(tst_TileCanvasWindow, [](int argc, char **argv) {
    return XvfbServer::runEditorTests(
            argc, argv, [] { return std::make_unique<tst_TileCanvasWindow>(); });
})

#include "tst_tilecanvaswindow.moc"
