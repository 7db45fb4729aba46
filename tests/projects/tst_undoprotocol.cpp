/*
 * Runs a TestProject through edits, macros, undo, redo, saving and destruction, and checks the
 * state and signals it derives from its undo stack. Qt Test calls init() before each test, so
 * every test starts from a new project at value 0, and cleanup() destroys it and counts the
 * commands still alive. Edits enter through changeValue() or as commands handed to addChange(),
 * and the value read back shows which of them are in effect. A signal spy counts from its creation
 * on, so its place among the steps decides what a test measures.
 */
#include "testproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

// Macros, merging and the unsaved-changes state that the project derives from its undo stack.
class tst_UndoProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void macroIsOneUndoStep();
    void nestedBeginMacroIsIgnored();
    void canSaveIsFalseWhileComposing();
    void macroOnCleanProjectAnnouncesUnsavedChanges();
    void unsavedChangesFollowUndoAndRedo();
    void canSaveFollowsTheCleanState();
    void contentsModifiedEvenWhenMerged();
    void commandsThatChangeNoPixels();
    void pushAfterUndoBelowSavedStepLosesCleanState();
    void clearChanges();
    void endMacroWithoutMacro();
    void destructionAnnouncesNothing();

private:
    // Owned here and destroyed before the test ends for good: by cleanup(), or earlier by the test
    // that watches the destruction.
    std::unique_ptr<TestProject> mProject;
    // Holds the files the tests save. Replacing the pointer in init() deletes the previous test's
    // directory with its contents.
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_UndoProtocol::init()
{
    mProject = std::make_unique<TestProject>();
    mProject->createNew();
    mDir = std::make_unique<QTemporaryDir>();
}

void tst_UndoProtocol::cleanup()
{
    // The undo stack owns the commands, so the project has to go before the count means anything.
    // If the test has already reset the pointer, this does nothing.
    mProject.reset();
    QCOMPARE(ChangeValueCommand::liveCount, 0);
}

void tst_UndoProtocol::macroIsOneUndoStep()
{
    mProject->beginMacro(QStringLiteral("PixelLineTool"));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 1));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 2));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 3));
    mProject->endMacro();

    QUndoStack *stack = mProject->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("PixelLineTool"));
    QCOMPARE(mProject->value(), 3);
    // One undo takes back all three commands, from 3 to 0, and one redo applies them all again.
    stack->undo();
    QCOMPARE(mProject->value(), 0);
    stack->redo();
    QCOMPARE(mProject->value(), 3);
}

void tst_UndoProtocol::nestedBeginMacroIsIgnored()
{
    QSignalSpy aboutSpy(mProject.get(), &Project::aboutToBeginMacro);
    mProject->beginMacro(QStringLiteral("A"));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 1));
    mProject->beginMacro(QStringLiteral("B"));
    // This command lands in macro A, which is still open, so the single undo below takes back both
    // values.
    mProject->addChange(new ChangeValueCommand(mProject.get(), 2));
    QVERIFY(mProject->isComposingMacro());
    // No depth count: one end closes the macro.
    mProject->endMacro();
    QVERIFY(!mProject->isComposingMacro());

    // The signal goes out for the ignored begin as well, so a listener cannot take it as proof
    // that a new macro has started.
    QCOMPARE(aboutSpy.size(), 2);
    QCOMPARE(aboutSpy.at(0).constFirst().toString(), QStringLiteral("A"));
    QCOMPARE(aboutSpy.at(1).constFirst().toString(), QStringLiteral("B"));
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("A"));
    mProject->undoStack()->undo();
    QCOMPARE(mProject->value(), 0);
}

void tst_UndoProtocol::canSaveIsFalseWhileComposing()
{
    // A project that was never saved can be saved even without an edit. Only the open macro makes
    // this false below.
    QVERIFY(mProject->canSave());
    QSignalSpy canSaveSpy(mProject.get(), &Project::canSaveChanged);
    mProject->beginMacro(QStringLiteral("A"));
    QVERIFY(!mProject->canSave());
    QVERIFY(mProject->hasUnsavedChanges());
    QCOMPARE(canSaveSpy.size(), 1);
    mProject->addChange(new ChangeValueCommand(mProject.get(), 1));
    mProject->endMacro();
    QVERIFY(mProject->canSave());
    // One signal came from the begin and one from the end, and the command in between added none.
    QCOMPARE(canSaveSpy.size(), 2);
}

void tst_UndoProtocol::macroOnCleanProjectAnnouncesUnsavedChanges()
{
    // Saving makes the current step the clean one, so canSave() is false before the macro as well
    // as during it, and turns true only at its end.
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(mDir->filePath(QStringLiteral("p.json")))));
    QVERIFY(!mProject->canSave());

    QSignalSpy unsavedSpy(mProject.get(), &Project::unsavedChangesChanged);
    QSignalSpy canSaveSpy(mProject.get(), &Project::canSaveChanged);
    mProject->beginMacro(QStringLiteral("A"));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 1));
    // The stack reads unclean during the macro, but nothing announces it yet.
    QVERIFY(mProject->hasUnsavedChanges());
    QCOMPARE(unsavedSpy.size(), 0);
    mProject->endMacro();
    // The check asks for at least one signal, not for an exact number.
    QVERIFY(unsavedSpy.size() >= 1);
    QVERIFY(mProject->canSave());
    QVERIFY(canSaveSpy.size() >= 1);
}

