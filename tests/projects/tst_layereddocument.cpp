/*
 * Builds small layered projects or hand-written JSON, saves or loads them in a temporary folder,
 * and checks both the bytes on disk and the project read back. The typical path is project,
 * saveAs, raw JSON inspected with projectObject, then load into a second project and comparison
 * with the first. Image helpers make pictures with a known number of colours, so that the PNG kind
 * chosen for a layer can be predicted. Failure tests provoke an error first and then compare the
 * file with its earlier bytes. Tests share nothing but mDir, which init replaces before each of
 * them.
 */
#include "layeredtestutils.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

namespace {

// Parses the file without the project loader, so that tests see what is really on disk. Unparsable
// text or a missing "project" key gives an empty object rather than an error, which is why callers
// check that the save succeeded first.
QJsonObject projectObject(const QString &path)
{
    return QJsonDocument::fromJson(TestFiles::contents(path))
            .object()
            .value(QStringLiteral("project")).toObject();
}

// Encodes through an in-memory buffer, giving the plain PNG that Qt writes by default.
// Hand-written documents use it, so their images don't depend on how the project itself encodes
// layers.
QString pngBase64(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// An image of count different colours, each pixel drawn from them at random, in the format that
// layers have. Semi-transparent colours differ in alpha too, which tests that the palette holds
// them exactly.
QImage imageOfColours(int count, bool semiTransparent)
{
    // The count must be from 1 to 768, the number of pixels below, or the modulo fails or some
    // colours never appear. Semi-transparent colours also need a count of at most 384: green rises
    // by 60 for every 128 colours and has to stay within the lowest alpha, 128.
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i) {
        // i % 128 and i / 128 tell the colours apart, the alpha (when semi-transparent) or the
        // red the first, the green the second.
        const int alpha = semiTransparent ? 128 + i % 128 : 255;
        // For i = 200, an opaque colour gets red 72, green 60 and blue 2200 % 255 = 160.
        // Semi-transparent, its alpha is 200, and red and blue are taken modulo 200 so that they
        // can't exceed it.
        const int red = semiTransparent ? (i * 53) % alpha : i % 128;
        colours.append(qRgba(red, (i / 128) * 60, (i * 11) % alpha, alpha));
    }
    QImage image(32, 24, QImage::Format_ARGB32_Premultiplied);
    // A fixed start makes the picture the same in every run, so a failure can be repeated.
    quint32 state = 777;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The shift
            // below drops the lowest bits, since they repeat after short periods.
            state = state * 1664525u + 1013904223u;
            // Every colour appears at least once: the first pixels take them in turn.
            const int pixel = y * image.width() + x;
            // With 257 colours, pixels 0 to 256 take colours 0 to 256 in turn and the remaining
            // 511 are drawn at random. Without the first part a colour could be missed, and the
            // 257-colour case might hold only 256.
            const int index = pixel < count ? pixel : int((state >> 8) % quint32(count));
            // Premultiplied already: every channel is at most the alpha.
            image.setPixel(x, y, colours.at(index));
        }
    }
    return image;
}

// Whether a layer's image data is a PNG of at most one byte a pixel: a palette (colour type 3)
// or, for grey palettes, grey (0).
bool isIndexedPng(const QJsonValue &imageData)
{
    // The colour type is byte 25 of a PNG: 8 bytes of signature, 8 of chunk length and type, 4
    // each of width and height, and 1 of bit depth come before it. A missing value decodes to no
    // bytes, and the size check makes that false instead of reading past the end.
    const QByteArray png = QByteArray::fromBase64(imageData.toString().toLatin1());
    return png.size() > 25 && (png.at(25) == 3 || png.at(25) == 0);
}

} // namespace

