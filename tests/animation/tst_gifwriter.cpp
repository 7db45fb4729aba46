/*
 * Checks GIF encoding by decoding what GifWriter produces and comparing the result with the source
 * pictures. Helpers build small images with known properties, GifWriter::encode turns them into
 * bytes, and GifDecoders::readStrictly parses those into a Stream that is inspected directly or
 * composited into pictures. Some cases also save the bytes to a shared temporary folder, so that
 * PIL, gifsicle, giftext or gif2rgb can read the same file. The palette cases skip the stream and
 * build GifWriter::Palette directly. Throughout, index 0 is reserved for transparent pixels, which
 * leaves 255 entries for colours.
 */
#include "animation/gifwriter.h"
#include "gifdecoders.h"
#include "testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// Qt Test runs the private slots as test cases in the order of their declaration, and calls a slot
// once per row when another slot with its name plus "_data" exists. The save() helper must
// therefore stay outside the slots section, or it would no longer be a plain helper.
class tst_GifWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFrames();
    void streamLayout_data();
    void streamLayout();
    void decodersAgree_data();
    void decodersAgree();
    void codeWidthBoundaries_data();
    void codeWidthBoundaries();
    void gif2rgbReadsTheFirstFrame();
    void unchangedPixelsAreTransparent_data();
    void unchangedPixelsAreTransparent();
    void unusableFrames();
    void paletteKeepsEveryColourThatFits();
    void paletteOfUnchangedPixelsIsBlack();
    void paletteOfLargeFrames();

private:
    QString save(const QByteArray &gif, const QString &name) const;

    // Holds every file the cases write or have the external tools write, and deletes them all when
    // the test object is destroyed.
    QTemporaryDir mDir;
};

namespace {

// A small sprite: a background, a moving two-colour block, a transparent corner and a
// half-transparent stripe.
QImage spriteFrame(int width, int height, int step)
{
    // The order of the tests below decides overlaps: the transparent corner wins over the bottom
    // stripe, and the stripe over the block. In a 4x4 image, for example, row 3 is the last row,
    // so it is all stripe and the block does not appear at all. The block's chequered pattern
    // follows image coordinates rather than the block, so column 3, which the blocks at steps 0
    // and 3 share, looks the same in both frames.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(30, 90, 160));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < 3 && y < 2)
                image.setPixelColor(x, y, Qt::transparent);
            else if (y == height - 1)
                image.setPixelColor(x, y, QColor(250, 200, 40, 128));
            else if (x >= step && x < step + 4 && y >= 3 && y < 7)
                image.setPixelColor(
                        x, y, (x + y) % 2 ? QColor(220, 40, 40) : QColor(255, 255, 255));
        }
    }
    return image;
}

// Red rises with x from 0 to 255 and green with y, while blue runs diagonally; shift moves red and
// blue, wrapping at 256. Both sides must be at least 2, since the code divides by width - 1 and
// height - 1.
QImage gradientFrame(int width, int height, int shift)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / (width - 1) + shift) % 256, y * 255 / (height - 1),
                    (x + y + shift) % 256);
    }
    return image;
}

// The fixed seed gives the same pixels on each run, so the error limits set for these frames stay
// meaningful. The bound of 0x1000000 is exclusive, which keeps the random value within 24 bits and
// leaves the alpha byte at 0xFF.
QImage noiseFrame(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000 | random.bounded(0x1000000));
    }
    return image;
}

