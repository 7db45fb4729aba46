/*
 * Takes a TestProject through creating, saving, loading, reverting and closing, and checks the
 * state, the signals and the files that result. The tests share no project: each builds its own,
 * while init supplies an empty temporary folder whose paths come from fileUrl. Signal order is
 * checked by comparing a SignalRecorder's names with a full list, and emission counts and error
 * texts by QSignalSpy. The version stamps depend on the application version, which is state of the
 * whole process, set once before the first test.
 */
#include "signalrecorder.h"
#include "testproject.h"
#include "testregistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The project's lifecycle through a real project kind that reads and writes files on disk.
class tst_ProjectLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshProject();
    void closeOfEmptyProjectDoesNothing();
    void createNewSignalOrder();
    void saveOfNewProjectFails();
    void saveWithoutProjectFails();
    void saveAsWritesAndMarksSaved();
    void saveAsFailureKeepsState();
    void loadRestoresSavedState();
    void loadOfMissingFileFails();
    void closeResetsLifecycleState();
    void revertReturnsToSavedStep();
    void revertReloadsWhenSavedStepIsGone();
    void revertOfNeverSavedProject();
    void revertWithSavedFileGone();
    void newProjectFlagRestampsCreationVersion();
    void setUrlToSameUrlEmitsNothing();
    void versionNumbers();
    void urlsAndNames();
    void temporaryImage();
    void livePreviewIsRefusedByTheBase();

private:
    QUrl fileUrl(const QString &name) const;
    QJsonObject readProjectObject(const QUrl &url) const;
    // Static, as it needs only the project and the URL it is handed.
    static void loseSavedStep(TestProject &project, const QUrl &url, int savedValue, int newValue);

    // Held by pointer so that init can swap in a new folder for the next test.
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_ProjectLifecycle::initTestCase()
{
    // Creation and modification stamps are taken from this value, so the 0.10.0 expected
    // throughout the tests starts here. A test that changes it has to put it back.
    QCoreApplication::setApplicationVersion(QStringLiteral("0.10.0"));
}

void tst_ProjectLifecycle::init()
{
    // Replacing the old QTemporaryDir deletes its folder, so a file from an earlier test can't
    // satisfy a check in a later one.
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

QUrl tst_ProjectLifecycle::fileUrl(const QString &name) const
{
    return QUrl::fromLocalFile(mDir->filePath(name));
}

// Reads the file independently of the project's own loading code, so the saving tests don't rely
// on load. A file that can't be opened or parsed, or that lacks a "project" object, yields an
// empty object, and the comparisons on its values then fail in the calling test.
QJsonObject tst_ProjectLifecycle::readProjectObject(const QUrl &url) const
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("project")).toObject();
}

// Saves the project with savedValue as its last step, undoes that step and edits again: the saved
// step is then no longer on the undo stack.
void tst_ProjectLifecycle::loseSavedStep(
        TestProject &project, const QUrl &url, int savedValue, int newValue)
{
    project.changeValue(savedValue);
    QVERIFY(project.saveAs(url));
    // The order matters: pushing a command after an undo discards the undone one, and with it the
    // step that was marked as saved. With savedValue 2 and newValue 5 the file holds 2 while
    // memory holds 5.
    project.undoStack()->undo();
    project.changeValue(newValue);
    // QUndoStack reports -1 once the clean state can't be reached by undo or redo. As in any
    // helper function, a failed check here returns to the caller, which carries on.
    QCOMPARE(project.undoStack()->cleanIndex(), -1);
}

void tst_ProjectLifecycle::freshProject()
{
    // The base class itself, not TestProject, so these are the defaults that a project kind starts
    // from.
    Project project;
    QVERIFY(!project.hasLoaded());
    QCOMPARE(project.type(), Project::UnknownType);
    QCOMPARE(project.typeString(), QStringLiteral("UnknownType"));
    QCOMPARE(Project::typeToString(Project::LayeredImageType), QStringLiteral("LayeredImageType"));
    QCOMPARE(project.size(), QSize(0, 0));
    QCOMPARE(project.currentLayerIndex(), -1);
    QVERIFY(project.exportedImage().isNull());
    QVERIFY(!project.isNewProject());
    QVERIFY(!project.hasUnsavedChanges());
    QVERIFY(!project.canSave());
    QVERIFY(project.url().isEmpty());
    QVERIFY(project.dirUrl().isEmpty());
}

