/*
 * Runs the complete editor and checks that its window, menus, tool bar, dialogs, canvas and
 * settings agree about the current project. init() gives each case an empty folder and cleared
 * settings, and the case then makes its own Editor; what start-up should find has to be written
 * before that. Controls are found by object name and used through click(), mouse and key events or
 * QMetaObject calls, and the outcome is read from the project, the canvas and item properties.
 * Popups and canvases may need the event loop to appear or go, so those checks retry with the QTRY
 * macros.
 */
#include "app/application.h"
#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "canvas/layeredimagecanvas.h"
#include "canvas/splitter.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// Empty while no project is loaded; otherwise Untitled or the project's display URL, with an
// asterisk added while there are unsaved changes.
QString title(const Editor &editor)
{
    return editor.window()->title();
}

} // namespace

// Qt Test runs these slots in the order of their declaration and calls init() before each one, and
// before each row of a data table. A slot ending in _data fills the table for the slot it is named
// after. The cases share mDirectory alone, which init() replaces, so a case can be run by itself
// or moved.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void startsWithANewLayeredProject();
    void titleFollowsUrlAndUnsavedChanges();
    void menuAddsLayersAndRevertUndoesThem();
    void loadLastOnStartupReopensTheRecentFile();
    void brokenRecentFileShowsTheErrorAndNoProject();
    void failedOpenKeepsTheCurrentProject();
    void recentFilesMenuListsAndOpensEntries();
    void viewMenuFollowsTheCanvas();
    void closePromptOutcomes_data();
    void closePromptOutcomes();
    void saveOfAnUntitledProjectWaitsForTheSave_data();
    void saveOfAnUntitledProjectWaitsForTheSave();
    void closeMenuItemClosesTheProject();
    void shortcutsFollowTheSettings();
    void shortcutRowsTriggerTheirActionsInTheirSituation();
    void layerKeysWaitForTheSelectionAndTheStroke();
    void toolShortcutsSelectTheirTools();
    void undoAndRedoAgreeByKeyMenuAndButton();
    void menuItemsShowTheirShortcuts();
    void changedShortcutMovesTheAction();
    void shortcutsAreQuietWhileADialogIsOpen();
    void fillToolButtonMenuAndShortcuts();
    void toolSizeAndShapeControls();
    void aboutDialogShowsTheVersions();
    void popupsDrawTheirBackground();
    void menusByKeyboard();
    void penStrokeIsOneUndoStep();
    void statusBarFollowsCursorAndZoom();
    void canvasDocumentFollowsTheProjectKind();
    void everyCanvasKindFollowsTheSettings_data();
    void everyCanvasKindFollowsTheSettings();
    void errorPopupShowsProjectErrors();

private:
    // Makes a path and creates nothing. A name such as missing/failed.vlp therefore points into a
    // folder that does not exist, which is how the cases here bring about a failed write. Valid
    // once init() has made the directory.
    QString filePath(const QString &name) const { return mDirectory->filePath(name); }

    // Replaced for each case. Assigning the new directory deletes the previous one with its files,
    // so a file name can be used again in another case.
    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_MainWindow::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    // Start-up reads these settings. Recent files, changed shortcuts or loadLastOnStartup left by
    // an earlier case would change which project opens and which keys act.
    // brokenRecentFileShowsTheErrorAndNoProject() writes to the same store under the same names.
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // A binding or handler of the documents that goes wrong only warns: let it fail the case.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_MainWindow::startsWithANewLayeredProject()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("window"));
    // The documents reach the project manager through this property, so it has to be the very
    // object that the test reads its expectations from.
    QCOMPARE(window->property("projectManager").value<QObject *>(), editor.projectManager());

    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(project);
    // The other cases build on this starting point: from one layer, one addNewLayer() makes two,
    // and a single undo leads back to a project without changes.
    QCOMPARE(project->size(), QSize(256, 256));
    QCOMPARE(project->layerCount(), 1);
    QVERIFY(!project->hasUnsavedChanges());

    QObject *canvas = editor.find(QStringLiteral("layeredImageCanvas"));
    QVERIFY(canvas);
    // The lookup by object name and the editor's own accessor have to lead to the same canvas, as
    // the other cases use either.
    QCOMPARE(editor.canvas(), canvas);
    QCOMPARE(canvas->property("project").value<QObject *>(), project);
    // The canvas finds its pane items and the splitter line beside it.
    QVERIFY(editor.find(QStringLiteral("layeredImageCanvasPaneItem0")));
    // The second pane's item exists from the start and is merely hidden;
    // statusBarFollowsCursorAndZoom() checks that splitting the screen shows it.
    QVERIFY(editor.find(QStringLiteral("layeredImageCanvasPaneItem1")));
    QVERIFY(!editor.find(
            QStringLiteral("layeredImageCanvasPaneItem1"))->property("visible").toBool());
    QVERIFY(editor.find(QStringLiteral("toolBar")));
    QVERIFY(editor.find(QStringLiteral("statusBarPane")));
    QVERIFY(editor.find(QStringLiteral("actions")));
    QCOMPARE(title(editor), QStringLiteral("Untitled"));
}

void tst_MainWindow::titleFollowsUrlAndUnsavedChanges()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(project);

    // Adding a layer is an undoable edit, which makes it a short way to give a project unsaved
    // changes.
    project->addNewLayer();
    QCOMPARE(title(editor), QStringLiteral("Untitled*"));

    const QUrl url = QUrl::fromLocalFile(filePath(QStringLiteral("title.vlp")));
    QVERIFY(project->saveAs(url));
    // saveAs() gives the project its URL and clears the unsaved changes in one call, so the title
    // changes from Untitled* to the bare display URL.
    QCOMPARE(title(editor), project->displayUrl());
    QVERIFY(!title(editor).endsWith(QLatin1Char('*')));
    QVERIFY(title(editor).contains(QStringLiteral("title.vlp")));

    project->addNewLayer();
    QCOMPARE(title(editor), project->displayUrl() + QLatin1Char('*'));

    // Save through the actions' own path, as the menu and the shortcut do.
    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "saveOrSaveAs"));
    // The project has had a URL since saveAs(), so the action writes to that file without asking
    // for a name, and the asterisk is gone when the call returns.
    QCOMPARE(title(editor), project->displayUrl());
}

void tst_MainWindow::menuAddsLayersAndRevertUndoesThem()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(project);

    QObject *revert = editor.find(QStringLiteral("revertMenuItem"));
    QVERIFY(revert);
    // A new project has no edit to revert, and its one layer has no other to change places with,
    // so both items start disabled.
    QVERIFY(!revert->property("enabled").toBool());
    QVERIFY(!editor.find(QStringLiteral("moveLayerDownMenuItem"))->property("enabled").toBool());

    // The layer panel adds layers; the menus move and merge them.
    QTRY_VERIFY(editor.find(QStringLiteral("newLayerButton")));
    QVERIFY(click(editor.find(QStringLiteral("newLayerButton"))));
    QCOMPARE(project->layerCount(), 2);
    QVERIFY(project->hasUnsavedChanges());
    // Index 0 is the top layer. With two layers, index 1 can move or merge up but not down, and
    // index 0 the other way round. Taking the expectation from the index keeps these checks
    // independent of which layer is current after adding one.
    const bool canMoveUp = project->currentLayerIndex() > 0;
    QCOMPARE(editor.find(QStringLiteral("moveLayerUpMenuItem"))->property("enabled").toBool(),
            canMoveUp);
    QCOMPARE(editor.find(QStringLiteral("mergeLayerUpMenuItem"))->property("enabled").toBool(),
            canMoveUp);
    QCOMPARE(editor.find(QStringLiteral("moveLayerDownMenuItem"))->property("enabled").toBool(),
            !canMoveUp);
    QCOMPARE(editor.find(QStringLiteral("mergeLayerDownMenuItem"))->property("enabled").toBool(),
            !canMoveUp);

    // Goes through the menu item, not the undo stack, so the item's own link to the project is
    // under test: two layers, one, and two again.
    QVERIFY(click(editor.find(QStringLiteral("undoMenuItem"))));
    QCOMPARE(project->layerCount(), 1);
    QVERIFY(click(editor.find(QStringLiteral("redoMenuItem"))));
    QCOMPARE(project->layerCount(), 2);

    QObject *playback = editor.find(QStringLiteral("animationPlaybackMenuItem"));
    QVERIFY(!project->isUsingAnimation());
    QVERIFY(click(playback));
    QVERIFY(project->isUsingAnimation());
    QVERIFY(playback->property("checked").toBool());
    // Using the animation does not start it, so the item still offers Play.
    QCOMPARE(editor.find(QStringLiteral("animationPlayMenuItem"))->property("text").toString(),
            QStringLiteral("Play"));

    QVERIFY(click(revert));
    // Revert goes back to the state without changes, which for this unsaved project is the single
    // layer it started with. With nothing left to revert, the item disables itself.
    QCOMPARE(project->layerCount(), 1);
    QVERIFY(!project->hasUnsavedChanges());
    QVERIFY(!revert->property("enabled").toBool());
}

void tst_MainWindow::loadLastOnStartupReopensTheRecentFile()
{
    const QUrl url = QUrl::fromLocalFile(filePath(QStringLiteral("last.vlp")));
    {
        // The inner scope ends this editor before the second one starts, so the second has nothing
        // but the file and the stored settings to go by. The added layer marks the file: a new
        // project would have one layer, the reopened one has two.
        Editor editor;
        editor.layeredProject()->addNewLayer();
        QVERIFY(editor.layeredProject()->saveAs(url));
        // This has no effect on the running editor's project; it is read when the next Editor
        // starts.
        editor.settings()->setLoadLastOnStartup(true);
    }

    Editor editor;
    QVERIFY(editor.layeredProject());
    QCOMPARE(editor.layeredProject()->url(), url);
    QCOMPARE(editor.layeredProject()->layerCount(), 2);
    QCOMPARE(title(editor), editor.layeredProject()->displayUrl());
}

