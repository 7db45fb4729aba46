/*
 * Checks a painted item that shows a tileset's image or a rectangle of it. Each test writes PNG
 * files to a temporary directory, loads them as Tileset objects, hands them to the item and
 * compares its size, signals or pixels with what the tileset holds. Painting goes straight to an
 * image in memory, without a window or scene. The tilesets are declared before the item in each
 * test, so they are destroyed after it.
 */
#include "canvas/tilesetswatchimage.h"
#include "projects/tileset.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 12 x 8 tileset of 4 x 4 tiles, each tile a colour of its own, written to the directory.
QString writeTilesetImage(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    // Red and green follow the tile's column and row while blue grows with every pixel step, so a
    // copy shifted by one pixel along an axis compares unequal. The pixel (5, 6) becomes
    // QColor(60, 90, 41).
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(x / 4 * 60, y / 4 * 90, 30 + x + y));
    }
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// What the item paints, on a transparent image of the given size.
QImage painted(TilesetSwatchImage &item, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the fill makes whatever the item leaves alone compare
    // as transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

} // namespace

class tst_TilesetSwatchImage : public QObject
{
    Q_OBJECT

private slots:
    void takesTheWholeImage();
    void paintsItsSourceRectangle_data();
    void paintsItsSourceRectangle();
    void followsOnlyItsCurrentTileset();
};

void tst_TilesetSwatchImage::takesTheWholeImage()
{
    QTemporaryDir dir;
    const QString path = writeTilesetImage(dir, QStringLiteral("tiles.png"), QSize(12, 8));
    QVERIFY(!path.isEmpty());
    Tileset tileset(path, QSize(4, 4), nullptr);

    TilesetSwatchImage item;
    QCOMPARE(item.sourceRect(), QRect());
    QVERIFY(painted(item, QSize(12, 8)).pixelColor(0, 0) == QColor(Qt::transparent));

    QSignalSpy tilesetSpy(&item, &TilesetSwatchImage::tilesetChanged);
    QSignalSpy sourceRectSpy(&item, &TilesetSwatchImage::sourceRectChanged);
    item.setTileset(&tileset);
    QCOMPARE(item.tileset(), &tileset);
    QCOMPARE(item.implicitWidth(), 12.0);
    QCOMPARE(item.implicitHeight(), 8.0);
    QCOMPARE(item.sourceRect(), QRect(0, 0, 12, 8));
    QCOMPARE(tilesetSpy.count(), 1);
    QCOMPARE(sourceRectSpy.count(), 1);

    // The same tileset again changes nothing.
    item.setTileset(&tileset);
    QCOMPARE(tilesetSpy.count(), 1);

    item.setTileset(nullptr);
    QCOMPARE(item.sourceRect(), QRect());
    // Two in all: one when the tileset came, one when it went, none for the repeated call between
    // them.
    QCOMPARE(sourceRectSpy.count(), 2);
    QCOMPARE(tilesetSpy.count(), 2);
}

void tst_TilesetSwatchImage::paintsItsSourceRectangle_data()
{
    QTest::addColumn<QRect>("sourceRect");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("whole image") << QRect(0, 0, 12, 8) << QRect(0, 0, 12, 8);
    QTest::newRow("one tile") << QRect(8, 4, 4, 4) << QRect(8, 4, 4, 4);
    // Without width or height the rectangle stands for the rest of the image.
    QTest::newRow("null rectangle") << QRect() << QRect(0, 0, 12, 8);
    // From (4, 4) there are 12 - 4 = 8 columns and 8 - 4 = 4 rows left.
    QTest::newRow("from a corner") << QRect(4, 4, 0, 0) << QRect(4, 4, 8, 4);
}

void tst_TilesetSwatchImage::paintsItsSourceRectangle()
{
    QFETCH(QRect, sourceRect);
    QFETCH(QRect, expected);

    QTemporaryDir dir;
    const QString path = writeTilesetImage(dir, QStringLiteral("tiles.png"), QSize(12, 8));
    QVERIFY(!path.isEmpty());
    Tileset tileset(path, QSize(4, 4), nullptr);
    TilesetSwatchImage item;
    item.setTileset(&tileset);
    item.setSourceRect(sourceRect);
    // The getter gives back the rectangle as it was set, null or empty included; the widening to
    // the rest of the image shows in the painting.
    QCOMPARE(item.sourceRect(), sourceRect);

    const QImage image = painted(item, QSize(12, 8));
    // The rectangle's content lands at the item's origin: for "one tile", output (0, 0, 4, 4) is
    // compared with tileset (8, 4, 4, 4).
    QCOMPARE(image.copy(QRect(QPoint(0, 0), expected.size())), tileset.image()->copy(expected));
    // Nothing beyond the rectangle's size.
    if (expected.width() < 12)
        QCOMPARE(image.pixelColor(expected.width(), 0), QColor(Qt::transparent));
}

// Replaced, a tileset no longer reaches the item: its image changes leave the item alone.
void tst_TilesetSwatchImage::followsOnlyItsCurrentTileset()
{
    QTemporaryDir dir;
    const QString firstPath = writeTilesetImage(dir, QStringLiteral("first.png"), QSize(12, 8));
    const QString secondPath = writeTilesetImage(dir, QStringLiteral("second.png"), QSize(8, 8));
    Tileset first(firstPath, QSize(4, 4), nullptr);
    Tileset second(secondPath, QSize(4, 4), nullptr);

    TilesetSwatchImage item;
    item.setTileset(&first);
    item.setTileset(&second);
    QCOMPARE(item.implicitWidth(), 8.0);
    QCOMPARE(item.sourceRect(), QRect(0, 0, 8, 8));

    *first.image() = QImage(16, 16, QImage::Format_ARGB32);
    // Were the first tileset still connected, the width would turn to 16 here.
    first.notifyImageChanged();
    QCOMPARE(item.implicitWidth(), 8.0);

    *second.image() = QImage(4, 12, QImage::Format_ARGB32);
    second.notifyImageChanged();
    QCOMPARE(item.implicitWidth(), 4.0);
    QCOMPARE(item.implicitHeight(), 12.0);

    // A pixel edit in place shows at the next paint.
    second.image()->fill(Qt::transparent);
    second.setPixelColor(1, 2, QColor(1, 2, 3));
    // A null rectangle shows the whole 4 x 12 image, so output pixel (1, 2) is tileset pixel (1,
    // 2).
    item.setSourceRect(QRect());
    QCOMPARE(painted(item, QSize(4, 12)).pixelColor(1, 2), QColor(1, 2, 3));
}

VEXLO_TEST_MAIN(tst_TilesetSwatchImage)
#include "tst_tilesetswatchimage.moc"