void tst_ProjectLifecycle::closeOfEmptyProjectDoesNothing()
{
    TestProject project;
    SignalRecorder recorder(&project,
            {QStringLiteral("loadedChanged"),
                    QStringLiteral("urlChanged"),
                            QStringLiteral("projectClosed"), QStringLiteral("newProjectChanged")});
    project.close();
    QCOMPARE(recorder.names, QStringList());
    // The counter shows that close returns before it reaches the kind's own closing step; for a
    // loaded project the count becomes 1.
    QCOMPARE(project.doCloseCount, 0);
}

void tst_ProjectLifecycle::createNewSignalOrder()
{
    TestProject project;
    SignalRecorder recorder(&project,
            {QStringLiteral("loadedChanged"),
                    QStringLiteral("canSaveChanged"),
                            QStringLiteral("newProjectChanged"), QStringLiteral("projectCreated")});
    project.createNew(5);
    // The lists are compared whole, so a signal that is missing, doubled or out of order fails.
    // projectCreated has to come last, when the loaded and new flags are already in place for its
    // listeners.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("loadedChanged"),
                    QStringLiteral("canSaveChanged"),
                            QStringLiteral("newProjectChanged"),
                                    QStringLiteral("projectCreated")}));
    QVERIFY(project.hasLoaded());
    QVERIFY(project.isNewProject());
    // A new project can be saved although it has no unsaved changes, as it has no file yet.
    QVERIFY(project.canSave());
    QVERIFY(!project.hasUnsavedChanges());
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 10, 0));
}

void tst_ProjectLifecycle::saveOfNewProjectFails()
{
    TestProject project;
    project.createNew();
    // Attached after createNew, so only the signals of the save attempt are recorded.
    SignalRecorder recorder(&project,
            {QStringLiteral("preProjectSaved"),
                    QStringLiteral("errorOccurred"), QStringLiteral("postProjectSaved")});
    QSignalSpy errorSpy(&project, &Project::errorOccurred);

    QVERIFY(!project.save());
    // The save is announced before the URL is checked, so a listener to preProjectSaved can't
    // count on a postProjectSaved following; after a failure errorOccurred takes its place.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("preProjectSaved"), QStringLiteral("errorOccurred")}));
    QCOMPARE(errorSpy.constFirst().constFirst().toString(),
            QStringLiteral("Internal error: cannot save project with empty URL"));
    QVERIFY(project.isNewProject());

    QVERIFY(!project.saveAs(QUrl()));
    // The spy has been counting since before the first save, so this is one error for save and one
    // for saveAs with an empty URL.
    QCOMPARE(errorSpy.size(), 2);
}

void tst_ProjectLifecycle::saveWithoutProjectFails()
{
    TestProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QVERIFY(!project.saveAs(fileUrl(QStringLiteral("never.json"))));
    QCOMPARE(errorSpy.constFirst().constFirst().toString(),
            QStringLiteral("Internal error: cannot save project as none has been loaded"));
    // The refusal has to come before the file is opened for writing, or an empty file would be
    // left behind.
    QVERIFY(!QFile::exists(mDir->filePath(QStringLiteral("never.json"))));
}