QImage solidFrame(int width, int height, QColor colour)
{
    // A format with an alpha channel is needed because one caller passes Qt::transparent.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A row of pixels of 255 different colours in which no two neighbours repeat: every pixel adds a
// dictionary entry, so the number of LZW codes equals the number of pixels.
QImage distinctPairsRow(int length)
{
    // Each step shares no factor with 255, so a pass of 255 pixels visits every symbol once.
    // Neighbours in a pass differ by its step, modulo 255, and so does the join to the next pass:
    // step 2 ends on 508 % 255 = 253 and the next pass starts at 0, again 2 apart. Since the steps
    // differ, no pair comes twice. The eight passes allow up to 2040 pixels; a longer row would
    // keep unset pixels at its end.
    QImage image(length, 1, QImage::Format_RGB32);
    int position = 0;
    for (int step : {1, 2, 4, 7, 8, 11, 13, 14}) {
        for (int i = 0; i < 255 && position < length; ++i, ++position) {
            const int symbol = (i * step) % 255;
            image.setPixel(position, 0, qRgb(symbol, (symbol * 7) % 256, 255 - symbol));
        }
    }
    return image;
}

// Counts entry 0 as well, and cannot tell an unused entry from one that holds black on purpose.
// Callers either use images without black or allow for one entry fewer.
int nonBlackEntries(const GifWriter::Palette &palette)
{
    int count = 0;
    for (const auto &colour : palette.mColours)
        count += colour != std::array<int, 3>{0, 0, 0};
    return count;
}

bool paletteHas(const GifWriter::Palette &palette, QRgb colour)
{
    // Starts at 1 because index 0 stands for a transparent pixel, so a colour found only there
    // could not be drawn.
    for (int i = 1; i < 256; ++i) {
        if (palette.mColours[i] == std::array<int, 3>{qRed(colour), qGreen(colour), qBlue(colour)})
            return true;
    }
    return false;
}

// Palette is given its frames in this layout. Opaque colours pass through unchanged, while
// translucent ones are scaled by their alpha, as if laid over black.
QImage premultipliedCopy(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

void tst_GifWriter::initTestCase()
{
    QVERIFY(mDir.isValid());
}

// Returns the full path, or an empty string if the file cannot be opened or is not written
// completely. The file is closed on return, so its content is flushed before another program opens
// it. A name used again replaces the earlier file.
QString tst_GifWriter::save(const QByteArray &gif, const QString &name) const
{
    const QString path = mDir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
        return QString();
    return path;
}

void tst_GifWriter::noFrames()
{
    // With no frame there is no canvas size either, so the result is empty whatever the delay or
    // dithering.
    QVERIFY(GifWriter::encode({}, 10, true).isEmpty());
    QVERIFY(GifWriter::encode({}, 0, false).isEmpty());
}

void tst_GifWriter::streamLayout_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("writtenDelay");

    // Delays are hundredths of a second in a 16-bit field, so 70000 is limited to 65535 and -3 to
    // 0. A delay written as 0 goes with a stream that does not loop.
    QTest::newRow("delay 7") << 7 << true << 7;
    QTest::newRow("delay 0 plays once") << 0 << false << 0;
    QTest::newRow("delay above the format's range") << 70000 << true << 65535;
    QTest::newRow("negative delay") << -3 << false << 0;
}

void tst_GifWriter::streamLayout()
{
    QFETCH(int, delay);
    QFETCH(bool, loops);
    QFETCH(int, writtenDelay);

    const QByteArray gif = GifWriter::encode(
            {spriteFrame(10, 9, 0), spriteFrame(10, 9, 2)}, delay, true);
    QVERIFY(gif.startsWith("GIF89a"));
    // Width and height are stored as 16 bits, low byte first, at offsets 6 and 8; values as small
    // as 10 and 9 show up entirely in the low byte.
    QCOMPARE(uint8_t(gif.at(6)), 10);
    QCOMPARE(uint8_t(gif.at(8)), 9);
    // The signature and screen descriptor take 13 bytes. The global colour table follows with two
    // black entries of 3 bytes each, which puts the next block at offset 19. That block is the
    // application extension that asks for looping, present only when the animation loops.
    QCOMPARE(gif.mid(13, 6), QByteArray(6, '\0'));
    QCOMPARE(gif.mid(19, 3) == QByteArray("\x21\xFF\x0B", 3), loops);
    QCOMPARE(gif.at(gif.size() - 1), '\x3B');

    GifDecoders::Stream stream;
    // The GifDecoders readers return a description of the problem, so an empty string means
    // success.
    QCOMPARE(GifDecoders::readStrictly(gif, stream), QString());
    QCOMPARE(stream.size, QSize(10, 9));
    // 0xF0 says that a global table is present, with 8 bits per channel and the smallest size, two
    // entries. The colours that matter are in the 256-entry palettes of the frames.
    QCOMPARE(stream.globalFlags, 0xF0);
    QCOMPARE(stream.loops, loops);
    QCOMPARE(stream.frames.size(), 2);
    for (const GifDecoders::Frame &frame : std::as_const(stream.frames)) {
        QCOMPARE(frame.delay, writtenDelay);
        // Leave the frame in place, with index 0 transparent.
        QCOMPARE(frame.controlFlags, 0x05);
        QCOMPARE(frame.transparentIndex, 0);
        QCOMPARE(frame.rect, QRect(0, 0, 10, 9));
        QCOMPARE(frame.palette.size(), 256);
        QCOMPARE(frame.palette.first(), qRgb(0, 0, 0));
    }
    // The first frame draws every pixel.
    QVERIFY(!stream.frames.first().indices.contains(0));
}

void tst_GifWriter::decodersAgree_data()
{
    QTest::addColumn<QList<QImage>>("frames");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("dither");
    // The largest mean error per channel; 0 means every pixel exact.
    QTest::addColumn<double>("meanError");

    // The last frame goes back to the second position. Frames stay in place when the next is
    // drawn, so pixels the block has left must be painted with the background again, not skipped.
    // The few colours fit in the palette, hence the demand for exact pixels.
    const QList<QImage> sprites = {spriteFrame(16, 12, 0), spriteFrame(16, 12, 3),
            spriteFrame(16, 12, 6), spriteFrame(16, 12, 3)};
    QTest::newRow("sprite, dithered") << sprites << 8 << true << 0.0;
    QTest::newRow("sprite, nearest colour") << sprites << 8 << false << 0.0;
    QTest::newRow("sprite, no delay") << sprites << 0 << true << 0.0;
    QTest::newRow("later frames stretched to the first")
            << QList<QImage>{spriteFrame(16, 12, 0), spriteFrame(8, 6, 1), spriteFrame(32, 24, 5)}
            << 4 << true << 0.0;
    // Black has to come from an entry other than 0 here, because index 0 would let the sprite of
    // the first frame show through.
    QTest::newRow("fully transparent frame is black")
            << QList<QImage>{spriteFrame(6, 8, 0), solidFrame(6, 8, Qt::transparent)} << 4 << false
            << 0.0;

    const QList<QImage> gradients = {gradientFrame(64, 48, 0), gradientFrame(64, 48, 40)};
    QTest::newRow("gradient, dithered") << gradients << 3 << true << 4.0;
    QTest::newRow("gradient, nearest colour") << gradients << 3 << false << 4.0;
    // Random colours: beyond what 255 entries can show, and enough codes to clear the
    // dictionary several times.
    const QList<QImage> noise = {noiseFrame(96, 96, 1), noiseFrame(96, 96, 2)};
    // Dithering gets the wider limit because it spreads errors to neighbouring pixels: the average
    // over an area improves while single pixels may stray further from their source.
    QTest::newRow("noise, dithered") << noise << 2 << true << 30.0;
    QTest::newRow("noise, nearest colour") << noise << 2 << false << 20.0;
}

void tst_GifWriter::decodersAgree()
{
    QFETCH(QList<QImage>, frames);
    QFETCH(int, delay);
    QFETCH(bool, dither);
    QFETCH(double, meanError);

    const QByteArray gif = GifWriter::encode(frames, delay, dither);
    // Names the file after the data row, so "sprite, no delay" becomes "sprite,-no-delay.gif" and
    // the rows do not overwrite each other's files.
    const QString path = save(gif,
            QStringLiteral("%1.gif").arg(QString::fromLatin1(QTest::currentDataTag())
                                                 .replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY(!path.isEmpty());
    const QSize canvas = frames.first().size();

    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(gif, stream), QString());
    const QList<QImage> pictures = GifDecoders::composite(stream);
    QCOMPARE(pictures.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        // Frames of another size are compared as they look at the size of the first frame, which
        // sets the canvas.
        const QImage expected = GifDecoders::expectedPicture(frames.at(i), canvas);
        if (meanError == 0.0)
            QCOMPARE(GifDecoders::largestDifference(pictures.at(i), expected), 0);
        else
            QVERIFY2(GifDecoders::meanDifference(pictures.at(i), expected) <= meanError,
                    qPrintable(QString::number(
                            GifDecoders::meanDifference(pictures.at(i), expected))));
    }

    GifDecoders::PilResult pil;
    QCOMPARE(GifDecoders::decodeWithPil(path, mDir.path(), pil), QString());
    QCOMPARE(pil.size, canvas);
    // A loop count of 0 means forever, and -1 stands for a file without a loop extension.
    QCOMPARE(pil.loop, delay != 0 ? 0 : -1);
    QCOMPARE(pil.frames.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        // PIL reports milliseconds, so a delay of 8 must come back as 80.
        QCOMPARE(pil.durations.at(i), delay * 10);
        // Compares the two decoders with each other rather than with the source, so an exact match
        // is required even in the rows where the palette loses colours.
        QCOMPARE(GifDecoders::largestDifference(pil.frames.at(i), pictures.at(i)), 0);
    }

    QString failure;
    const QString info = GifDecoders::run(
            QStringLiteral("gifsicle"), {QStringLiteral("--info"), path}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(info.contains(QStringLiteral("%1 images").arg(frames.size())), qPrintable(info));
    QVERIFY2(info.contains(
            QStringLiteral("logical screen %1x%2").arg(canvas.width()).arg(canvas.height())),
            qPrintable(info));
    QCOMPARE(info.contains(QLatin1String("loop forever")), delay != 0);
    QCOMPARE(info.count(QLatin1String("transparent 0")), frames.size());
    // gifsicle also decompresses every image when asked to rewrite the file, and complains
    // about damaged image data.
    GifDecoders::run(QStringLiteral("gifsicle"),
            {QStringLiteral("-o"), mDir.filePath(QStringLiteral("rewritten.gif")), path}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QString text = GifDecoders::run(QStringLiteral("giftext"), {path}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("Image #\\d+"))), frames.size());
}

void tst_GifWriter::codeWidthBoundaries_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("dither");

    // The image's last code is the one after which the decoder widens its codes to 10, 11 and
    // 12 bits; one pixel either side for good measure.
    for (int length : {254, 255, 256, 767, 1791}) {
        QTest::addRow("%d pixels, dithered", length) << length << true;
        QTest::addRow("%d pixels, nearest colour", length) << length << false;
    }
}

void tst_GifWriter::codeWidthBoundaries()
{
    QFETCH(int, length);
    QFETCH(bool, dither);

    // The row has at most 255 colours, which all fit beside the transparent entry, so the
    // comparison can demand exact pixels with and without dithering.
    const QImage row = distinctPairsRow(length);
    const QByteArray gif = GifWriter::encode({row}, 5, dither);

    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(gif, stream), QString());
    QCOMPARE(GifDecoders::largestDifference(GifDecoders::composite(stream).first(),
                     GifDecoders::expectedPicture(row, row.size())),
            0);

    const QString path = save(gif, QStringLiteral("row.gif"));
    GifDecoders::PilResult pil;
    QCOMPARE(GifDecoders::decodeWithPil(path, mDir.path(), pil), QString());
    QCOMPARE(pil.frames.size(), 1);
    QCOMPARE(GifDecoders::largestDifference(
                     pil.frames.first(), GifDecoders::expectedPicture(row, row.size())),
            0);
}