// The .vlp document: writing, reading back, older layouts, damaged files and failed saves.
class tst_LayeredDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each row of a data-driven
    // one, so that no row sees files of another.
    void init();

    // Qt Test finds the tests by their being private slots and runs them in this order. A slot
    // ending in _data isn't a test but fills the table for the one of the same name.
    void threeLayerRoundTrip();
    void falseFlagsAreLeftOut();
    void animationUsedThenSwitchedOff();
    void legacyAnimationPlaybackLoads();
    void animationsAreReadOnlyWhenUsed();
    void missingVisibilityAndOpacityReadAsHidden();
    void currentLayerIndexIsClamped();
    void opaqueLayersKeepAnAlphaChannel();
    void damagedDocumentsAreRefused_data();
    void damagedDocumentsAreRefused();
    void failedAutoExportKeepsThePreviousDocument();
    void failedWriteKeepsThePreviousDocument();
    void uncreatableDocumentFails();
    void autoExportNamesGroupsAfterTheWrittenDocument();
    void savingIntoTheTemporaryDirectoryIsRefused();
    void fewColoursAreWrittenIndexedAndReadBackExactly_data();
    void fewColoursAreWrittenIndexedAndReadBackExactly();
    void documentsOfEarlierVersionsStillRead();
    void longStringsReadAsWritten();