void tst_UndoProtocol::unsavedChangesFollowUndoAndRedo()
{
    // The save happens at stack index 1. Undo goes to 0 (unsaved), redo to 1 (clean), the next
    // change to 2 (unsaved), and the last undo back to 1 (clean).
    mProject->changeValue(1);
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(mDir->filePath(QStringLiteral("p.json")))));
    QVERIFY(!mProject->hasUnsavedChanges());

    QSignalSpy unsavedSpy(mProject.get(), &Project::unsavedChangesChanged);
    QUndoStack *stack = mProject->undoStack();
    stack->undo();
    QVERIFY(mProject->hasUnsavedChanges());
    QCOMPARE(unsavedSpy.size(), 1);
    stack->redo();
    QVERIFY(!mProject->hasUnsavedChanges());
    QCOMPARE(unsavedSpy.size(), 2);
    mProject->changeValue(2);
    QVERIFY(mProject->hasUnsavedChanges());
    stack->undo();
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_UndoProtocol::canSaveFollowsTheCleanState()
{
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(mDir->filePath(QStringLiteral("p.json")))));
    mProject->changeValue(1);
    QVERIFY(mProject->canSave());

    // An undo back to the saved step disables saving again, and says so.
    QSignalSpy canSaveSpy(mProject.get(), &Project::canSaveChanged);
    mProject->undoStack()->undo();
    QVERIFY(!mProject->canSave());
    QCOMPARE(canSaveSpy.size(), 1);
    mProject->undoStack()->redo();
    QVERIFY(mProject->canSave());
    QCOMPARE(canSaveSpy.size(), 2);
}

void tst_UndoProtocol::contentsModifiedEvenWhenMerged()
{
    QSignalSpy modifiedSpy(mProject.get(), &Project::contentsModified);
    mProject->beginMacro(QStringLiteral("Stroke"));
    // The third argument lets the commands merge. Without it the macro would hold two of them and
    // the live count below would be 2.
    mProject->addChange(new ChangeValueCommand(mProject.get(), 1, true));
    mProject->addChange(new ChangeValueCommand(mProject.get(), 2, true));
    // The second command merged and is gone, yet its push was announced.
    QCOMPARE(ChangeValueCommand::liveCount, 1);
    mProject->endMacro();
    QCOMPARE(modifiedSpy.size(), 2);
    QCOMPARE(mProject->value(), 2);
    // The merged command goes back to the value before the first push, 0, and not to the 1 in
    // between.
    mProject->undoStack()->undo();
    QCOMPARE(mProject->value(), 0);
}

void tst_UndoProtocol::commandsThatChangeNoPixels()
{
    QSignalSpy modifiedSpy(mProject.get(), &Project::contentsModified);
    mProject->beginMacro(QStringLiteral("Other"));
    mProject->addChange(new NonContentCommand);
    mProject->endMacro();
    QCOMPARE(modifiedSpy.size(), 0);
    // Unsaved changes follow the position of the stack, whether or not a command reports modified
    // contents.
    QVERIFY(mProject->hasUnsavedChanges());
}

void tst_UndoProtocol::pushAfterUndoBelowSavedStepLosesCleanState()
{
    mProject->changeValue(1);
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(mDir->filePath(QStringLiteral("p.json")))));
    mProject->undoStack()->undo();
    // The save was at index 1 and the undo went to 0. This push discards the saved command, so
    // index 1 now stands for another state and no index is clean any more. Going back to 0
    // therefore stays unsaved.
    mProject->changeValue(2);
    QCOMPARE(mProject->undoStack()->cleanIndex(), -1);
    mProject->undoStack()->undo();
    QVERIFY(mProject->hasUnsavedChanges());
}

void tst_UndoProtocol::clearChanges()
{
    mProject->changeValue(1);
    mProject->changeValue(2);
    // Created after both edits, so the signals counted below all come from clearChanges().
    QSignalSpy unsavedSpy(mProject.get(), &Project::unsavedChangesChanged);
    mProject->clearChanges();
    QCOMPARE(mProject->value(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
    QCOMPARE(unsavedSpy.size(), 2);
}

void tst_UndoProtocol::endMacroWithoutMacro()
{
    // Has to come before the call. Qt Test also fails the test if the announced warning never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, "QUndoStack::endMacro(): no matching beginMacro()");
    mProject->endMacro();
    QVERIFY(!mProject->isComposingMacro());
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_UndoProtocol::destructionAnnouncesNothing()
{
    mProject->changeValue(1);
    // The project must be unsaved here, since only then could tearing down the stack look like a
    // change to clean.
    QVERIFY(mProject->hasUnsavedChanges());
    bool announced = false;
    // The flag outlives the project, so a signal sent from within the destructor could still set
    // it.
    connect(mProject.get(), &Project::unsavedChangesChanged, this, [&] { announced = true; });
    connect(mProject.get(), &Project::canSaveChanged, this, [&] { announced = true; });
    mProject.reset();
    QVERIFY(!announced);
}

VEXLO_TEST_MAIN(tst_UndoProtocol)
#include "tst_undoprotocol.moc"
