/*
 * Takes a ProjectManager through creating, loading, replacing and failing to load projects, and
 * checks the order of its signals, the lifetime of the projects and the list of recent files. A
 * creation has a fixed order: beginCreation puts a project in the temporary slot, the test fills
 * it with createNew or load, and completeCreation makes it current. TestProjectManager supplies
 * TestProject objects for that slot, so the tests can set and read a simple value. Settings and
 * directory are made anew before each test function.
 */
#include "app/applicationsettings.h"
#include "app/projectmanager.h"
#include "projects/layeredimageproject.h"
#include "projects/tilesetproject.h"
#include "qml/clipboard.h"
#include "signalrecorder.h"
#include "testproject.h"
#include "testregistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes test projects for every kind; the manager itself decides which kinds it asks for.
class TestProjectManager : public ProjectManager
{
public:
    // The kinds asked for, in order. An empty list proves that createProject was not reached.
    QList<Project::Type> requested;

protected:
    Project *createProject(Project::Type projectType) override
    {
        requested.append(projectType);
        // Has no parent yet; the manager becomes its parent when the creation completes.
        return new TestProject;
    }
};

// The cast is unchecked, so this is for a TestProjectManager, not for a plain ProjectManager,
// whose projects are of other classes. Gives null when no creation is under way.
TestProject *temporary(ProjectManager &manager)
{
    return static_cast<TestProject *>(manager.temporaryProject());
}

} // namespace

// The two-phase creation and the swap of the current project.
class tst_ProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstCreation();
    void swapSignalOrder();
    void failedOpenKeepsCurrentProject();
    void laterErrorsOfTheCurrentProjectAreNoCreationFailures();
    void beginCreationTwiceIsRefused();
    void completeCreationWithoutCreation();
    void unknownTypeCreatesNothing();
    void recentFilesFollowTheCurrentProject();
    void reopeningTheCurrentFileKeepsTheOrder();
    void settingsAreHandedOver();
    void layeredProjectsCopyToTheProgramsClipboard();
    void destructionDeletesBothProjects();
    void projectTypeForUrl_data();
    void projectTypeForUrl();
    void projectExtensionForType();

private:
    QUrl savedProject(const QString &name, int value);

    // Replaced in init, which deletes the previous test function's directory with its files.
    std::unique_ptr<QTemporaryDir> mDir;
    // The managers get a raw pointer to this. They are local to the test functions, so they are
    // gone before cleanup destroys it.
    std::unique_ptr<ApplicationSettings> mSettings;
};

void tst_ProjectManager::initTestCase()
{
    // QSettings derives its default location from these two names, so they are set before init
    // makes the first settings object.
    QCoreApplication::setOrganizationName(QStringLiteral("VexloTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_projectmanager"));
}

void tst_ProjectManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mSettings = std::make_unique<ApplicationSettings>();
    // Several tests compare the whole list, so it has to start empty.
    mSettings->clearRecentFiles();
}

void tst_ProjectManager::cleanup()
{
    mSettings.reset();
}

// Writes a project file with the given value and returns its URL. The project that writes it is
// gone on return, so a test that loads the URL gets the value from the file.
QUrl tst_ProjectManager::savedProject(const QString &name, int value)
{
    const QUrl url = QUrl::fromLocalFile(mDir->filePath(name));
    TestProject project;
    project.createNew(value);
    // QVERIFY cannot be used here, because it returns without a value on failure. qFatal ends the
    // whole run instead.
    if (!project.saveAs(url))
        qFatal("cannot save %s", qPrintable(url.toString()));
    return url;
}

