/*
 * Exports small layered projects to a temporary folder and checks which files appear and which
 * layers show in them. The central test is driven by a table whose rows give the layers, the names
 * to save and export under, the expected files and the number of refused group names. It builds
 * the project, saves it if asked, announces the expected warnings, exports, and reads the folder
 * back. Saving has to come before exporting because it supplies the name behind %p. The other
 * tests cover the in-memory images, the automatic export path, name expansion and the choice of
 * image format.
 */
#include "layeredtestutils.h"
#include "testregistry.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

using ExpectedFiles = QMap<QString, QStringList>;

// Export groups: which layers each exported file holds, written as real files and read back.
class tst_LayerExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by name, calling exportGroups() once for a row of
    // exportGroups_data(), so the two must be renamed together.
    void exportGroups_data();
    void exportGroups();
    void flattenedImagesKeys();
    void autoExportFilePath_data();
    void autoExportFilePath();
    void expandLayerNameVariables();
    void mainImageTakesTheFormatOfItsSuffix();
};

void tst_LayerExport::exportGroups_data()
{
    // A spec is a name and a colour, optionally followed by a visibility flag and an opacity.
    QTest::addColumn<QList<LayerSpec>>("layers");
    // Left empty, the project is never saved and %p has nothing to expand to.
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<ExpectedFiles>("expectedFiles");
    // Number of warnings about unusable group names the export must give, one per layer carrying
    // such a name.
    QTest::addColumn<int>("refusedNames");

    // Layers are top first; the files hold the named layers.
    QTest::newRow("groups, hidden and no-export")
            << QList<LayerSpec>{{u"[hats] red"_s, Qt::red}, {u"base"_s, Qt::green, false},
                       {u"[no-export] guide"_s, Qt::blue}, {u"sky"_s, Qt::cyan}}
            << QString() << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"sky"_s}}, {u"hats.png"_s, {u"[hats] red"_s}}} << 0;
    // Hiding a layer keeps it out of the main image but not out of a named group, so "cap" still
    // reaches hats.png. Zero opacity keeps "zero" out even there.
    QTest::newRow("hidden group layer is drawn, zero opacity is not")
            << QList<LayerSpec>{{u"[hats] cap"_s, Qt::red, false},
                       {u"[hats] zero"_s, Qt::green, true, 0.0}, {u"body"_s, Qt::blue}}
            << QString() << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"body"_s}}, {u"hats.png"_s, {u"[hats] cap"_s}}} << 0;
    // %p stands for the document name up to its first dot: hero.big.vlp gives "hero", hence
    // hero-shadow.png. The export name out.png plays no part in it.
    QTest::newRow("base name of the saved document")
            << QList<LayerSpec>{{u"[%p-shadow] s"_s, Qt::red}, {u"body"_s, Qt::blue}}
            << u"hero.big.vlp"_s << u"out.png"_s
            << ExpectedFiles{{u"out.png"_s, {u"body"_s}},
                       {u"hero-shadow.png"_s, {u"[%p-shadow] s"_s}}}
            << 0;
    // The group name is what lies between the first "[" and the last "]", so "[b] [a] y" belongs
    // to group "b] [a" and does not join group "a".
    QTest::newRow("prefix runs to the last bracket")
            << QList<LayerSpec>{{u"[a] x"_s, Qt::red}, {u"[b] [a] y"_s, Qt::green}} << QString()
            << u"art.png"_s
            << ExpectedFiles{{u"a.png"_s, {u"[a] x"_s}}, {u"b] [a.png"_s, {u"[b] [a] y"_s}}} << 0;
    // The main group's one layer is hidden, so art.png is not written even though it is the name
    // passed to the export.
    QTest::newRow("only a named group")
            << QList<LayerSpec>{{u"main"_s, Qt::red, false}, {u"[x] a"_s, Qt::green}} << QString()
            << u"art.png"_s << ExpectedFiles{{u"x.png"_s, {u"[x] a"_s}}} << 0;
    // Unlike a hidden main layer, a visible layer with zero opacity still gets its group a file:
    // x.png has the full size but shows no layer.
    QTest::newRow("a lowest undrawable layer makes an empty image")
            << QList<LayerSpec>{{u"base"_s, Qt::red}, {u"[x] a"_s, Qt::green, true, 0.0}}
            << QString() << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"base"_s}}, {u"x.png"_s, {}}} << 0;
    // Having nothing to write is still a success, since exportGroups() requires exportImage() to
    // return true for this row too.
    QTest::newRow("every layer marked no-export")
            << QList<LayerSpec>{{u"[no-export] a"_s, Qt::red}, {u"[no-export]"_s, Qt::green}}
            << QString() << u"art.png"_s << ExpectedFiles{} << 0;

    // Group names that are no file names of their own go with the main image.
    QTest::newRow("parent folder")
            << QList<LayerSpec>{{u"[../../escape] x"_s, Qt::red}, {u"body"_s, Qt::blue}}
            << QString() << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"[../../escape] x"_s, u"body"_s}}} << 1;
    // Both kinds of slash are refused whatever the platform, and two layers with bad names mean
    // two warnings.
    QTest::newRow("path separators")
            << QList<LayerSpec>{{u"[sub/x] a"_s, Qt::red}, {u"[sub\\y] b"_s, Qt::green},
                       {u"body"_s, Qt::blue}}
            << QString() << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"[sub/x] a"_s, u"[sub\\y] b"_s, u"body"_s}}} << 2;
    QTest::newRow("dots") << QList<LayerSpec>{{u"[..] a"_s, Qt::red}, {u"body"_s, Qt::blue}}
                          << QString() << u"art.png"_s
                          << ExpectedFiles{{u"art.png"_s, {u"[..] a"_s, u"body"_s}}} << 1;
    QTest::newRow("empty name") << QList<LayerSpec>{{u"[] a"_s, Qt::red}, {u"body"_s, Qt::blue}}
                                << QString() << u"art.png"_s
                                << ExpectedFiles{{u"art.png"_s, {u"[] a"_s, u"body"_s}}} << 1;
    // Without a saved document %p expands to nothing, so this ends up like the "[]" row above.
    QTest::newRow("base name of a project never saved")
            << QList<LayerSpec>{{u"[%p] a"_s, Qt::red}, {u"body"_s, Qt::blue}} << QString()
            << u"art.png"_s << ExpectedFiles{{u"art.png"_s, {u"[%p] a"_s, u"body"_s}}} << 1;
    // The refused name is still warned about, but the layer then obeys the main group's rule and
    // is left out because it is hidden.
    QTest::newRow("hidden layer with a refused name follows the main group")
            << QList<LayerSpec>{{u"[a/b] hidden"_s, Qt::red, false}, {u"body"_s, Qt::blue}}
            << QString() << u"art.png"_s << ExpectedFiles{{u"art.png"_s, {u"body"_s}}} << 1;

    // Two groups that come to one file share it, drawn in stack order.
    QTest::newRow("group named after the main image")
            << QList<LayerSpec>{{u"[art] top"_s, Qt::red}, {u"body"_s, Qt::blue}} << QString()
            << u"art.png"_s << ExpectedFiles{{u"art.png"_s, {u"[art] top"_s, u"body"_s}}} << 0;
    // Both prefixes come to "hero" once %p is expanded, so they form one group and no warning
    // about two groups may appear. The layer between them in the stack still goes to art.png.
    QTest::newRow("group named and expanded alike")
            << QList<LayerSpec>{{u"[hero] a"_s, Qt::red}, {u"body"_s, Qt::blue},
                       {u"[%p] b"_s, Qt::green}}
            << u"hero.vlp"_s << u"art.png"_s
            << ExpectedFiles{{u"art.png"_s, {u"body"_s}},
                       {u"hero.png"_s, {u"[hero] a"_s, u"[%p] b"_s}}}
            << 0;
}