void tst_ProjectLifecycle::saveAsWritesAndMarksSaved()
{
    TestProject project;
    project.createNew();
    // The edit makes the project dirty, without which unsavedChangesChanged would have no reason
    // to appear in the list below.
    project.changeValue(7);
    QVERIFY(project.hasUnsavedChanges());

    const QUrl url = fileUrl(QStringLiteral("saved.json"));
    SignalRecorder recorder(&project,
            {QStringLiteral("preProjectSaved"),
                    QStringLiteral("loadedChanged"),
                            QStringLiteral("newProjectChanged"),
                                    QStringLiteral("urlChanged"),
                                            QStringLiteral("unsavedChangesChanged"),
                                                    QStringLiteral("postProjectSaved")});
    QVERIFY(project.saveAs(url));
    // The project stops being new before it gets its URL, so it is briefly not loaded.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("preProjectSaved"),
                    QStringLiteral("loadedChanged"),
                            QStringLiteral("newProjectChanged"),
                                    QStringLiteral("loadedChanged"),
                                            QStringLiteral("urlChanged"),
                                                    QStringLiteral("unsavedChangesChanged"),
                                                            QStringLiteral("postProjectSaved")}));

    QVERIFY(project.hasLoaded());
    QVERIFY(!project.isNewProject());
    QCOMPARE(project.url(), url);
    QVERIFY(!project.hasUnsavedChanges());
    // With the new flag gone and the undo stack clean there is nothing left to save.
    QVERIFY(!project.canSave());

    const QJsonObject saved = readProjectObject(url);
    QCOMPARE(saved.value(QStringLiteral("value")).toInt(), 7);
    QCOMPARE(saved.value(QStringLiteral("modificationVersion")).toString(),
            QStringLiteral("0.10.0"));
    QCOMPARE(saved.value(QStringLiteral("creationVersion")).toString(), QStringLiteral("0.10.0"));

    // Saving again under the same name replaces the file.
    project.changeValue(8);
    // save takes no URL: it writes to the one that the successful saveAs above stored.
    QVERIFY(project.save());
    QCOMPARE(readProjectObject(url).value(QStringLiteral("value")).toInt(), 8);
}

void tst_ProjectLifecycle::saveAsFailureKeepsState()
{
    TestProject project;
    project.createNew();
    project.changeValue(3);
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy postSpy(&project, &Project::postProjectSaved);

    // The parent folder doesn't exist, so the file can't be created.
    QVERIFY(!project.saveAs(fileUrl(QStringLiteral("no-such-folder/saved.json"))));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(postSpy.size(), 0);
    // The new flag, the URL and the clean mark may change only after the file has been written.
    // Otherwise a failed save would look like a finished one and the edit could be lost on
    // closing.
    QVERIFY(project.isNewProject());
    QVERIFY(project.url().isEmpty());
    QVERIFY(project.hasUnsavedChanges());
}

void tst_ProjectLifecycle::loadRestoresSavedState()
{
    const QUrl url = fileUrl(QStringLiteral("state.json"));
    {
        TestProject project;
        project.createNew();
        project.changeValue(42);
        project.addGuides({Guide(3, Qt::Vertical), Guide(4, Qt::Horizontal)});
        project.addNote(Note(QPoint(1, 2), QStringLiteral("hello")));
        // The alpha of 128 would be lost if the swatch were stored as plain RGB.
        project.swatch()->addColour(QStringLiteral("red"), QColor(255, 0, 0, 128));
        project.uiState()->setValue(QStringLiteral("zoom"), 4);
        QVERIFY(project.saveAs(url));
    }

    TestProject project;
    // errorOccurred is among the recorded signals so that its absence from the expected list
    // proves a load without errors.
    SignalRecorder recorder(&project,
            {QStringLiteral("loadedChanged"),
                    QStringLiteral("urlChanged"),
                            QStringLiteral("projectLoaded"), QStringLiteral("errorOccurred")});
    project.load(url);
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("loadedChanged"),
                    QStringLiteral("urlChanged"), QStringLiteral("projectLoaded")}));
    QVERIFY(project.hasLoaded());
    QVERIFY(!project.isNewProject());
    // Loading fills in the value, guides and notes, but must not leave the project looking edited.
    QVERIFY(!project.hasUnsavedChanges());
    QVERIFY(!project.canSave());
    QCOMPARE(project.value(), 42);
    QCOMPARE(project.guides(), (QList<Guide>{Guide(3, Qt::Vertical), Guide(4, Qt::Horizontal)}));
    QCOMPARE(project.notes(), (QList<Note>{Note(QPoint(1, 2), QStringLiteral("hello"))}));
    QCOMPARE(project.swatch()->colours(),
            (QList<SwatchColour>{SwatchColour(QStringLiteral("red"), QColor(255, 0, 0, 128))}));
    QCOMPARE(project.uiState()->value(QStringLiteral("zoom")).toInt(), 4);
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 10, 0));
    QCOMPARE(project.modificationVersion(), QVersionNumber(0, 10, 0));
}

