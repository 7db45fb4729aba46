/*
 * Runs the flood fill and the greedy fill, plain and textured, on small and large images and
 * compares the results with three sources: maps of characters drawn by hand, the slow reference
 * fills, and colours worked out from a second random generator. That twin is seeded like the
 * generator handed to the fill, so replaying its draws gives the colours that the fill must have
 * painted. Where the order of painting is open, pixels are sorted before they are compared. A
 * refused fill is a null image, so tests look for null as a result in its own right.
 */
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/swatchtexturefillcolourprovider.h"
#include "imaging/texturedfillparameters.h"
#include "imaging/variancetexturefillcolourprovider.h"
#include "pixelmap.h"
#include "referencefills.h"
#include "storedcolour.h"
#include "testregistry.h"

#include <QColorSpace>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The colours of the map fixtures. 't' and 'u' are both fully transparent, but 'u' keeps red
// colour bits: different colours in ARGB32, one colour once premultiplied.
const PixelMap pixelMap({{u'.', 0xffffffff}, {u'#', 0xff000000}, {u'r', 0xffff0000},
        {u'B', 0xff0000ff}, {u'g', 0x8000ff00}, {u't', 0x00000000}, {u'u', 0x00ff0000}});

// Having no colours to give is a reason of its own for both fills to refuse, whatever the start
// and the target are.
class NoColoursProvider : public FillColourProvider
{
public:
    bool canProvideColours() const override { return false; }
};

// Paints a fixed colour whatever the fill colour, and so may start on the fill colour.
class FixedColourProvider : public FillColourProvider
{
public:
    explicit FixedColourProvider(const QColor &colour)
        : mColour(colour)
    {}

    QColor colour(const QColor &) const override { return mColour; }

    // Lets the flood fill start on a pixel that already has the replacement colour, because this
    // provider may paint something else there. The greedy fill doesn't ask: as
    // referenceGreedyFill() shows, it refuses such a start with any provider.
    bool allowsNoOpFills() const override { return true; }

private:
    QColor mColour;
};

// The stored values of the filled pixels, sorted, to compare what a fill painted without relying
// on the order in which it painted.
QList<QRgb> sortedPixels(const QImage &image)
{
    // Takes every pixel of the image, filled or not. Pixels that a fill left alone add the same
    // values to both lists in a comparison, so a difference comes from pixels that were painted.
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels << image.pixel(x, y);
    }
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// Whether the variance texture varies the hue, the saturation and the lightness.
using VariedComponents = std::array<bool, 3>;
// Indexed in the order hue, saturation, lightness, which the components array in
// texturedFillsEqualTheReference() must follow, as it enables each component by position.
constexpr VariedComponents allComponents = {true, true, true};

} // namespace

// Qt Test calls a slot once for each row that its _data partner adds. The class has no fields, so
// no slot depends on another having run first.
class tst_Fills : public QObject
{
    Q_OBJECT

private slots:
    void resultsAreCompleteCopiesOfTheirOwn_data();
    void resultsAreCompleteCopiesOfTheirOwn();
    void mapFixtures_data();
    void mapFixtures();
    void refusals_data();
    void refusals();
    void fillsEqualTheReference_data();
    void fillsEqualTheReference();
    void pngImagesFillInTheirOwnFormat();
    void texturedFillsEqualTheReference_data();
    void texturedFillsEqualTheReference();
    void texturedFillPaintsVariedOpaqueColours_data();
    void texturedFillPaintsVariedOpaqueColours();
    void texturedFloodFillMayStartOnTheFillColour();
    void greedyTexturedFillRefusesTheFillColour();
    void plainFillKeepsTheFillColoursAlpha();
    void swatchTextureDrawsByProbability();
    void swatchColoursThatAreInvalidPaintNothing();
    void swatchTextureWithoutUsableColoursRefusesBothFills_data();
    void swatchTextureWithoutUsableColoursRefusesBothFills();
    void swatchProviderWithoutChancesGivesTheFillColour();
};

