/*
 * Feeds file URLs and tile sizes to NewProjectValidator and compares the messages, flags, tile
 * counts and signals that come back. The 64 by 48 image that initTestCase saves is the shared
 * input of both checks, so its path must be set before they run. The file check takes one
 * validator through a chain of URLs, while the size check builds a new one for each data row.
 */
#include "qml/newprojectvalidator.h"
#include "testregistry.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The checks of the New Tileset dialog: the file, then the tile size against the image's size.
class tst_NewProjectValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileChecks();
    void tileSizeChecks_data();
    void tileSizeChecks();

private:
    QTemporaryDir mDirectory;
    QString mImagePath;
};

void tst_NewProjectValidator::initTestCase()
{
    QVERIFY(mDirectory.isValid());
    mImagePath = mDirectory.filePath(u"tiles.png"_s);
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(mImagePath));
}

void tst_NewProjectValidator::fileChecks()
{
    NewProjectValidator validator;
    QVERIFY(validator.treatAsImage());
    QVERIFY(!validator.isFileValid());
    QCOMPARE(validator.fileErrorMessage(), u"Must specify a file"_s);

    // Created after the first checks, so it counts only changes from here on.
    QSignalSpy validSpy(&validator, &FileValidator::fileValidChanged);
    validator.setUrl(QUrl::fromLocalFile(mDirectory.filePath(u"missing.png"_s)));
    QCOMPARE(validator.fileErrorMessage(), u"File doesn't exist"_s);
    // A bare path is no file URL.
    validator.setUrl(QUrl(mImagePath));
    QCOMPARE(validator.fileErrorMessage(), u"File doesn't exist"_s);

    const QString textPath = mDirectory.filePath(u"notes.txt"_s);
    // The file has to exist and be closed, so that its text is on disk and the failure comes from
    // reading it as an image.
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();
    validator.setUrl(QUrl::fromLocalFile(textPath));
    QCOMPARE(validator.fileErrorMessage(), u"Image can not be opened"_s);
    // Three failing URLs in a row leave the flag at false, so changing from one error to another
    // emits nothing.
    QCOMPARE(validSpy.count(), 0);

    validator.setUrl(QUrl::fromLocalFile(mImagePath));
    QVERIFY(validator.isFileValid());
    // The count adds up: false to true makes 1, and the empty URL below makes it 2.
    QCOMPARE(validSpy.count(), 1);
    validator.setUrl(QUrl());
    QCOMPARE(validator.fileErrorMessage(), u"Must specify a file"_s);
    QCOMPARE(validSpy.count(), 2);
}

void tst_NewProjectValidator::tileSizeChecks_data()
{
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");
    QTest::addColumn<QString>("widthMessage");
    QTest::addColumn<QString>("heightMessage");
    QTest::addColumn<QSize>("tiles");

    // 64 / 32 = 2 tiles across and 48 / 16 = 3 down.
    QTest::newRow("divides") << 32 << 16 << QString() << QString() << QSize(2, 3);
    QTest::newRow("whole image") << 64 << 48 << QString() << QString() << QSize(1, 1);
    // Both sizes fit but leave a remainder: 64 % 24 = 16 and 48 % 32 = 16.
    QTest::newRow("not a multiple")
            << 24 << 32 << u"Tile width (24) is not a multiple of the image's width (64)"_s
            << u"Tile height (32) is not a multiple of the image's height (48)"_s << QSize(0, 0);
    // 65 is one pixel over the width, the smallest size that is too large. Neither size divides
    // the image either, yet the message about being too large is the one expected.
    QTest::newRow("too large") << 65 << 96
                               << u"Tile width (65) is too large for the image's width (64)"_s
                               << u"Tile height (96) is too large for the image's height (48)"_s
                               << QSize(0, 0);
}

void tst_NewProjectValidator::tileSizeChecks()
{
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);
    QFETCH(QString, widthMessage);
    QFETCH(QString, heightMessage);
    QFETCH(QSize, tiles);

    NewProjectValidator validator;
    validator.setTileWidth(tileWidth);
    validator.setTileHeight(tileHeight);
    // Nothing is checked before there is a file.
    QVERIFY(validator.isTileWidthValid());
    QVERIFY(validator.isTileHeightValid());

    // Created after the tile size is set, so it sees only what loading the image causes: one
    // change for a valid row, none where the count ends at 0.
    QSignalSpy tilesWideSpy(&validator, &NewProjectValidator::calculatedTilesWideChanged);
    validator.setUrl(QUrl::fromLocalFile(mImagePath));
    QCOMPARE(validator.tileWidthErrorMessage(), widthMessage);
    QCOMPARE(validator.tileHeightErrorMessage(), heightMessage);
    QCOMPARE(validator.isTileWidthValid(), widthMessage.isEmpty());
    QCOMPARE(validator.isTileHeightValid(), heightMessage.isEmpty());
    QCOMPARE(QSize(validator.calculatedTilesWide(), validator.calculatedTilesHigh()), tiles);
    QCOMPARE(tilesWideSpy.count(), tiles.width() > 0 ? 1 : 0);

    // A size that divides the image clears the messages and counts the tiles.
    validator.setTileWidth(16);
    // Checked only after both setters, as the height still comes from the row until this call. 64
    // / 16 = 4 and 48 / 16 = 3.
    validator.setTileHeight(16);
    QVERIFY(validator.isTileWidthValid());
    QVERIFY(validator.isTileHeightValid());
    QCOMPARE(QSize(validator.calculatedTilesWide(), validator.calculatedTilesHigh()), QSize(4, 3));
}

VEXLO_TEST_MAIN(tst_NewProjectValidator)
#include "tst_newprojectvalidator.moc"