void tst_LayerExport::exportGroups()
{
    QFETCH(QList<LayerSpec>, layers);
    QFETCH(QString, documentName);
    QFETCH(QString, exportName);
    QFETCH(ExpectedFiles, expectedFiles);
    QFETCH(int, refusedNames);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Exporting into a subfolder lets the check at the end see a file that landed one level too
    // high.
    QDir(root.path()).mkdir(QStringLiteral("out"));
    const QDir directory(root.filePath(QStringLiteral("out")));

    auto project = projectWithLayers(layers);
    if (!documentName.isEmpty())
        QVERIFY(project->saveAs(QUrl::fromLocalFile(directory.filePath(documentName))));

    // One ignoreMessage() call covers one message, hence the loop. Qt Test fails the row if an
    // announced message never arrives, so this also proves the warnings were given.
    for (int i = 0; i < refusedNames; ++i) {
        QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                        u"^Layer .* names the export group .*, which isn't a file name of its own; exporting it with the main image$"_s));
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^Two export groups")));
    // The one row that must warn about a shared file is picked by its tag, so renaming that row
    // means changing this string as well. An ignored message is not counted by failOnWarning().
    if (qstrcmp(QTest::currentDataTag(), "group named after the main image") == 0)
        QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^Two export groups write")));
    QVERIFY(project->exportImage(QUrl::fromLocalFile(directory.filePath(exportName))));

    // QDir sorts by name and QMap keeps its keys sorted, so the lists can be compared directly.
    // The saved document sits in the same folder and has to be taken out first.
    QStringList written = directory.entryList(QDir::Files);
    written.removeAll(documentName);
    QCOMPARE(written, QStringList(expectedFiles.keys()));
    for (auto it = expectedFiles.cbegin(); it != expectedFiles.cend(); ++it) {
        const QImage image(directory.filePath(it.key()));
        // An exported group keeps the size of the whole canvas and is not cropped to its layers.
        QCOMPARE(image.size(), QSize(8, 4));
        QCOMPARE(layersShownIn(image, layers), it.value());
    }
    // Nothing went outside the export folder.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{u"out"_s});
}