void tst_Fills::mapFixtures_data()
{
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<bool>("greedy");
    QTest::addColumn<QStringList>("expected");

    const QImage::Format argb = QImage::Format_ARGB32;
    const QImage::Format premultiplied = QImage::Format_ARGB32_Premultiplied;

    QTest::newRow("one pixel") << QStringList{u"."_s} << premultiplied << QPoint(0, 0) << false
                               << QStringList{u"B"_s};
    const QStringList diamond{u"..#.."_s, u".#.#."_s, u"#...#"_s, u".#.#."_s, u"..#.."_s};
    // The pixel above the centre touches (1, 0) only diagonally, so a fill that took diagonal
    // neighbours too would leak out to the corners there.
    QTest::newRow("no leak through diagonal gaps")
            << diamond << premultiplied << QPoint(2, 2) << false
            << QStringList{u"..#.."_s, u".#B#."_s, u"#BBB#"_s, u".#B#."_s, u"..#.."_s};
    QTest::newRow("corner stays apart")
            << diamond << premultiplied << QPoint(0, 0) << false
            << QStringList{u"BB#.."_s, u"B#.#."_s, u"#...#"_s, u".#.#."_s, u"..#.."_s};
    const QStringList edges{u"...."_s, u"##.."_s, u"..#."_s};
    // The filled pixel (3, 1) and the unreachable (0, 2) are neighbours in memory: with four
    // pixels a row they have the indexes 7 and 8. A fill that went on from the end of one row into
    // the next would paint the two pixels at the bottom left.
    QTest::newRow("stops at the edges without wrapping")
            << edges << argb << QPoint(0, 0) << false
            << QStringList{u"BBBB"_s, u"##BB"_s, u"..#B"_s};
    const QStringList transparent{u"tu#"_s, u"utt"_s, u"#tu"_s};
    QTest::newRow("transparent colours differ in ARGB32")
            << transparent << argb << QPoint(0, 0) << false
            << QStringList{u"Bu#"_s, u"utt"_s, u"#tu"_s};
    // Premultiplying 0x00ff0000 by its zero alpha clears the red, so 't' and 'u' are stored alike
    // and all seven pixels that aren't black are joined.
    QTest::newRow("transparent is one colour premultiplied")
            << transparent << premultiplied << QPoint(0, 0) << false
            << QStringList{u"BB#"_s, u"BBB"_s, u"#BB"_s};
    QTest::newRow("half-transparent area")
            << QStringList{u"gg#g"_s, u"#g#g"_s} << premultiplied << QPoint(1, 1) << false
            << QStringList{u"BB#g"_s, u"#B#g"_s};
    QTest::newRow("greedy reaches every area")
            << diamond << premultiplied << QPoint(2, 2) << true
            << QStringList{u"BB#BB"_s, u"B#B#B"_s, u"#BBB#"_s, u"B#B#B"_s, u"BB#BB"_s};
    QTest::newRow("greedy transparent in ARGB32") << transparent << argb << QPoint(1, 1) << true
                                                  << QStringList{u"Bu#"_s, u"uBB"_s, u"#Bu"_s};
    QTest::newRow("greedy transparent premultiplied")
            << transparent << premultiplied << QPoint(1, 1) << true
            << QStringList{u"BB#"_s, u"BBB"_s, u"#BB"_s};
}

void tst_Fills::mapFixtures()
{
    QFETCH(QStringList, map);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, start);
    QFETCH(bool, greedy);
    QFETCH(QStringList, expected);

    const QImage image = pixelMap.image(map, format);
    // A deep copy, unlike a plain assignment, which would share the pixels: if a fill wrote into
    // its source, both would change and the last comparison would still pass.
    const QImage before = image.copy();
    const QColor blue = pixelMap.colour(u'B', format);
    const FillColourProvider provider;
    const QImage filled = greedy
            ? imageGreedyPixelFill(&image, start, image.pixelColor(start), blue, provider)
            : imagePixelFloodFill(&image, start, image.pixelColor(start), blue, provider);
    QCOMPARE(filled.format(), format);
    QCOMPARE(pixelMap.rows(filled), expected);
    QCOMPARE(image, before);
}

// Each row says separately whether the flood fill and the greedy fill refuse, as only the flood
// fill needs the start pixel to have the target colour. Both need a start inside the image that
// doesn't have the fill colour yet. Points are (x, y), so in the map of three columns and two rows
// (3, 0) is just past the right edge and (2, 1) is the 'r'.
void tst_Fills::refusals_data()
{
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QChar>("target");
    QTest::addColumn<QChar>("replacement");
    QTest::addColumn<bool>("floodRefuses");
    QTest::addColumn<bool>("greedyRefuses");

    const QImage::Format premultiplied = QImage::Format_ARGB32_Premultiplied;
    const QStringList map{u"..#"_s, u"#.r"_s};
    QTest::newRow("start past the right edge")
            << map << premultiplied << QPoint(3, 0) << QChar(u'.') << QChar(u'B') << true << true;
    QTest::newRow("start above the image")
            << map << premultiplied << QPoint(0, -1) << QChar(u'.') << QChar(u'B') << true << true;
    QTest::newRow("start already has the fill colour")
            << map << premultiplied << QPoint(2, 1) << QChar(u'r') << QChar(u'r') << true << true;
    QTest::newRow("one pixel of the fill colour")
            << QStringList{u"B"_s} << premultiplied << QPoint(0, 0) << QChar(u'B') << QChar(u'B')
            << true << true;
    // The greedy fill doesn't need the start pixel to be of the target colour.
    QTest::newRow("start isn't the target colour")
            << map << premultiplied << QPoint(0, 0) << QChar(u'#') << QChar(u'B') << true << false;
    QTest::newRow("target colour nowhere")
            << map << premultiplied << QPoint(0, 0) << QChar(u'g') << QChar(u'B') << true << false;
    QTest::newRow("indexed image") << map << QImage::Format_Indexed8 << QPoint(0, 0) << QChar(u'.')
                                   << QChar(u'B') << true << true;
}