void tst_GifWriter::gif2rgbReadsTheFirstFrame()
{
    const QImage frame = spriteFrame(20, 10, 4);
    const QString path = save(GifWriter::encode({frame}, 10, true), QStringLiteral("single.gif"));
    QVERIFY(!path.isEmpty());

    QImage decoded;
    QCOMPARE(GifDecoders::decodeWithGif2rgb(path, mDir.path(), frame.size(), decoded), QString());
    QCOMPARE(GifDecoders::largestDifference(
                     decoded, GifDecoders::expectedPicture(frame, frame.size())),
            0);
}

void tst_GifWriter::unchangedPixelsAreTransparent_data()
{
    QTest::addColumn<bool>("dither");

    QTest::newRow("dithered") << true;
    QTest::newRow("nearest colour") << false;
}

void tst_GifWriter::unchangedPixelsAreTransparent()
{
    QFETCH(bool, dither);

    // The second frame differs from the first in one pixel and the third equals the second, so the
    // expected number of drawn pixels is 1 and then 0.
    const QImage first = spriteFrame(40, 30, 0);
    QImage second = first;
    second.setPixelColor(20, 15, QColor(10, 250, 10));

    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(
                     GifWriter::encode({first, second, second}, 5, dither), stream),
            QString());
    QCOMPARE(stream.frames.size(), 3);

    const QVector<uint8_t> &changed = stream.frames.at(1).indices;
    QCOMPARE(changed.count(0), changed.size() - 1);
    // Indices are stored row by row: row 15, column 20 of a 40-pixel-wide frame is index 620.
    QVERIFY(changed.at(15 * 40 + 20) != 0);
    QCOMPARE(stream.frames.at(1).palette.at(changed.at(15 * 40 + 20)), qRgb(10, 250, 10));
    // A frame equal to the one before is nothing but transparent pixels: runs that LZW takes in
    // ever longer strings, 1200 pixels in some 50 codes.
    QCOMPARE(stream.frames.at(2).indices.count(0), stream.frames.at(2).indices.size());
    // Strings of 1, 2, 3 and so on up to 48 pixels cover 1176 of the 1200, and a 49th code takes
    // the rest. With the clear and end codes that makes 51 codes of 9 bits, about 58 bytes.
    QVERIFY2(stream.frames.at(2).dataBytes <= 64,
            qPrintable(QString::number(stream.frames.at(2).dataBytes)));
    QVERIFY(stream.frames.at(2).dataBytes < stream.frames.at(0).dataBytes);
}

