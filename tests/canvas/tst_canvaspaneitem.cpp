/*
 * Renders pane items in a real window and reads single pixels of the grabbed frame to check where
 * the image, the checker and the background show. Most tests use PaneItemFixture, which puts one
 * item on the canvas's first pane; a test attaches a project, sets zoom and offset, then grabs.
 * The repaint test builds two counting items instead, because it needs the number of paint calls
 * and not their result.
 */
#include "canvas/canvaspaneitem.h"
#include "canvasharness.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Neither the image nor the checker uses this colour, so a pixel that has it was left unpainted by
// the item.
const QColor windowColour(255, 0, 255);
const QColor checkerLight(Qt::white);
const QColor checkerDark(0x7e, 0x7e, 0x7e);

} // namespace

// What a pane item paints, read back from the window's rendered frame.
class tst_CanvasPaneItem : public QObject
{
    Q_OBJECT

private slots:
    void paintsCheckerAndImageAtTheZoomAndOffset();
    void clipsAtTheSplitPosition();
    void paintsNothingWithoutALoadedProject();
    void repaintsForItsOwnPaneOnly();
    void isRectVisible();
};

// The item covers the whole canvas even when the pane is only half as wide, so the clipping test
// sees the item limit its own painting.
struct PaneItemFixture
{
    explicit PaneItemFixture(const QSize &size = QSize(120, 60))
        : harness(size)
    {
        harness.window.setColor(windowColour);
        item = new CanvasPaneItem(harness.canvas);
        item->setSize(harness.canvas->size());
        item->setCanvas(harness.canvas);
        item->setPane(harness.canvas->firstPane());
        item->setPaneIndex(0);
    }

    QImage grab()
    {
        QImage frame = harness.window.grabWindow();
        return frame.convertToFormat(QImage::Format_ARGB32);
    }

    CanvasHarness<> harness;
    CanvasPaneItem *item = nullptr;
};

void tst_CanvasPaneItem::paintsCheckerAndImageAtTheZoomAndOffset()
{
    PaneItemFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.attachImageProject(QSize(20, 10));
    harness.image()->setPixelColor(0, 0, Qt::red);
    harness.image()->setPixelColor(19, 9, Qt::blue);
    harness.setView(3, QPoint(5, 4));

    const QImage frame = fixture.grab();
    // Image pixel (0, 0) is the 3 x 3 block at the offset.
    QCOMPARE(frame.pixelColor(5, 4), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(7, 6), QColor(Qt::red));
    // Transparent pixels show the checker, whose 8-pixel cells start at the image's corner.
    QCOMPARE(frame.pixelColor(8, 4), checkerLight);
    QCOMPARE(frame.pixelColor(12, 11), checkerLight);
    // The first cell covers x 5 to 12 and y 4 to 11, so 13 and 12 are the first pixels of its
    // neighbours.
    QCOMPARE(frame.pixelColor(13, 4), checkerDark);
    QCOMPARE(frame.pixelColor(5, 12), checkerDark);
    QCOMPARE(frame.pixelColor(13, 12), checkerLight);
    // The last pixel ends the 60 x 30 rectangle; nothing is painted around it.
    QCOMPARE(frame.pixelColor(62, 31), QColor(Qt::blue));
    QCOMPARE(frame.pixelColor(64, 33), QColor(Qt::blue));
    QCOMPARE(frame.pixelColor(65, 33), windowColour);
    QCOMPARE(frame.pixelColor(64, 34), windowColour);
    QCOMPARE(frame.pixelColor(4, 4), windowColour);
    QCOMPARE(frame.pixelColor(5, 3), windowColour);
}