void tst_ProjectLifecycle::loadOfMissingFileFails()
{
    TestProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy loadedSpy(&project, &Project::projectLoaded);
    project.load(fileUrl(QStringLiteral("missing.json")));
    QVERIFY(!project.hasLoaded());
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(loadedSpy.size(), 0);
    // The URL is taken over only by a successful load; a stale one would make the project count as
    // loaded and send a later save to the wrong place.
    QVERIFY(project.url().isEmpty());
}

void tst_ProjectLifecycle::closeResetsLifecycleState()
{
    const QUrl url = fileUrl(QStringLiteral("close.json"));
    TestProject project;
    project.createNew();
    project.addGuides({Guide(1, Qt::Vertical)});
    project.uiState()->setValue(QStringLiteral("key"), true);
    QVERIFY(project.saveAs(url));
    // An edit after the save, so that close has an unsaved state to clear and
    // unsavedChangesChanged is emitted.
    project.changeValue(9);

    // Starts as true so that the check below fails too if projectClosed is never emitted.
    bool loadedWhenClosed = true;
    // The lambda holds references to locals, which is sound because the connection ends when
    // project is destroyed on leaving this function.
    connect(&project, &Project::projectClosed, this,
            [&] { loadedWhenClosed = project.hasLoaded(); });
    SignalRecorder recorder(&project,
            {QStringLiteral("loadedChanged"),
                    QStringLiteral("urlChanged"),
                            QStringLiteral("unsavedChangesChanged"),
                                    QStringLiteral("projectClosed")});
    project.close();
    // projectClosed comes last, so its listeners already see a project without URL, edits or
    // loaded state.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("loadedChanged"),
                    QStringLiteral("urlChanged"),
                            QStringLiteral("unsavedChangesChanged"),
                                    QStringLiteral("projectClosed")}));
    QVERIFY(!loadedWhenClosed);
    QVERIFY(!project.hasLoaded());
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(project.uiState()->map().isEmpty());
    // Guides, notes and the swatch are left to whoever discards the project.
    QCOMPARE(project.guides().size(), 1);
    QCOMPARE(project.doCloseCount, 1);
}

void tst_ProjectLifecycle::revertReturnsToSavedStep()
{
    const QUrl url = fileUrl(QStringLiteral("revert.json"));
    TestProject project;
    project.createNew();
    project.changeValue(1);
    QVERIFY(project.saveAs(url));
    // The saved step stays on the stack beneath these two, so revert can get back to it by undoing
    // 3 and then 2, with no need to read the file.
    project.changeValue(2);
    project.changeValue(3);

    QSignalSpy unsavedSpy(&project, &Project::unsavedChangesChanged);
    project.revert();
    QCOMPARE(project.value(), 1);
    QVERIFY(!project.hasUnsavedChanges());
    // Once from the stack's clean state and once from revert itself.
    QCOMPARE(unsavedSpy.size(), 2);

    // A clean project emits nothing of its own.
    unsavedSpy.clear();
    project.revert();
    QCOMPARE(unsavedSpy.size(), 0);
    QCOMPARE(project.value(), 1);
}

