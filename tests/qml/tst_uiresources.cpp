/*
 * Checks the resources built into the program: icons, fonts, the controls configuration and the
 * QML documents. The tests read them through ":/" and "qrc:/" paths and do not depend on each
 * other's order. The icons table feeds two of them: one looks at the pixels of each listed icon,
 * the other compares the whole image folder with the names the table yields, so adding or removing
 * an icon file means changing the table too. Fonts and the QML module are tested both as raw
 * resources and through a QML engine.
 */
#include "testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSettings>
#include <QTest>

#include <private/qqmlmetatype_p.h>

class tst_UiResources : public QObject
{
    Q_OBJECT

private slots:
    void iconHasEveryDensity_data();
    void iconHasEveryDensity();
    void imagesHoldNothingElse();
    void squareToolShapeHasAVectorForm();
    void fontAwesomeHasEveryGlyphInUse_data();
    void fontAwesomeHasEveryGlyphInUse();
    void loopFontHasTheLoopGlyph();
    void loopFontLoadsInQml();
    void controlsConfigurationSetsTheStyle();
    void moduleDeclaresItsDocuments();
    void everyDocumentIsCompiled();
};

namespace {

// One row of the table below. The test loads the density 1 image of each row, so densities has to
// include 1.
struct Icon
{
    // The file name without density suffix and extension; it also names the test row.
    const char *name;
    // Side length in pixels of the square image at density 1.
    int size;
    // The densities that have a file. Those of allDensities left out here must have none.
    QList<int> densities;
};

// Also the range that iconHasEveryDensity() searches for files that should not be there.
const QList<int> allDensities = {1, 2, 3, 4};
const QList<int> doubleDensity = {1, 2};

// Tool bar icons are 24 pixels, the small status and panel icons 16, and the pictures of the new
// project choices 64.
const QList<Icon> icons = {
        {"change-canvas-size", 24, allDensities},
        {"change-image-size", 24, doubleDensity},
        {"change-tool-size", 24, allDensities},
        {"circle-tool-shape", 24, allDensities},
        {"crop-to-selection", 24, allDensities},
        {"current-layer", 16, allDensities},
        {"fill", 24, allDensities},
        {"flip-horizontally", 24, allDensities},
        {"flip-vertically", 24, allDensities},
        {"image-project", 64, doubleDensity},
        {"layered-image-project", 64, doubleDensity},
        {"lock-guides", 24, allDensities},
        {"lock-splitter", 24, allDensities},
        {"note", 24, allDensities},
        {"opacity", 16, allDensities},
        {"rotate-90-ccw", 24, allDensities},
        {"rotate-90-cw", 24, allDensities},
        {"selection", 24, allDensities},
        {"show-guides", 24, allDensities},
        {"show-notes", 24, allDensities},
        {"show-rulers", 24, allDensities},
        {"splitscreen", 24, allDensities},
        {"square-tool-shape", 24, allDensities},
        {"textured-fill", 24, allDensities},
        {"tileset-project", 64, doubleDensity},
        {"checker", 16, {1}},
};

QString iconPath(const char *name, int density)
{
    const QString suffix = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
    return QStringLiteral(":/images/%1%2.png").arg(QLatin1String(name), suffix);
}

// Gives empty data if the resource cannot be opened, so a missing file shows up as a failed
// comparison in the caller.
QByteArray resourceData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Qt Test runs this first and then calls iconHasEveryDensity() once per row, so a failure names
// its icon.
void tst_UiResources::iconHasEveryDensity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("densities");
    for (const Icon &icon : icons)
        QTest::newRow(icon.name) << QString::fromLatin1(icon.name) << icon.size << icon.densities;
}