void tst_LayerExport::flattenedImagesKeys()
{
    auto project = projectWithLayers({{u"[hats] red"_s, Qt::red}, {u"base"_s, Qt::green, false},
            {u"[no-export] guide"_s, Qt::blue}, {u"sky"_s, Qt::cyan}});
    const QHash<QString, QImage> images = project->flattenedImages();
    // QHash has no fixed order, so the keys are sorted; the main group's empty key then comes
    // first.
    QStringList keys = images.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{QString(), u"hats"_s}));
    // A layer's position in the stack is also the column where it can be seen: "sky" is layer 3
    // and colours column 3, while hidden "base" leaves column 1 transparent.
    QCOMPARE(images.value(QString()).pixelColor(3, 0), QColor(Qt::cyan));
    QCOMPARE(images.value(QString()).pixelColor(1, 0).alpha(), 0);
}

void tst_LayerExport::autoExportFilePath_data()
{
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<QString>("exportPath");

    // Just the last suffix is replaced, so hero.big.vlp becomes hero.big.png, whereas %p would
    // stop at "hero". A dot in a folder name must not be taken for the start of a suffix.
    QTest::newRow("document") << u"/a/b/art.vlp"_s << u"/a/b/art.png"_s;
    QTest::newRow("several dots") << u"/x/hero.big.vlp"_s << u"/x/hero.big.png"_s;
    QTest::newRow("dotted folder, no suffix") << u"/u/v1.2/art"_s << u"/u/v1.2/art.png"_s;
}

void tst_LayerExport::autoExportFilePath()
{
    QFETCH(QString, documentPath);
    QFETCH(QString, exportPath);
    QCOMPARE(
            LayeredImageProject::autoExportFilePath(QUrl::fromLocalFile(documentPath)), exportPath);
}

void tst_LayerExport::expandLayerNameVariables()
{
    QTemporaryDir directory;
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    QCOMPARE(project->expandLayerNameVariables(QStringLiteral("%p-x-%p")), QStringLiteral("-x-"));
    QVERIFY(project->saveAs(
            QUrl::fromLocalFile(directory.filePath(QStringLiteral("hero.big.vlp")))));
    // Replacement is case-sensitive: %p becomes "hero" and %P stays as it is.
    QCOMPARE(project->expandLayerNameVariables(QStringLiteral("%p-x-%P")),
            QStringLiteral("hero-x-%P"));
}

void tst_LayerExport::mainImageTakesTheFormatOfItsSuffix()
{
    QTemporaryDir directory;
    auto project = projectWithLayers({{u"[g] a"_s, Qt::red}, {u"body"_s, Qt::blue}});
    QVERIFY(project->exportImage(
            QUrl::fromLocalFile(directory.filePath(QStringLiteral("art.bmp")))));
    // The reader checks the file's content, so PNG data under a .bmp name would not pass.
    QCOMPARE(QImageReader(directory.filePath(QStringLiteral("art.bmp"))).format(),
            QByteArray("bmp"));
    // The suffix of the main image does not carry over to the groups, which stay PNG.
    QCOMPARE(QImageReader(directory.filePath(QStringLiteral("g.png"))).format(), QByteArray("png"));

    // A suffix that no writer handles fails the export with its message.
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    const QString unknown = directory.filePath(QStringLiteral("art.unknown"));
    QVERIFY(!project->exportImage(QUrl::fromLocalFile(unknown)));
    // first() needs a recorded signal, so the spy has to exist before the failing export. The
    // message carries the full path.
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to:\n\n%1").arg(unknown));
    QVERIFY(!QFile::exists(unknown));
}

VEXLO_TEST_MAIN(tst_LayerExport)

#include "tst_layerexport.moc"