void tst_MainWindow::brokenRecentFileShowsTheErrorAndNoProject()
{
    const QString path = filePath(QStringLiteral("broken.vlp"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists but is no project, so the failure comes from reading it.
        // failedOpenKeepsTheCurrentProject() has the other case, a file that is not there at all.
        file.write("not a project");
    }
    {
        // Written before the Editor is made, since start-up is what reads it. The scope matters:
        // QSettings writes its values out when it is destroyed, here before the editor opens the
        // same store.
        QSettings store(QStringLiteral("Vexlo"), QStringLiteral("Vexlo"));
        store.setValue(QStringLiteral("loadLastOnStartup"), true);
        // Recent files are stored as URL strings, not as plain paths.
        store.setValue(
                QStringLiteral("recentFiles"), QStringList{QUrl::fromLocalFile(path).toString()});
    }

    Editor editor;
    QObject *errorPopup = editor.find(QStringLiteral("errorPopup"));
    QVERIFY(errorPopup);
    // The failure happens during start-up and the popup opens through the event loop, so the check
    // has to wait.
    QTRY_VERIFY(errorPopup->property("visible").toBool());
    QCOMPARE(errorPopup->property("title").toString(), QStringLiteral("Error"));
    QVERIFY(!errorPopup->property("text").toString().isEmpty());
    // No new project takes the place of the one that failed. Hence the empty title and the missing
    // canvas below, and hence the use of projectManager() here.
    QVERIFY(!editor.projectManager()->project());
    QCOMPARE(title(editor), QString());
    QVERIFY(!editor.canvas());

    // The editor can still make a new project afterwards.
    QVERIFY(QMetaObject::invokeMethod(errorPopup, "close"));
    // The text is cleared once the popup has closed, not by the call to close it. A message left
    // behind could be taken for that of a later error.
    QTRY_COMPARE(errorPopup->property("text").toString(), QString());
    // With no project open there are no changes to ask about, so the choice leads straight to the
    // dialog with the new project's settings, which the next line accepts.
    QVERIFY(editor.chooseNewProject(QStringLiteral("layeredImageProjectButton")));
    QVERIFY(acceptDialogWhenOpen(editor, QStringLiteral("newLayeredImageProjectPopup")));
    QVERIFY(editor.layeredProject());
    QTRY_VERIFY(editor.canvas());
}

void tst_MainWindow::failedOpenKeepsTheCurrentProject()
{
    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "loadProject",
            Q_ARG(QVariant, QUrl::fromLocalFile(filePath(QStringLiteral("missing.vlp"))))));
    QObject *errorPopup = editor.find(QStringLiteral("errorPopup"));
    QTRY_VERIFY(errorPopup->property("visible").toBool());
    // The same object has to be there still: a failed load may neither close the current project
    // nor put an equal looking new one in its place.
    QCOMPARE(editor.projectManager()->project(), project);
    QCOMPARE(title(editor), QStringLiteral("Untitled"));
}

void tst_MainWindow::recentFilesMenuListsAndOpensEntries()
{
    Editor editor;
    QObject *subMenu = editor.find(QStringLiteral("recentFilesSubMenu"));
    QVERIFY(subMenu);
    // init() cleared the settings, so the list is empty, and an empty list disables its menu.
    QVERIFY(!subMenu->property("enabled").toBool());

    const QUrl url = QUrl::fromLocalFile(filePath(QStringLiteral("recent.vlp")));
    editor.layeredProject()->addNewLayer();
    QVERIFY(editor.layeredProject()->saveAs(url));
    // Saving under a new URL is enough to list the file; it need not have been opened.
    QVERIFY(subMenu->property("enabled").toBool());

    // An entry's object name is the path as displayed followed by MenuItem. Taking the path from
    // the settings' own function keeps the name right wherever the temporary folder lies and
    // however its path is displayed.
    const QString itemName = editor.settings()->displayableFilePath(url.toString())
            + QStringLiteral("MenuItem");
    QObject *item = editor.find(itemName);
    QVERIFY2(item, qPrintable(itemName));

    // A new project with an edit: opening the recent file asks about the changes first.
    QVERIFY(editor.chooseNewProject(QStringLiteral("layeredImageProjectButton")));
    QVERIFY(acceptDialogWhenOpen(editor, QStringLiteral("newLayeredImageProjectPopup")));
    QVERIFY(editor.layeredProject()->url().isEmpty());
    editor.layeredProject()->addNewLayer();
    QObject *prompt = editor.find(QStringLiteral("saveChangesDialog"));
    QVERIFY(click(editor.find(itemName)));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(click(editor.find(QStringLiteral("saveChangesDialogCancelButton"))));
    QTRY_VERIFY(!prompt->property("visible").toBool());
    // Cancel drops the request to open the file. The untitled project is still there, which its
    // empty URL shows.
    QVERIFY(editor.layeredProject()->url().isEmpty());

    QVERIFY(click(editor.find(itemName)));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(click(editor.find(QStringLiteral("saveChangesDialogDontSaveButton"))));
    // While one project takes the place of the other there may be no layered project for a moment.
    // The condition lets the retry carry on with an empty URL instead of following a null pointer.
    QTRY_COMPARE(editor.layeredProject() ? editor.layeredProject()->url() : QUrl(), url);
    QCOMPARE(editor.layeredProject()->layerCount(), 2);

    QVERIFY(click(editor.find(QStringLiteral("clearRecentFilesMenuItem"))));
    // The items go away through the event loop, so the removal is waited for.
    QTRY_VERIFY(!editor.find(itemName));
    QVERIFY(!subMenu->property("enabled").toBool());
}

void tst_MainWindow::viewMenuFollowsTheCanvas()
{
    Editor editor;
    QVERIFY(editor.newMenuItem());
    // Both menu bars are made from one description, with the same object names but for New and
    // Options.
    QVERIFY(editor.find(QStringLiteral("viewMenu")));
    // Items of the bar drawn in QML are QQuickItems and those of a native bar are not. The cast
    // therefore tells which bar is in use, and it has to agree with hasNativeMenuBar(), on which
    // other cases depend.
    QCOMPARE(qobject_cast<QQuickItem *>(editor.newMenuItem()) == nullptr,
            Editor::hasNativeMenuBar());

    ImageCanvas *canvas = editor.canvas();
    QObject *splitScreen = editor.find(QStringLiteral("splitScreenMenuItem"));
    QObject *lockSplitter = editor.find(QStringLiteral("splitterLockedMenuItem"));
    QObject *lockSplitterButton = editor.find(QStringLiteral("lockSplitterToolButton"));
    // There is no splitter to lock until the screen is split.
    QVERIFY(!lockSplitter->property("enabled").toBool());
    QVERIFY(click(splitScreen));
    QVERIFY(canvas->isSplitScreen());
    QVERIFY(splitScreen->property("checked").toBool());
    // The splitter starts locked; the menu item and the tool bar button show the same state.
    QVERIFY(lockSplitter->property("enabled").toBool());
    // Locked means that the splitter is not enabled, so the checked state of the controls is the
    // opposite of isEnabled().
    QVERIFY(!canvas->splitter()->isEnabled());
    QVERIFY(lockSplitter->property("checked").toBool());
    QVERIFY(lockSplitterButton->property("checked").toBool());
    QVERIFY(click(lockSplitter));
    QVERIFY(canvas->splitter()->isEnabled());
    QVERIFY(!lockSplitter->property("checked").toBool());
    QVERIFY(!lockSplitterButton->property("checked").toBool());
    QVERIFY(click(lockSplitterButton));
    QVERIFY(!canvas->splitter()->isEnabled());
    QVERIFY(lockSplitter->property("checked").toBool());
    // Changed on the canvas and not by a click, so this shows that the menu follows the canvas and
    // does not merely keep a state of its own.
    canvas->setSplitScreen(false);
    QVERIFY(!splitScreen->property("checked").toBool());
    QVERIFY(!lockSplitter->property("enabled").toBool());

    // Frame markers can be shown only while the project uses its animation.
    QObject *markers = editor.find(QStringLiteral("showAnimationFrameMarkersMenuItem"));
    QVERIFY(!markers->property("enabled").toBool());
    QVERIFY(click(editor.find(QStringLiteral("animationPlaybackMenuItem"))));
    QVERIFY(editor.layeredProject()->isUsingAnimation());
    QVERIFY(markers->property("enabled").toBool());
    QCOMPARE(markers->property("checked").toBool(), canvas->areAnimationMarkersVisible());
    // Read from the canvas instead of assumed, so the check holds whether markers start out shown
    // or hidden: one click has to give the opposite.
    const bool markersVisible = canvas->areAnimationMarkersVisible();
    QVERIFY(click(markers));
    QCOMPARE(canvas->areAnimationMarkersVisible(), !markersVisible);
    QCOMPARE(markers->property("checked").toBool(), !markersVisible);
}

void tst_MainWindow::closePromptOutcomes_data()
{
    // The object name of the prompt's button to click; empty stands for pressing Escape instead.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("quits");
    // Whether the file on disk has changed afterwards. The project keeps its unsaved changes in
    // exactly the rows where this is false, quitting without saving included.
    QTest::addColumn<bool>("written");

    QTest::newRow("cancel") << QStringLiteral("saveChangesDialogCancelButton") << false << false;
    // Escape has to end as Cancel does: the editor stays and the file is untouched.
    QTest::newRow("escape") << QString() << false << false;
    QTest::newRow("don't save") << QStringLiteral("saveChangesDialogDontSaveButton")
            << true << false;
    QTest::newRow("save") << QStringLiteral("saveChangesDialogSaveButton") << true << true;
}