void tst_Fills::refusals()
{
    QFETCH(QStringList, map);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, start);
    QFETCH(QChar, target);
    QFETCH(QChar, replacement);
    QFETCH(bool, floodRefuses);
    QFETCH(bool, greedyRefuses);

    const QImage image = pixelMap.image(map, format);
    const QColor targetColour = pixelMap.colour(target, QImage::Format_ARGB32);
    const QColor replacementColour = pixelMap.colour(replacement, QImage::Format_ARGB32);
    const FillColourProvider provider;
    const bool indexed = format == QImage::Format_Indexed8;
    // The warning is both silenced and demanded: Qt Test fails a test function whose ignored
    // message doesn't arrive.
    if (indexed)
        QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                        QStringLiteral("^Cannot fill an image with the indexed format")));
    QCOMPARE(imagePixelFloodFill(&image, start, targetColour, replacementColour, provider).isNull(),
            floodRefuses);
    // One ignoreMessage() call covers one message, so the second fill needs its own.
    if (indexed)
        QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                        QStringLiteral("^Cannot fill an image with the indexed format")));
    const QImage greedy = imageGreedyPixelFill(
            &image, start, targetColour, replacementColour, provider);
    QCOMPARE(greedy.isNull(), greedyRefuses);
    // A greedy fill whose target is nowhere is a copy, not a refusal.
    if (!greedyRefuses && target == u'g')
        QCOMPARE(greedy, image);

    // The start pixel's own colour is the target here, so in rows whose replacement differs from
    // it, the provider is the only reason left for a null result. The row with the single blue
    // pixel is refused because of its replacement as well.
    const NoColoursProvider noColours;
    const QPoint inside(0, 0);
    const QColor insideColour = image.pixelColor(inside);
    if (!indexed) {
        QVERIFY(imagePixelFloodFill(&image, inside, insideColour, replacementColour, noColours)
                        .isNull());
        QVERIFY(imageGreedyPixelFill(&image, inside, insideColour, replacementColour, noColours)
                        .isNull());
    }
}

void tst_Fills::fillsEqualTheReference_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    // A pixel takes three bytes here and eight in RGBA64, so neither format can be handled as a
    // line of QRgb values.
    QTest::newRow("RGB888 (through QColor)") << QImage::Format_RGB888;
    QTest::newRow("RGBA64 (through QColor)") << QImage::Format_RGBA64;
}

// Compares both fills with the reference in 300 random rounds for each format. One generator with
// a fixed seed makes every choice, so a round that fails does so again in the next run, and the
// message names it with its size and start. Adding or removing a draw changes the choices after
// it.
void tst_Fills::fillsEqualTheReference()
{
    QFETCH(QImage::Format, format);
    QRandomGenerator random(1234);
    // Stored values including odd ones: transparent with colour bits, premultiplied components
    // above alpha, RGB32 pixels without the unused byte set.
    const QList<QRgb> pool{0x00000000, 0x00ff0000, 0x80402010, 0x80ff0000, 0xffffffff, 0xff000000,
            0x7f00ff00, 0x00ffffff, 0x12345678, 0xff0000ff};
    for (int round = 0; round < 300; ++round) {
        // Two colours make large winding areas; wide images take several words per row.
        QList<QRgb> palette;
        // Even rounds have two colours and odd rounds three. An entry comes from the pool three
        // times out of four on average, and otherwise it is any 32-bit value. Entries may repeat,
        // so an image can be of one colour throughout.
        for (int i = 0; i < 2 + round % 2; ++i)
            palette << (random.bounded(4) ? pool.at(random.bounded(int(pool.size())))
                                          : random.generate());
        // One round in three is 60 to 199 pixels wide, the others 1 to 11, since bounded() leaves
        // out its upper limit.
        const int width = round % 3 ? random.bounded(1, 12) : random.bounded(60, 200);
        const int height = random.bounded(1, 12);
        // Stored values go straight into the 32-bit formats; the others get them converted.
        const bool storesRgb32 = format == QImage::Format_ARGB32
                || format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
        QImage image(width, height, storesRgb32 ? format : QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                reinterpret_cast<QRgb *>(image.scanLine(y))[x] = palette.at(
                        random.bounded(int(palette.size())));
        }
        // For the three formats that were filled directly this changes nothing, so their odd
        // stored values reach the fills as they are.
        image = image.convertToFormat(format);
        // Some images are views of other memory whose lines are padded.
        std::vector<uchar> padded;
        // Every fifth round moves the pixels into a buffer with 12 more bytes a line, filled with
        // 0xab. An RGB888 image 5 pixels wide has 16 bytes a line, so its stride becomes 28, and
        // code that assumed tightly packed lines would read padding as pixels. The image only
        // borrows the buffer, so the vector is declared outside this block to last through the
        // comparisons.
        if (round % 5 == 4) {
            const qsizetype stride = image.bytesPerLine() + 12;
            padded.assign(size_t(stride * height), 0xab);
            for (int y = 0; y < height; ++y)
                std::copy_n(
                        image.constScanLine(y), image.bytesPerLine(), padded.data() + y * stride);
            image = QImage(padded.data(), width, height, stride, format);
        }

        // The start may lie one pixel outside on any side, where a fill must refuse: x runs from
        // -1 to width and y from -1 to height, both ends included.
        const QPoint start(random.bounded(-1, width + 1), random.bounded(-1, height + 1));
        const QPoint other(random.bounded(width), random.bounded(height));
        // A start outside has no colour to read, so the target then comes from a pixel that
        // exists. For a start inside, one draw in four takes that other pixel too, which can give
        // a target that the start doesn't have.
        const QColor target = image.rect().contains(start) && random.bounded(4)
                ? image.pixelColor(start)
                : image.pixelColor(other);
        const QColor replacement = random.bounded(3)
                ? image.pixelColor(QPoint(random.bounded(width), random.bounded(height)))
                : QColor::fromRgba(random.generate());
        const FillColourProvider plain;
        const FixedColourProvider fixed(QColor::fromRgba(random.generate()));
        const FillColourProvider &provider = random.bounded(2)
                ? plain
                : static_cast<const FillColourProvider &>(fixed);

        const QString where = QStringLiteral("round %1, %2x%3 from (%4, %5)")
                        .arg(round)
                        .arg(width)
                        .arg(height)
                        .arg(start.x())
                        .arg(start.y());
        // Two null images compare equal, so when the reference refuses, the fill must refuse too,
        // and the other way round.
        QVERIFY2(imagePixelFloodFill(&image, start, target, replacement, provider)
                        == referenceFloodFill(image, start, target, replacement, provider),
                qPrintable(where));
        QVERIFY2(imageGreedyPixelFill(&image, start, target, replacement, provider)
                        == referenceGreedyFill(image, start, target, replacement, provider),
                qPrintable(where));
    }
}