private:
    // Only joins the name to the folder's path. Nothing is created, so a test using a subfolder
    // has to make it first.
    QString path(const QString &name) const;

    // Owns the current test's folder. Replacing or destroying it deletes the folder with all that
    // was written there.
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_LayeredDocument::init()
{
    // The assignment destroys the previous folder, if there was one, after the new one has been
    // created.
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

QString tst_LayeredDocument::path(const QString &name) const
{
    return mDir->filePath(name);
}

void tst_LayeredDocument::threeLayerRoundTrip()
{
    // Layers are given top first, the order of layerAt. Each differs in colour, visibility or
    // opacity, so a swapped or dropped value shows up in the comparisons below.
    auto project = projectWithLayers({{u"A"_s, QColor(255, 0, 0, 128)},
            {u"B"_s, Qt::green, false, 0.5}, {u"C"_s, Qt::blue, true, 0.25}});
    project->setCurrentLayerIndex(1);
    project->addGuides({Guide(3, Qt::Vertical), Guide(2, Qt::Horizontal)});
    project->addNote(Note(QPoint(1, 2), QStringLiteral("a note")));
    project->swatch()->addColour(QStringLiteral("sky"), QColor(10, 20, 30));
    project->uiState()->setValue(QStringLiteral("zoom"), 4);
    // Switching animation on for the first time adds one animation by itself. The one added next
    // is therefore number 1, and the project ends up with two.
    project->setUsingAnimation(true);
    project->animationSystem()->addNewAnimation(QSize(8, 4));
    project->animationSystem()->animationAt(1)->setFps(7);
    project->animationSystem()->setCurrentAnimationIndex(1);

    const QString file = path(QStringLiteral("art.vlp"));
    // The spy has to exist before the save, as it records only signals emitted after its
    // construction.
    QSignalSpy savedSpy(project.get(), &Project::postProjectSaved);
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    QCOMPARE(savedSpy.size(), 1);
    QVERIFY(!project->isNewProject());
    QVERIFY(!project->hasUnsavedChanges());

    // The document: one root key, the layers bottom first, sorted keys, indented.
    const QByteArray bytes = TestFiles::contents(file);
    // The newlines and the four spaces check the indentation, which parsing would hide.
    QVERIFY(bytes.contains("\n    \"project\": {\n"));
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.keys(), QStringList{u"project"_s});
    const QJsonObject json = root.value(QStringLiteral("project")).toObject();
    // QJsonObject::keys returns the keys sorted, so this list must stay alphabetical. It is
    // complete: a key added to the document has to be added here too. autoExportEnabled is absent
    // because auto-export is off.
    QCOMPARE(json.keys(),
            (QStringList{u"animationSystem"_s, u"creationVersion"_s, u"currentLayerIndex"_s,
                    u"guides"_s, u"hasUsedAnimation"_s, u"layers"_s, u"modificationVersion"_s,
                    u"notes"_s, u"swatch"_s, u"uiState"_s, u"usingAnimation"_s}));
    QCOMPARE(json.value(QStringLiteral("currentLayerIndex")).toInt(), 1);
    QCOMPARE(json.value(QStringLiteral("modificationVersion")).toString(),
            QCoreApplication::applicationVersion());
    const QJsonArray layers = json.value(QStringLiteral("layers")).toArray();
    QCOMPARE(layers.size(), 3);
    QStringList names;
    for (const QJsonValue &layer : layers) {
        QCOMPARE(layer.toObject().keys(),
                (QStringList{u"imageData"_s, u"name"_s, u"opacity"_s, u"visible"_s}));
        names.append(layer.toObject().value(QStringLiteral("name")).toString());
    }
    // The file lists layers from the bottom up, the reverse of layerAt, so A, B, C in the project
    // becomes C, B, A here.
    QCOMPARE(names, (QStringList{u"C"_s, u"B"_s, u"A"_s}));
    // The default given to toBool is the opposite of the expected value, so that a missing key
    // fails the test instead of passing as false.
    QCOMPARE(layers.at(1).toObject().value(QStringLiteral("visible")).toBool(true), false);
    QCOMPARE(layers.at(1).toObject().value(QStringLiteral("opacity")).toDouble(), 0.5);

    // Read back, everything is as it was.
    LayeredImageProject loaded;
    QSignalSpy loadedSpy(&loaded, &Project::projectLoaded);
    loaded.load(QUrl::fromLocalFile(file));
    QCOMPARE(loadedSpy.size(), 1);
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(loaded.url(), QUrl::fromLocalFile(file));
    QCOMPARE(layerNames(loaded), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(loaded.currentLayerIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        const ImageLayer *original = project->layerAt(i);
        const ImageLayer *read = loaded.layerAt(i);
        QCOMPARE(read->isVisible(), original->isVisible());
        QCOMPARE(read->opacity(), original->opacity());
        // Both sides are brought to one format, since QImage's comparison treats images of
        // different formats as unequal even when their pixels look the same.
        QCOMPARE(read->image()->convertToFormat(QImage::Format_ARGB32_Premultiplied),
                original->image()->convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(loaded.guides(), project->guides());
    QCOMPARE(loaded.notes(), project->notes());
    QCOMPARE(loaded.swatch()->colours(), project->swatch()->colours());
    QCOMPARE(loaded.uiState()->value(QStringLiteral("zoom")).toInt(), 4);
    QVERIFY(loaded.isUsingAnimation());
    QVERIFY(!loaded.isAutoExportEnabled());
    QCOMPARE(loaded.animationSystem()->animationCount(), 2);
    QCOMPARE(loaded.animationSystem()->currentAnimationIndex(), 1);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(*loaded.animationSystem()->animationAt(i),
                *project->animationSystem()->animationAt(i));
    // Animation was used already: switching it on again adds nothing.
    loaded.setUsingAnimation(false);
    // The document's hasUsedAnimation flag must have been read for this to hold. Otherwise the
    // switch would count as the first one and add a third animation.
    loaded.setUsingAnimation(true);
    QCOMPARE(loaded.animationSystem()->animationCount(), 2);
}

void tst_LayeredDocument::falseFlagsAreLeftOut()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    const QString file = path(QStringLiteral("plain.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    const QJsonObject json = projectObject(file);
    // Leaving a flag out stands for false, so the absence of the key is what is tested. The key is
    // passed as the message to tell which of the four failed.
    for (const char *key :
            {"autoExportEnabled", "usingAnimation", "hasUsedAnimation", "animationSystem"})
        QVERIFY2(!json.contains(QLatin1String(key)), key);

    // The other side of the rule: a true flag is written, and it survives loading.
    project->setAutoExportEnabled(true);
    QVERIFY(project->save());
    QCOMPARE(projectObject(file).value(QStringLiteral("autoExportEnabled")), QJsonValue(true));
    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.isAutoExportEnabled());
}

void tst_LayeredDocument::animationUsedThenSwitchedOff()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    // Switching on and off again leaves a project that has used animation but isn't using it. The
    // two flags are stored separately, and the animations are kept so that switching on later
    // finds them again.
    project->setUsingAnimation(true);
    project->setUsingAnimation(false);
    const QString file = path(QStringLiteral("off.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    const QJsonObject json = projectObject(file);
    QVERIFY(!json.contains(QStringLiteral("usingAnimation")));
    QCOMPARE(json.value(QStringLiteral("hasUsedAnimation")), QJsonValue(true));
    QVERIFY(json.contains(QStringLiteral("animationSystem")));

    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(!loaded.isUsingAnimation());
    QCOMPARE(loaded.animationSystem()->animationCount(), 1);
}

void tst_LayeredDocument::legacyAnimationPlaybackLoads()
{
    // An older document: one animation with its playback settings flat in u"animationPlayback"_s,
    // which wins over an u"animationSystem"_s object.
    const QJsonObject layer{{u"name"_s, u"only"_s}, {u"opacity"_s, 1.0}, {u"visible"_s, true},
            {u"imageData"_s, pngBase64(markedImage(QSize(8, 4), 0, Qt::red))}};
    // Two frames of 4 x 4 pixels fill the 8 x 4 image exactly. The values differ from those of the
    // animationSystem object below, such as 12 frames per second against 1, so the checks tell
    // which of the two was read.
    const QJsonObject legacy{{u"fps"_s, 12}, {u"frameCount"_s, 2}, {u"frameX"_s, 0},
            {u"frameY"_s, 0}, {u"frameWidth"_s, 4}, {u"frameHeight"_s, 4}, {u"scale"_s, 2.5},
            {u"loop"_s, true}};
    const QJsonObject system{
            {u"animations"_s, QJsonArray{QJsonObject{{u"name"_s, u"ignored"_s}, {u"fps"_s, 1}}}}};
    const QJsonObject project{{u"layers"_s, QJsonArray{layer}}, {u"hasUsedAnimation"_s, true},
            {u"usingAnimation"_s, true}, {u"animationPlayback"_s, legacy},
            {u"animationSystem"_s, system}};
    const QString file = path(QStringLiteral("legacy.vlp"));
    QVERIFY(TestFiles::write(file, QJsonDocument(QJsonObject{{u"project"_s, project}}).toJson()));

    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    QVERIFY(loaded.isUsingAnimation());
    AnimationSystem *animations = loaded.animationSystem();
    QCOMPARE(animations->animationCount(), 1);
    QCOMPARE(animations->animationAt(0)->fps(), 12);
    QCOMPARE(animations->animationAt(0)->frameCount(), 2);
    QCOMPARE(animations->currentAnimationPlayback()->scale(), 2.5);
    QVERIFY(animations->currentAnimationPlayback()->shouldLoop());

    // Saved again, it is in the current layout.
    QVERIFY(loaded.save());
    // Loading converts the old layout in memory, so an ordinary save is enough to move the file to
    // the new one. The single entry shows that the ignored animation wasn't merged in.
    const QJsonObject saved = projectObject(file);
    QVERIFY(!saved.contains(QStringLiteral("animationPlayback")));
    QCOMPARE(saved.value(QStringLiteral("animationSystem"))
                                 .toObject()
                                 .value(QStringLiteral("animations")).toArray().size(), 1);
}

void tst_LayeredDocument::animationsAreReadOnlyWhenUsed()
{
    // This layer has image data and nothing else, which is enough for a document to load.
    const QJsonObject layer{{u"imageData"_s, pngBase64(markedImage(QSize(2, 2), 0, Qt::red))}};
    // The project below has this object but no hasUsedAnimation key. The missing flag reads as
    // false, and the animation stored here is then not taken over.
    const QJsonObject system{
            {u"animations"_s, QJsonArray{QJsonObject{{u"name"_s, u"walk"_s}, {u"fps"_s, 4}}}}};
    const QString file = path(QStringLiteral("unused.vlp"));
    QVERIFY(TestFiles::write(file,
            QJsonDocument(QJsonObject{{u"project"_s,
                                  QJsonObject{{u"layers"_s, QJsonArray{layer}},
                                          {u"animationSystem"_s, system}}}})
                    .toJson()));
    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(loaded.animationSystem()->animationCount(), 0);
}

void tst_LayeredDocument::missingVisibilityAndOpacityReadAsHidden()
{
    // Visibility and opacity have no friendlier default than false and 0. A document written by
    // hand has to name both for its layer to be seen.
    const QJsonObject layer{{u"name"_s, u"bare"_s},
            {u"imageData"_s, pngBase64(markedImage(QSize(2, 2), 0, Qt::red))}};
    const QString file = path(QStringLiteral("bare.vlp"));
    QVERIFY(TestFiles::write(file,
            QJsonDocument(
                    QJsonObject{{u"project"_s, QJsonObject{{u"layers"_s, QJsonArray{layer}}}}})
                    .toJson()));
    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    QVERIFY(!loaded.layerAt(0)->isVisible());
    QCOMPARE(loaded.layerAt(0)->opacity(), 0.0);
}

void tst_LayeredDocument::currentLayerIndexIsClamped()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    const QString file = path(QStringLiteral("clamped.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    QJsonObject json = projectObject(file);
    // With three layers the valid indexes are 0 to 2, so 99 becomes 2. That is C, the bottom
    // layer, since indexes count from the top.
    json[QStringLiteral("currentLayerIndex")] = 99;
    QVERIFY(TestFiles::write(file, QJsonDocument(QJsonObject{{u"project"_s, json}}).toJson()));
    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QCOMPARE(loaded.currentLayerIndex(), 2);
    QCOMPARE(loaded.currentLayer()->name(), QStringLiteral("C"));
}

void tst_LayeredDocument::opaqueLayersKeepAnAlphaChannel()
{
    // The new layer is plain white, with no transparency for its PNG to record. Reading must still
    // give a format with alpha, or transparent pixels painted on the layer later would be lost.
    LayeredImageProject project;
    project.createNew(4, 4, false);
    const QString file = path(u"opaque.vlp"_s);
    QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));
    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QCOMPARE(loaded.layerAt(0)->image()->format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(loaded.layerAt(0)->image()->pixelColor(3, 3), QColor(Qt::white));
}

void tst_LayeredDocument::damagedDocumentsAreRefused_data()
{
    // Each row gives a file name, the bytes to put there and the expected error. A %1 in the error
    // stands for the file's full path, known only once the test has its folder.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    const QString goodLayer = QStringLiteral("{\"imageData\": \"%1\"}").arg(
            pngBase64(markedImage(QSize(2, 2), 0, Qt::red)));
    // One pixel wider than goodLayer, and a valid image by itself, so that only the comparison
    // between layers can refuse it.
    const QString otherSize = QStringLiteral("{\"imageData\": \"%1\"}").arg(
            pngBase64(markedImage(QSize(3, 2), 0, Qt::red)));
    // The test skips writing this file, so the empty contents are never used.
    QTest::newRow("missing") << u"absent.vlp"_s << QByteArray()
                             << u"Layered image project does not exist:\n\n%1"_s;
    // The suffix is matched by case and checked before the contents: "{}" would otherwise be
    // reported for its missing "project" key.
    QTest::newRow("upper-case suffix")
            << u"art.VLP"_s << QByteArray("{}")
            << u"Layered image project files must have a .vlp extension:\n\n%1"_s;
    QTest::newRow("empty file")
            << u"empty.vlp"_s << QByteArray("")
            << u"Layered image project file is missing a \"project\" key:\n\n%1"_s;
    // Valid JSON whose root isn't an object gets the same error as an empty file, as neither has a
    // "project" key to offer.
    QTest::newRow("array") << u"array.vlp"_s << QByteArray("[1, 2]")
                           << u"Layered image project file is missing a \"project\" key:\n\n%1"_s;
    QTest::newRow("no layers key")
            << u"nolayers.vlp"_s << QByteArray("{\"project\": {}}")
            << u"Layered image project file is missing a \"layers\" key:\n\n%1"_s;
    QTest::newRow("empty layers") << u"nolayer.vlp"_s
                                  << QByteArray("{\"project\": {\"layers\": []}}")
                                  << u"Layered image project file has no layers:\n\n%1"_s;
    // The first layer is good and the second isn't, so the failure comes after loading has begun.
    // The 1 in the message is the layer's place in the file, counted from 0 at the bottom, and not
    // a path.
    QTest::newRow("undecodable image")
            << u"broken.vlp"_s
            << QStringLiteral("{\"project\": {\"layers\": [%1, {\"imageData\": \"bm90IGEgcG5n\"}]}}")
                               .arg(goodLayer)
                               .toUtf8()
                       << u"Failed to load image for layer:\n\n1"_s;
    QTest::newRow("layers of other sizes")
            << u"sizes.vlp"_s
            << QStringLiteral("{\"project\": {\"layers\": [%1, %2]}}").arg(goodLayer, otherSize).toUtf8()
                       << u"Layer 1 of the layered image project is 3 x 2 pixels, unlike the layers below it:\n\n%1"_s;
}

void tst_LayeredDocument::damagedDocumentsAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    const QString file = path(fileName);
    if (fileName != QLatin1String("absent.vlp"))
        QVERIFY(TestFiles::write(file, contents));

    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy loadedSpy(&project, &Project::projectLoaded);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 1);
    // The message about an undecodable image has no %1, and QString::arg would warn about the
    // unused argument, so such a message is compared as it stands.
    QCOMPARE(errorSpy.first().first().toString(),
            message.contains(QLatin1String("%1")) ? message.arg(file) : message);
    QCOMPARE(loadedSpy.size(), 0);
    // A refused document leaves the project empty, even when some of its layers had been decoded
    // before the error.
    QVERIFY(!project.hasLoaded());
    QCOMPARE(project.layerCount(), 0);
    QCOMPARE(project.currentLayerIndex(), 0);
}

void tst_LayeredDocument::failedAutoExportKeepsThePreviousDocument()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    const QString file = path(QStringLiteral("art.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    const QByteArray previous = TestFiles::contents(file);

    // The main image can't be written where a folder is in the way.
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("art.png")));
    // Auto-export is switched on only after the first save, which therefore wrote no art.png of
    // its own. The rename makes the new document differ from the old one, so that the byte
    // comparison below means something.
    project->setAutoExportEnabled(true);
    project->setLayerName(0, QStringLiteral("Renamed"));
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    QSignalSpy savedSpy(project.get(), &Project::postProjectSaved);
    QVERIFY(!project->save());
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to:\n\n%1").arg(
                    path(QStringLiteral("art.png"))));
    QCOMPARE(savedSpy.size(), 0);
    // The old bytes remain because the document isn't replaced until its image has been exported.
    // Saving in the other order would leave a new document beside an outdated image.
    QCOMPARE(TestFiles::contents(file), previous);
    QVERIFY(project->hasUnsavedChanges());
}