void tst_MainWindow::closePromptOutcomes()
{
    QFETCH(QString, button);
    QFETCH(bool, quits);
    QFETCH(bool, written);

    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    const QString path = filePath(QStringLiteral("prompt.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(path)));
    // The file's bytes before the edit. Comparing contents afterwards tells whether the prompt
    // wrote the file, without relying on times that two quick saves could share.
    const QByteArray savedContents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Made after the save, so the project differs from its file by one undoable step, which the
    // end of this case undoes.
    project->addNewLayer();

    // The signal carries the exit code, so the spy gives both how often quitting was asked for and
    // with which code.
    QSignalSpy quitSpy(editor.engine(), &QQmlEngine::exit);
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The close request is refused and routed through the prompt.
    window->close();
    // close() has delivered its event when it returns, so the refusal can be checked at once; the
    // prompt itself needs time to open.
    QVERIFY(window->isVisible());
    QObject *prompt = editor.find(QStringLiteral("saveChangesDialog"));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QCOMPARE(prompt->property("title").toString(), QStringLiteral("Unsaved changes"));
    // The prompt being open must not have quit anything yet: the decision is the user's.
    QCOMPARE(quitSpy.count(), 0);

    if (button.isEmpty())
        QTest::keyClick(window, Qt::Key_Escape);
    else
        QVERIFY(click(editor.find(button)));
    QTRY_VERIFY(!prompt->property("visible").toBool());

    QCOMPARE(quitSpy.count(), quits ? 1 : 0);
    // Leaving the event loop directly: a plain quit would ask the window to close, which it refuses.
    if (quits)
        QCOMPARE(quitSpy.first().first().toInt(), 0);
    // Don't save quits but leaves the changes where they were, so quitting alone says nothing
    // about them. Saving is what clears them.
    QCOMPARE(project->hasUnsavedChanges(), !written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() != savedContents, written);

    if (!quits) {
        // Without changes the next close request quits at once.
        project->undoStack()->undo();
        QVERIFY(!project->hasUnsavedChanges());
        window->close();
        // The count was 0 in these rows, so the one signal belongs to this second request. It
        // comes within close() because no prompt has to be answered.
        QCOMPARE(quitSpy.count(), 1);
        QVERIFY(!prompt->property("visible").toBool());
    }
}

void tst_MainWindow::saveOfAnUntitledProjectWaitsForTheSave_data()
{
    // Picks the branch below that plays the user's part while the Save As dialog is open.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("save-as accepted") << QStringLiteral("accepted");
    QTest::newRow("save-as rejected") << QStringLiteral("rejected");
    QTest::newRow("save failed") << QStringLiteral("failed");
}

void tst_MainWindow::saveOfAnUntitledProjectWaitsForTheSave()
{
    QFETCH(QString, outcome);

    Editor editor;
    LayeredImageProject *project = editor.layeredProject();
    project->addNewLayer();
    QSignalSpy quitSpy(editor.engine(), &QQmlEngine::exit);

    // A changed project without a file takes the longest way out: quit, the prompt, Save, and then
    // the Save As dialog, since there is nowhere to write to yet.
    QVERIFY(click(editor.find(QStringLiteral("quitMenuItem"))));
    QObject *prompt = editor.find(QStringLiteral("saveChangesDialog"));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(click(editor.find(QStringLiteral("saveChangesDialogSaveButton"))));
    QObject *saveAsDialog = editor.find(QStringLiteral("saveAsDialog"));
    QVERIFY(saveAsDialog);
    QVERIFY(saveAsDialog->property("visible").toBool());
    // Nothing is done until the file is written.
    QCOMPARE(quitSpy.count(), 0);

    // What the dialog's acceptance does with the chosen file.
    const auto saveAs = [&](const QString &name) {
        // Saves through the project and leaves the dialog alone. What waits to quit therefore has
        // to react to the project having been saved and not to a button of the dialog. The result
        // tells whether the file was written.
        return project->saveAs(QUrl::fromLocalFile(filePath(name)));
    };
    if (outcome == QLatin1String("accepted")) {
        QVERIFY(saveAs(QStringLiteral("untitled.vlp")));
        // Quitting follows within saveAs() itself, so no waiting is needed here.
        QCOMPARE(quitSpy.count(), 1);
        QVERIFY(QFile::exists(filePath(QStringLiteral("untitled.vlp"))));
        // The dialog was never accepted, so it is still open and is closed before the editor goes.
        QVERIFY(QMetaObject::invokeMethod(saveAsDialog, "close"));
        return;
    }

    if (outcome == QLatin1String("rejected")) {
        // Rejecting has to end the whole request to quit, not just the dialog. The checks after
        // the branches show it.
        QVERIFY(QMetaObject::invokeMethod(saveAsDialog, "reject"));
    } else {
        // A folder that does not exist cannot take the file; the error reaches the popup.
        QVERIFY(!saveAs(QStringLiteral("missing/failed.vlp")));
        // saveAs() returned false and left the file unwritten, but the user learns of it from the
        // popup alone.
        QTRY_VERIFY(editor.find(QStringLiteral("errorPopup"))->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(saveAsDialog, "close"));
    }
    // Both ways of not saving end alike: the editor keeps running with the same project and its
    // changes.
    QCOMPARE(quitSpy.count(), 0);
    QVERIFY(project->hasUnsavedChanges());
    QCOMPARE(editor.projectManager()->project(), project);
    // The request's handlers are gone: a later save quits nothing.
    QVERIFY(saveAs(QStringLiteral("later.vlp")));
    QCOMPARE(quitSpy.count(), 0);
}

void tst_MainWindow::closeMenuItemClosesTheProject()
{
    Editor editor;
    QVERIFY(click(editor.find(QStringLiteral("closeMenuItem"))));
    // Closing unloads the project but leaves the object with the manager, so it can still be
    // asked. That differs from a failed start-up, after which there is no project at all.
    QVERIFY(!editor.layeredProject()->hasLoaded());
    QCOMPARE(title(editor), QString());
    QVERIFY(!editor.find(QStringLiteral("closeMenuItem"))->property("enabled").toBool());
    QVERIFY(!editor.find(QStringLiteral("penToolButton"))->property("enabled").toBool());
    QVERIFY(!editor.find(QStringLiteral("statusBarLayout"))->property("visible").toBool());
    // Full screen concerns the window and needs no project, so it stays enabled where the pen does
    // not.
    QVERIFY(editor.find(QStringLiteral("fullScreenToolButton"))->property("enabled").toBool());
}

void tst_MainWindow::shortcutsFollowTheSettings()
{
    Editor editor;
    QObject *undo = editor.find(QStringLiteral("undoShortcut"));
    QVERIFY(undo);
    // Compared with the settings, not with fixed keys, since the keys for undo may differ between
    // platforms.
    QCOMPARE(undo->property("sequence").toString(), editor.settings()->undoShortcut());
    QCOMPARE(editor.find(QStringLiteral("penToolShortcut"))->property("sequence").toString(),
            QStringLiteral("B"));

    editor.settings()->setEraserToolShortcut(QStringLiteral("Ctrl+Shift+X"));
    // The shortcut takes the new keys while the editor runs; no restart is needed.
    QCOMPARE(editor.find(QStringLiteral("eraserToolShortcut"))->property("sequence").toString(),
            QStringLiteral("Ctrl+Shift+X"));

    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    // Some shortcuts act only while the canvas has the focus, which is why focusCanvas() comes
    // first. From here on the keys go through the window, so the whole way from key to canvas and
    // tool button is checked.
    QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+Shift+X")));
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
    QCOMPARE(editor.find(QStringLiteral("eraserToolButton"))->property("checked").toBool(), true);
    QTest::keySequence(window, QKeySequence(QStringLiteral("B")));
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
    QCOMPARE(editor.find(QStringLiteral("penToolButton"))->property("checked").toBool(), true);

    const int toolSize = canvas->toolSize();
    QTest::keySequence(window, QKeySequence(editor.settings()->increaseToolSizeShortcut()));
    // One press is one step: a size of 1 would become 2.
    QCOMPARE(canvas->toolSize(), toolSize + 1);

    QVERIFY(!editor.layeredProject()->isUsingAnimation());
    QTest::keySequence(window, QKeySequence(editor.settings()->animationPlaybackShortcut()));
    QVERIFY(editor.layeredProject()->isUsingAnimation());
}

namespace {

// When a shortcut may act, besides its action being enabled.
enum class KeySituation {
    // Follows its action alone, wherever the focus is, a panel's text field included.
    Always,
    // Switched off while something other than the canvas has the focus, even if its action is
    // enabled, so that keys typed into a field do not edit the image.
    CanvasFocus,
    // The canvas or, without a project, the canvas container has the focus.
    CanvasOrContainerFocus
};

// The names point to string literals, which outlive the table. Both are object names to look up in
// the window.
struct ShortcutRow
{
    // Serves twice: as the shortcut's object name and as the name of the settings property that
    // holds its keys, if there is one.
    const char *name;
    // Two shortcuts may share an action, as Delete and Backspace do with deleteAction.
    const char *action;
    KeySituation situation;
};

// Every shortcut of the window with a name, its action and the situation it needs.
const QList<ShortcutRow> shortcutRows = {
        {"newShortcut", "newAction", KeySituation::CanvasOrContainerFocus},
        {"openShortcut", "openAction", KeySituation::CanvasOrContainerFocus},
        {"saveShortcut", "saveAction", KeySituation::CanvasFocus},
        {"saveAsShortcut", "saveAsAction", KeySituation::CanvasFocus},
        {"exportShortcut", "exportAction", KeySituation::Always},
        {"closeShortcut", "closeAction", KeySituation::CanvasFocus},
        {"revertShortcut", "revertAction", KeySituation::CanvasFocus},
        {"undoShortcut", "undoAction", KeySituation::CanvasFocus},
        {"redoShortcut", "redoAction", KeySituation::CanvasFocus},
        {"copyShortcut", "copyAction", KeySituation::CanvasFocus},
        {"pasteShortcut", "pasteAction", KeySituation::CanvasFocus},
        {"deleteShortcut", "deleteAction", KeySituation::CanvasFocus},
        {"deleteViaBackspaceShortcut", "deleteAction", KeySituation::CanvasFocus},
        {"selectAllShortcut", "selectAllAction", KeySituation::CanvasFocus},
        {"flipHorizontallyShortcut", "flipHorizontallyAction", KeySituation::CanvasFocus},
        {"flipVerticallyShortcut", "flipVerticallyAction", KeySituation::CanvasFocus},
        {"resizeCanvasShortcut", "resizeCanvasAction", KeySituation::CanvasFocus},
        {"resizeImageShortcut", "resizeImageAction", KeySituation::CanvasFocus},
        {"moveContentsShortcut", "moveContentsAction", KeySituation::CanvasFocus},
        {"gridVisibleShortcut", "showGridAction", KeySituation::Always},
        {"rulersVisibleShortcut", "showRulersAction", KeySituation::Always},
        {"guidesVisibleShortcut", "showGuidesAction", KeySituation::Always},
        {"splitScreenShortcut", "splitScreenAction", KeySituation::CanvasFocus},
        {"splitterLockedShortcut", "splitterLockedAction", KeySituation::CanvasFocus},
        {"centreShortcut", "centreAction", KeySituation::CanvasFocus},
        {"zoomInShortcut", "zoomInAction", KeySituation::CanvasFocus},
        {"zoomOutShortcut", "zoomOutAction", KeySituation::CanvasFocus},
        {"animationPlaybackShortcut", "animationPlaybackAction", KeySituation::CanvasFocus},
        {"optionsShortcut", "optionsAction", KeySituation::CanvasFocus},
        {"penToolShortcut", "penToolAction", KeySituation::Always},
        {"eyeDropperToolShortcut", "eyeDropperToolAction", KeySituation::Always},
        {"fillToolShortcut", "fillToolAction", KeySituation::Always},
        {"cycleFillToolsShortcut", "cycleFillToolsAction", KeySituation::Always},
        {"eraserToolShortcut", "eraserToolAction", KeySituation::Always},
        {"selectionToolShortcut", "selectionToolAction", KeySituation::Always},
        {"noteToolShortcut", "noteToolAction", KeySituation::Always},
        {"toolModeShortcut", "toolModeAction", KeySituation::Always},
        {"decreaseToolSizeShortcut", "decreaseToolSizeAction", KeySituation::Always},
        {"increaseToolSizeShortcut", "increaseToolSizeAction", KeySituation::Always},
        {"swatchLeftShortcut", "swatchLeftAction", KeySituation::Always},
        {"swatchRightShortcut", "swatchRightAction", KeySituation::Always},
        {"swatchUpShortcut", "swatchUpAction", KeySituation::Always},
        {"swatchDownShortcut", "swatchDownAction", KeySituation::Always},
        {"fullScreenToggleShortcut", "fullScreenAction", KeySituation::Always},
        {"selectNextLayerUpShortcut", "selectNextLayerUpAction", KeySituation::Always},
        {"selectNextLayerDownShortcut", "selectNextLayerDownAction", KeySituation::Always},
};

} // namespace

// Each named shortcut triggers its action, is enabled exactly while its action is and its
// situation holds, and takes its keys from the settings where they have one. The window's
// "shortcuts" item holds them all; the table goes through one editor, since every editor costs a
// process (see main()).
void tst_MainWindow::shortcutRowsTriggerTheirActionsInTheirSituation()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    // The table says nothing about shortcuts that are missing from it; a new one needs a row of
    // its own to be checked here.
    QObject *shortcuts = editor.find(QStringLiteral("shortcuts"));
    QVERIFY(shortcuts);
    // Undo, the layer keys and the selection's keys have something to act on.
    LayeredImageProject *project = editor.layeredProject();
    project->addNewLayer();
    // The selection also switches the layer-up key off, as
    // layerKeysWaitForTheSelectionAndTheStroke() shows, so the table meets disabled actions as
    // well as enabled ones.
    editor.canvas()->selectAll();
    QVERIFY(editor.canvas()->hasSelection());

    // Without the canvas's focus, here with a panel's field holding it, the canvas container has
    // none either.
    const auto checkEnabled = [&](bool canvasFocused) {
        for (const ShortcutRow &row : shortcutRows) {
            QObject *shortcut = editor.find(QLatin1String(row.name));
            QObject *action = editor.find(QLatin1String(row.action));
            // With the canvas focused, undo has to be enabled exactly when undoAction is. With a
            // field focused it has to be disabled even if undoAction is enabled, while the pen's
            // key goes on following penToolAction. Rows with the container's situation count as
            // canvas rows here.
            const bool situation = row.situation == KeySituation::Always || canvasFocused;
            QVERIFY2(shortcut->property("enabled").toBool()
                            == (situation && action->property("enabled").toBool()),
                    row.name);
        }
    };

    // This first pass checks how the shortcuts are wired before anything is triggered, so that the
    // settings and the project are still as they were at the start.
    for (const ShortcutRow &row : shortcutRows) {
        QObject *shortcut = editor.find(QLatin1String(row.name));
        QVERIFY2(shortcut, row.name);
        QCOMPARE(shortcut->parent(), shortcuts);
        QObject *action = editor.find(QLatin1String(row.action));
        QVERIFY2(action, row.action);
        // The link has to be to the very action that the menus and buttons use, or the key could
        // act while the controls show it as disabled.
        QCOMPARE(shortcut->property("action").value<QObject *>(), action);
        // The keys of most shortcuts are a setting of the shortcut's name.
        const QVariant setting = editor.settings()->property(row.name);
        // property() returns an invalid variant for a name the settings do not have, and the
        // comparison is left out for such a shortcut.
        if (setting.isValid())
            QCOMPARE(shortcut->property("sequence").toString(), setting.toString());
    }
    checkEnabled(true);

    // Activating a shortcut triggers its action. Those that open dialogs, files or another
    // project, or leave the window's size, are left out: they would change the situation of the
    // rows after them.
    const QStringList leftOut = {QStringLiteral("newShortcut"),
            QStringLiteral("openShortcut"),
                    QStringLiteral("saveShortcut"),
                            QStringLiteral("saveAsShortcut"),
                                    QStringLiteral("exportShortcut"),
                                            QStringLiteral("closeShortcut"),
                                                    QStringLiteral("revertShortcut"),
                                                            QStringLiteral("resizeCanvasShortcut"),
                                                                    QStringLiteral("resizeImageShortcut"),
                                                                            QStringLiteral("moveContentsShortcut"),
                                                                                    QStringLiteral("optionsShortcut"),
                                                                                            QStringLiteral("fullScreenToggleShortcut")};
    int triggeredCount = 0;
    for (const ShortcutRow &row : shortcutRows) {
        if (leftOut.contains(QLatin1String(row.name)))
            continue;
        QObject *shortcut = editor.find(QLatin1String(row.name));
        QObject *action = editor.find(QLatin1String(row.action));
        // The string form of the signal works on a plain QObject pointer, since the action's C++
        // type is not used here. A signature that does not match shows up at run time, which is
        // why the spy's validity is checked next.
        QSignalSpy triggered(action, SIGNAL(triggered(QObject *)));
        QVERIFY(triggered.isValid());
        // Read anew for each row, right before the activation: an earlier row may have undone,
        // deleted or switched off what this action needs.
        const bool enabled = action->property("enabled").toBool();
        // Emits the shortcut's signal directly, so it arrives even from a disabled shortcut. With
        // a disabled action the count has to stay at 0; with an enabled one it has to be 1, not 2.
        QVERIFY(QMetaObject::invokeMethod(shortcut, "activated"));
        QVERIFY2(triggered.size() == (enabled ? 1 : 0), row.name);
        triggeredCount += int(triggered.size());
    }
    // Most of them were enabled on the way.
    QVERIFY(triggeredCount > 20);
    // Some of the actions may have moved the focus. It goes back to the canvas first, so that the
    // field below is what takes it away.
    QVERIFY(editor.focusCanvas());

    // Typing into a field of a panel leaves the canvas alone; the other keys still act.
    auto *field = qobject_cast<QQuickItem *>(editor.find(QStringLiteral("hexTextField")));
    QVERIFY(field);
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // The second half of the check: the same rows, now with the canvas conditions not met.
    checkEnabled(false);
}

// The layer keys never split a selection or a stroke across two layers.
void tst_MainWindow::layerKeysWaitForTheSelectionAndTheStroke()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    ImageCanvas *canvas = editor.canvas();
    project->addNewLayer();
    // The new layer goes on top and the old one stays current, so it moves from index 0 to 1. That
    // leaves a layer above for the key to select.
    QCOMPARE(project->currentLayerIndex(), 1);
    QObject *up = editor.find(QStringLiteral("selectNextLayerUpShortcut"));
    QVERIFY(up);
    QVERIFY(up->property("enabled").toBool());

    canvas->selectAll();
    QVERIFY(!up->property("enabled").toBool());
    // The key is pressed all the same: the property says the shortcut is off, and the unchanged
    // index shows that nothing else took the key.
    QTest::keySequence(window, QKeySequence(editor.settings()->selectNextLayerUpShortcut()));
    QCOMPARE(project->currentLayerIndex(), 1);
    // Ends the selection in the canvas, which is the condition for the key to come back.
    canvas->finaliseSelection();
    QVERIFY(!canvas->hasSelection());

    // A press of the selection tool outside the image holds the button without drawing.
    canvas->setTool(ImageCanvas::SelectionTool);
    auto *canvasItem = static_cast<QQuickItem *>(canvas);
    // A point just inside the canvas's corner, where no part of the image lies. Window coordinates
    // are needed because the mouse events are sent to the window.
    const QPoint corner = canvasItem->mapToScene(QPointF(2, 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, corner);
    QTRY_COMPARE(canvas->mouseButtonPressed(), Qt::LeftButton);
    // There is no selection now, so the held button alone is what switches the key off.
    QVERIFY(!up->property("enabled").toBool());
    QTest::keySequence(window, QKeySequence(editor.settings()->selectNextLayerUpShortcut()));
    QCOMPARE(project->currentLayerIndex(), 1);
    // Released where it was pressed, so that no selection is dragged out, which would keep the key
    // off.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, corner);

    QTRY_VERIFY(up->property("enabled").toBool());
    QTest::keySequence(window, QKeySequence(editor.settings()->selectNextLayerUpShortcut()));
    // The same key that did nothing twice now moves from index 1 to 0.
    QCOMPARE(project->currentLayerIndex(), 0);
}

// Each tool's key selects it through its action, which the tool bar's button shows; pressing the
// key again keeps the tool and its check. One editor goes through the table, since every editor
// costs a process (see main()).
void tst_MainWindow::toolShortcutsSelectTheirTools()
{
    // One tool's key and what has to show once it is pressed. The rows are independent of each
    // other, since each sets its own starting tool.
    struct Row
    {
        const char *name;
        // Put before the keys from the settings: Shift+ and G make Shift+G. Empty for the tool's
        // own key.
        QString modifiers;
        const char *setting;
        // Differs from the expected tool, so that a key which does nothing fails the row at the
        // first press.
        ImageCanvas::Tool startTool;
        ImageCanvas::Tool tool;
        QString action;
        // Empty for the selection and the note: the tool bar's checkedToolButton is then expected
        // to be null, and the button group names their button instead.
        QString button;
        // With two presses, the second one finds the tool selected already and must not switch it
        // off.
        int presses;
    };
    const QList<Row> rows = {
            {"pen", QString(), "penToolShortcut", ImageCanvas::EraserTool, ImageCanvas::PenTool,
                    QStringLiteral("penToolAction"), QStringLiteral("penToolButton"), 2},
                    {"eyedropper", QString(), "eyeDropperToolShortcut", ImageCanvas::PenTool,
                            ImageCanvas::EyeDropperTool,
                            QStringLiteral("eyeDropperToolAction"),
                                    QStringLiteral("eyeDropperToolButton"), 2},
                            {"eraser", QString(), "eraserToolShortcut", ImageCanvas::PenTool,
                                    ImageCanvas::EraserTool,
                                    QStringLiteral("eraserToolAction"),
                                            QStringLiteral("eraserToolButton"), 2},
                                    {"fill", QString(), "fillToolShortcut", ImageCanvas::PenTool,
                                            ImageCanvas::FillTool,
                                            QStringLiteral("fillToolAction"),
                                                    QStringLiteral("fillToolButton"), 2},
                                            {"selection", QString(), "selectionToolShortcut",
                                                    ImageCanvas::PenTool,
                                                    ImageCanvas::SelectionTool,
                                                    QStringLiteral("selectionToolAction"),
                                                            QString(), 2},
                                                    {"note", QString(), "noteToolShortcut",
                                                            ImageCanvas::PenTool,
                                                            ImageCanvas::NoteTool,
                                                            QStringLiteral("noteToolAction"),
                                                                    QString(), 2},
                                                            // Shift with the fill's key changes between the fills: a second press would go back.
                                                            {"textured fill",
                                                                    QStringLiteral("Shift+"),
                                                                            "fillToolShortcut",
                                                                            ImageCanvas::FillTool,
                                                                            ImageCanvas::
                                                                                    TexturedFillTool,
                                                                            QStringLiteral("fillToolAction"),
                                                                                    QStringLiteral("fillToolButton"),
                                                                                            1},
                                                            };
    const QStringList toolActions = {QStringLiteral("penToolAction"),
            QStringLiteral("eyeDropperToolAction"),
                    QStringLiteral("eraserToolAction"),
                            QStringLiteral("fillToolAction"),
                                    QStringLiteral("selectionToolAction"),
                                            QStringLiteral("noteToolAction")};
    const QStringList toolButtons = {QStringLiteral("penToolButton"),
            QStringLiteral("eyeDropperToolButton"),
                    QStringLiteral("eraserToolButton"), QStringLiteral("fillToolButton")};

    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QObject *toolBar = editor.find(QStringLiteral("toolBar"));
    QVERIFY(toolBar);
    QObject *toolButtonGroup = toolBar->property("toolButtonGroup").value<QObject *>();
    QVERIFY(toolButtonGroup);
    QCOMPARE(toolButtonGroup->objectName(), QStringLiteral("toolBarButtonGroup"));
    for (const Row &row : rows) {
        canvas->setTool(row.startTool);
        // Read from the settings, so the rows name no keys of their own and hold when a default
        // changes.
        const QString keys = row.modifiers + editor.settings()->property(row.setting).toString();
        for (int press = 0; press < row.presses; ++press) {
            QTest::keySequence(window, QKeySequence(keys));
            QVERIFY2(canvas->tool() == row.tool, row.name);
            for (const QString &name : toolActions) {
                QObject *toolAction = editor.find(name);
                QVERIFY2(toolAction, qPrintable(name));
                // Goes through all six actions, not just the expected one, so a second action left
                // checked fails the row too. The textured fill has no action here and shows as
                // fillToolAction.
                QVERIFY2(toolAction->property("checked").toBool() == (name == row.action),
                        qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + name));
            }
            for (const QString &name : toolButtons) {
                QVERIFY2(editor.find(name)->property("checked").toBool() == (name == row.button),
                        qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + name));
            }
            // The expected button is looked up only where the row names one. For the selection and
            // the note null is the right answer, not a failed lookup.
            QVERIFY2(toolBar->property("checkedToolButton").value<QObject *>()
                            == (row.button.isEmpty() ? nullptr : editor.find(row.button)),
                    row.name);
            // The group of every tool's button checks the selection's and the note's too.
            const QString groupButton = !row.button.isEmpty()
                    ? row.button
                    : row.tool == ImageCanvas::SelectionTool
                    ? QStringLiteral("selectionToolButton")
                    : QStringLiteral("noteToolButton");
            // Unlike checkedToolButton, the group has a checked button for these six tools without
            // exception, so a row without a button falls back to the name that belongs to its
            // tool.
            QVERIFY2(toolButtonGroup->property("checkedButton").value<QObject *>()
                            == editor.find(groupButton),
                    row.name);
        }
    }
}