void tst_Fills::pngImagesFillInTheirOwnFormat()
{
    // A PNG opens as ARGB32, where transparent pixels keep their colour bits and differ.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("transparent.png"));
    QVERIFY(pixelMap.image({u"tu"_s, u"ut"_s}, QImage::Format_ARGB32).save(path));
    const QImage loaded(path);
    // The rest depends on this format: loaded as premultiplied, the two transparent colours would
    // already have become one.
    QCOMPARE(loaded.format(), QImage::Format_ARGB32);

    const QColor blue(Qt::blue);
    const FillColourProvider provider;
    QCOMPARE(pixelMap.rows(imagePixelFloodFill(
                     &loaded, QPoint(0, 0), loaded.pixelColor(0, 0), blue, provider)),
            (QStringList{u"Bu"_s, u"ut"_s}));
    const QImage premultiplied = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(pixelMap.rows(imagePixelFloodFill(
                     &premultiplied, QPoint(0, 0), premultiplied.pixelColor(0, 0), blue, provider)),
            (QStringList{u"BB"_s, u"BB"_s}));
}

void tst_Fills::texturedFillsEqualTheReference_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<TexturedFillParameters::TexturedFillType>("type");
    QTest::addColumn<bool>("greedy");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<VariedComponents>("varied");
    for (const QImage::Format format :
            {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        for (const auto type : {TexturedFillParameters::VarianceFillType,
                     TexturedFillParameters::SwatchFillType}) {
            for (const bool greedy : {false, true}) {
                QTest::addRow("%s, %s, %s",
                        format == QImage::Format_RGB888 ? "RGB888" : "premultiplied",
                        type == TexturedFillParameters::VarianceFillType ? "variance" : "swatch",
                        greedy ? "greedy" : "flood")
                        << format << type << greedy << QSize(700, 9) << allComponents;
            }
        }
    }
    // Large enough that the variance texture's pixels are worked out in several blocks on
    // several threads, while the random numbers are still drawn in painting order; a single
    // varied component takes its colours from a table.
    const std::pair<const char *, VariedComponents> largeVariations[] = {
            {"all three", allComponents}, {"hue", {true, false, false}},
            {"saturation", {false, true, false}}, {"lightness", {false, false, true}}};
    for (const QImage::Format format :
            {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (const bool greedy : {false, true}) {
            for (const auto &[name, varied] : largeVariations) {
                QTest::addRow("%s, variance, %s, large, %s",
                        format == QImage::Format_RGB32 ? "RGB32" : "premultiplied",
                        greedy ? "greedy" : "flood", name)
                        << format << TexturedFillParameters::VarianceFillType << greedy
                        << QSize(720, 640) << varied;
            }
        }
    }
}

// Rows long enough to take their random numbers in several draws. The greedy fill paints in row
// order, so its pixels are known exactly; the flood fill's order is its own, so only the colours
// that it painted are compared there, and that they went to the right pixels.
void tst_Fills::texturedFillsEqualTheReference()
{
    QFETCH(QImage::Format, format);
    QFETCH(TexturedFillParameters::TexturedFillType, type);
    QFETCH(bool, greedy);
    QFETCH(QSize, size);
    QFETCH(VariedComponents, varied);

    TexturedFillParameters parameters;
    parameters.setType(type);
    TexturedFillVarianceParameter *const components[] = {
            parameters.hue(), parameters.saturation(), parameters.lightness()};
    for (size_t component = 0; component < std::size(components); ++component) {
        components[component]->setEnabled(varied[component]);
        components[component]->setVarianceLowerBound(-0.2);
        components[component]->setVarianceUpperBound(0.2);
    }
    QList<QColor> colours;
    QList<double> probabilities;
    // The hues stay in range, as 29 * 11 = 319 is below 360, and the probabilities go 0, 1, 2, 3
    // and round again. That leaves eight of the 30 colours with no chance, spread among those that
    // have one.
    for (int i = 0; i < 30; ++i) {
        colours.append(QColor::fromHsv(i * 11, 150, 90 + i));
        probabilities.append(i % 4);
    }
    parameters.swatch()->addColoursWithProbabilities(colours, probabilities);

    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(77);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.bounded(5) ? 0xffffffff : 0xff000000);
    }
    image = image.convertToFormat(format);
    const QPoint start(3, 4);
    // The random pattern may have put black here, and the flood fill refuses a start that isn't
    // the target colour.
    image.setPixelColor(start, Qt::white);
    const QColor fillColour(40, 120, 200);

    // The fill draws from one generator and the reference from the other. With equal seeds they
    // give the same numbers, so the colours match as long as both draw in the same way; a single
    // shared generator would hand the reference the numbers that follow those the fill took.
    QRandomGenerator generator(5);
    QRandomGenerator twin(5);
    const QImage filled = greedy
            ? greedyTexturedFill(
                    &image, start, QColor(Qt::white), fillColour, parameters, &generator)
            : texturedFill(&image, start, QColor(Qt::white), fillColour, parameters, &generator);
    const auto reference = [&](const FillColourProvider &provider) {
        return greedy ? referenceGreedyFill(image, start, QColor(Qt::white), fillColour, provider)
                      : referenceFloodFill(image, start, QColor(Qt::white), fillColour, provider);
    };
    const QImage expected = type == TexturedFillParameters::VarianceFillType
            ? reference(VarianceTextureFillColourProvider(parameters, &twin))
            : reference(SwatchTextureFillColourProvider(parameters, &twin));
    QVERIFY(!filled.isNull());
    if (greedy) {
        QCOMPARE(filled, expected);
    } else {
        // The sorted lists only show that the right colours were painted, so the loop below checks
        // where: a pixel must differ from the source in both results or in neither.
        QCOMPARE(sortedPixels(filled), sortedPixels(expected));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(filled.pixel(x, y) == image.pixel(x, y),
                        expected.pixel(x, y) == image.pixel(x, y));
        }
    }
    // Checks that the fill took as many numbers as the reference. If it drew some ahead and left
    // them unused, its generator would stand further on than the twin.
    QCOMPARE(generator.generate(), twin.generate());
}