void tst_ProjectManager::firstCreation()
{
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    // Attached before beginCreation, so the signal for filling the temporary slot is recorded too.
    SignalRecorder recorder(&manager,
            {QStringLiteral("projectChanged"),
                    QStringLiteral("temporaryProjectChanged"),
                            QStringLiteral("readyChanged"), QStringLiteral("creationFailed")});

    manager.beginCreation(Project::LayeredImageType);
    QCOMPARE(manager.requested, QList<Project::Type>{Project::LayeredImageType});
    TestProject *project = temporary(manager);
    QVERIFY(project);
    QVERIFY(!project->parent());
    project->createNew();
    QVERIFY(manager.completeCreation());

    // The first temporaryProjectChanged comes from beginCreation, the second from completeCreation
    // emptying the slot. With no old project to take down, projectChanged and readyChanged come
    // once each, and creationFailed is absent.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("temporaryProjectChanged"),
                    QStringLiteral("temporaryProjectChanged"),
                            QStringLiteral("projectChanged"), QStringLiteral("readyChanged")}));
    // The very object that was temporary is now current; it is not copied.
    QCOMPARE(manager.project(), project);
    QVERIFY(!manager.temporaryProject());
    QCOMPARE(project->parent(), &manager);
    QVERIFY(manager.isReady());
}

void tst_ProjectManager::swapSignalOrder()
{
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    manager.beginCreation(Project::ImageType);
    temporary(manager)->createNew();
    QVERIFY(manager.completeCreation());
    // Turns null when the project is deleted, which the end of the test relies on.
    QPointer<Project> oldProject = manager.project();

    const QUrl url = savedProject(QStringLiteral("next.json"), 3);
    // The kind asked for does not matter to the load below, since createProject returns a
    // TestProject for any kind.
    manager.beginCreation(Project::TilesetType);
    TestProject *newProject = temporary(manager);
    newProject->load(url);

    // Attached after beginCreation and load, so the recorded names belong to completeCreation
    // alone.
    SignalRecorder recorder(&manager,
            {QStringLiteral("projectChanged"),
                    QStringLiteral("temporaryProjectChanged"), QStringLiteral("readyChanged")});
    QList<Project *> projectsSeen;
    QList<bool> readinessSeen;
    // The handlers read the manager while the signal is being delivered, which shows what a
    // listener would find at that moment.
    connect(&manager, &ProjectManager::projectChanged, this,
            [&] { projectsSeen.append(manager.project()); });
    connect(&manager, &ProjectManager::readyChanged, this,
            [&] { readinessSeen.append(manager.isReady()); });
    // Puts the deletion into the same list as the signals, so that its place among them can be
    // compared.
    connect(oldProject, &QObject::destroyed, this,
            [&] { recorder.names.append(QStringLiteral("old project deleted")); });
    connect(mSettings.get(), &ApplicationSettings::recentFilesChanged, this,
            [&] { recorder.names.append(QStringLiteral("recent files")); });

    QVERIFY(manager.completeCreation());
    // The old project is taken down completely before the new one appears: not ready, no current
    // project, old one deleted, slot emptied, file listed, new project announced, ready again.
    // Listeners thus get a chance to let go of the old project while it still exists.
    QCOMPARE(recorder.names,
            (QStringList{QStringLiteral("readyChanged"),
                    QStringLiteral("projectChanged"),
                            QStringLiteral("old project deleted"),
                                    QStringLiteral("temporaryProjectChanged"),
                                            QStringLiteral("recent files"),
                                                    QStringLiteral("projectChanged"),
                                                            QStringLiteral("readyChanged")}));
    // Between the two there is no current project, so a handler of projectChanged has to cope with
    // null.
    QCOMPARE(projectsSeen, (QList<Project *>{nullptr, newProject}));
    QCOMPARE(readinessSeen, (QList<bool>{false, true}));
    QVERIFY(oldProject.isNull());
    // The old project was never saved, so the loaded file is the single entry.
    QCOMPARE(mSettings->recentFiles(), QStringList{url.toString()});
}