void tst_UiResources::iconHasEveryDensity()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QList<int>, densities);

    const QImage base(iconPath(qPrintable(name), 1));
    QVERIFY(!base.isNull());
    QCOMPARE(base.size(), QSize(size, size));
    QVERIFY2(base.hasAlphaChannel(), "icons draw over whatever lies behind them");
    // Both loop conditions test the flag, so the search ends at the first fully opaque pixel.
    bool anyOpaque = false;
    for (int y = 0; y < base.height() && !anyOpaque; ++y) {
        for (int x = 0; x < base.width() && !anyOpaque; ++x)
            anyOpaque = qAlpha(base.pixel(x, y)) == 255;
    }
    QVERIFY2(anyOpaque, "an icon must draw something");

    for (int density : densities) {
        if (density == 1)
            continue;
        const QString path = iconPath(qPrintable(name), density);
        const QImage scaled(path);
        QVERIFY2(!scaled.isNull(), qPrintable(path));
        // A 24 pixel icon must be 72 x 72 at density 3. The pixel loop relies on this, since it
        // divides coordinates by the density to stay inside the base image.
        QCOMPARE(scaled.size(), base.size() * density);
        // Nearest-neighbour scaling keeps every pixel a solid block of the base pixel's colour.
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                // Integer division maps a block back to its base pixel: at density 3, columns 6, 7
                // and 8 all compare with column 2.
                if (scaled.pixel(x, y) != base.pixel(x / density, y / density))
                    QFAIL(qPrintable(QStringLiteral("%1 differs from the base icon at %2, %3").arg(path).arg(x).arg(y)));
            }
        }
    }
    // The reverse check: "checker" lists only density 1, so a file for 2, 3 or 4 would fail here.
    for (int density : allDensities) {
        if (!densities.contains(density))
            QVERIFY2(!QFile::exists(iconPath(qPrintable(name), density)),
                    qPrintable(iconPath(qPrintable(name), density)));
    }
}

// Comparing complete lists catches a file too many as well as one missing. The SVG is added by
// hand because iconPath() only makes PNG names.
void tst_UiResources::imagesHoldNothingElse()
{
    QStringList expected = {QStringLiteral("square-tool-shape.svg")};
    for (const Icon &icon : icons) {
        for (int density : icon.densities)
            expected.append(iconPath(icon.name, density).mid(QStringLiteral(":/images/").size()));
    }
    // Sorting both lists the same way keeps the order of the table out of the comparison.
    expected.sort();
    QStringList actual = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    actual.sort();
    QCOMPARE(actual, expected);
}

void tst_UiResources::squareToolShapeHasAVectorForm()
{
    // The vector form draws the same square as the pixel map.
    const QImage vector(QStringLiteral(":/images/square-tool-shape.svg"));
    const QImage pixels(QStringLiteral(":/images/square-tool-shape.png"));
    // QImage reads SVG through Qt's SVG image plugin, so the image is also null when that plugin
    // is not available.
    QVERIFY(!vector.isNull());
    QCOMPARE(vector.size(), pixels.size());
    const QImage a = vector.convertToFormat(QImage::Format_ARGB32);
    const QImage b = pixels.convertToFormat(QImage::Format_ARGB32);
    // Only the alpha values are compared, so a difference in colour would pass. The bounds of one
    // image serve for both because their sizes were found equal.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            QCOMPARE(qAlpha(a.pixel(x, y)), qAlpha(b.pixel(x, y)));
    }
}

void tst_UiResources::fontAwesomeHasEveryGlyphInUse_data()
{
    QTest::addColumn<uint>("codePoint");
    // Every glyph that the documents show from the icon font.
    const uint codePoints[] = {0xf002, 0xf245, 0xf06a, 0xf0e2, 0xf01e, 0xf044, 0xf040, 0xf1fb,
            0xf12d, 0xf108, 0xf013, 0xf146, 0xf0fe, 0xf185, 0xf107, 0xf106, 0xf24d, 0xf1f8, 0xf06e,
            0xf070, 0xf04b, 0xf04c, 0xf019, 0xf1de, 0xf112, 0xf0c1};
    // The row name is the code point in hexadecimal, such as "U+F002".
    for (uint codePoint : codePoints)
        QTest::addRow("U+%04X", codePoint) << codePoint;
}

void tst_UiResources::fontAwesomeHasEveryGlyphInUse()
{
    QFETCH(uint, codePoint);
    // A raw font is this one file alone, so no fallback font of the system can supply a missing
    // glyph.
    const QRawFont font(QStringLiteral(":/fonts/FontAwesome.otf"), 24);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), QStringLiteral("FontAwesome"));
    QVERIFY(font.supportsCharacter(codePoint));
}