void tst_Fills::texturedFillPaintsVariedOpaqueColours_data()
{
    QTest::addColumn<bool>("greedy");
    QTest::newRow("flood") << false;
    QTest::newRow("greedy") << true;
}

void tst_Fills::texturedFillPaintsVariedOpaqueColours()
{
    QFETCH(bool, greedy);

    TexturedFillParameters parameters;
    parameters.lightness()->setEnabled(true);
    parameters.lightness()->setVarianceLowerBound(-0.3);
    parameters.lightness()->setVarianceUpperBound(0.3);
    parameters.hue()->setEnabled(true);
    parameters.hue()->setVarianceLowerBound(-0.1);
    parameters.hue()->setVarianceUpperBound(0.1);

    // The '#' pixels are outside the fill and keep their colour.
    const QImage image = pixelMap.image(
            {u"..#"_s, u"..."_s, u"#.."_s}, QImage::Format_ARGB32_Premultiplied);
    // The alpha of 128 must not reach the result: the last loop wants 255 in every pixel.
    const QColor fillColour(40, 120, 200, 128);
    QRandomGenerator generator(99);
    const QImage filled = greedy ? greedyTexturedFill(&image, QPoint(0, 0), image.pixelColor(0, 0),
                                  fillColour, parameters, &generator)
                                 : texturedFill(&image, QPoint(0, 0), image.pixelColor(0, 0),
                                         fillColour, parameters, &generator);
    QVERIFY(!filled.isNull());

    // The same draws from a generator seeded alike give the same seven colours, in some order.
    QRandomGenerator twin(99);
    const VarianceTextureFillColourProvider provider(parameters, &twin);
    QImage expected = image.copy();
    // The provider is asked once for each of the seven white pixels and not for the two black
    // ones; a call for a pixel outside the fill would use up random numbers and shift the colours
    // after it.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (image.pixelColor(x, y) != Qt::black)
                expected.setPixelColor(x, y, provider.colour(fillColour));
        }
    }
    QCOMPARE(sortedPixels(filled), sortedPixels(expected));
    QCOMPARE(filled.pixelColor(2, 0), QColor(Qt::black));
    QCOMPARE(filled.pixelColor(0, 2), QColor(Qt::black));
    QCOMPARE(twin.generate(), generator.generate());
    for (const QRgb pixel : sortedPixels(filled))
        QCOMPARE(qAlpha(pixel), 255);
}