void tst_ProjectManager::failedOpenKeepsCurrentProject()
{
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->createNew(5);
    QVERIFY(manager.completeCreation());
    Project *current = manager.project();

    // One recent file still exists, one has vanished since.
    const QUrl existing = savedProject(QStringLiteral("existing.json"), 1);
    // No file is ever written under this name, so loading it fails.
    const QUrl vanished = QUrl::fromLocalFile(mDir->filePath(QStringLiteral("vanished.json")));
    mSettings->addRecentFile(vanished.toString());
    // The latest addition goes to the front, so the list is now existing, vanished.
    mSettings->addRecentFile(existing.toString());

    manager.beginCreation(Project::LayeredImageType);
    // A guarded pointer, because the test has to tell apart a project that is out of the slot and
    // one that is deleted.
    QPointer<TestProject> failing = temporary(manager);
    // The spies start after beginCreation, so their counts cover the failed load and what follows
    // it.
    QSignalSpy failedSpy(&manager, &ProjectManager::creationFailed);
    QSignalSpy readySpy(&manager, &ProjectManager::readyChanged);
    QSignalSpy projectSpy(&manager, &ProjectManager::projectChanged);

    bool aliveDuringSignal = false;
    QString typeDuringSignal;
    connect(&manager, &ProjectManager::creationFailed, this, [&] {
        aliveDuringSignal = !failing.isNull();
        // Touching the failed project here must be safe: it is deleted later, not in the handler.
        typeDuringSignal = failing->typeString();
    });

    // The failure is reported before load returns: the checks below follow at once, without an
    // event loop.
    failing->load(vanished);
    QCOMPARE(failedSpy.size(), 1);
    QCOMPARE(failedSpy.constFirst().constFirst().toString(),
            QStringLiteral("Failed to open project's file: %1").arg(vanished.toLocalFile()));
    QVERIFY(aliveDuringSignal);
    QCOMPARE(typeDuringSignal, QStringLiteral("UnknownType"));
    // The failure itself empties the slot; the caller has nothing to cancel.
    QVERIFY(!manager.temporaryProject());

    QCOMPARE(manager.project(), current);
    QVERIFY(manager.isReady());
    QCOMPARE(readySpy.size(), 0);
    QCOMPARE(projectSpy.size(), 0);
    // The vanished file has left the list and the existing one has stayed.
    QCOMPARE(mSettings->recentFiles(), QStringList{existing.toString()});
    // With the slot empty there is nothing to complete, and the refusal leaves the current project
    // alone.
    QVERIFY(!manager.completeCreation());
    QCOMPARE(manager.project(), current);

    // Still there until the event loop gets to it.
    QVERIFY(!failing.isNull());
    // Carries out the pending deleteLater requests directly, as no event loop runs in a test
    // function.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(failing.isNull());

    // A new creation clears the failure.
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->load(existing);
    QVERIFY(manager.completeCreation());
    // The value 1 comes from the file. The project that was current until now had 5, so the swap
    // did happen.
    QCOMPARE(static_cast<TestProject *>(manager.project())->value(), 1);
}

void tst_ProjectManager::laterErrorsOfTheCurrentProjectAreNoCreationFailures()
{
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->createNew();
    QVERIFY(manager.completeCreation());

    QSignalSpy failedSpy(&manager, &ProjectManager::creationFailed);
    QSignalSpy temporarySpy(&manager, &ProjectManager::temporaryProjectChanged);
    // Watches the project itself, to prove that the error did occur and that the manager's silence
    // means something.
    QSignalSpy errorSpy(manager.project(), &Project::errorOccurred);
    // A new project cannot be saved under its empty URL.
    QVERIFY(!manager.project()->save());
    QCOMPARE(errorSpy.size(), 1);
    // The manager turns a project's error into creationFailed while that project is temporary, as
    // failedOpenKeepsCurrentProject shows, and no longer once it is current.
    QCOMPARE(failedSpy.size(), 0);
    QCOMPARE(temporarySpy.size(), 0);

    // Nor does it spoil the next creation.
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->createNew();
    QVERIFY(manager.completeCreation());
}

void tst_ProjectManager::beginCreationTwiceIsRefused()
{
    TestProjectManager manager;
    manager.beginCreation(Project::ImageType);
    Project *first = manager.temporaryProject();
    // Has to come before the call that warns. It is a check as well: the test fails if the message
    // does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "Already creating new project");
    manager.beginCreation(Project::TilesetType);
    QCOMPARE(manager.temporaryProject(), first);
    // The refusal comes before createProject, so no second project was made and thrown away.
    QCOMPARE(manager.requested.size(), 1);
}

