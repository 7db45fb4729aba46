/*
 * Checks an image provider that cuts frames out of a sprite sheet named in a comma-separated id.
 * Two data tables feed it accepted and refused ids, and accepted frames are compared by size and
 * by two corner pixels, whose expected colours are computed from their place on the sheet. Further
 * tests show that a provider keeps its sheet in memory and how its number parsers report failure.
 * The tests share the sprites resource, so a test that unloads it has to put it back.
 */
#include "app/spriteimageprovider.h"
#include "testregistry.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

class tst_SpriteImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void refused_data();
    void refused();
    void sheetIsLoadedOnce();
    void parse();
};

namespace {

// The colour of the test sheet's 16 x 16 block that holds the pixel.
QColor blockColour(int x, int y)
{
    // Integer division gives each of the 8 x 4 blocks its own colour, so a frame cut from the
    // wrong cell shows. Pixel (63, 31) lies in block (3, 1) and gives (96, 64, 200).
    return QColor((x / 16) * 32, (y / 16) * 64, 200);
}

} // namespace

void tst_SpriteImageProvider::frames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("whole sheet") << QStringLiteral("sheet.png") << QRect(0, 0, 128, 64);
    QTest::newRow("64 x 64 cell") << QStringLiteral("sheet.png,1") << QRect(64, 0, 64, 64);
    // Cells are counted row by row: 128 / 32 makes four columns, so index 5 is column 1 of row 1,
    // at (32, 16).
    QTest::newRow("own cell size") << QStringLiteral("sheet.png,32,16,5") << QRect(32, 16, 32, 16);
    QTest::newRow("first cell") << QStringLiteral("sheet.png,32,16,0") << QRect(0, 0, 32, 16);
    // With two 64-pixel columns, index 2 starts at y = 64, just past the last row. Such a frame is
    // not refused but comes back transparent.
    QTest::newRow("below the sheet") << QStringLiteral("sheet.png,2") << QRect(0, 64, 64, 64);
}

void tst_SpriteImageProvider::frames()
{
    QFETCH(QString, id);
    QFETCH(QRect, expected);

    SpriteImageProvider provider;
    QCOMPARE(provider.imageType(), QQmlImageProviderBase::Image);
    QSize size;
    // The requested size of 7 x 7 must have no effect: the frame and the reported size both keep
    // the cell's own size.
    const QImage frame = provider.requestImage(id, &size, QSize(7, 7));
    QCOMPARE(frame.size(), expected.size());
    QCOMPARE(size, expected.size());
    // Opposite corners pin down both the origin and the extent of the cut.
    for (const QPoint corner : {QPoint(0, 0), QPoint(frame.width() - 1, frame.height() - 1)}) {
        const QPoint source = expected.topLeft() + corner;
        const QColor colour = QRect(0, 0, 128, 64).contains(source)
                ? blockColour(source.x(), source.y())
                : QColor(Qt::transparent);
        QCOMPARE(frame.pixelColor(corner), colour);
    }
}

void tst_SpriteImageProvider::refused_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("warning");

    const QString partsWarning = QStringLiteral(
        "Must pass either (fileName), (fileName, frameIndex) or (fileName, frameWidth, frameHeight, frameIndex) "
        "as arguments for SpriteImageProvider source");
    QTest::newRow("three parts") << QStringLiteral("sheet.png,1,2") << partsWarning;
    QTest::newRow("five parts") << QStringLiteral("sheet.png,1,2,3,4") << partsWarning;
    QTest::newRow("bad index") << QStringLiteral("sheet.png,x")
            << QStringLiteral("Failed to convert frame index \"x\" to an int");
    QTest::newRow("bad width") << QStringLiteral("sheet.png,a,16,0")
            << QStringLiteral("Failed to convert frame width \"a\" to an int");
    QTest::newRow("bad height") << QStringLiteral("sheet.png,16,,0")
            << QStringLiteral("Failed to convert frame height \"\" to an int");
    // An empty warning makes refused() register no expected message for this row; -3 below does
    // expect one.
    QTest::newRow("minus one") << QStringLiteral("sheet.png,-1") << QString();
    QTest::newRow("missing sheet") << QStringLiteral("missing.png")
            << QStringLiteral("Failed to load image at \":/missing.png\"");
    QTest::newRow("wider than the sheet") << QStringLiteral("sheet.png,256,16,0") << QStringLiteral("Frame 0 of 256 x 16 does not fit the sprite sheet \"sheet.png\" of QSize(128, 64)");
    QTest::newRow("zero width") << QStringLiteral("sheet.png,0,16,0") << QStringLiteral("Frame 0 of 0 x 16 does not fit the sprite sheet \"sheet.png\" of QSize(128, 64)");
    QTest::newRow("negative index") << QStringLiteral("sheet.png,-3") << QStringLiteral("Frame -3 of 64 x 64 does not fit the sprite sheet \"sheet.png\" of QSize(128, 64)");
}

void tst_SpriteImageProvider::refused()
{
    QFETCH(QString, id);
    QFETCH(QString, warning);

    SpriteImageProvider provider;
    // The message has to be registered before the request that causes it. It also works as a
    // check, since the test fails if the message never arrives.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A recognisable size that must survive, because a refused request leaves the caller's size
    // alone.
    QSize size(3, 3);
    QVERIFY(provider.requestImage(id, &size, QSize()).isNull());
    QCOMPARE(size, QSize(3, 3));
}

void tst_SpriteImageProvider::sheetIsLoadedOnce()
{
    SpriteImageProvider provider;
    QSize size;
    QVERIFY(!provider.requestImage(QStringLiteral("sheet.png,0"), &size, QSize()).isNull());

    // With the resource gone, only the provider's own copy can answer.
    Q_CLEANUP_RESOURCE(sprites);
    // The guard also runs when a failed check returns early, so later tests find the sheet again.
    const auto restore = qScopeGuard([] { Q_INIT_RESOURCE(sprites); });
    QVERIFY(!QFile::exists(QStringLiteral(":/sheet.png")));
    // Asking for another cell size than the first request proves that the whole sheet was kept,
    // not just the frame already cut.
    const QImage frame = provider.requestImage(QStringLiteral("sheet.png,32,16,5"), &size, QSize());
    QCOMPARE(frame.size(), QSize(32, 16));
    QCOMPARE(frame.pixelColor(0, 0), blockColour(32, 16));

    // A new provider has no copy to fall back on, so it fails: the sheet is held per provider.
    SpriteImageProvider fresh;
    QTest::ignoreMessage(QtWarningMsg, "Failed to load image at \":/sheet.png\"");
    QVERIFY(fresh.requestImage(QStringLiteral("sheet.png"), &size, QSize()).isNull());
}

void tst_SpriteImageProvider::parse()
{
    const SpriteImageProvider provider;
    QCOMPARE(provider.parseFrameIndex(QStringLiteral("12")), 12);
    QCOMPARE(provider.parseFrameWidth(QStringLiteral("0")), 0);
    // -1 is a valid parse here and also the result of the failed one below, so only the warning
    // tells them apart.
    QCOMPARE(provider.parseFrameHeight(QStringLiteral("-1")), -1);
    QTest::ignoreMessage(QtWarningMsg, "Failed to convert frame height \"1.5\" to an int");
    QCOMPARE(provider.parseFrameHeight(QStringLiteral("1.5")), -1);
}

VEXLO_TEST_MAIN(tst_SpriteImageProvider)

#include "tst_spriteimageprovider.moc"