void tst_UiResources::loopFontHasTheLoopGlyph()
{
    const QRawFont font(QStringLiteral(":/fonts/Typicons.ttf"), 48);
    QVERIFY(font.isValid());
    QVERIFY(font.supportsCharacter(0xe800u));

    // One character has to map to exactly one glyph, whose outline is measured below.
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(0xe800)));
    QCOMPARE(glyphs.size(), 1);
    QPainterPath outline = font.pathForGlyph(glyphs.first());
    // With the winding rule, overlapping contours that run the same way stay filled; the odd-even
    // rule would turn the overlap into a hole.
    outline.setFillRule(Qt::WindingFill);
    const QRectF bounds = outline.boundingRect();
    // The font is loaded at 48 pixels, so the glyph must span more than half of that in both
    // directions.
    QVERIFY(bounds.width() > 24 && bounds.height() > 24);
    // Two thick arrows round a circle: far from empty, far from a solid block, and the same when
    // turned half a circle about its middle.
    const int samples = 64;
    int inside = 0;
    int asymmetric = 0;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            // Samples the middle of each cell of a 64 x 64 grid over the bounds, which keeps the
            // points off the edges of the box.
            const QPointF point(bounds.left() + (column + 0.5) * bounds.width() / samples,
                    bounds.top() + (row + 0.5) * bounds.height() / samples);
            const bool filled = outline.contains(point);
            inside += filled;
            // Twice the centre minus the point is the point turned by half a circle. The grid is
            // symmetric too, so a mismatched pair is generally counted from both of its ends.
            asymmetric += filled != outline.contains(2 * bounds.center() - point);
        }
    }
    // Of the 4096 samples, between 820 and 2867 have to be inside.
    const double coverage = double(inside) / (samples * samples);
    QVERIFY2(coverage > 0.2 && coverage < 0.7, qPrintable(QString::number(coverage)));
    // Leaves room for small differences in the outline: with 2000 samples inside, the integer
    // division allows at most 39 mismatches.
    QVERIFY2(asymmetric < inside / 50,
            qPrintable(QStringLiteral("%1 of %2").arg(asymmetric).arg(inside)));
}

void tst_UiResources::loopFontLoadsInQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The loader's id cannot be reached from C++, so the root item repeats its status as a
    // property. The doubled backslash leaves the escape for QML to resolve.
    component.setData("import QtQuick\n"
                      "Text {\n"
                      "    FontLoader { id: loader; source: \"qrc:/fonts/Typicons.ttf\" }\n"
                      "    property int status: loader.status\n"
                      "    font: loader.font\n"
                      "    text: \"\\ue800\"\n"
                      "}",
            QUrl());
    std::unique_ptr<QObject> text(component.create());
    QVERIFY2(text, qPrintable(component.errorString()));
    // 1 is FontLoader.Ready. The family and width below mean something only once the font has
    // loaded.
    QTRY_COMPARE(text->property("status").toInt(), 1);
    QCOMPARE(text->property("font").value<QFont>().family(), QStringLiteral("Typicons"));
    QVERIFY(text->property("contentWidth").toReal() > 0);
}

// Compares the file byte by byte first, so blank lines, the order of keys and the final line break
// count too. The values are then read back through QSettings.
void tst_UiResources::controlsConfigurationSetsTheStyle()
{
    const QByteArray expected = "[Controls]\n"
                                "Style=Material\n"
                                "\n"
                                "[Material]\n"
                                "Theme=Dark\n"
                                "Background=#303030\n"
                                "Accent=Blue\n"
                                "; For ToolBar\n"
                                "Primary=#424242\n"
                                "Variant=Dense\n"
                                "\n"
                                "[Universal]\n"
                                "Theme=Dark\n";
    QCOMPARE(resourceData(QStringLiteral(":/qtquickcontrols2.conf")), expected);

    // The toolkit reads the file as settings: colours must survive that, comment sign and all.
    const QSettings settings(QStringLiteral(":/qtquickcontrols2.conf"), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(QStringLiteral("Controls/Style")).toString(),
            QStringLiteral("Material"));
    QCOMPARE(settings.value(QStringLiteral("Material/Background")).toString(),
            QStringLiteral("#303030"));
    // QSettings joins section and key with a slash. The line before this key in the file starts
    // with a semicolon and is skipped as a comment.
    QCOMPARE(settings.value(QStringLiteral("Material/Primary")).toString(),
            QStringLiteral("#424242"));
    QCOMPARE(settings.value(QStringLiteral("Universal/Theme")).toString(), QStringLiteral("Dark"));
}