void tst_ProjectManager::completeCreationWithoutCreation()
{
    TestProjectManager manager;
    QTest::ignoreMessage(QtWarningMsg, "No project was being created");
    QVERIFY(!manager.completeCreation());

    // The second half repeats the check with a current project present: completing a creation
    // empties the slot, so a second call is refused as well.
    manager.beginCreation(Project::ImageType);
    temporary(manager)->createNew();
    QVERIFY(manager.completeCreation());
    Project *current = manager.project();
    // One ignoreMessage covers one message, so it is needed again.
    QTest::ignoreMessage(QtWarningMsg, "No project was being created");
    QVERIFY(!manager.completeCreation());
    QCOMPARE(manager.project(), current);
    QVERIFY(manager.isReady());
}

void tst_ProjectManager::unknownTypeCreatesNothing()
{
    TestProjectManager manager;
    QSignalSpy temporarySpy(&manager, &ProjectManager::temporaryProjectChanged);
    manager.beginCreation(Project::UnknownType);
    QVERIFY(!manager.temporaryProject());
    QVERIFY(manager.requested.isEmpty());
    // The signal is sent although the slot was null before and still is.
    QCOMPARE(temporarySpy.size(), 1);
    QTest::ignoreMessage(QtWarningMsg, "No project was being created");
    QVERIFY(!manager.completeCreation());

    // Each known kind gives its own project.
    ProjectManager plain;
    // The plain manager is used because the test's own overrides the choice of class. qobject_cast
    // gives null for any other class, so the checks are on the real kind.
    plain.beginCreation(Project::TilesetType);
    QVERIFY(qobject_cast<TilesetProject *>(plain.temporaryProject()));
    // A second manager, since the first still has a creation under way and would refuse another.
    ProjectManager layered;
    layered.beginCreation(Project::LayeredImageType);
    QVERIFY(qobject_cast<LayeredImageProject *>(layered.temporaryProject()));
}

void tst_ProjectManager::recentFilesFollowTheCurrentProject()
{
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->createNew();
    QVERIFY(manager.completeCreation());
    // A new, unsaved project adds nothing.
    QVERIFY(mSettings->recentFiles().isEmpty());

    const QUrl url = QUrl::fromLocalFile(mDir->filePath(QStringLiteral("first-save.json")));
    // No new creation is involved: the manager notices that its current project has received a URL
    // and lists it.
    QVERIFY(manager.project()->saveAs(url));
    QCOMPARE(mSettings->recentFiles(), QStringList{url.toString()});
}

void tst_ProjectManager::reopeningTheCurrentFileKeepsTheOrder()
{
    const QUrl url = savedProject(QStringLiteral("current.json"), 2);
    TestProjectManager manager;
    manager.setApplicationSettings(mSettings.get());
    manager.beginCreation(Project::LayeredImageType);
    temporary(manager)->load(url);
    QVERIFY(manager.completeCreation());

    const QUrl other = savedProject(QStringLiteral("other.json"), 3);
    // Opened later, so it goes ahead of the current file.
    mSettings->addRecentFile(other.toString());
    QCOMPARE(mSettings->recentFiles(), (QStringList{other.toString(), url.toString()}));

    manager.beginCreation(Project::LayeredImageType);
    // The same URL as the current project's. Had it been listed afresh, it would have moved to the
    // front and the order below would be reversed.
    temporary(manager)->load(url);
    QVERIFY(manager.completeCreation());
    QCOMPARE(mSettings->recentFiles(), (QStringList{other.toString(), url.toString()}));
}

void tst_ProjectManager::settingsAreHandedOver()
{
    TestProjectManager manager;
    QSignalSpy settingsSpy(&manager, &ProjectManager::applicationSettingsChanged);
    manager.setApplicationSettings(mSettings.get());
    // Setting the same object again sends no second signal.
    manager.setApplicationSettings(mSettings.get());
    QCOMPARE(settingsSpy.size(), 1);
    QCOMPARE(manager.applicationSettings(), mSettings.get());

    // A project gets them when it becomes current, not while it is being created, and QML reads
    // them from the project's own property.
    manager.beginCreation(Project::ImageType);
    TestProject *project = temporary(manager);
    QVERIFY(project);
    // Attached while the project is temporary, so a handover that came too early would be counted
    // too.
    QSignalSpy projectSettingsSpy(project, &Project::settingsChanged);
    project->createNew();
    QCOMPARE(project->settings(), nullptr);
    QVERIFY(manager.completeCreation());
    QCOMPARE(project->settings(), mSettings.get());
    // Reads the property by name through the meta-object, the way QML does, and not through the
    // C++ getter.
    QCOMPARE(project->property("settings").value<QObject *>(), mSettings.get());
    QCOMPARE(projectSettingsSpy.size(), 1);
    // As with the manager, the same object again is no change.
    project->setSettings(mSettings.get());
    QCOMPARE(projectSettingsSpy.size(), 1);
}