void tst_Fills::texturedFloodFillMayStartOnTheFillColour()
{
    TexturedFillParameters parameters;
    const QImage image = pixelMap.image({u"BB"_s, u"#B"_s}, QImage::Format_ARGB32_Premultiplied);
    const QColor blue(Qt::blue);
    // The plain provider refuses blue on blue, as nothing would change. The textured fill below
    // has the same start, target and fill colour and must go ahead, because its colours may differ
    // from the fill colour.
    QVERIFY(imagePixelFloodFill(&image, QPoint(0, 0), blue, blue, FillColourProvider()).isNull());

    parameters.saturation()->setEnabled(true);
    // Equal bounds leave no room for chance, so the test needs no seeded generator: the saturation
    // of pure blue drops from 1 by 0.5 to 0.5, while its lightness of 0.5 stays.
    parameters.saturation()->setVarianceLowerBound(-0.5);
    parameters.saturation()->setVarianceUpperBound(-0.5);
    const QImage filled = texturedFill(&image, QPoint(0, 0), blue, blue, parameters);
    // The wanted colour goes through storedColour() because the image holds 8-bit components, and
    // the unrounded colour might not compare equal.
    QCOMPARE(filled.pixelColor(0, 0),
            storedColour(QColor::fromHslF(blue.hslHueF(), 0.5f, 0.5f), image.format()));
    QCOMPARE(filled.pixelColor(1, 1), filled.pixelColor(0, 0));
    QCOMPARE(filled.pixelColor(0, 1), QColor(Qt::black));
}

void tst_Fills::greedyTexturedFillRefusesTheFillColour()
{
    TexturedFillParameters parameters;
    parameters.lightness()->setEnabled(true);
    const QImage image = pixelMap.image({u"B."_s}, QImage::Format_ARGB32_Premultiplied);
    // Only the start differs between the two calls. The first is refused because its start is
    // already blue, although the target is white and there is a white pixel to fill; unlike the
    // textured flood fill, the greedy one makes no exception for a texture.
    QVERIFY(greedyTexturedFill(
            &image, QPoint(0, 0), QColor(Qt::white), QColor(Qt::blue), parameters)
                    .isNull());
    QVERIFY(!greedyTexturedFill(
            &image, QPoint(1, 0), QColor(Qt::white), QColor(Qt::blue), parameters)
                     .isNull());
}

void tst_Fills::plainFillKeepsTheFillColoursAlpha()
{
    const QImage image = pixelMap.image({u".."_s}, QImage::Format_ARGB32_Premultiplied);
    const QColor halfRed(255, 0, 0, 128);
    const QImage plain = imagePixelFloodFill(
            &image, QPoint(0, 0), QColor(Qt::white), halfRed, FillColourProvider());
    QCOMPARE(plain.pixelColor(1, 0).alpha(), 128);

    // With parameters left at their defaults the textured fill paints the fill colour itself, but
    // opaque: the alpha of 128 that the plain fill kept is gone.
    TexturedFillParameters parameters;
    const QImage textured = texturedFill(
            &image, QPoint(0, 0), QColor(Qt::white), halfRed, parameters);
    QCOMPARE(textured.pixelColor(1, 0), QColor(Qt::red));
}

namespace {

// A swatch texture of red, green and blue with the probabilities 1, 0 and 3: chances 1/3, 0, 1.
void setUpSwatchTexture(TexturedFillParameters &parameters)
{
    // The chances are the probabilities divided by the largest, 3, which gives 1/3, 0 and 1 and a
    // sum of 4/3.
    parameters.setType(TexturedFillParameters::SwatchFillType);
    parameters.swatch()->addColoursWithProbabilities(
            {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}, {1.0, 0.0, 3.0});
}

} // namespace

