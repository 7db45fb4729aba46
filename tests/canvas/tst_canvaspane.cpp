/*
 * Checks the zoom, offset, size and centring state of a CanvasPane on its own, without a canvas or
 * a window. The two table-driven tests run once per row of their _data method, each time on a
 * fresh pane, and count signals with a spy. The JSON tests pass state from write() to read() and
 * show what survives: the zoom loses its fraction when written, the offset when read.
 */
#include "canvas/canvaspane.h"
#include "testregistry.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

class tst_CanvasPane : public QObject
{
    Q_OBJECT

private slots:
    void zoomIsClampedAndFuzzy_data();
    void zoomIsClampedAndFuzzy();
    void offsetSignalsOnlyWhenTheWholePixelOffsetChanges_data();
    void offsetSignalsOnlyWhenTheWholePixelOffsetChanges();
    void zoomedSize();
    void writeAndReadBack();
    void readTruncatesOffsetsAndTakesDefaults();
    void resetRestoresTheInitialState();
};

void tst_CanvasPane::zoomIsClampedAndFuzzy_data()
{
    QTest::addColumn<qreal>("requested");
    QTest::addColumn<qreal>("stored");
    QTest::addColumn<int>("integerZoom");
    QTest::addColumn<bool>("emits");
    QTest::newRow("zero") << 0.0 << 1.0 << 1 << false;
    QTest::newRow("negative") << -5.0 << 1.0 << 1 << false;
    QTest::newRow("above the maximum") << 100.0 << 48.0 << 48 << true;
    // The exact zoom keeps its fraction, while the integer zoom drops it instead of rounding: 2.7
    // gives 2.
    QTest::newRow("fraction") << 2.7 << 2.7 << 2 << true;
    QTest::newRow("same") << 1.0 << 1.0 << 1 << false;
    // QCOMPARE is itself fuzzy for doubles, so the missing signal is what proves that so small a
    // change counts as none.
    QTest::newRow("relative 1e-13") << 1.0 + 1e-13 << 1.0 << 1 << false;
}

void tst_CanvasPane::zoomIsClampedAndFuzzy()
{
    QFETCH(qreal, requested);
    QFETCH(qreal, stored);
    QFETCH(int, integerZoom);
    QFETCH(bool, emits);
    CanvasPane pane;
    QSignalSpy spy(&pane, &CanvasPane::zoomLevelChanged);
    pane.setZoomLevel(requested);
    QCOMPARE(pane.zoomLevel(), stored);
    QCOMPARE(pane.integerZoomLevel(), integerZoom);
    QCOMPARE(spy.count(), emits ? 1 : 0);
}

void tst_CanvasPane::offsetSignalsOnlyWhenTheWholePixelOffsetChanges_data()
{
    QTest::addColumn<QPointF>("before");
    QTest::addColumn<QPointF>("after");
    QTest::addColumn<QPoint>("integerOffset");
    QTest::addColumn<bool>("emits");
    QTest::newRow("same whole pixel")
            << QPointF(10.7, 5.0) << QPointF(10.2, 5.0) << QPoint(10, 5) << false;
    // Whole offsets are rounded down, not towards zero: 10.7 gives 10, but -0.5 gives -1.
    QTest::newRow("negative half rounds down")
            << QPointF(0, 0) << QPointF(-0.5, 0) << QPoint(-1, 0) << true;
    QTest::newRow("whole pixel") << QPointF(0, 0) << QPointF(3, -4) << QPoint(3, -4) << true;
}

void tst_CanvasPane::offsetSignalsOnlyWhenTheWholePixelOffsetChanges()
{
    QFETCH(QPointF, before);
    QFETCH(QPointF, after);
    QFETCH(QPoint, integerOffset);
    QFETCH(bool, emits);
    CanvasPane pane;
    pane.setOffset(before);
    // Created after the first setOffset(), so that only the step from before to after is counted.
    QSignalSpy spy(&pane, &CanvasPane::integerOffsetChanged);
    pane.setOffset(after);
    QCOMPARE(pane.offset(), after);
    QCOMPARE(pane.integerOffset(), integerOffset);
    QCOMPARE(spy.count(), emits ? 1 : 0);
}

void tst_CanvasPane::zoomedSize()
{
    CanvasPane pane;
    pane.setZoomLevel(2.5);
    // Sizes scale by the integer zoom: 2.5 counts as 2, so 5 x 3 becomes 10 x 6.
    QCOMPARE(pane.zoomedSize(QSize(5, 3)), QSize(10, 6));
}

void tst_CanvasPane::writeAndReadBack()
{
    CanvasPane pane;
    pane.setSize(0.25);
    pane.setZoomLevel(3.9);
    pane.setOffset(QPointF(12.5, -7.25));
    pane.setSceneCentered(false);
    // The foreign key shows that write() adds to the object it is given and doesn't replace it.
    QJsonObject json{{QStringLiteral("unrelated"), 1}};
    pane.write(json);
    QCOMPARE(json.value(QStringLiteral("zoomLevel")).toDouble(), 3.0);
    QCOMPARE(json.value(QStringLiteral("offsetX")).toDouble(), 12.5);
    QCOMPARE(json.value(QStringLiteral("unrelated")).toInt(), 1);

    CanvasPane read;
    QSignalSpy sizeSpy(&read, &CanvasPane::sizeChanged);
    read.read(json);
    QCOMPARE(read.size(), 0.25);
    QCOMPARE(read.zoomLevel(), 3.0);
    // read() cuts the written fractions off towards zero: 12.5 gives 12 and -7.25 gives -7.
    QCOMPARE(read.offset(), QPointF(12, -7));
    QVERIFY(!read.isSceneCentered());
    QCOMPARE(sizeSpy.count(), 1);
}

void tst_CanvasPane::readTruncatesOffsetsAndTakesDefaults()
{
    CanvasPane pane;
    // The same -3.7 ends at -3 through read() and at -4 through setOffset(), which rounds down.
    pane.read(QJsonObject{{QStringLiteral("offsetX"), -3.7}});
    QCOMPARE(pane.integerOffset(), QPoint(-3, 0));
    pane.setOffset(QPointF(-3.7, 0));
    QCOMPARE(pane.integerOffset(), QPoint(-4, 0));

    CanvasPane empty;
    // Missing keys don't leave the initial state: the size becomes 0 and the centring false, where
    // reset() gives 0.5 and true.
    empty.read(QJsonObject());
    QCOMPARE(empty.size(), 0.0);
    QCOMPARE(empty.zoomLevel(), 1.0);
    QCOMPARE(empty.offset(), QPointF(0, 0));
    QVERIFY(!empty.isSceneCentered());
}

void tst_CanvasPane::resetRestoresTheInitialState()
{
    CanvasPane pane;
    pane.setSize(0.8);
    pane.setZoomLevel(7);
    pane.setOffset(QPointF(3, 3));
    pane.setSceneCentered(false);
    pane.reset();
    QCOMPARE(pane.size(), 0.5);
    QCOMPARE(pane.zoomLevel(), 1.0);
    QCOMPARE(pane.offset(), QPointF(0, 0));
    QVERIFY(pane.isSceneCentered());
}

VEXLO_TEST_GUILESS_MAIN(tst_CanvasPane)
#include "tst_canvaspane.moc"