void tst_LayeredDocument::failedWriteKeepsThePreviousDocument()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    const QString file = path(QStringLiteral("big.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(file)));
    const QByteArray previous = TestFiles::contents(file);
    // The first document fits within the limit set below, so only the larger one can run into it.
    QVERIFY(previous.size() < 4096);

    // A large new document runs into a file size limit halfway; the write fails as on a full disk.
    *project->layerAt(0)->image() = noiseImage(64);
    project->setLayerName(0, QStringLiteral("Noise"));
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error that the project can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = oldLimit;
    // Only the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges couldn't raise it again afterwards.
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    const bool saved = project->save();
    // Limit and handler apply to the whole process, so both are restored before the result is
    // checked. A failing QVERIFY returns at once and would leave every later test with the
    // 4096-byte limit.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(errorSpy.size(), 1);
    QVERIFY(errorSpy.first().first().toString().startsWith(
            QStringLiteral("Failed to save project - couldn't write to JSON project file:\n\n")));
    QCOMPARE(TestFiles::contents(file), previous);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{u"big.vlp"_s});
}

void tst_LayeredDocument::uncreatableDocumentFails()
{
    // A folder that can't exist, since a file has its name.
    QVERIFY(TestFiles::write(path(QStringLiteral("plain")), "x"));
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    const QString file = path(QStringLiteral("plain/art.vlp"));
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    QVERIFY(!project->saveAs(QUrl::fromLocalFile(file)));
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to create project's JSON file:\n\n%1").arg(file));
    // The project takes on its new address only after a successful write. If it did so earlier, a
    // later plain save would go to a file that never existed.
    QVERIFY(project->isNewProject());
    QVERIFY(project->url().isEmpty());
}

