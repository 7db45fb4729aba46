/*
 * Checks hasUnsavedChanges() for changes that bypass the undo stack, on layered and on plain image
 * projects. A data table carries each change as a function, so one test body can apply it to
 * either kind through the Project base. The other tests follow the mark through undo, save, reload
 * and revert, and make an import fail. Files live in a temporary directory that init() makes anew
 * for every test and every table row.
 */
#include "layeredtestutils.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Changes that a document stores but that are no undoable steps (a swatch import, switching
// auto-export or animation) still leave the project with unsaved changes, so that closing asks
// first; changes that the document does not store leave it clean.
class tst_UnsavedMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedChangesMarkTheProject_data();
    void storedChangesMarkTheProject();
    void theMarkOutlivesUndoAndGoesWithASave();
    void aFailedImportLeavesTheProjectClean();

private:
    QString swatchFile() const;

    std::unique_ptr<QTemporaryDir> mDir;
};

using Change = std::function<void(Project &project, const QString &swatchPath)>;
// Makes the function type known to the metatype system, through which Qt Test stores and fetches
// the values of a column.
Q_DECLARE_METATYPE(Change)

void tst_UnsavedMarks::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

// Writes a palette with a single colour. The file closes when the function returns, so the content
// is on disk before the caller imports it. The path comes back even if the file could not be
// opened.
QString tst_UnsavedMarks::swatchFile() const
{
    const QString path = mDir->filePath(u"palette.txt"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(";paint.net Palette File\nFF112233\n");
    return path;
}

void tst_UnsavedMarks::storedChangesMarkTheProject_data()
{
    QTest::addColumn<bool>("layered");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("unsaved");

    const Change importSwatch = [](Project &project, const QString &swatchPath) {
        project.importSwatch(Project::PaintNetSwatch, QUrl::fromLocalFile(swatchPath));
    };
    const Change switchAnimationOn = [](Project &project, const QString &) {
        project.setUsingAnimation(true);
    };
    QTest::newRow("layered: swatch import") << true << importSwatch << true;
    QTest::newRow("layered: animation on") << true << switchAnimationOn << true;
    // The lambda is wrapped in Change because the type streamed into a row has to match the type
    // of its column.
    QTest::newRow("layered: auto-export on")
            << true << Change([](Project &project, const QString &) {
                   // The cast holds only because this row sets layered to true; a row for an image
                   // project must not use this change.
                   static_cast<LayeredImageProject &>(project).setAutoExportEnabled(true);
               })
            << true;
    // An image file keeps neither a swatch nor animations.
    QTest::newRow("image: swatch import") << false << importSwatch << false;
    QTest::newRow("image: animation on") << false << switchAnimationOn << false;
}

void tst_UnsavedMarks::storedChangesMarkTheProject()
{
    QFETCH(bool, layered);
    QFETCH(Change, change);
    QFETCH(bool, unsaved);

    std::unique_ptr<Project> project;
    // Each branch calls createNew() on the concrete type and only then hands the project over to
    // the base pointer.
    if (layered) {
        auto layeredProject = std::make_unique<LayeredImageProject>();
        layeredProject->createNew(8, 8, true);
        project = std::move(layeredProject);
    } else {
        auto imageProject = std::make_unique<ImageProject>();
        imageProject->createNew(8, 8, true);
        project = std::move(imageProject);
    }
    QVERIFY(!project->hasUnsavedChanges());
    // Both spies start after the project is set up, so they count only what the change itself
    // causes.
    QSignalSpy unsavedSpy(project.get(), &Project::unsavedChangesChanged);
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);

    change(*project, swatchFile());
    // Without this check, a failed import would also leave the image project clean and the row
    // would pass for the wrong reason.
    QCOMPARE(errorSpy.size(), 0);
    QCOMPARE(project->hasUnsavedChanges(), unsaved);
    QCOMPARE(unsavedSpy.size(), unsaved ? 1 : 0);
    // An empty stack shows that the unsaved state does not come from a command.
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_UnsavedMarks::theMarkOutlivesUndoAndGoesWithASave()
{
    auto project = LayeredTestUtils::projectWithLayers({{u"A"_s, Qt::red}});
    const QString path = mDir->filePath(u"art.vlp"_s);
    QVERIFY(project->saveAs(QUrl::fromLocalFile(path)));
    QVERIFY(!project->hasUnsavedChanges());

    // An edit, then the mark, then the edit undone: the stack is back where it was saved, but the
    // document is not.
    project->setLayerName(0, u"B"_s);
    project->setAutoExportEnabled(true);
    project->undoStack()->undo();
    QVERIFY(project->hasUnsavedChanges());
    QVERIFY(project->canSave());

    QVERIFY(project->save());
    QVERIFY(!project->hasUnsavedChanges());

    // A second project reads the file, which shows that the setting was written and that loading
    // it does not count as a change.
    LayeredImageProject reopened;
    reopened.load(QUrl::fromLocalFile(path));
    QVERIFY(reopened.hasLoaded());
    QVERIFY(reopened.isAutoExportEnabled());
    QVERIFY(!reopened.hasUnsavedChanges());

    // Reverting after the mark reads the saved document again.
    reopened.setAutoExportEnabled(false);
    // Switching the setting off marks the project just as switching it on does.
    QVERIFY(reopened.hasUnsavedChanges());
    reopened.revert();
    QVERIFY(reopened.isAutoExportEnabled());
    QVERIFY(!reopened.hasUnsavedChanges());
}

void tst_UnsavedMarks::aFailedImportLeavesTheProjectClean()
{
    LayeredImageProject project;
    project.createNew(8, 8, true);
    const QString path = mDir->filePath(u"broken.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a colour\n");
    // The text has to be flushed before the import opens the same path, while this QFile is still
    // in scope.
    file.close();

    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.importSwatch(Project::PaintNetSwatch, QUrl::fromLocalFile(path));
    // The one error proves that the import ran and failed, so the clean state is not that of an
    // import that never happened.
    QCOMPARE(errorSpy.size(), 1);
    QVERIFY(!project.hasUnsavedChanges());
}

VEXLO_TEST_MAIN(tst_UnsavedMarks)

#include "tst_unsavedmarks.moc"