void tst_Fills::swatchTextureDrawsByProbability()
{
    TexturedFillParameters parameters;
    setUpSwatchTexture(parameters);
    const QImage image = pixelMap.image(
            {u"........"_s, u"........"_s}, QImage::Format_ARGB32_Premultiplied);
    const QColor start = image.pixelColor(0, 0);

    QRandomGenerator generator(7);
    const QImage filled = texturedFill(
            &image, QPoint(0, 0), start, QColor(1, 2, 3), parameters, &generator);
    QVERIFY(!filled.isNull());

    // The same draws, mapped by hand: a draw of at most a quarter of the range picks red, any
    // other blue; green, with no chance, never appears.
    QRandomGenerator twin(7);
    QList<QColor> expected;
    // There is one draw for each of the 16 pixels, scaled to the sum of the chances, 4/3. A draw
    // of 0.2 becomes about 0.27, which is within red's 1/3; a draw of 0.3 becomes 0.4, past red
    // and past green, which adds nothing, and so picks blue.
    for (int i = 0; i < 16; ++i)
        expected.append(twin.generateDouble() * (4.0 / 3.0) <= 1.0 / 3.0 ? QColor(Qt::red)
                                                                         : QColor(Qt::blue));
    QList<QColor> painted;
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x)
            painted.append(filled.pixelColor(x, y));
    }
    // The flood fill visits pixels in an order of its own, so the lists are sorted and only the
    // number of pixels of each colour is compared.
    std::sort(expected.begin(), expected.end(),
            [](const QColor &a, const QColor &b) { return a.rgba() < b.rgba(); });
    std::sort(painted.begin(), painted.end(),
            [](const QColor &a, const QColor &b) { return a.rgba() < b.rgba(); });
    QCOMPARE(painted, expected);
    QVERIFY(!painted.contains(QColor(Qt::green)));

    QRandomGenerator greedyGenerator(7);
    QVERIFY(!greedyTexturedFill(
            &image, QPoint(0, 0), start, QColor(1, 2, 3), parameters, &greedyGenerator)
                     .isNull());
}

// A swatch read from a file may hold a colour that isn't valid; like QImage::setPixelColor(), the
// fill leaves the pixels that draw it as they were.
void tst_Fills::swatchColoursThatAreInvalidPaintNothing()
{
    TexturedFillParameters parameters;
    parameters.setType(TexturedFillParameters::SwatchFillType);
    parameters.swatch()->addColoursWithProbabilities({QColor(), QColor(Qt::red)}, {1.0, 1.0});
    // The swatch must have kept the invalid colour, or no pixel below could draw it.
    QCOMPARE(parameters.swatch()->colours().size(), 2);
    const QImage image = pixelMap.image(
            {u"........"_s, u"...##..."_s}, QImage::Format_ARGB32_Premultiplied);

    QRandomGenerator generator(3);
    const QImage filled = greedyTexturedFill(
            &image, QPoint(0, 0), QColor(Qt::white), QColor(Qt::blue), parameters, &generator);
    // Two equal probabilities split the range in half: a draw up to 0.5 picks the invalid colour
    // and leaves a '.', a larger one picks red. The greedy fill paints in row order, so the twin
    // can be replayed along the rows of the map.
    QRandomGenerator twin(3);
    QStringList expected{u"........"_s, u"...##..."_s};
    for (QString &row : expected) {
        for (QChar &pixel : row) {
            // The test for '.' comes first, so a black pixel takes no draw and the twin stays in
            // step with the fill.
            if (pixel == u'.' && twin.generateDouble() > 0.5)
                pixel = u'r';
        }
    }
    QCOMPARE(pixelMap.rows(filled), expected);
    // At least one pixel must have drawn the invalid colour; otherwise the comparison would pass
    // without showing anything about it.
    QVERIFY(expected.join(QString()).contains(u'.'));
}

void tst_Fills::swatchTextureWithoutUsableColoursRefusesBothFills_data()
{
    QTest::addColumn<bool>("greedy");
    QTest::addColumn<bool>("withColours");
    QTest::newRow("flood, empty swatch") << false << false;
    QTest::newRow("greedy, empty swatch") << true << false;
    QTest::newRow("flood, zero probabilities") << false << true;
    QTest::newRow("greedy, zero probabilities") << true << true;
}

void tst_Fills::swatchTextureWithoutUsableColoursRefusesBothFills()
{
    QFETCH(bool, greedy);
    QFETCH(bool, withColours);
    TexturedFillParameters parameters;
    parameters.setType(TexturedFillParameters::SwatchFillType);
    // Both cases end in a null image, so the warning is what tells them apart. The start is white
    // and the fill colour red, which rules out a refusal because the start already has the fill
    // colour.
    if (withColours) {
        parameters.swatch()->addColoursWithProbabilities({QColor(Qt::red)}, {0.0});
        QTest::ignoreMessage(
                QtWarningMsg, "Sum of chances for textured fill swatch colours is zero!");
    } else {
        QTest::ignoreMessage(QtWarningMsg, "Textured fill swatch is empty!");
    }
    const QImage image = pixelMap.image({u".."_s}, QImage::Format_ARGB32_Premultiplied);
    const QColor start = image.pixelColor(0, 0);
    const QImage filled = greedy
            ? greedyTexturedFill(&image, QPoint(0, 0), start, QColor(Qt::red), parameters)
            : texturedFill(&image, QPoint(0, 0), start, QColor(Qt::red), parameters);
    QVERIFY(filled.isNull());
}