// Undo and redo do the same by their keys, by the Edit menu and by the tool bar's buttons, and all
// three show the same enabled state. Each way undoes and redoes the same two steps in turn.
void tst_MainWindow::undoAndRedoAgreeByKeyMenuAndButton()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    QUndoStack *undoStack = project->undoStack();
    project->addNewLayer();
    project->addNewLayer();
    QCOMPARE(project->layerCount(), 3);

    // Performs undo or redo in one of three ways. The names are built from the word itself: undo
    // gives undoToolButton and undoMenuItem. False means that the way could not be taken, which
    // the caller reports as a failure of that way.
    const auto trigger = [&](const QString &way, const QString &name) {
        if (way == QLatin1String("key")) {
            const QString keys = name == QLatin1String("undo") ? editor.settings()->undoShortcut()
                                                               : editor.settings()->redoShortcut();
            QTest::keySequence(window, QKeySequence(keys));
            return true;
        }
        if (way == QLatin1String("button")) {
            auto *button = qobject_cast<QQuickItem *>(
                    editor.find(name + QStringLiteral("ToolButton")));
            if (!button)
                return false;
            // A mouse event at the button's place in the window, not a direct call, so a covered
            // or disabled button would not act.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(button));
            return true;
        }
        return editor.triggerMenuItem(
                editor.menuIndex(QStringLiteral("editMenu")), name + QStringLiteral("MenuItem"));
    };
    // Returns the enabled state that the action, the menu item and the button have in common. If
    // they disagree the variant is invalid, which equals neither true nor false, so the comparison
    // fails whichever was expected.
    const auto enabledEverywhere = [&](const QString &name) {
        const bool enabled = editor.find(
                name + QStringLiteral("Action"))->property("enabled").toBool();
        const bool agree = editor.find(
                name + QStringLiteral("MenuItem"))->property("enabled").toBool() == enabled
                && editor.find(name + QStringLiteral("ToolButton"))->property("enabled").toBool()
                        == enabled;
        return agree ? QVariant(enabled) : QVariant();
    };

    for (const QString &way :
            {QStringLiteral("key"), QStringLiteral("menu"), QStringLiteral("button")}) {
        // A round starts with three layers and the stack at index 2. Two undos lead over two
        // layers and index 1 to one layer and index 0, and two redos lead back. Each way so leaves
        // the state that the next one needs, with nothing left to redo.
        QCOMPARE(enabledEverywhere(QStringLiteral("redo")), QVariant(false));
        QVERIFY2(trigger(way, QStringLiteral("undo")), qPrintable(way));
        QCOMPARE(project->layerCount(), 2);
        QCOMPARE(undoStack->index(), 1);
        // In the middle of the stack there is a step on either side, so undo and redo have to be
        // enabled together.
        QCOMPARE(enabledEverywhere(QStringLiteral("undo")), QVariant(true));
        QCOMPARE(enabledEverywhere(QStringLiteral("redo")), QVariant(true));
        QVERIFY2(trigger(way, QStringLiteral("undo")), qPrintable(way));
        QCOMPARE(project->layerCount(), 1);
        QCOMPARE(undoStack->index(), 0);
        // At index 0 the stack is at its beginning, with both steps still there to redo.
        QCOMPARE(enabledEverywhere(QStringLiteral("undo")), QVariant(false));

        QVERIFY2(trigger(way, QStringLiteral("redo")), qPrintable(way));
        QCOMPARE(project->layerCount(), 2);
        QCOMPARE(undoStack->index(), 1);
        QVERIFY2(trigger(way, QStringLiteral("redo")), qPrintable(way));
        QCOMPARE(project->layerCount(), 3);
        QCOMPARE(undoStack->index(), 2);
    }
}

