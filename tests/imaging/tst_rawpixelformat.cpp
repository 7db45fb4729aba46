/*
 * Checks RawPixelFormat and RawColourMatcher, which work directly on 32-bit pixel words, with
 * QImage::pixelColor and setPixelColor as the reference for what the right answer is. Sample words
 * are copied unconverted into a one-row image, so the same word can be read by QImage and by the
 * raw code and the results compared. Every test is run for the same three formats. The round trip
 * test needs no image, as it only asks whether a word comes back unchanged.
 */
#include "imaging/rawcolourmatcher.h"
#include "imaging/rawpixelformat.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Stored values worth checking: every alpha with components at, below and above it (premultiplied
// images can hold values above it), and a spread of random ones.
QList<QRgb> samplePixels()
{
    QList<QRgb> pixels;
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Alpha 100, for example, gives red values 0, 50, 100, 101 and 255. Green falls as red
        // rises and stops at 0, so it stays within alpha even where red exceeds it.
        for (const int component : {0, alpha / 2, alpha, std::min(alpha + 1, 255), 255})
            pixels << qRgba(component, alpha - std::min(component, alpha), component / 3, alpha);
    }
    // The fixed seed yields the same words on every run, so a reported pixel position can be
    // reproduced.
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i)
        pixels << random.generate();
    return pixels;
}

QImage imageOfPixels(const QList<QRgb> &pixels, QImage::Format format)
{
    // A single row keeps the words contiguous. Copying them in unconverted is what lets odd words,
    // such as a component above alpha, reach the image; the format must have 32 bits per pixel.
    QImage image(int(pixels.size()), 1, format);
    std::copy(pixels.cbegin(), pixels.cend(), reinterpret_cast<QRgb *>(image.bits()));
    return image;
}

QList<QColor> sampleColours()
{
    // Besides plain 8-bit RGB these cover zero and near-zero alpha, an HSL colour, 16-bit
    // components and extended RGB, so conversion from other colour specs is exercised too.
    QList<QColor> colours{QColor(Qt::transparent), QColor(Qt::red), QColor(10, 20, 30, 128),
            QColor(255, 255, 255, 1), QColor::fromHslF(0.5f, 0.5f, 0.5f, 0.5f),
            QColor::fromRgba64(1000, 2000, 3000, 40000),
            QColor::fromRgbF(0.25f, 0.5f, 0.75f, 0.5f).toExtendedRgb()};
    QRandomGenerator random(11);
    for (int i = 0; i < 500; ++i)
        colours << QColor::fromRgba(random.generate());
    return colours;
}

} // namespace

class tst_RawPixelFormat : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatPixelColorReads_data();
    void readsWhatPixelColorReads();
    void storesWhatSetPixelColorStores_data();
    void storesWhatSetPixelColorStores();
    void canonicalPixelsSurviveARoundTrip_data();
    void canonicalPixelsSurviveARoundTrip();
    void matcherAgreesWithColourEquality_data();
    void matcherAgreesWithColourEquality();

private:
    void addFormats();
};

// Qt Test calls the slot with the _data suffix first and then runs the test once per row. All
// formats here must store one QRgb per pixel, since the tests cast image bits to that type.
void tst_RawPixelFormat::addFormats()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
}

void tst_RawPixelFormat::readsWhatPixelColorReads_data()
{
    addFormats();
}

void tst_RawPixelFormat::readsWhatPixelColorReads()
{
    QFETCH(QImage::Format, format);
    const QList<QRgb> pixels = samplePixels();
    const QImage image = imageOfPixels(pixels, format);
    const RawPixelFormat raw(format);
    for (int x = 0; x < pixels.size(); ++x) {
        const QColor expected = image.pixelColor(x, 0);
        QVERIFY2(raw.colour(pixels.at(x)) == expected,
                qPrintable(QString::number(pixels.at(x), 16)));
        // The cast compares all four 16-bit channels in one number, so a difference too small to
        // show in 8 bits still fails.
        QCOMPARE(quint64(raw.components(pixels.at(x))), quint64(expected.rgba64()));
    }
}

void tst_RawPixelFormat::storesWhatSetPixelColorStores_data()
{
    addFormats();
}

void tst_RawPixelFormat::storesWhatSetPixelColorStores()
{
    QFETCH(QImage::Format, format);
    const RawPixelFormat raw(format);
    QImage image(1, 1, format);
    for (const QColor &colour : sampleColours()) {
        image.setPixelColor(0, 0, colour);
        QCOMPARE(raw.pixel(colour), *reinterpret_cast<const QRgb *>(image.constBits()));
    }
}

void tst_RawPixelFormat::canonicalPixelsSurviveARoundTrip_data()
{
    addFormats();
}

void tst_RawPixelFormat::canonicalPixelsSurviveARoundTrip()
{
    // The fast fills rely on this: a canonical pixel is the stored form of its own colour, so no
    // two canonical pixels read as one colour. Components convert independently of each other, so
    // every alpha with every component value covers all premultiplied pixels.
    QFETCH(QImage::Format, format);
    const RawPixelFormat raw(format);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int component = 0; component < 256; ++component) {
            const QRgb pixel = qRgba(component, 255 - component, component / 2, alpha);
            // Words that are not canonical are skipped, so a check that rejected everything would
            // pass this loop. The two assertions after it rule that out.
            if (raw.isCanonical(pixel))
                QCOMPARE(raw.pixel(raw.components(pixel)), pixel);
        }
    }
    QVERIFY(raw.isCanonical(qRgba(0, 0, 0, 255)));
    // Red under zero alpha keeps its colour in ARGB32. In RGB32 the alpha byte is not 255, and in
    // the premultiplied format red exceeds alpha, so neither counts it as canonical.
    QCOMPARE(raw.isCanonical(qRgba(255, 0, 0, 0)), format == QImage::Format_ARGB32);
}

void tst_RawPixelFormat::matcherAgreesWithColourEquality_data()
{
    addFormats();
}

void tst_RawPixelFormat::matcherAgreesWithColourEquality()
{
    QFETCH(QImage::Format, format);
    const QList<QRgb> pixels = samplePixels();
    const QImage image = imageOfPixels(pixels, format);
    QList<QColor> targets = sampleColours();
    // An invalid colour equals no pixel's colour, so every word for this target must be zero.
    targets << QColor();
    // Colours read from the image itself, the usual targets, including those of odd stored values.
    for (int x = 0; x < image.width(); x += 7)
        targets << image.pixelColor(x, 0);
    for (const QColor &target : std::as_const(targets)) {
        const RawColourMatcher matcher(format, target);
        // Words of up to 64 pixels, the last one short.
        for (int first = 0; first < pixels.size(); first += 64) {
            // The 1280 graded and 4000 random samples make 5280 pixels: 82 full words and a last
            // one of 32.
            const int count = std::min(64, int(pixels.size()) - first);
            const quint64 bits = matcher.matches(pixels.constData() + first, count);
            // Bit i stands for pixel first + i. All 64 bits are looked at, so those from count
            // upwards must be clear.
            for (int i = 0; i < 64; ++i) {
                const bool expected = i < count && image.pixelColor(first + i, 0) == target;
                if (((bits >> i) & 1) != expected)
                    QFAIL(qPrintable(
                            QStringLiteral("pixel %1 of %2, target %3").arg(i).arg(first).arg(
                                    target.name(QColor::HexArgb))));
            }
        }
    }
}

VEXLO_TEST_GUILESS_MAIN(tst_RawPixelFormat)

#include "tst_rawpixelformat.moc"