void tst_GifWriter::unusableFrames()
{
    // Nothing to take the canvas size from.
    QVERIFY(GifWriter::encode({QImage()}, 5, true).isEmpty());
    QVERIFY(GifWriter::encode({QImage(0, 5, QImage::Format_ARGB32)}, 5, true).isEmpty());
    // Wider than a GIF can describe.
    QVERIFY(GifWriter::encode({solidFrame(GifWriter::maximumSide + 1, 1, Qt::red)}, 5, true)
                    .isEmpty());

    // A null frame later on is drawn black.
    const QByteArray gif = GifWriter::encode({spriteFrame(8, 8, 1), QImage()}, 5, false);
    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(gif, stream), QString());
    QCOMPARE(stream.frames.size(), 2);
    QCOMPARE(GifDecoders::largestDifference(GifDecoders::composite(stream).last(),
                     GifDecoders::expectedPicture(solidFrame(8, 8, Qt::black), QSize(8, 8))),
            0);

    // A writer asked for a canvas the format cannot hold writes the nearest one it can.
    for (const QSize &size : {QSize(0, 0), QSize(GifWriter::maximumSide + 5, 2)}) {
        QByteArray clamped;
        QBuffer buffer(&clamped);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // Has to come before the writer is constructed. It also makes the warning mandatory, since
        // Qt Test fails a case whose expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("GIF canvas size .* is out of range")));
        {
            // The inner scope destroys the writer before the bytes are parsed, so that anything it
            // writes on destruction is already in the buffer.
            GifWriter writer(size, 5, buffer);
            writer.writeFrame(spriteFrame(4, 4, 0));
        }
        GifDecoders::Stream written;
        QCOMPARE(GifDecoders::readStrictly(clamped, written), QString());
        QCOMPARE(written.frames.size(), 1);
        QCOMPARE(written.size,
                size.expandedTo(QSize(1, 1))
                        .boundedTo(QSize(GifWriter::maximumSide, GifWriter::maximumSide)));
    }

    // The widest canvas there is.
    const QImage wide = solidFrame(GifWriter::maximumSide, 1, QColor(1, 2, 3));
    GifDecoders::Stream widest;
    QCOMPARE(GifDecoders::readStrictly(GifWriter::encode({wide}, 5, true), widest), QString());
    QCOMPARE(widest.size, QSize(GifWriter::maximumSide, 1));
}