// The menu items show the keys of their actions' shortcuts, beside their text, and follow the
// settings.
void tst_MainWindow::menuItemsShowTheirShortcuts()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *undoItem = editor.find(QStringLiteral("undoMenuItem"));
    QVERIFY(undoItem);
    // A native item's keys would compete with the window's shortcut: native items carry none,
    // and the key still acts.
    if (Editor::hasNativeMenuBar()) {
        QVERIFY(undoItem->property("shortcut").toString().isEmpty());
        QVERIFY(editor.focusCanvas());
        editor.layeredProject()->addNewLayer();
        QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
        // The added layer is gone again, so the window's shortcut got the key although the menu
        // item shows none.
        QCOMPARE(editor.layeredProject()->layerCount(), 1);
        return;
    }

    auto *label = undoItem->findChild<QQuickItem *>(QStringLiteral("shortcutLabel"));
    QVERIFY(label);
    // The label shows the text as the settings store it.
    QCOMPARE(label->property("text").toString(), editor.settings()->undoShortcut());
    auto *layerLabel = editor.find(
            QStringLiteral("moveLayerUpMenuItem"))
                    ->findChild<QQuickItem *>(QStringLiteral("shortcutLabel"));
    QVERIFY(layerLabel);
    QVERIFY(!layerLabel->isVisible());
    // A standard key shows its first binding, not its number.
    auto *copyLabel = editor.find(
            QStringLiteral("copyMenuItem"))
                    ->findChild<QQuickItem *>(QStringLiteral("shortcutLabel"));
    QVERIFY(copyLabel);
    const QString copyKeys = copyLabel->property("text").toString();
    QVERIFY(!copyKeys.isEmpty());
    // A standard key may have several bindings on a platform, and the label shows the first.
    // value(0) gives an empty string for an empty list, which the check above has ruled out.
    QCOMPARE(copyKeys, editor.settings()->standardKeySequences(QKeySequence::Copy).value(0));

    // Drawn right of the item's text, and really drawn: the label's area is not a plain colour.
    editor.layeredProject()->addNewLayer();
    // The label has a place and can be seen only while its menu is open, so the geometry is read
    // after this.
    QVERIFY(editor.openMenuByMouse(editor.menuIndex(QStringLiteral("editMenu"))));
    QVERIFY(label->isVisible());
    auto *item = qobject_cast<QQuickItem *>(undoItem);
    auto *text = item->property("contentItem").value<QQuickItem *>();
    QVERIFY(text);
    // The label, the item and its text each have their own coordinates. Mapping them to the scene
    // makes them comparable with each other and with the grabbed picture.
    const QRectF labelArea = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    const QRectF itemArea = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QVERIFY(itemArea.contains(labelArea));
    // The text's implicit width is the room its letters need, while the item itself may be
    // stretched over the row. The label has to start after the letters.
    QVERIFY(labelArea.left() >= text->mapToScene(QPointF(text->implicitWidth(), 0)).x());
    const QImage grab = window->grabWindow();
    // The grab is in device pixels and the scene is not. At a ratio of 2, a label of 40 by 16 at
    // (10, 5) covers 80 by 32 pixels from (20, 10).
    const QRect pixels((labelArea.topLeft() * grab.devicePixelRatio()).toPoint(),
            (labelArea.size() * grab.devicePixelRatio()).toSize());
    QSet<QRgb> colours;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            colours.insert(grab.pixel(x, y));
    }
    // A plain area has one colour. Letters add their own and, with smoothed edges, shades in
    // between, so more than two means that text was drawn. The message gives the number found.
    QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));

    editor.settings()->setUndoShortcut(QStringLiteral("Ctrl+Shift+U"));
    // The menu is still open: the label changes in place and need not be made again.
    QCOMPARE(label->property("text").toString(), QStringLiteral("Ctrl+Shift+U"));
}