void tst_ProjectLifecycle::revertReloadsWhenSavedStepIsGone()
{
    const QUrl url = fileUrl(QStringLiteral("gone.json"));
    TestProject project;
    project.createNew();
    project.changeValue(1);
    project.uiState()->setValue(QStringLiteral("kept"), QStringLiteral("yes"));
    // Inside the helper the value goes from 1 to 2, is saved, returns to 1 by undo and becomes 5.
    // The stack can then offer only 1 or 5, so the 2 expected below proves that revert read the
    // file.
    loseSavedStep(project, url, 2, 5);

    project.revert();
    QCOMPARE(project.value(), 2);
    QVERIFY(project.hasLoaded());
    // Reloading must end with the same URL and a clean, loaded project, as if the file had just
    // been opened.
    QCOMPARE(project.url(), url);
    QVERIFY(!project.hasUnsavedChanges());
    QVERIFY(!project.canSave());
    // The key was set before the helper saved, so it belongs to the saved state and has to be
    // there after the reload.
    QCOMPARE(project.uiState()->value(QStringLiteral("kept")).toString(), QStringLiteral("yes"));
}

void tst_ProjectLifecycle::revertOfNeverSavedProject()
{
    TestProject project;
    // For a project without a file, the state right after createNew is the clean one that revert
    // aims for.
    project.createNew(10);
    project.changeValue(11);
    project.undoStack()->undo();
    // This discards the undone 11, but the clean state lies at the bottom of the stack and stays
    // reachable. One undo takes 12 back to 10, so revert works without a URL.
    project.changeValue(12);
    project.revert();
    QCOMPARE(project.value(), 10);
    QVERIFY(project.isNewProject());
    QVERIFY(!project.hasUnsavedChanges());
}

void tst_ProjectLifecycle::revertWithSavedFileGone()
{
    const QUrl url = fileUrl(QStringLiteral("deleted.json"));
    TestProject project;
    project.createNew();
    loseSavedStep(project, url, 1, 4);
    // With the saved step off the stack, revert depends on this file, so removing it leaves no way
    // back to the value 1.
    QVERIFY(QFile::remove(url.toLocalFile()));

    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.revert();
    QCOMPARE(errorSpy.size(), 1);
    // The message has to name the file, so that the user can tell which one couldn't be read.
    QVERIFY(errorSpy.constFirst().constFirst().toString().contains(url.toLocalFile()));
    // The work in memory is kept rather than closed.
    QVERIFY(project.hasLoaded());
    QCOMPARE(project.value(), 4);
}

void tst_ProjectLifecycle::newProjectFlagRestampsCreationVersion()
{
    TestProject project;
    QCOMPARE(project.creationVersion(), QVersionNumber());

    QSignalSpy newSpy(&project, &Project::newProjectChanged);
    // The flag is false already, so this call must neither emit nor stamp a version.
    project.setNewProject(false);
    QCOMPARE(newSpy.size(), 0);
    QCOMPARE(project.creationVersion(), QVersionNumber());

    // A version different from the one in initTestCase makes the new stamp tell itself apart.
    QCoreApplication::setApplicationVersion(QStringLiteral("0.11.0"));
    project.setNewProject(true);
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 11, 0));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.10.0"));
    // Clearing the flag stamps the creation version as well, not only setting it: the value moves
    // from 0.11.0 to 0.10.0.
    project.setNewProject(false);
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 10, 0));
    // Two real changes, true and then false; the first call of the test counts for nothing.
    QCOMPARE(newSpy.size(), 2);
}

void tst_ProjectLifecycle::setUrlToSameUrlEmitsNothing()
{
    const QUrl url = fileUrl(QStringLiteral("same.json"));
    TestProject project;
    project.createNew();
    QVERIFY(project.saveAs(url));
    // Both spies come after the first save, which does change the URL and the loaded state.
    QSignalSpy urlSpy(&project, &Project::urlChanged);
    QSignalSpy loadedSpy(&project, &Project::loadedChanged);
    // The file is written again, but with the new flag off and the URL unchanged the project must
    // not drop out of the loaded state for a moment, as it does on a first save.
    QVERIFY(project.saveAs(url));
    QCOMPARE(urlSpy.size(), 0);
    QCOMPARE(loadedSpy.size(), 0);
}