void tst_LayeredDocument::autoExportNamesGroupsAfterTheWrittenDocument()
{
    // The part in brackets names a group exported to an image of its own, with %p replaced by the
    // document's base name: for hero, it becomes hero-shadow.png.
    auto project = projectWithLayers({{u"[%p-shadow] s"_s, Qt::black}, {u"body"_s, Qt::red}});
    project->setAutoExportEnabled(true);
    // A folder with a dot and a document with none: the image goes beside the document.
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("v1.2")));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(path(QStringLiteral("v1.2/hero")))));
    QVERIFY(QFile::exists(path(QStringLiteral("v1.2/hero.png"))));
    // The never-saved project is named after the document it is written to.
    QVERIFY(QFile::exists(path(QStringLiteral("v1.2/hero-shadow.png"))));
    // This file would appear if the suffix were cut at the last dot of the whole path, which lies
    // in the folder's name v1.2.
    QVERIFY(!QFile::exists(path(QStringLiteral("v1.png"))));
    QCOMPARE(QImage(path(QStringLiteral("v1.2/hero.png"))).pixelColor(1, 0), QColor(Qt::red));
    QCOMPARE(QImage(path(QStringLiteral("v1.2/hero-shadow.png"))).pixelColor(0, 0),
            QColor(Qt::black));
}