// Changing a shortcut in the settings moves its action to the new key at once.
void tst_MainWindow::changedShortcutMovesTheAction()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    project->addNewLayer();
    project->addNewLayer();

    // Kept before the change, because afterwards the settings know the new keys alone.
    const QString oldUndo = editor.settings()->undoShortcut();
    editor.settings()->setUndoShortcut(QStringLiteral("Ctrl+Shift+U"));
    QTest::keySequence(window, QKeySequence(oldUndo));
    // Three layers are still there, so the old key has stopped acting. The new one below takes the
    // count to two.
    QCOMPARE(project->layerCount(), 3);
    QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+Shift+U")));
    QCOMPARE(project->layerCount(), 2);

    // An action that no control shows has its shortcut all the same.
    ImageCanvas *canvas = editor.canvas();
    const int zoom = canvas->firstPane()->integerZoomLevel();
    editor.settings()->setZoomInShortcut(QStringLiteral("Z"));
    QTest::keySequence(window, QKeySequence(QStringLiteral("Z")));
    // Checks the direction alone; how far one step zooms is left to the canvas.
    QVERIFY(canvas->firstPane()->integerZoomLevel() > zoom);
}

// A dialog keeps the window's shortcuts from acting behind it, and lets them act again once it
// has closed, wherever the focus went.
void tst_MainWindow::shortcutsAreQuietWhileADialogIsOpen()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    ImageCanvas *canvas = editor.canvas();
    // Gives the undo key something to undo. Without it the first half of this case would pass even
    // if the key got through to the window.
    project->addNewLayer();

    QObject *dialog = editor.find(QStringLiteral("aboutDialog"));
    QVERIFY(click(editor.find(QStringLiteral("aboutMenuItem"))));
    // Waits for the end of the opening and not just for the dialog to be visible, so that the keys
    // come while it is fully open.
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
    QTest::keySequence(window, QKeySequence(editor.settings()->eraserToolShortcut()));
    // Two layers and the pen are the state before the keys, so neither undo nor the eraser acted
    // behind the dialog. Afterwards the same two keys have to change both.
    QCOMPARE(project->layerCount(), 2);
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);

    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    // The dialog stays visible until it has finished closing, and it may hold the keys back until
    // then.
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
    QTest::keySequence(window, QKeySequence(editor.settings()->eraserToolShortcut()));
    QCOMPARE(project->layerCount(), 1);
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
}

void tst_MainWindow::fillToolButtonMenuAndShortcuts()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    // Before a fill tool has been used, the plain fill counts as the last one, which decides what
    // the button selects first.
    QCOMPARE(canvas->lastFillToolUsed(), ImageCanvas::FillTool);

    auto *fillButton = qobject_cast<QQuickItem *>(editor.find(QStringLiteral("fillToolButton")));
    QVERIFY(fillButton);
    // The source belongs to the grouped icon property. QQmlProperty follows the dotted name, which
    // QObject::property() would take for a single property.
    const auto iconSource = [fillButton] {
        return QQmlProperty::read(fillButton, QStringLiteral("icon.source")).toUrl();
    };
    QCOMPARE(iconSource(), QUrl(QStringLiteral("qrc:/images/fill.png")));
    QVERIFY(!fillButton->property("toolTipText")
                     .toString()
                     .contains(QStringLiteral("semi-randomised")));
    QVERIFY(click(fillButton));
    QCOMPARE(canvas->tool(), ImageCanvas::FillTool);
    QVERIFY(fillButton->property("checked").toBool());

    // Holding the button opens the menu; choosing the textured fill there changes the button.
    QObject *menu = editor.find(QStringLiteral("fillToolMenu"));
    QVERIFY(menu);
    const QPoint buttonCentre
            = fillButton->mapToScene(QPointF(fillButton->width() / 2, fillButton->height() / 2))
                      .toPoint();
    // Pressed and not released: the menu opens after the button has been held for a while, so the
    // wait has to come before the release.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, buttonCentre);
    QTRY_VERIFY(menu->property("visible").toBool());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, buttonCentre);
    QObject *plainItem = editor.find(QStringLiteral("fillToolMenuItem"));
    QObject *texturedItem = editor.find(QStringLiteral("texturedFillToolMenuItem"));
    // The menu's check marks show the tool in use, here the plain fill that the click above
    // selected.
    QVERIFY(plainItem->property("checked").toBool());
    QVERIFY(!texturedItem->property("checked").toBool());
    QVERIFY(click(texturedItem));
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    // The canvas remembers the fill apart from the tool. That memory is what brings the textured
    // fill back after the pen further down.
    QCOMPARE(canvas->lastFillToolUsed(), ImageCanvas::TexturedFillTool);
    QVERIFY(!plainItem->property("checked").toBool());
    QVERIFY(texturedItem->property("checked").toBool());
    QCOMPARE(iconSource(), QUrl(QStringLiteral("qrc:/images/textured-fill.png")));
    // Choosing an item closes the menu. It has to be gone before the mouse is used on the button
    // again.
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(fillButton->property("toolTipText")
                    .toString()
                    .contains(QStringLiteral("semi-randomised")));

    // The button and the fill shortcut bring back the last fill used; the click goes through the
    // mouse, as the button saw the press of the hold but not its release.
    QTest::keySequence(window, QKeySequence(editor.settings()->penToolShortcut()));
    // The pen changes the tool but not the last fill used, so the button is unchecked now and
    // still stands for the textured fill.
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
    QVERIFY(!fillButton->property("checked").toBool());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, buttonCentre);
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    QTest::keySequence(window, QKeySequence(editor.settings()->penToolShortcut()));
    QTest::keySequence(window, QKeySequence(editor.settings()->fillToolShortcut()));
    // The plain key selects the last fill used, not the plain fill; changing between the two is
    // left to the key with Shift.
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    QVERIFY(fillButton->property("checked").toBool());

    // Shift with the fill tool's sequence cycles, and follows a changed sequence.
    QTest::keySequence(window, QKeySequence(QStringLiteral("Shift+G")));
    // G is the fill key until the settings change it below. The textured fill was in use, so
    // cycling leads to the plain one.
    QCOMPARE(canvas->tool(), ImageCanvas::FillTool);
    editor.settings()->setFillToolShortcut(QStringLiteral("F"));
    // The cycling key has no keys of its own here: it is made from the fill key, so F turns it
    // into Shift+F.
    QCOMPARE(editor.find(QStringLiteral("cycleFillToolsShortcut"))->property("sequence").toString(),
            QStringLiteral("Shift+F"));
    QTest::keySequence(window, QKeySequence(QStringLiteral("Shift+F")));
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    QCOMPARE(iconSource(), QUrl(QStringLiteral("qrc:/images/textured-fill.png")));
}