void tst_GifWriter::paletteKeepsEveryColourThatFits()
{
    // A hundred colours in a hundred pixels take a hundred entries.
    QImage hundred(10, 10, QImage::Format_RGB32);
    // Red takes the odd values 1 to 199, so the hundred colours are all different and none is
    // black, which nonBlackEntries would not count.
    for (int i = 0; i < 100; ++i)
        hundred.setPixel(i % 10, i / 10, qRgb(2 * i + 1, 255 - i, (i * 37) % 256));
    for (bool dither : {false, true}) {
        // The null first argument stands for having no earlier frame, so no pixel can count as
        // unchanged.
        const GifWriter::Palette palette(QImage(), premultipliedCopy(hundred), dither);
        QCOMPARE(nonBlackEntries(palette), 100);
        for (int i = 0; i < 100; ++i)
            QVERIFY(paletteHas(palette, hundred.pixel(i % 10, i / 10)));
    }

    // A background that covers nearly everything leaves room for every other colour.
    QImage sprite(64, 64, QImage::Format_RGB32);
    sprite.fill(qRgb(12, 34, 56));
    std::set<QRgb> colours = {qRgb(12, 34, 56)};
    // The 254 colours differ in red, and their blue of 200 keeps them apart from the background's
    // 56. Together with the background they fill all 255 usable entries. Each has a single pixel
    // against 3842 of background, so a palette that divided its entries by pixel count would lose
    // some.
    for (int i = 0; i < 254; ++i) {
        const QRgb colour = qRgb(i, (i * 5) % 256, 200);
        sprite.setPixel(i % 64, i / 64, colour);
        colours.insert(colour);
    }
    QCOMPARE(colours.size(), size_t(255));
    const GifWriter::Palette palette(QImage(), premultipliedCopy(sprite), true);
    for (QRgb colour : colours)
        QVERIFY2(paletteHas(palette, colour), qPrintable(QString::number(colour, 16)));
}

