#include "imaging/pngencoder.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// An indexed image of the colours given, each pixel's index chosen at random, every colour used.
QImage indexedImage(QSize size, const QList<QRgb> &colours)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colours);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int pixel = y * size.width() + x;
            line[x] = uchar(pixel < colours.size() ? pixel : random.bounded(int(colours.size())));
        }
    }
    return image;
}

QList<QRgb> colours(int count, bool semiTransparent)
{
    QList<QRgb> table;
    for (int i = 0; i < count; ++i) {
        const int alpha = semiTransparent ? 255 - (i * 37) % 256 : 255;
        table.append(qRgba(i * 53 % 256, i * 101 % 256, i * 7 % 256, alpha));
    }
    return table;
}

QImage noiseImage(QSize size, QImage::Format format, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        random.fillRange(reinterpret_cast<quint32 *>(image.scanLine(y)), size.width());
    return image.convertToFormat(format);
}

QStringList readerComplaints;

// The image the text holds, decoded by the toolkit's reader; a null image when the reader fails or
// complains. libpng reads on past a bad CRC of an ancillary chunk or of IEND, and the toolkit
// passes its warnings on as information.
QImage decoded(const QByteArray &text)
{
    readerComplaints.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                readerComplaints.append(message);
            });
    QImage image;
    const bool read = image.loadFromData(QByteArray::fromBase64(text), "PNG");
    qInstallMessageHandler(previous);
    if (!read || !readerComplaints.isEmpty()) {
        qWarning() << "The reader failed:" << readerComplaints;
        return QImage();
    }
    return image;
}

// The bit depth and colour type of the PNG's header.
std::pair<int, int> depthAndColourType(const QByteArray &text)
{
    const QByteArray png = QByteArray::fromBase64(text);
    if (png.size() < 26)
        return {-1, -1};
    return {uchar(png.at(24)), uchar(png.at(25))};
}

} // namespace

// The PNG writer of documents: every layout it writes must read back exactly in the toolkit's
// reader (libpng), which also checks every chunk's CRC and the zlib stream.
class tst_PngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void palettesReadBackExactly_data();
    void palettesReadBackExactly();
    void rgbaReadsBackExactly_data();
    void rgbaReadsBackExactly();
    void stretchesOfNoiseAndFlatColourReadBackExactly_data();
    void stretchesOfNoiseAndFlatColourReadBackExactly();
    void nullImageGivesNoText();
};

void tst_PngEncoder::palettesReadBackExactly_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("bitDepth");
    // Widths that end rows inside a byte at every depth.
    for (const int width : {1, 3, 7, 9, 33}) {
        const QSize size(width, 5);
        const auto row = [&](const char *colourCount) -> QTestData & {
            return QTest::addRow("%s colours, %d wide", colourCount, width);
        };
        row("1") << indexedImage(size, colours(1, false)) << 1;
        row("2 semi-transparent") << indexedImage(size, colours(2, true)) << 1;
        row("3") << indexedImage(size, colours(3, false)) << 2;
        row("4 semi-transparent") << indexedImage(size, colours(4, true)) << 2;
        row("5") << indexedImage(size, colours(5, false)) << 4;
        row("16 semi-transparent") << indexedImage(size, colours(16, true)) << 4;
        row("17") << indexedImage(size, colours(17, false)) << 8;
    }
    QTest::newRow("256 semi-transparent colours")
            << indexedImage(QSize(300, 40), colours(256, true)) << 8;
    // Only the first colour is transparent: the transparency chunk stops there.
    QList<QRgb> firstTransparent = colours(40, false);
    firstTransparent[0] = qRgba(1, 2, 3, 0);
    QTest::newRow("first colour transparent") << indexedImage(QSize(20, 20), firstTransparent) << 8;
}

void tst_PngEncoder::palettesReadBackExactly()
{
    QFETCH(QImage, image);
    QFETCH(int, bitDepth);
    const QByteArray text = PngEncoder::toBase64(image, 1);
    QCOMPARE(depthAndColourType(text), std::make_pair(bitDepth, 3));
    const QImage read = decoded(text);
    QVERIFY(!read.isNull());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
}

void tst_PngEncoder::rgbaReadsBackExactly_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("level");
    QTest::newRow("premultiplied, semi-transparent")
            << noiseImage(QSize(61, 47), QImage::Format_ARGB32_Premultiplied, 1) << 1;
    QTest::newRow("straight alpha") << noiseImage(QSize(61, 47), QImage::Format_ARGB32, 2) << 1;
    QTest::newRow("opaque format, converted")
            << noiseImage(QSize(40, 3), QImage::Format_RGB32, 3) << 1;
    QTest::newRow("one pixel") << noiseImage(QSize(1, 1), QImage::Format_ARGB32, 4) << 6;
    QTest::newRow("one column") << noiseImage(QSize(1, 300), QImage::Format_ARGB32, 5) << 9;
    QTest::newRow("stored") << noiseImage(QSize(130, 20), QImage::Format_ARGB32, 6) << 0;
}

void tst_PngEncoder::rgbaReadsBackExactly()
{
    QFETCH(QImage, image);
    QFETCH(int, level);
    const QByteArray text = PngEncoder::toBase64(image, level);
    QCOMPARE(depthAndColourType(text), std::make_pair(8, 6));
    const QImage read = decoded(text);
    QVERIFY(!read.isNull());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
}

void tst_PngEncoder::stretchesOfNoiseAndFlatColourReadBackExactly_data()
{
    // Ten megabytes of noise make the encoder change how it compresses more than once, and the
    // flat colour below makes it change back: the whole must still be one valid stream.
    QTest::addColumn<QImage>("image");
    QImage rgba = noiseImage(QSize(1024, 3200), QImage::Format_ARGB32_Premultiplied, 8);
    QImage indexed = indexedImage(QSize(4096, 3200), colours(256, true));
    for (int y = 2600; y < 3200; ++y) {
        QRgb *rgbaLine = reinterpret_cast<QRgb *>(rgba.scanLine(y));
        std::fill(rgbaLine, rgbaLine + rgba.width(), qRgba(20, 40, 60, 255));
        std::fill(indexed.scanLine(y), indexed.scanLine(y) + indexed.width(), 7);
    }
    QTest::newRow("RGBA") << rgba;
    QTest::newRow("indexed") << indexed;
}

void tst_PngEncoder::stretchesOfNoiseAndFlatColourReadBackExactly()
{
    QFETCH(QImage, image);
    const QByteArray text = PngEncoder::toBase64(image, 1);
    const QImage read = decoded(text);
    QVERIFY(!read.isNull());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
    // Noise is not stored uncompressed: its bytes are not equally likely (premultiplying leaves
    // dark colours more common; the flat stretch is nearly all one byte).
    QCOMPARE_LT(QByteArray::fromBase64(text).size(), image.sizeInBytes());
}

void tst_PngEncoder::nullImageGivesNoText()
{
    QVERIFY(PngEncoder::toBase64(QImage(), 1).isEmpty());
}

VEXLO_TEST_GUILESS_MAIN(tst_PngEncoder)

#include "tst_pngencoder.moc"