void tst_ProjectLifecycle::versionNumbers()
{
    TestProject project;
    project.readVersionNumbers(
            QJsonObject{{QStringLiteral("creationVersion"), QStringLiteral("0.8.1")},
                    {QStringLiteral("modificationVersion"), QStringLiteral("0.9.0")}});
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 8, 1));
    QCOMPARE(project.modificationVersion(), QVersionNumber(0, 9, 0));

    // Without a creation stamp neither stamp changes.
    project.readVersionNumbers(
            QJsonObject{{QStringLiteral("modificationVersion"), QStringLiteral("0.1.0")}});
    // The creation key decides whether anything is read, so the 0.1.0 given alone is ignored.
    QCOMPARE(project.creationVersion(), QVersionNumber(0, 8, 1));
    QCOMPARE(project.modificationVersion(), QVersionNumber(0, 9, 0));

    // A mistyped value reads as an empty version.
    project.readVersionNumbers(QJsonObject{{QStringLiteral("creationVersion"), 5}});
    QCOMPARE(project.creationVersion(), QVersionNumber());
    QCOMPARE(project.modificationVersion(), QVersionNumber());

    QJsonObject written;
    project.writeVersionNumbers(written);
    // Writing puts the running application's version in as the modification stamp, while the
    // creation stamp is passed on as it is, here an empty version written as an empty string.
    QCOMPARE(written,
            (QJsonObject{{QStringLiteral("creationVersion"), QString()},
                    {QStringLiteral("modificationVersion"), QStringLiteral("0.10.0")}}));
    // Writing updates the project's own stamp too, so memory and file agree after a save.
    QCOMPARE(project.modificationVersion(), QVersionNumber(0, 10, 0));
}

void tst_ProjectLifecycle::urlsAndNames()
{
    // Two dots in the name tell a base name cut at the first dot, "art", from one cut at the last,
    // "art.work".
    const QUrl url = fileUrl(QStringLiteral("art.work.json"));
    TestProject project;
    project.createNew();
    QVERIFY(project.saveAs(url));
    QCOMPARE(project.dirUrl(), QUrl::fromLocalFile(mDir->path()));
    QCOMPARE(project.displayUrl(), url.toLocalFile());
    QCOMPARE(project.fileBaseName(), QStringLiteral("art"));
}

void tst_ProjectLifecycle::temporaryImage()
{
    TestProject project;
    // No document has been created or loaded here: making a temporary image doesn't need one.
    const QUrl url = project.createTemporaryImage(4, 3, QColor(Qt::blue));
    QVERIFY(url.isLocalFile());
    QVERIFY(QFileInfo(url.toLocalFile()).fileName().startsWith(QStringLiteral("tmp-image-")));
    // Read back from disk, which shows that the file is complete when the call returns.
    const QImage image(url.toLocalFile());
    QCOMPARE(image.size(), QSize(4, 3));
    QCOMPARE(image.pixelColor(2, 1), QColor(Qt::blue));

    // Images made one straight after another never share a file.
    QSet<QString> filePaths{url.toLocalFile()};
    for (int i = 0; i < 20; ++i)
        filePaths.insert(project.createTemporaryImage(1, 1, QColor(Qt::red)).toLocalFile());
    // A set drops duplicates, so 20 new paths plus the first give 21 only if no name was used
    // twice.
    QCOMPARE(filePaths.size(), 21);
    // The later images are red and 1 x 1, so the blue pixel at (2, 1) shows that none of them was
    // written over the first file.
    QCOMPARE(QImage(url.toLocalFile()).pixelColor(2, 1), QColor(Qt::blue));
}

void tst_ProjectLifecycle::livePreviewIsRefusedByTheBase()
{
    TestProject project;
    QTest::ignoreMessage(QtWarningMsg, "This project type doesn't support live preview!");
    project.beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg, "This project type doesn't support live preview!");
    project.endLivePreview(Project::CommitModification);
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize as live preview isn't active");
    // Returns true when it has warned, which lets an operation leave early on that result. The
    // text passed in completes the sentence: "resize" gives "Cannot resize as live preview isn't
    // active".
    QVERIFY(project.warnIfLivePreviewNotActive(QStringLiteral("resize")));
}

VEXLO_TEST_MAIN(tst_ProjectLifecycle)
#include "tst_projectlifecycle.moc"
