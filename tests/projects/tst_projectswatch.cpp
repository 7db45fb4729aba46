/*
 * Drives a project's swatch through real files and compares the colour list, the signals and the
 * bytes on disk with exact values. Before each test function and each data row, init() makes a new
 * directory and a new project that already holds one colour, so a replaced list can be told from
 * an untouched one. Exported files are read back as JSON or imported into another project, and
 * writeFile() lays down the inputs made in the tests. In the failure tests a QSignalSpy is
 * attached to errorOccurred before the call, and one message is expected after it.
 */
#include "testproject.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Swatch files: the own JSON format both ways and Paint.NET palettes in, through real files.
class tst_ProjectSwatch : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void exportAndImportRoundTrip();
    void emptySwatchRoundTrip();
    void importPaintNetFixture();
    void importPaintNetWithByteOrderMark();
    void importPaintNetOnlyComments();
    void importFailures_data();
    void importFailures();
    void exportFailures_data();
    void exportFailures();
    void failedExportKeepsThePreviousFile();
    void documentSwatchIgnoresFailures();

private:
    QString writeFile(const QString &name, const QByteArray &contents);
    QList<SwatchColour> previousColours() const;

    // Declared before the project, so the project is destroyed first, while its directory still
    // exists.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<TestProject> mProject;
};

void tst_ProjectSwatch::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir and its files, so data rows can
    // reuse names such as "folder".
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mProject = std::make_unique<TestProject>();
    mProject->createNew();
    mProject->swatch()->addColour(QStringLiteral("previous"), QColor(1, 2, 3));
}

// A failed open or short write ends the run through qFatal(): QVERIFY expands to a plain return,
// which a function returning a QString cannot contain. The QFile closes, and so flushes, as it
// goes out of scope, so the caller can read the file at once.
QString tst_ProjectSwatch::writeFile(const QString &name, const QByteArray &contents)
{
    const QString path = mDir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write the test file %s", qPrintable(path));
    return path;
}

// Must stay equal to the colour added in init(): importFailures() compares the whole list with it
// after a refused import.
QList<SwatchColour> tst_ProjectSwatch::previousColours() const
{
    return {SwatchColour(QStringLiteral("previous"), QColor(1, 2, 3))};
}

void tst_ProjectSwatch::exportAndImportRoundTrip()
{
    Swatch *swatch = mProject->swatch();
    // Alpha 128 is 0x80, and the file puts alpha first, so this becomes #80ff0000.
    swatch->addColour(QStringLiteral("translucent red"), QColor(255, 0, 0, 128));
    // An empty name is a value of its own and is written as "". A missing name key is an error
    // instead, as a row of importFailures_data() shows.
    swatch->addColour(QString(), QColor(0, 0x12, 0xab));

    const QString path = mDir->filePath(QStringLiteral("swatch.json"));
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->exportSwatch(QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 0);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Parsed objects are compared, so spacing and key order do not matter here, while the order of
    // the array entries does.
    QCOMPARE(QJsonDocument::fromJson(text).object(),
            QJsonDocument::fromJson(R"({"swatch": {"colours": [
        {"colour": "#ff010203", "name": "previous"},
        {"colour": "#80ff0000", "name": "translucent red"},
        {"colour": "#ff0012ab", "name": ""}
    ]}})")
                    .object());
    // Indented, with the keys of each entry sorted.
    QVERIFY(text.contains("\n    "));
    // Each indexOf() finds the first occurrence, so this looks at the first entry. The comparison
    // above has already shown that both keys are there.
    QVERIFY(text.indexOf("\"colour\"") < text.indexOf("\"name\""));

    TestProject other;
    other.createNew();
    // An import replaces the list: if it appended, this black entry would make four colours out of
    // the expected three.
    other.swatch()->addColour(QStringLiteral("to be replaced"), Qt::black);
    QSignalSpy importedSpy(other.swatch(), &Swatch::postImported);
    other.importSwatch(Project::VexloSwatch, QUrl::fromLocalFile(path));
    QCOMPARE(other.swatch()->colours(), swatch->colours());
    QCOMPARE(importedSpy.size(), 1);
    // Neither direction is an undoable edit, but the import changes what the document stores.
    QVERIFY(other.hasUnsavedChanges());
    QCOMPARE(other.undoStack()->count(), 0);
    // Three addColour() calls and an export have left this project without unsaved changes.
    QVERIFY(!mProject->hasUnsavedChanges());
}