void tst_MainWindow::toolSizeAndShapeControls()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();

    // The slider follows the canvas and, dragged past either end, stops at 1 and the maximum.
    QObject *popup = editor.find(QStringLiteral("toolSizePopup"));
    QVERIFY(click(editor.find(QStringLiteral("toolSizeButton"))));
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *slider = qobject_cast<QQuickItem *>(editor.find(QStringLiteral("toolSizeSlider")));
    QVERIFY(slider);
    canvas->setToolSize(7);
    // The slider follows a change made on the canvas while its popup is open. The drags below test
    // the other direction.
    QCOMPARE(slider->property("value").toInt(), 7);
    const int y = slider->height() / 2;
    // Presses at fromX, moves by way of the middle and lets go at toX, at half the slider's
    // height. The positions are the slider's own and may lie outside it: at a width of 200 the
    // first drag goes from 100 over 175 to 250.
    const auto drag = [&](qreal fromX, qreal toX) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier,
                slider->mapToScene(QPointF(fromX, y)).toPoint());
        QTest::mouseMove(window, slider->mapToScene(QPointF((fromX + toX) / 2, y)).toPoint());
        QTest::mouseMove(window, slider->mapToScene(QPointF(toX, y)).toPoint());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                slider->mapToScene(QPointF(toX, y)).toPoint());
    };
    drag(slider->width() / 2, slider->width() + 50);
    QCOMPARE(canvas->toolSize(), canvas->maxToolSize());
    drag(slider->width() / 2, -50);
    // The size stops at 1 and not at 0, however far left the mouse goes.
    QCOMPARE(canvas->toolSize(), 1);
    QTest::keyClick(window, Qt::Key_Escape);
    // The popup has to be gone before the shape button is clicked, as it could still take the
    // mouse and keys.
    QTRY_VERIFY(!popup->property("visible").toBool());

    // The shape menu's items are exclusive and the button shows the chosen shape.
    QObject *shapeButton = editor.find(QStringLiteral("toolShapeButton"));
    QObject *square = editor.find(QStringLiteral("squareToolShapeMenuItem"));
    QObject *circle = editor.find(QStringLiteral("circleToolShapeMenuItem"));
    const auto shapeIcon = [shapeButton] {
        return QQmlProperty::read(shapeButton, QStringLiteral("icon.source")).toUrl();
    };
    QCOMPARE(canvas->toolShape(), ImageCanvas::SquareToolShape);
    QVERIFY(square->property("checked").toBool());
    QVERIFY(click(shapeButton));
    QTRY_VERIFY(editor.find(QStringLiteral("toolShapeMenu"))->property("opened").toBool());
    QVERIFY(click(circle));
    QCOMPARE(canvas->toolShape(), ImageCanvas::CircleToolShape);
    QVERIFY(circle->property("checked").toBool());
    QVERIFY(!square->property("checked").toBool());
    QCOMPARE(shapeIcon(), QUrl(QStringLiteral("qrc:/images/circle-tool-shape.png")));
    // Clicking the item that is checked already must not uncheck it, which a plain checkable item
    // would do. One shape has to stay chosen.
    QVERIFY(click(circle));
    QCOMPARE(canvas->toolShape(), ImageCanvas::CircleToolShape);
    QVERIFY(circle->property("checked").toBool());
    // Set on the canvas this time, to show that the menu and the button's icon follow it without a
    // click.
    canvas->setToolShape(ImageCanvas::SquareToolShape);
    QVERIFY(square->property("checked").toBool());
    QCOMPARE(shapeIcon(), QUrl(QStringLiteral("qrc:/images/square-tool-shape.png")));
}

void tst_MainWindow::aboutDialogShowsTheVersions()
{
    Editor editor;
    QObject *dialog = editor.find(QStringLiteral("aboutDialog"));
    QVERIFY(click(editor.find(QStringLiteral("aboutMenuItem"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("About Vexlo"));

    QStringList texts;
    // The labels have no names to look up, so the texts of the whole dialog are gathered and
    // searched. The class is compared by its name, since the type belongs to Qt's private headers.
    for (const QObject *object : objectTree({dialog})) {
        if (object->inherits("QQuickLabel"))
            texts.append(object->property("text").toString());
    }
    // The version the test was compiled with, which is the editor's own as well if both come from
    // one build. A failure prints the texts that were found.
    QVERIFY2(texts.contains(QStringLiteral("Built with Qt %1").arg(QStringLiteral(QT_VERSION_STR))),
            qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(QStringLiteral("Vexlo %1").arg(QCoreApplication::applicationVersion())));
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
        // The prefix has 11 characters, so a longer text has something after it. What that is
        // differs from build to build and is not checked.
        return text.startsWith(QStringLiteral("Built from ")) && text.size() > 11;
    }));
}

// The style may draw a popup's background through a shader effect (its shadow), which the
// software scene graph cannot run: the popup must still hide the white image zoomed in behind it.
void tst_MainWindow::popupsDrawTheirBackground()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ImageCanvas *canvas = editor.canvas();
    // The menu under the tool bar lies over the top edge of the canvas, where the ruler is.
    canvas->setRulersVisible(false);
    // Enlarges the image until it reaches behind both popups. Without that the places looked at
    // below could show the canvas's own background instead of white.
    while (canvas->firstPane()->integerZoomLevel() < 6)
        canvas->zoomIn();
    canvas->centreView();
    const QColor white(Qt::white);
    // One dialog and one menu, as the two kinds of popup may get their backgrounds from different
    // parts of the style.
    for (const QString &name : {QStringLiteral("aboutDialog"), QStringLiteral("fillToolMenu")}) {
        QObject *popup = editor.find(name);
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *background = popup->property("background").value<QQuickItem *>();
        QVERIFY(background);
        // Inside the top-right corner, clear of titles, texts and rounded corners.
        const QPoint inside
                = background->mapToScene(QPointF(background->width() - 10, 10)).toPoint();
        // The point has to lie over the canvas, or a colour other than white would say nothing
        // about the popup's background.
        QVERIFY(canvas->contains(canvas->mapFromScene(inside)));
        const QImage grab = window->grabWindow();
        // Scene positions are multiplied by the pixel ratio to find the pixel: at a ratio of 2,
        // (100, 10) is the pixel (200, 20).
        QVERIFY2(grab.pixelColor(inside * grab.devicePixelRatio()) != white, qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!popup->property("visible").toBool());
        const QImage uncovered = window->grabWindow();
        // The counter-check: with the popup closed the same pixel is white, so it was the popup
        // that hid the image and not a badly chosen point.
        QCOMPARE(uncovered.pixelColor(inside * uncovered.devicePixelRatio()), white);
    }
}

// Opening a menu by mouse and moving on by keyboard: each menu that opens keeps the focus, and
// the canvas gets it back once the last one closes.
void tst_MainWindow::menusByKeyboard()
{
    if (Editor::hasNativeMenuBar())
        QSKIP("The platform draws the native menus");
    Editor editor;
    // With two layers, the lower one current, the Layers menu's first item moves it up.
    editor.layeredProject()->addNewLayer();
    // The old layer stays current beneath the new one. At index 0 the menu's first item would be
    // disabled and the keys below would do something else.
    QCOMPARE(editor.layeredProject()->currentLayerIndex(), 1);
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    auto *menuBar = window->property("menuBar").value<QQuickItem *>();
    // The menus are a QML list property, which C++ reads through a list reference. Its indexes are
    // the ones that menuIndex() and openMenuByMouse() use.
    const QQmlListReference menus(menuBar, "menus");
    QObject *layersMenu = menus.at(editor.menuIndex(QStringLiteral("layersMenuBarItem")));

    QVERIFY(editor.openMenuByMouse(0));
    // From File to Layers, one menu at a time.
    for (int index = 0; index < editor.menuIndex(QStringLiteral("layersMenuBarItem")); ++index)
        QTest::keyClick(window, Qt::Key_Right);
    // Each press of Right closes one menu and opens the next, so the last one has to be open
    // before Down is meant for its items.
    QTRY_VERIFY(layersMenu->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(editor.layeredProject()->currentLayerIndex(), 0);
    // Distinguishes moving from selecting: the index would also be 0 if the top layer had been
    // made current, but then Layer 2 would still be there.
    QCOMPARE(editor.layeredProject()->layerAt(0)->name(), QStringLiteral("Layer 1"));
    QTRY_VERIFY(!layersMenu->property("visible").toBool());
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
}

void tst_MainWindow::penStrokeIsOneUndoStep()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    ImageCanvas *canvas = editor.canvas();
    canvas->setPenForegroundColour(Qt::red);

    // A copy of the picture and not the pointer: image() leads to the layer's own image, which the
    // stroke changes.
    const QImage before = *project->currentLayer()->image();
    const QPoint start
            = canvas->mapToScene(QPointF(canvas->width() / 2, canvas->height() / 2)).toPoint();
    const QPoint end = start + QPoint(6, 0);
    // The canvas learns the cursor's position from a move. Waiting until it contains the mouse
    // makes the scene position read below that of the stroke's start.
    QTest::mouseMove(window, start);
    QTRY_VERIFY(canvas->containsMouse());
    // The image pixel under the cursor, as the canvas works it out from its zoom and offset. It is
    // read before the press, since the moves of the stroke change it.
    const QPoint firstPixel(canvas->cursorSceneX(), canvas->cursorSceneY());
    QVERIFY(QRect(QPoint(), project->size()).contains(firstPixel));

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // Moves one unit at a time, so the canvas gets six moves between the press and the release and
    // has to join them into one stroke.
    for (int x = 1; x <= 6; ++x)
        QTest::mouseMove(window, start + QPoint(x, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);

    const QImage after = *project->currentLayer()->image();
    QCOMPARE(after.pixelColor(firstPixel), QColor(Qt::red));
    QVERIFY(after != before);
    // One press, six moves and one release make one step. A step for each move would make the user
    // undo a line piece by piece.
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(title(editor), QStringLiteral("Untitled*"));

    QTest::keySequence(window, QKeySequence(editor.settings()->undoShortcut()));
    // The whole image is compared, not just the first pixel, so undo has to take back everything
    // the stroke touched, and redo has to bring back exactly the same.
    QCOMPARE(*project->currentLayer()->image(), before);
    QTest::keySequence(window, QKeySequence(editor.settings()->redoShortcut()));
    QCOMPARE(*project->currentLayer()->image(), after);

    // Saving by shortcut on a saved project writes the file without a dialog.
    const QString path = filePath(QStringLiteral("stroke.vlp"));
    QVERIFY(project->saveAs(QUrl::fromLocalFile(path)));
    // A second dot, three units below the stroke's start, gives the project that was just saved a
    // new change.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 3));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 3));
    QVERIFY(project->hasUnsavedChanges());
    QTest::keySequence(window, QKeySequence(editor.settings()->saveShortcut()));
    // The change is saved when the key has been handled. With a dialog in between, the project
    // would still have unsaved changes here.
    QVERIFY(!project->hasUnsavedChanges());
}

void tst_MainWindow::statusBarFollowsCursorAndZoom()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ImageCanvas *canvas = editor.canvas();
    QObject *statusBarLayout = editor.find(QStringLiteral("statusBarLayout"));
    QVERIFY(statusBarLayout->property("visible").toBool());

    const QPoint centre
            = canvas->mapToScene(QPointF(canvas->width() / 2, canvas->height() / 2)).toPoint();
    QTest::mouseMove(window, centre);
    QTRY_VERIFY(canvas->containsMouse());
    // The label shows the position in the image, not in the window, so the expected text is made
    // from the canvas's scene position.
    QCOMPARE(editor.find(QStringLiteral("cursorPixelPosLabel"))->property("text").toString(),
            QStringLiteral("%1, %2").arg(canvas->cursorSceneX()).arg(canvas->cursorSceneY()));

    QObject *zoomLabel = editor.find(QStringLiteral("firstPaneZoomIndicatorLabel"));
    QVERIFY(zoomLabel);
    canvas->zoomIn();
    // Compared with the pane's own level, so the check holds whatever one step of zooming amounts
    // to.
    QCOMPARE(zoomLabel->property("text").toString(),
            QString::number(canvas->firstPane()->integerZoomLevel()));

    QObject *secondZoom = editor.find(QStringLiteral("secondPaneZoomIndicator"));
    QVERIFY(!secondZoom->property("visible").toBool());
    QVERIFY(click(editor.find(QStringLiteral("splitScreenMenuItem"))));
    QVERIFY(canvas->isSplitScreen());
    // The second pane's zoom, its canvas item and the splitter bar depend on the same state, so
    // one click has to show all three.
    QVERIFY(secondZoom->property("visible").toBool());
    QVERIFY(editor.find(
            QStringLiteral("layeredImageCanvasPaneItem1"))->property("visible").toBool());
    QVERIFY(editor.find(QStringLiteral("splitterBar"))->property("visible").toBool());

    editor.settings()->setShowCurrentLayerInStatusBar(true);
    QCOMPARE(editor.find(QStringLiteral("currentLayerNameLabel"))->property("text").toString(),
            editor.layeredProject()->currentLayer()->name());
}