void tst_CanvasPaneItem::clipsAtTheSplitPosition()
{
    PaneItemFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.attachImageProject(QSize(20, 10), false);
    harness.canvas->setSplitScreen(true);
    // The image spans x -8 to 71 here, so the unpainted pixels from 60 on are due to the split and
    // not to the image's end.
    harness.setView(4, QPoint(-8, 0));

    const QImage frame = fixture.grab();
    // Image column 2 starts at the pane's left edge; the pane ends at the split position, 60.
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(frame.pixelColor(59, 39), QColor(Qt::white));
    QCOMPARE(frame.pixelColor(60, 0), windowColour);
    QCOMPARE(frame.pixelColor(71, 39), windowColour);
}

void tst_CanvasPaneItem::paintsNothingWithoutALoadedProject()
{
    PaneItemFixture fixture;
    const QImage frame = fixture.grab();
    QCOMPARE(frame.pixelColor(60, 30), windowColour);

    fixture.harness.attachImageProject(QSize(20, 10), false);
    // A project that was loaded and then closed must count as no project, just like one that was
    // never set.
    fixture.harness.project->close();
    QCOMPARE(fixture.grab().pixelColor(60, 30), windowColour);
}

class CountingPaneItem : public CanvasPaneItem
{
public:
    void paint(QPainter *painter) override
    {
        ++paintCount;
        CanvasPaneItem::paint(painter);
    }

    int paintCount = 0;
};

void tst_CanvasPaneItem::repaintsForItsOwnPaneOnly()
{
    CanvasHarness<> harness(QSize(120, 60));
    harness.attachImageProject(QSize(20, 10));
    harness.canvas->setSplitScreen(true);
    CountingPaneItem *items[2];
    for (int index = 0; index < 2; ++index) {
        items[index] = new CountingPaneItem;
        items[index]->setParent(harness.canvas);
        // The QObject parent set above deletes the item; the visual parent only places it in the
        // scene. Both are needed.
        items[index]->setParentItem(harness.canvas);
        items[index]->setSize(QSizeF(60, 60));
        items[index]->setCanvas(harness.canvas);
        items[index]->setPane(harness.canvas->paneAt(index));
        items[index]->setPaneIndex(index);
    }
    // Uses up the first paint of the new items, so that later counts come from the requests alone.
    harness.window.grabWindow();

    const auto paintsAfter = [&](int paneIndex) {
        items[0]->paintCount = 0;
        items[1]->paintCount = 0;
        emit harness.canvas->contentPaintRequested(paneIndex);
        // A repaint request only schedules painting; grabbing the window renders a frame and makes
        // it happen.
        harness.window.grabWindow();
        return QPair<int, int>(items[0]->paintCount, items[1]->paintCount);
    };
    QCOMPARE(paintsAfter(1), qMakePair(0, 1));
    QCOMPARE(paintsAfter(0), qMakePair(1, 0));
    // Index -1 addresses both panes.
    QCOMPARE(paintsAfter(-1), qMakePair(1, 1));

    // A hidden item stops listening and comes back with a repaint when shown.
    items[1]->setVisible(false);
    QCOMPARE(paintsAfter(-1), qMakePair(1, 0));
    items[1]->setVisible(true);
    // Takes the repaint caused by showing the item, so that the next count belongs to the request
    // for pane 1 only.
    harness.window.grabWindow();
    QCOMPARE(paintsAfter(1), qMakePair(0, 1));
}

void tst_CanvasPaneItem::isRectVisible()
{
    PaneItemFixture fixture;
    fixture.harness.attachImageProject(QSize(20, 10));
    fixture.harness.canvas->setSplitScreen(true);
    // The split lies at 60, so the first pane ends at x 59: a rectangle starting at 60 misses it,
    // while one at (59, 59) still shares its corner pixel.
    QVERIFY(!fixture.item->isRectVisible(QRect(60, 0, 10, 10)));
    QVERIFY(fixture.item->isRectVisible(QRect(-5, 0, 10, 10)));
    QVERIFY(fixture.item->isRectVisible(QRect(59, 59, 10, 10)));
}

VEXLO_TEST_MAIN(tst_CanvasPaneItem)

#include "tst_canvaspaneitem.moc"