void tst_LayeredDocument::savingIntoTheTemporaryDirectoryIsRefused()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    const QUrl temporaryImage = project->createTemporaryImage(1, 1, Qt::red);
    QVERIFY(temporaryImage.isValid());
    // The project's temporary folder is learnt from an image it placed there.
    const QString directory = QFileInfo(temporaryImage.toLocalFile()).path();
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    QVERIFY(!project->saveAs(QUrl::fromLocalFile(directory + QStringLiteral("/art.vlp"))));
    QVERIFY(!project->exportImage(QUrl::fromLocalFile(directory + QStringLiteral("/art.png"))));
    // Saving and exporting are refused separately, with one error each.
    QCOMPARE(errorSpy.size(), 2);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Cannot save project in internal temporary directory"));
}

// The tests defined below this point still run, because their slots are declared in the class
// above.
VEXLO_TEST_MAIN(tst_LayeredDocument)

#include "tst_layereddocument.moc"

void tst_LayeredDocument::fewColoursAreWrittenIndexedAndReadBackExactly_data()
{
    // The second column says whether the layer should be written with at most one byte a pixel.
    // The rows lie on both sides of 256, the most colours that an 8-bit palette can hold, with and
    // without transparency.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("one colour") << imageOfColours(1, false) << true;
    QTest::newRow("transparent with one red pixel") << markedImage(QSize(8, 4), 5, Qt::red) << true;
    QTest::newRow("semi-transparent colours") << imageOfColours(200, true) << true;
    QTest::newRow("256 colours") << imageOfColours(256, false) << true;
    QTest::newRow("256 semi-transparent colours") << imageOfColours(256, true) << true;
    QTest::newRow("257 colours") << imageOfColours(257, false) << false;
    QTest::newRow("257 semi-transparent colours") << imageOfColours(257, true) << false;
    // Noise has far more than 256 colours. It is converted to the layers' format because the test
    // compares images directly, and a different format would make them unequal.
    QTest::newRow("noise") << noiseImage(32).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                           << false;
}