void tst_MainWindow::canvasDocumentFollowsTheProjectKind()
{
    Editor editor;
    const QString layeredPath = filePath(QStringLiteral("layers.vlp"));
    QVERIFY(editor.layeredProject()->saveAs(QUrl::fromLocalFile(layeredPath)));
    // The cast tests the canvas's real type and the name tests which document made it; the two
    // have to change together with the kind of project.
    QVERIFY(qobject_cast<LayeredImageCanvas *>(editor.canvas()));
    QCOMPARE(editor.canvas()->objectName(), QStringLiteral("layeredImageCanvas"));

    const QString imagePath = filePath(QStringLiteral("picture.png"));
    // Any small picture will do: what matters is that the file is a plain image and so opens as an
    // image project.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(imagePath));
    QVERIFY(QMetaObject::invokeMethod(
            editor.actions(), "loadProject", QVariant(QUrl::fromLocalFile(imagePath))));
    QTRY_COMPARE(editor.projectManager()->project()->type(), Project::ImageType);
    // The old canvas goes before the new one is there, so the pointer may be null between two
    // tries. The empty name stands for that moment.
    QTRY_COMPARE(editor.canvas() ? editor.canvas()->objectName() : QString(),
            QStringLiteral("imageCanvas"));
    // editor.canvas() has the general type for both kinds, so the failed cast is what shows that
    // this canvas is no layered one.
    QVERIFY(!qobject_cast<LayeredImageCanvas *>(editor.canvas()));
    QCOMPARE(editor.canvas()->project(), editor.projectManager()->project());
    QVERIFY(title(editor).endsWith(QStringLiteral("/picture.png")));
    // Layers are added in the layer panel, which only layered projects have.
    QTRY_VERIFY(!editor.find(QStringLiteral("newLayerButton")));
    // The animation does not depend on layers, so its item stays enabled for an image project.
    QVERIFY(editor.find(QStringLiteral("animationPlaybackMenuItem"))->property("enabled").toBool());

    QVERIFY(QMetaObject::invokeMethod(
            editor.actions(), "loadProject", QVariant(QUrl::fromLocalFile(layeredPath))));
    // Back to the first kind: replacing the canvas has to work in both directions within one
    // window.
    QTRY_VERIFY(qobject_cast<LayeredImageCanvas *>(editor.canvas()));
    QCOMPARE(editor.canvas()->project(), editor.layeredProject());
    QTRY_VERIFY(editor.find(QStringLiteral("newLayerButton")));
    QVERIFY(editor.find(QStringLiteral("newLayerButton"))->property("enabled").toBool());
}

void tst_MainWindow::everyCanvasKindFollowsTheSettings_data()
{
    // The project type as a plain number, since it is handed on to a QML function as a QVariant.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("canvasName");

    QTest::newRow("image") << int(Project::ImageType) << QStringLiteral("imageCanvas");
    QTest::newRow("layered image")
            << int(Project::LayeredImageType) << QStringLiteral("layeredImageCanvas");
    QTest::newRow("tileset") << int(Project::TilesetType) << QStringLiteral("tileCanvas");
}

// Each kind of canvas takes its look and its behaviour from the settings when it is made, and
// follows them when they change.
void tst_MainWindow::everyCanvasKindFollowsTheSettings()
{
    QFETCH(int, kind);
    QFETCH(QString, canvasName);

    Editor editor;
    ApplicationSettings *settings = editor.settings();
    // Set before the canvas exists, to a colour chosen for the test. A canvas that started with
    // its own default and merely followed later changes would fail the first comparison below.
    settings->setCheckerColour1(QColor(0x10, 0x20, 0x30));
    QVERIFY(QMetaObject::invokeMethod(editor.window(), "createNewProject", QVariant(kind)));
    // A new project of another kind needs another canvas. There may be none for a moment, for
    // which the empty name stands.
    QTRY_COMPARE(editor.canvas() ? editor.canvas()->objectName() : QString(), canvasName);
    ImageCanvas *canvas = editor.canvas();

    QCOMPARE(canvas->checkerColour1(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(canvas->checkerColour2(), settings->checkerColour2());
    QCOMPARE(canvas->scrollZoom(), settings->scrollZoom());
    QCOMPARE(canvas->areGesturesEnabled(), settings->areGesturesEnabled());
    // The settings keep the behaviour as an int and the canvas as an enum, hence the cast.
    QCOMPARE(int(canvas->penToolRightClickBehaviour()), settings->penToolRightClickBehaviour());
    // Black with an alpha of 0x55, which is 85 of 255 or one third. fromRgba() keeps the alpha,
    // while QColor's constructor from a QRgb would make the colour opaque.
    QCOMPARE(canvas->gridColour(), QColor::fromRgba(0x55000000));
    QCOMPARE(canvas->splitter()->width(), 32);

    settings->setCheckerColour1(QColor(0x40, 0x50, 0x60));
    settings->setCheckerColour2(QColor(0x70, 0x80, 0x90));
    // Turned round instead of set to a fixed value, so that it is a change whatever the default
    // is. The same goes for the gestures.
    settings->setScrollZoom(!settings->scrollZoom());
    settings->setGesturesEnabled(!settings->areGesturesEnabled());
    settings->setPenToolRightClickBehaviour(ImageCanvas::PenToolRightClickAppliesBackgroundColour);
    // Read without waiting: the canvas has to follow as part of the change in the settings. From
    // here on fixed values are expected for the colours, so the settings are not compared with
    // themselves.
    QCOMPARE(canvas->checkerColour1(), QColor(0x40, 0x50, 0x60));
    QCOMPARE(canvas->checkerColour2(), QColor(0x70, 0x80, 0x90));
    QCOMPARE(canvas->scrollZoom(), settings->scrollZoom());
    QCOMPARE(canvas->areGesturesEnabled(), settings->areGesturesEnabled());
    QCOMPARE(canvas->penToolRightClickBehaviour(),
            ImageCanvas::PenToolRightClickAppliesBackgroundColour);
}

void tst_MainWindow::errorPopupShowsProjectErrors()
{
    Editor editor;
    QObject *errorPopup = editor.find(QStringLiteral("errorPopup"));
    QVERIFY(!errorPopup->property("visible").toBool());
    // The folder does not exist, so the export cannot write its file. The false result is for the
    // caller; the popup is what the user gets.
    QVERIFY(!editor.layeredProject()->exportImage(
            QUrl::fromLocalFile(filePath(QStringLiteral("missing/export.png")))));
    QTRY_VERIFY(errorPopup->property("visible").toBool());
    // Kept for the comparison at the end. The wording is not checked, just that there is one.
    const QString message = errorPopup->property("text").toString();
    QVERIFY(!message.isEmpty());

    // A second error replaces the text of the open popup.
    QVERIFY(!editor.layeredProject()->saveAs(
            QUrl::fromLocalFile(filePath(QStringLiteral("missing/save.vlp")))));
    // The popup was left open on purpose, so no wait is needed: it stays visible and its text
    // alone has to change.
    QVERIFY(errorPopup->property("visible").toBool());
    QVERIFY(errorPopup->property("text").toString() != message);
}

VEXLO_TEST_APPLESS_MAIN(tst_MainWindow)

#include "tst_mainwindow.moc"