void tst_UiResources::moduleDeclaresItsDocuments()
{
    const QStringList lines = QString::fromUtf8(
            resourceData(QStringLiteral(":/qt/qml/Vexlo/Ui/qmldir")))
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char *expected : {"module Vexlo.Ui", "singleton Theme 1.0 Theme.qml",
                 "singleton UiConstants 1.0 UiConstants.qml", "Actions 1.0 Actions.qml",
                 "MenuBar 1.0 MenuBar.qml"}) {
        // A whole line has to match, so a changed version number or file name fails as well.
        QVERIFY2(lines.contains(QLatin1String(expected)), expected);
    }
    // The variants of the style and platform folders replace base documents: no types of their own.
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QLatin1Char('+')), qPrintable(line));

    // No import path is added to the engine, so the module must be found through the default ones.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The text comes from this string; the URL only serves as the document's address and the base
    // for relative paths. Reading the singletons through properties shows that they really load,
    // beyond being listed in qmldir.
    component.setData("import QtQml\nimport Vexlo.Ui as Ui\n"
                      "QtObject {\n"
                      "    property int delay: Ui.UiConstants.toolTipDelay\n"
                      "    property int timeout: Ui.UiConstants.toolTipTimeout\n"
                      "    property string styleName: Ui.Theme.styleName\n"
                      "}",
            QUrl(QStringLiteral("qrc:/qml/probe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("delay").toInt(), 800);
    QCOMPARE(probe->property("timeout").toInt(), 5000);
    // Without a file selector the base documents are in force.
    QCOMPARE(probe->property("styleName").toString(), QStringLiteral("Basic"));
}

// Every document, the main one and the variants too, is compiled when building: the engine finds
// its compiled form by the document's resource path.
void tst_UiResources::everyDocumentIsCompiled()
{
    // The main document lies outside the module's folder, so the search below would not find it.
    QStringList documents = {QStringLiteral(":/qml/main.qml")};
    // Subdirectories is needed to reach the variants in folders such as "+Material".
    QDirIterator iterator(QStringLiteral(":/qt/qml/Vexlo/Ui"),
            {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (iterator.hasNext())
        documents.append(iterator.next());
    // These three checks guard the search itself: if it found nothing or skipped the subfolders,
    // the loop below would pass with too few documents.
    QVERIFY(documents.contains(QStringLiteral(":/qt/qml/Vexlo/Ui/Actions.qml")));
    QVERIFY(documents.contains(QStringLiteral(":/qt/qml/Vexlo/Ui/+Material/Theme.qml")));
    QVERIFY(documents.contains(QStringLiteral(":/qt/qml/Vexlo/Ui/+nativemenubar/MenuBar.qml")));

    for (const QString &document : std::as_const(documents)) {
        QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoError;
        // Turns a resource path into a URL: ":/qml/main.qml" becomes "qrc:/qml/main.qml".
        const QUrl url(QStringLiteral("qrc") + document);
        // The lookup gives null when no compiled unit is registered for the URL. It belongs to
        // Qt's private API, which may change between Qt releases. AcceptUntyped means that a unit
        // need not be fully typed to count.
        QVERIFY2(QQmlMetaType::findCachedCompilationUnit(url, QQmlMetaType::AcceptUntyped, &error),
                qPrintable(document));
    }
}

VEXLO_TEST_MAIN(tst_UiResources)
#include "tst_uiresources.moc"