void tst_LayeredDocument::fewColoursAreWrittenIndexedAndReadBackExactly()
{
    QFETCH(QImage, image);
    QFETCH(bool, indexed);
    LayeredImageProject project;
    project.createNew(image.width(), image.height(), true);
    *project.layerAt(0)->image() = image;
    // A second layer of one colour, which is written indexed whatever the first is.
    project.addNewLayer(image.width(), image.height(), false, false);
    const QString file = path(u"colours.vlp"_s);
    QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));

    // Any reader of the document finds PNG images in it, the layers bottom first.
    const QJsonArray layers = projectObject(file).value(u"layers"_s).toArray();
    // The new layer went in above the first, so the image under test is entry 0 of the file but
    // layerAt(1) in the loaded project.
    QCOMPARE(layers.size(), 2);
    QCOMPARE(isIndexedPng(layers.at(0).toObject().value(u"imageData"_s)), indexed);
    QVERIFY(isIndexedPng(layers.at(1).toObject().value(u"imageData"_s)));
    QImage plainlyRead;
    QVERIFY(plainlyRead.loadFromData(QByteArray::fromBase64(
            layers.at(0).toObject().value(u"imageData"_s).toString().toLatin1())));
    // PNG stores colours not multiplied by alpha, so each value is divided and multiplied again on
    // the way. Green 60 at alpha 128 is stored as about 120 and must come back as 60.
    QCOMPARE(plainlyRead.convertToFormat(QImage::Format_ARGB32_Premultiplied), image);

    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(loaded.layerCount(), 2);
    QCOMPARE(loaded.layerAt(1)->image()->format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(*loaded.layerAt(1)->image(), image);
    QCOMPARE(*loaded.layerAt(0)->image(), *project.layerAt(0)->image());
}