void tst_Fills::swatchProviderWithoutChancesGivesTheFillColour()
{
    TexturedFillParameters parameters;
    parameters.setType(TexturedFillParameters::SwatchFillType);
    QTest::ignoreMessage(QtWarningMsg, "Textured fill swatch is empty!");
    const SwatchTextureFillColourProvider provider(parameters);
    QVERIFY(!provider.canProvideColours());
    QCOMPARE(provider.colour(QColor(Qt::cyan)), QColor(Qt::cyan));

    // Colours added after the provider was made have no chances and are never indexed.
    parameters.swatch()->addColoursWithProbabilities({QColor(Qt::red)}, {1.0});
    QCOMPARE(provider.colour(QColor(Qt::cyan)), QColor(Qt::cyan));
}

void tst_Fills::resultsAreCompleteCopiesOfTheirOwn_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("greedy");
    // Images of several megabytes take another way to their copy.
    QTest::newRow("flood, large") << 1100 << false;
    QTest::newRow("greedy, large") << 1100 << true;
    // With 2048 pixels a row and four bytes a pixel, this height makes an image of about 2.4 MB,
    // against some 9 MB for the rows above.
    QTest::newRow("flood, small") << 300 << false;
    QTest::newRow("greedy, small") << 300 << true;
}

// The result must be a complete, independent image that outlives its source and keeps what a
// copy of it would keep besides the pixels.
void tst_Fills::resultsAreCompleteCopiesOfTheirOwn()
{
    QFETCH(int, height);
    QFETCH(bool, greedy);
    QImage source(2048, height, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    source.setDotsPerMeterX(5000);
    source.setDotsPerMeterY(4000);
    source.setOffset(QPoint(3, -2));
    source.setDevicePixelRatio(2.0);
    source.setColorSpace(QColorSpace::DisplayP3);
    source.setText(QStringLiteral("Author"), QStringLiteral("someone"));
    // A black frame splits the image, so the flood fill stays inside while the greedy fill does not.
    for (int x = 100; x < 200; ++x) {
        source.setPixelColor(x, 100, Qt::black);
        source.setPixelColor(x, 199, Qt::black);
    }
    // Together with the rows above, this closes a square from (100, 100) to (199, 199), one pixel
    // thick, which is enough to hold a 4-connected fill. The start (150, 150) lies inside it.
    for (int y = 100; y < 200; ++y) {
        source.setPixelColor(100, y, Qt::black);
        source.setPixelColor(199, y, Qt::black);
    }
    const QImage original = source.copy();
    const FillColourProvider provider;
    QImage filled = greedy ? imageGreedyPixelFill(
                            &source, QPoint(150, 150), QColor(Qt::white), QColor(Qt::red), provider)
                           : imagePixelFloodFill(&source, QPoint(150, 150), QColor(Qt::white),
                                   QColor(Qt::red), provider);
    // Drops the last handle on the source's pixels, as original is a deep copy. A result that
    // merely pointed into them would be left with freed memory in the checks that follow.
    source = QImage();
    QCOMPARE(filled.size(), QSize(2048, height));
    QCOMPARE(filled.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(filled.dotsPerMeterX(), 5000);
    QCOMPARE(filled.dotsPerMeterY(), 4000);
    QCOMPARE(filled.offset(), QPoint(3, -2));
    QCOMPARE(filled.devicePixelRatio(), 2.0);
    QCOMPARE(filled.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    QCOMPARE(filled.text(QStringLiteral("Author")), QStringLiteral("someone"));
    QCOMPARE(filled.pixelColor(150, 150), QColor(Qt::red));
    QCOMPARE(filled.pixelColor(100, 150), QColor(Qt::black));
    QCOMPARE(filled.pixelColor(2047, height - 1), greedy ? QColor(Qt::red) : QColor(Qt::white));
    // Every pixel outside the frame was written: red in the greedy fill, the source's white in the flood fill.
    const QImage outside = filled.copy(0, 200, 2048, height - 200);
    QImage expectedOutside = outside.copy();
    expectedOutside.fill(greedy ? Qt::red : Qt::white);
    QVERIFY(outside == expectedOutside);

    // Painting into the result and copying it leave everything else alone.
    const QImage shared = filled;
    // Until here shared and filled use the same pixels. Painting must first give filled a copy of
    // its own, or the new green would show up in shared as well.
    filled.setPixelColor(0, 0, Qt::green);
    QCOMPARE(shared.pixelColor(0, 0), greedy ? QColor(Qt::red) : QColor(Qt::white));
    QCOMPARE(original.pixelColor(150, 150), QColor(Qt::white));
}

VEXLO_TEST_GUILESS_MAIN(tst_Fills)

#include "tst_fills.moc"