void tst_GifWriter::paletteOfUnchangedPixelsIsBlack()
{
    const QImage frame = premultipliedCopy(spriteFrame(12, 12, 2));
    // The same image as earlier and current frame leaves no changed pixel to collect colours from.
    // The palette must then come out zeroed, split values included, instead of failing on an empty
    // set.
    const GifWriter::Palette palette(frame, frame, false);
    QCOMPARE(nonBlackEntries(palette), 0);
    QCOMPARE(palette.mSplitValues, (std::array<uint8_t, 256>{}));
}

void tst_GifWriter::paletteOfLargeFrames()
{
    // 512-pixel frames at scale 10: counts and sums far beyond 32 bits in the split arithmetic.
    const QImage large = premultipliedCopy(gradientFrame(5120, 5120, 0));
    const GifWriter::Palette palette(QImage(), large, true);
    // Every entry in use; the darkest corner of this gradient is black itself.
    QVERIFY(nonBlackEntries(palette) >= 254);
    QCOMPARE(palette.mColours[1], (std::array<int, 3>{0, 0, 0}));
    int smallestRed = 255;
    int largestRed = 0;
    for (int i = 1; i < 256; ++i) {
        // Entries are stored as int, so a value outside the range of a colour byte would be kept
        // as it is and has to be looked for.
        for (int c = 0; c < 3; ++c)
            QVERIFY(palette.mColours[i][c] >= 0 && palette.mColours[i][c] <= 255);
        smallestRed = std::min(smallestRed, palette.mColours[i][0]);
        largestRed = std::max(largestRed, palette.mColours[i][0]);
    }
    // The dithering table spans the colours from the darkest to the brightest corner.
    QVERIFY(smallestRed < 16);
    QVERIFY(largestRed > 240);
}

// The moc include has to stay below the class: Q_OBJECT is used in a source file here, and the
// generated code needs to see the full class definition.
VEXLO_TEST_GUILESS_MAIN(tst_GifWriter)

#include "tst_gifwriter.moc"