// The manager's own projects, not the test's: their copies across layers outlive them.
void tst_ProjectManager::layeredProjectsCopyToTheProgramsClipboard()
{
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto manager = std::make_unique<ProjectManager>();
    manager->beginCreation(Project::LayeredImageType);
    auto *project = qobject_cast<LayeredImageProject *>(manager->temporaryProject());
    QVERIFY(project);
    project->createNew(4, 2, true);
    QVERIFY(manager->completeCreation());
    project->copyAcrossLayers(QRect(0, 0, 3, 1));
    // Deletes the project along with the manager. The clipboard is read after this, so the copies
    // must not depend on either.
    manager.reset();

    const QList<QImage> copied = Clipboard::instance()->copiedLayerImages();
    // One image for each layer, and a new project has a single layer.
    QCOMPARE(copied.size(), 1);
    QCOMPARE(copied.first().size(), QSize(3, 1));
}

void tst_ProjectManager::destructionDeletesBothProjects()
{
    QPointer<Project> current;
    QPointer<Project> underCreation;
    {
        // The inner block ends the manager's life before the pointers are checked.
        TestProjectManager manager;
        manager.beginCreation(Project::LayeredImageType);
        temporary(manager)->createNew();
        QVERIFY(manager.completeCreation());
        current = manager.project();
        // From here on the manager holds a current project and a temporary one at once.
        manager.beginCreation(Project::LayeredImageType);
        underCreation = manager.temporaryProject();
        // Without this, a creation that never began would leave the pointer null and pass the last
        // check for the wrong reason.
        QVERIFY(underCreation);
    }
    QVERIFY(current.isNull());
    QVERIFY(underCreation.isNull());
}

void tst_ProjectManager::projectTypeForUrl_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<Project::Type>("type");

    QTest::newRow("layered") << QUrl::fromLocalFile(QStringLiteral("/art/a.vlp"))
            << Project::LayeredImageType;
    QTest::newRow("tileset") << QUrl::fromLocalFile(QStringLiteral("/art/a.vtp"))
            << Project::TilesetType;
    QTest::newRow("image") << QUrl::fromLocalFile(QStringLiteral("/art/a.png"))
            << Project::ImageType;
    // The extension is compared with regard to case, so .VLP is not a layered project and falls
    // back to the image kind.
    QTest::newRow("capitals") << QUrl::fromLocalFile(QStringLiteral("/art/a.VLP"))
            << Project::ImageType;
    // The path ends in .vlp, but the URL as a whole ends in .vlp?x=1, and that makes it an image.
    QTest::newRow("query behind the extension") << QUrl(QStringLiteral("file:///art/a.vlp?x=1"))
            << Project::ImageType;
}

void tst_ProjectManager::projectTypeForUrl()
{
    QFETCH(QUrl, url);
    QFETCH(Project::Type, type);
    // Needs neither settings nor a project: the answer depends on the URL alone.
    ProjectManager manager;
    QCOMPARE(manager.projectTypeForUrl(url), type);
}

void tst_ProjectManager::projectExtensionForType()
{
    ProjectManager manager;
    QCOMPARE(manager.projectExtensionForType(Project::ImageType), QStringLiteral("png"));
    QCOMPARE(manager.projectExtensionForType(Project::LayeredImageType), QStringLiteral("vlp"));
    QCOMPARE(manager.projectExtensionForType(Project::TilesetType), QStringLiteral("vtp"));
    // A kind without an extension gives an empty string, so callers that build a file name have to
    // expect one.
    QCOMPARE(manager.projectExtensionForType(Project::UnknownType), QString());
}

VEXLO_TEST_MAIN(tst_ProjectManager)
#include "tst_projectmanager.moc"