// A swatch without colours is written with an empty array, not without the key, because an import
// refuses a file that lacks it. A project of its own does the export since mProject is seeded;
// importing into mProject then shows that an empty list replaces the old one.
void tst_ProjectSwatch::emptySwatchRoundTrip()
{
    TestProject empty;
    empty.createNew();
    const QString path = mDir->filePath(QStringLiteral("empty.json"));
    empty.exportSwatch(QUrl::fromLocalFile(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(),
            QJsonDocument::fromJson(R"({"swatch": {"colours": []}})").object());

    mProject->importSwatch(Project::VexloSwatch, QUrl::fromLocalFile(path));
    QVERIFY(mProject->swatch()->colours().isEmpty());
}

void tst_ProjectSwatch::importPaintNetFixture()
{
    // Eight digits are alpha, red, green and blue; the toolkit's shorter forms are read too.
    mProject->importSwatch(Project::PaintNetSwatch,
            QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/palette.txt")));
    const QList<SwatchColour> colours = mProject->swatch()->colours();
    QCOMPARE(colours.size(), 4);
    // Palette lines carry no names, so each imported colour gets an empty one.
    QCOMPARE(colours.at(0), SwatchColour(QString(), QColor(255, 0, 0)));
    QCOMPARE(colours.at(1), SwatchColour(QString(), QColor(0, 255, 0)));
    QCOMPARE(colours.at(2), SwatchColour(QString(), QColor(0, 255, 0)));
    // QColor takes alpha last, while an eight-digit entry starts with it: 800000FF would read as
    // blue with alpha 0x80.
    QCOMPARE(colours.at(3), SwatchColour(QString(), QColor(0, 0, 255, 0x80)));
}

void tst_ProjectSwatch::importPaintNetWithByteOrderMark()
{
    // EF BB BF is the UTF-8 form of U+FEFF. Left on the line, it would stand before the semicolon,
    // and the comment would no longer start the line.
    const QString path = writeFile(
            QStringLiteral("bom.txt"), "\xEF\xBB\xBF; comment after the mark\nFF102030\n");
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->importSwatch(Project::PaintNetSwatch, QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 0);
    // The digits are hexadecimal and FF is the alpha, so FF102030 gives 0x10, 0x20 and 0x30.
    QCOMPARE(mProject->swatch()->colours(),
            (QList<SwatchColour>{SwatchColour(QString(), QColor(0x10, 0x20, 0x30))}));

    // The mark is skipped on the first line only; a colour right after it is read too.
    const QString colourFirst = writeFile(QStringLiteral("bom2.txt"),
            "\xEF\xBB\xBF"
            "FF405060\n");
    // The literal above is split after the mark because a \x escape takes in all hex digits that
    // follow, so FF405060 would have become part of it.
    mProject->importSwatch(Project::PaintNetSwatch, QUrl::fromLocalFile(colourFirst));
    QCOMPARE(errorSpy.size(), 0);
    QCOMPARE(mProject->swatch()->colours(),
            (QList<SwatchColour>{SwatchColour(QString(), QColor(0x40, 0x50, 0x60))}));
}

// Comments alone make a valid palette of no colours: the import goes through and clears the seeded
// colour. No space is needed after the semicolon.
void tst_ProjectSwatch::importPaintNetOnlyComments()
{
    const QString path = writeFile(QStringLiteral("comments.txt"), "; one\n;two\n");
    mProject->importSwatch(Project::PaintNetSwatch, QUrl::fromLocalFile(path));
    QVERIFY(mProject->swatch()->colours().isEmpty());
}

// Qt Test calls this before init() makes the row's directory, so messages hold %1 where the test
// puts the full path. Empty contents mean that no file is written.
void tst_ProjectSwatch::importFailures_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << int(Project::VexloSwatch)
                                  << QStringLiteral("missing.json")
                                             << QByteArray()
                                             << QStringLiteral("Swatch file does not exist:\n\n%1");
    // The folder exists, so this gets past the check of the row above and fails on opening.
    QTest::newRow("directory") << int(Project::PaintNetSwatch)
                               << QStringLiteral("folder")
                                          << QByteArray()
                                          << QStringLiteral("Failed to open swatch file:\n\n%1");
    // The message names the missing property rather than a syntax error, just as for the valid
    // JSON of the next row.
    QTest::newRow("not JSON")
            << int(Project::VexloSwatch)
            << QStringLiteral("text.json")
                       << QByteArray("FF00FF00\n")
                       << QStringLiteral("Failed to read Vexlo (JSON) swatch: No colours property");
    QTest::newRow("no swatch object")
            << int(Project::VexloSwatch)
            << QStringLiteral("other.json")
                       << QByteArray(R"({"colours": []})")
                       << QStringLiteral("Failed to read Vexlo (JSON) swatch: No colours property");
    // The first entry is valid, so this row shows that an import takes all colours or none.
    QTest::newRow("second colour without colour")
            << int(Project::VexloSwatch)
            << QStringLiteral("nocolour.json") << QByteArray(
                       R"({"swatch": {"colours": [{"name": "a", "colour": "#ff000000"}, {"name": "b"}]}})")
                                               << QStringLiteral("Failed to read Vexlo (JSON) swatch: Missing colour property in SwatchColour");
    QTest::newRow("colour without name")
            << int(Project::VexloSwatch)
            << QStringLiteral("noname.json")
                       << QByteArray(R"({"swatch": {"colours": [{"colour": "#ff000000"}]}})")
                       << QStringLiteral(
                                                "Failed to read Vexlo (JSON) swatch: Missing name property in SwatchColour");
    // Lines count from 1 and comments are included, so the blank line is number 3. The message has
    // two spaces in a row because the text between them is the line with its blanks trimmed off.
    QTest::newRow("empty line")
            << int(Project::PaintNetSwatch)
            << QStringLiteral("empty-line.txt")
                       << QByteArray("; comment\nFF000000\n   \nFF0000FF\n")
                       << QStringLiteral("Invalid colour  at line 3 of paint.net swatch file %1");
    QTest::newRow("two line breaks at the end")
            << int(Project::PaintNetSwatch)
            << QStringLiteral("ending.txt")
                       << QByteArray("FF000000\n\n")
                       << QStringLiteral("Invalid colour  at line 2 of paint.net swatch file %1");
    // A semicolon starts a comment only at the beginning of a line; here the whole line is taken
    // as the colour.
    QTest::newRow("comment after a colour")
            << int(Project::PaintNetSwatch)
            << QStringLiteral("trailing.txt")
                       << QByteArray("FF00FF00 ; green\n")
                       << QStringLiteral(
                                                   "Invalid colour FF00FF00 ; green at line 1 of paint.net swatch file %1");
    // The invisible U+FEFF goes in through replace() because arg() would fill %1, the lowest
    // marker, which has to stay for the path.
    QTest::newRow("byte-order mark elsewhere")
            << int(Project::PaintNetSwatch)
            << QStringLiteral("late-bom.txt")
                       << QByteArray("FF000000\n\xEF\xBB\xBF"
                                     "FF000000\n")
                       << QStringLiteral("Invalid colour %2FF000000 at line 2 of "
                                                                 "paint.net swatch file %1")
                                          .replace(QStringLiteral("%2"), QChar(0xFEFF));
}

void tst_ProjectSwatch::importFailures()
{
    QFETCH(int, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    const QString path = mDir->filePath(fileName);
    if (fileName == QStringLiteral("folder"))
        QVERIFY(QDir(mDir->path()).mkdir(fileName));
    else if (!contents.isEmpty())
        writeFile(fileName, contents);

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    // preImported must stay silent on a failure, so listeners are not told of an import that
    // changes nothing.
    QSignalSpy importedSpy(mProject->swatch(), &Swatch::preImported);
    mProject->importSwatch(
            static_cast<Project::SwatchImportFormat>(format), QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 1);
    // The first constFirst() is the first emission, the second its first argument. arg() is called
    // only where %1 occurs, since QString::arg() warns when it finds no marker.
    QCOMPARE(errorSpy.constFirst().constFirst().toString(),
            message.contains(QStringLiteral("%1")) ? message.arg(path) : message);
    QCOMPARE(mProject->swatch()->colours(), previousColours());
    QCOMPARE(importedSpy.size(), 0);
}

void tst_ProjectSwatch::exportFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");

    QTest::newRow("target is a folder") << QStringLiteral("folder")
            << QStringLiteral("Failed to open swatch file:\n\n%1");
    // A missing parent folder is not created on demand, and it is reported as a failure to create,
    // not to open.
    QTest::newRow("folder does not exist") << QStringLiteral("missing/swatch.json")
            << QStringLiteral("Failed to create swatch file:\n\n%1");
}

void tst_ProjectSwatch::exportFailures()
{
    QFETCH(QString, fileName);
    QFETCH(QString, message);

    if (fileName == QStringLiteral("folder"))
        QVERIFY(QDir(mDir->path()).mkdir(fileName));
    const QString path = mDir->filePath(fileName);
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->exportSwatch(QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.constFirst().constFirst().toString(), message.arg(path));
}

void tst_ProjectSwatch::failedExportKeepsThePreviousFile()
{
    // A name of the longest length a file system allows can exist, but leaves no room for the
    // name of a new file written beside it, so the export cannot complete; it must fail without
    // touching the old file, which a write straight into that file would have emptied.
    const QString name = QString(255 - 5, QLatin1Char('s')) + QStringLiteral(".json");
    // Differs from what the project would export, which holds one colour, so an overwritten file
    // would show.
    const QByteArray previous = R"({"swatch": {"colours": []}})";
    const QString path = writeFile(name, previous);

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->exportSwatch(QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 1);
    const QString message = errorSpy.constFirst().constFirst().toString();
    // The failure may come on opening or on writing. The first message must match in full, the
    // second only in its beginning.
    QVERIFY2(message
            == QStringLiteral("Failed to open swatch file:\n\n%1").arg(path)
                    || message.startsWith(QStringLiteral("Failed to write to swatch file:\n\n")),
                            qPrintable(message));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), previous);
    // Hidden files are counted too, so a leftover partial file with a dot name would be noticed.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Reads one document in both modes. Its second entry has no colour: ContinueIfFailed returns true
// and keeps the entries before it, while ReturnIfFailed returns false, reports the error and
// changes nothing.
void tst_ProjectSwatch::documentSwatchIgnoresFailures()
{
    const QJsonObject document = QJsonDocument::fromJson(
            R"({"swatch": {"colours": [{"name": "a", "colour": "#ff112233"}, {"name": "b"}]}})")
                                         .object();

    // Loading a document takes what was read before the bad entry.
    QVERIFY(mProject->readJsonSwatch(document, Project::ContinueIfFailed));
    // The seeded colour is gone, so the old list is dropped even when reading stops halfway.
    QCOMPARE(mProject->swatch()->colours(),
            (QList<SwatchColour>{SwatchColour(QStringLiteral("a"), QColor(0x11, 0x22, 0x33))}));

    // A document without a swatch empties it.
    QVERIFY(mProject->readJsonSwatch(QJsonObject(), Project::ContinueIfFailed));
    QVERIFY(mProject->swatch()->colours().isEmpty());

    // Reporting failures leaves the swatch as it was.
    mProject->swatch()->addColour(QStringLiteral("kept"), Qt::white);
    // Attached only now, so the count covers the strict read alone.
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    QVERIFY(!mProject->readJsonSwatch(document, Project::ReturnIfFailed));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(mProject->swatch()->colours().size(), 1);
    QCOMPARE(mProject->swatch()->colours().constFirst().name(), QStringLiteral("kept"));
}

VEXLO_TEST_MAIN(tst_ProjectSwatch)
#include "tst_projectswatch.moc"