void tst_LayeredDocument::documentsOfEarlierVersionsStillRead()
{
    // As earlier versions wrote them: every layer as RGBA PNG at the default level, the document
    // text made whole by the JSON writer.
    const QImage bottom = imageOfColours(12, true);
    // The noise is cut from 32 x 32 to 32 x 24, the size of the bottom image, since layers of
    // different sizes are refused.
    const QImage top
            = noiseImage(32).copy(0, 0, 32, 24).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QJsonArray layers{QJsonObject{{u"imageData"_s, pngBase64(bottom)}, {u"name"_s, u"B"_s},
                                    {u"opacity"_s, 1.0}, {u"visible"_s, true}},
            QJsonObject{{u"imageData"_s, pngBase64(top)}, {u"name"_s, u"T"_s}, {u"opacity"_s, 0.5},
                    {u"visible"_s, false}}};
    const QJsonObject project{{u"layers"_s, layers}, {u"currentLayerIndex"_s, 1},
            {u"creationVersion"_s, u"0.9.0"_s}, {u"modificationVersion"_s, u"0.9.0"_s}};
    const QString file = path(u"earlier.vlp"_s);
    QVERIFY(TestFiles::write(file, QJsonDocument(QJsonObject{{u"project"_s, project}}).toJson()));

    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(layerNames(loaded), (QStringList{u"T"_s, u"B"_s}));
    QCOMPARE(*loaded.layerAt(0)->image(), top);
    QCOMPARE(*loaded.layerAt(1)->image(), bottom);
    QCOMPARE(loaded.layerAt(0)->opacity(), 0.5);
    QVERIFY(!loaded.layerAt(0)->isVisible());
    // The stored index counts from the top although the layers are stored bottom first. Turning it
    // round along with them would give 0 here.
    QCOMPARE(loaded.currentLayerIndex(), 1);

    // Saved again, it reads back the same.
    const QString again = path(u"again.vlp"_s);
    QVERIFY(loaded.saveAs(QUrl::fromLocalFile(again)));
    LayeredImageProject reloaded;
    reloaded.load(QUrl::fromLocalFile(again));
    // The new save may encode the layers differently from the old file, such as a palette for the
    // 12-colour one, but the pixels must not change.
    QCOMPARE(*reloaded.layerAt(0)->image(), top);
    QCOMPARE(*reloaded.layerAt(1)->image(), bottom);
}

void tst_LayeredDocument::longStringsReadAsWritten()
{
    // Long strings other than images, with quotes and backslashes, and image data that other JSON
    // writers escape ("\\/" for "/"): the reader takes images from the text in place, and must
    // take nothing else for one.
    LayeredImageProject project;
    project.createNew(64, 64, true);
    *project.layerAt(0)->image() = noiseImage(64).convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    // The repeated piece is 18 characters, so the note has 4500. It imitates the start of an image
    // entry, and its quotes and backslashes are escaped in the file, so a search that ignores
    // escapes would mistake the note's text for a key.
    const QString longText = u"\"imageData\": \"\\\"a\\"_s.repeated(250);
    project.addNote(Note(QPoint(1, 2), longText));
    const QString longPlainText = u"abc"_s.repeated(1500);
    // A real key called imageData, but outside the layers, with 4500 letters that are all valid
    // base64. Only its place in the document tells that it isn't an image.
    project.uiState()->setValue(u"imageData"_s, longPlainText);
    const QString file = path(u"long.vlp"_s);
    QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));

    QByteArray bytes = TestFiles::contents(file);
    const QByteArray imageData = projectObject(file)
                                         .value(u"layers"_s)
                                         .toArray()
                                         .at(0)
                                         .toObject()
                                         .value(u"imageData"_s)
                                         .toString()
                                         .toLatin1();
    // These two checks guard the test itself: the image must be a long string, and it must contain
    // a slash, or the replacement below would change nothing.
    QVERIFY(imageData.size() > 8192);
    QVERIFY(imageData.contains('/'));
    // The inner replace works in place, so it is given a copy of the constant original. Only the
    // image's text changes; JSON allows a slash to be written either way, so the document still
    // means the same.
    bytes.replace(imageData, QByteArray(imageData).replace("/", "\\/"));
    QVERIFY(TestFiles::write(file, bytes));

    LayeredImageProject loaded;
    loaded.load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.hasLoaded());
    // The escaped slashes have to be understood as plain ones for the pixels to match.
    QCOMPARE(*loaded.layerAt(0)->image(), *project.layerAt(0)->image());
    QCOMPARE(loaded.notes(), project.notes());
    QCOMPARE(loaded.uiState()->value(u"imageData"_s).toString(), longPlainText);
}
