/*
 * These tests drive the animation operations through a helper and check each as one step on a
 * project's undo stack, comparing the system's list before, after, on undo and on redo. A fresh
 * project, system and helper are built around each test; the helper works on the other two by raw
 * pointer and also reads a flag owned by the fixture. Three animations are usually put straight
 * into the system, so the stack starts empty and its count shows exactly what the helper pushed.
 * Later tests look at who owns an animation that is out of the list, and at the commands' debug
 * and log text. Expected warnings are announced before the call that issues them, since an
 * announced message that never arrives fails the test.
 */
#include "animation/addanimationcommand.h"
#include "animation/animationsystem.h"
#include "animation/changeanimationordercommand.h"
#include "animation/deleteanimationcommand.h"
#include "animation/duplicateanimationcommand.h"
#include "animation/modifyanimationcommand.h"
#include "animation/projectanimationhelper.h"
#include "debugtext.h"
#include "messagerecorder.h"
#include "testproject.h"
#include "testregistry.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the list holds, as names in order.
QStringList names(const AnimationSystem &system)
{
    // Names stand in for the whole list: comparing them checks length and order at once, and a
    // failed comparison prints something readable. An empty system gives an empty list.
    QStringList list;
    for (int i = 0; i < system.animationCount(); ++i)
        list.append(system.animationAt(i)->name());
    return list;
}

} // namespace

// A project's animation operations as undo steps, and the commands behind them, on a project kind
// of its own: the helper knows nothing of the kinds that use it.
class tst_AnimationCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedWhileAnimationIsOff();
    void add();
    void addSkipsTakenNames();
    void duplicate();
    void duplicateRefusals();
    void removeCurrentAndUndo_data();
    void removeCurrentAndUndo();
    void modify();
    void modifyWithoutChangePushesNothing();
    void rename();
    void renameToTheSameNamePushesNothing();
    void move_data();
    void move();
    void moveAtTheEdgesOnlyWarns();
    void invalidIndicesOnlyWarn();
    void noContentsModified();
    void ownershipThroughUndoRedoAndClear();
    void destroyingTheProjectWithCommandsOnTheStack();
    void debugForms();
    void loggingCategories();

private:
    // Animations named "Walk", "Run" and "Jump", Walk current.
    void addThree();
    // Holds only right after a single push. It moves mStepsBefore forward itself, so it can be
    // called again after the next operation.
    void checkOneStep(const QString &macroText);

    // The members are declared so that the helper, destroyed first, goes before the system and
    // project it points to.
    std::unique_ptr<TestProject> mProject;
    std::unique_ptr<AnimationSystem> mSystem;
    // Passed to the helper by address, so a test can switch animation off after the helper has
    // been built.
    bool mUsingAnimation = true;
    std::unique_ptr<ProjectAnimationHelper> mHelper;
    // The stack's count at the last checkpoint, set by init(), addThree() and checkOneStep(). Undo
    // does not lower QUndoStack::count(), so undoing between two checks does not disturb it;
    // pushing after an undo does, because the undone steps are dropped.
    int mStepsBefore = 0;
};

// Runs before each test function and each data row, so no list, name counter or undo step carries
// over from one to the next.
void tst_AnimationCommands::init()
{
    mProject = std::make_unique<TestProject>();
    mProject->createNew();
    mSystem = std::make_unique<AnimationSystem>();
    mUsingAnimation = true;
    // The helper gets bare pointers and owns neither object. It has to be built after both and
    // rebuilt whenever they are.
    mHelper = std::make_unique<ProjectAnimationHelper>(
            mProject.get(), mSystem.get(), &mUsingAnimation);
    mStepsBefore = 0;
}

void tst_AnimationCommands::cleanup()
{
    // The stack's commands go before the system, as in a project that closes.
    mProject->undoStack()->clear();
    // The helper goes before the objects it points to. Resetting an empty pointer does nothing, so
    // a test may already have destroyed the helper and the system itself.
    mHelper.reset();
    mSystem.reset();
    mProject.reset();
}

// Bypasses the helper and with it the undo stack. Tests that compare the stack's count with 0
// afterwards rely on this.
void tst_AnimationCommands::addThree()
{
    for (const QString &name :
            {QStringLiteral("Walk"), QStringLiteral("Run"), QStringLiteral("Jump")}) {
        auto animation = new Animation;
        animation->setName(name);
        // 6 fps, 3 frames and 8 x 16 are the values that later tests expect to find again in
        // copies and after undo. The frame position is left at its default of 0, 0.
        animation->setFps(6);
        animation->setFrameCount(3);
        animation->setFrameWidth(8);
        animation->setFrameHeight(16);
        // Inserting at the current count appends. The system becomes the animation's parent, so
        // nothing has to be deleted here.
        mSystem->addAnimation(animation, mSystem->animationCount());
    }
    // The first animation added to an empty list becomes current and the next two leave that
    // alone.
    QCOMPARE(mSystem->currentAnimationIndex(), 0);
    mStepsBefore = mProject->undoStack()->count();
}

// Checks that one operation became one named step and that its macro was closed. By default a
// failing check returns from this function only, so the calling test runs on with the failure
// recorded.
void tst_AnimationCommands::checkOneStep(const QString &macroText)
{
    QCOMPARE(mProject->undoStack()->count(), mStepsBefore + 1);
    QCOMPARE(mProject->undoStack()->undoText(), macroText);
    // A macro left open would swallow the next operation into the same step, and the stack could
    // not be undone meanwhile.
    QVERIFY(!mProject->isComposingMacro());
    mStepsBefore = mProject->undoStack()->count();
}

void tst_AnimationCommands::refusedWhileAnimationIsOff()
{
    addThree();
    mUsingAnimation = false;

    QTest::ignoreMessage(QtWarningMsg, "Can't add animations when mUsingAnimation is false");
    mHelper->addAnimation();
    QTest::ignoreMessage(QtWarningMsg, "Can't duplicate animations when mUsingAnimation is false");
    mHelper->duplicateAnimation(0);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QCOMPARE(names(*mSystem),
            (QStringList{QStringLiteral("Walk"), QStringLiteral("Run"), QStringLiteral("Jump")}));

    // Everything else does not look at the flag.
    mHelper->moveCurrentAnimationDown();
    // Moving Walk down gives Run, Walk, Jump. Index 2 is then Jump, and after its removal index 1
    // is Walk, which becomes Stroll. Three operations make the count of 3.
    mHelper->removeAnimation(2);
    mSystem->editAnimation()->setName(QStringLiteral("Stroll"));
    mHelper->renameAnimation(1);
    QCOMPARE(names(*mSystem), (QStringList{QStringLiteral("Run"), QStringLiteral("Stroll")}));
    QCOMPARE(mProject->undoStack()->count(), 3);
}

void tst_AnimationCommands::add()
{
    // Counts changes of the list's length across do, undo and redo: two additions, one undo and
    // one redo make the 4 checked below. The last two undos come after that check.
    QSignalSpy countSpy(mSystem.get(), &AnimationSystem::animationCountChanged);
    mHelper->addAnimation();
    checkOneStep(QStringLiteral("AddAnimationCommand"));
    QCOMPARE(names(*mSystem), QStringList{QStringLiteral("Animation 1")});
    QCOMPARE(mSystem->currentAnimationIndex(), 0);

    mHelper->addAnimation();
    checkOneStep(QStringLiteral("AddAnimationCommand"));
    QCOMPARE(names(*mSystem),
            (QStringList{QStringLiteral("Animation 1"), QStringLiteral("Animation 2")}));
    // Only the first animation of an empty list becomes current.
    QCOMPARE(mSystem->currentAnimationIndex(), 0);

    // The undone command stays on the stack for the redo, but its animation is deleted and the
    // name "Animation 2" is not handed out again.
    mProject->undoStack()->undo();
    QCOMPARE(names(*mSystem), QStringList{QStringLiteral("Animation 1")});
    // Redo makes a new animation with the next generated name.
    mProject->undoStack()->redo();
    QCOMPARE(names(*mSystem),
            (QStringList{QStringLiteral("Animation 1"), QStringLiteral("Animation 3")}));
    QCOMPARE(countSpy.count(), 4);

    mProject->undoStack()->undo();
    mProject->undoStack()->undo();
    QCOMPARE(mSystem->animationCount(), 0);
    // An empty list has no current animation, which the index shows as -1.
    QCOMPARE(mSystem->currentAnimationIndex(), -1);
}

void tst_AnimationCommands::addSkipsTakenNames()
{
    // As after opening a document that holds "Animation 1": the name counter starts afresh.
    QJsonObject document;
    {
        // A separate system writes the document, so mSystem's own name counter has not moved when
        // it reads "Animation 1" back.
        AnimationSystem saved;
        saved.addNewAnimation(QSize(16, 16));
        saved.write(document);
    }
    mSystem->read(document);
    QCOMPARE(names(*mSystem), QStringList{QStringLiteral("Animation 1")});

    mHelper->addAnimation();
    checkOneStep(QStringLiteral("AddAnimationCommand"));
    QCOMPARE(names(*mSystem),
            (QStringList{QStringLiteral("Animation 1"), QStringLiteral("Animation 2")}));
    mProject->undoStack()->undo();
    mProject->undoStack()->redo();
    QCOMPARE(mSystem->animationCount(), 2);
    // The fresh counter skips the taken "Animation 1" and gives 2. The redo makes another
    // animation and gets 3, although 2 is free again after the undo.
    QCOMPARE(mSystem->animationAt(1)->name(), QStringLiteral("Animation 3"));
}

void tst_AnimationCommands::duplicate()
{
    addThree();
    Animation *walk = mSystem->animationAt(0);
    // Reverse and a position of 4, 2 differ from the defaults, so a setting that was not copied
    // shows up below.
    walk->setReverse(true);
    walk->setFrameX(4);
    walk->setFrameY(2);

    mHelper->duplicateAnimation(0);
    checkOneStep(QStringLiteral("DuplicateAnimationCommand"));
    QCOMPARE(names(*mSystem),
            (QStringList{QStringLiteral("Walk"),
                    QStringLiteral("Run"), QStringLiteral("Jump"), QStringLiteral("Walk Copy")}));
    // A QPointer turns null when its object is deleted. That is how the check after the undo tells
    // a copy kept by the command from one destroyed and made again.
    QPointer<Animation> copy = mSystem->animationAt(3);
    QCOMPARE(copy->fps(), 6);
    QCOMPARE(copy->frameCount(), 3);
    QCOMPARE(copy->frameX(), 4);
    QCOMPARE(copy->frameY(), 2);
    QCOMPARE(copy->frameWidth(), 8);
    QCOMPARE(copy->frameHeight(), 16);
    // The copy plays in the source's direction too, and does not become current.
    QVERIFY(copy->isReverse());
    QCOMPARE(mSystem->currentAnimationIndex(), 0);

    mProject->undoStack()->undo();
    QCOMPARE(mSystem->animationCount(), 3);
    QVERIFY(copy);

    // The source changes meanwhile; redo brings back the very same copy as it was made.
    walk->setFps(12);
    mProject->undoStack()->redo();
    // Compares addresses, not settings: later commands may refer to this very object, so redo must
    // put the same one back.
    QCOMPARE(mSystem->animationAt(3), copy.data());
    QCOMPARE(copy->name(), QStringLiteral("Walk Copy"));
    QCOMPARE(copy->fps(), 6);

    // A second copy of the same source gets a name of its own.
    mHelper->duplicateAnimation(0);
    QCOMPARE(mSystem->animationAt(4)->name(), QStringLiteral("Walk Copy #2"));
}

void tst_AnimationCommands::duplicateRefusals()
{
    addThree();
    // With three animations the valid indices are 0 to 2, so 3 is the first one past the end.
    QTest::ignoreMessage(QtWarningMsg, "Animation index 3 is invalid");
    mHelper->duplicateAnimation(3);

    // Every copy name is taken. The system would list all its animations after each addition.
    QLoggingCategory::setFilterRules(QStringLiteral("app.animationSystem.debug=false"));
    // The rules are global to the process. The guard resets them even when a failing check returns
    // early, so later tests get their log output back.
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    mSystem->animationAt(1)->setName(QStringLiteral("Walk Copy"));
    // Run already holds the plain "Walk Copy", so the numbered names start at 2. Together they use
    // up 999 names, the point at which the helper gives up with a warning and pushes nothing.
    for (int n = 2; n <= 999; ++n) {
        auto animation = new Animation;
        animation->setName(QStringLiteral("Walk Copy #%1").arg(n));
        mSystem->addAnimation(animation, mSystem->animationCount());
    }
    QTest::ignoreMessage(QtWarningMsg, "Failed to generate duplicate name for \"Walk\"");
    mHelper->duplicateAnimation(0);
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void tst_AnimationCommands::removeCurrentAndUndo_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("currentAfterRemoval");

    // The system moves the current index to the animation before, or to the next at the start.
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 1 << 0;
    QTest::newRow("last") << 2 << 1;
}

void tst_AnimationCommands::removeCurrentAndUndo()
{
    QFETCH(int, current);
    QFETCH(int, currentAfterRemoval);

    addThree();
    mSystem->setCurrentAnimationIndex(current);
    const QStringList before = names(*mSystem);
    // Kept as a QPointer because the removed animation must survive: the command needs the same
    // object for undo.
    QPointer<Animation> removed = mSystem->animationAt(current);

    mHelper->removeAnimation(current);
    // The step's text is "RemoveAnimationCommand" although the command inside is a
    // DeleteAnimationCommand. The text belongs to the macro that the helper opens.
    checkOneStep(QStringLiteral("RemoveAnimationCommand"));
    QCOMPARE(mSystem->animationCount(), 2);
    QVERIFY(removed);
    // Without a parent the system no longer deletes it. From here until undo the command is its
    // owner.
    QVERIFY(!removed->parent());
    QCOMPARE(mSystem->currentAnimationIndex(), currentAfterRemoval);

    mProject->undoStack()->undo();
    QCOMPARE(names(*mSystem), before);
    QCOMPARE(mSystem->animationAt(current), removed.data());
    // Undo hands ownership back by making the system the parent again. If it did not, the command
    // and the list would both lay claim to the animation.
    QCOMPARE(removed->parent(), mSystem.get());

    mProject->undoStack()->redo();
    QCOMPARE(mSystem->animationCount(), 2);
    QVERIFY(removed);
}

void tst_AnimationCommands::modify()
{
    addThree();
    // The command changes the animation in place and does not replace it, so this pointer and the
    // spies on it stay good through undo and redo.
    Animation *run = mSystem->animationAt(1);
    QSignalSpy modifiedSpy(mSystem.get(), &AnimationSystem::animationModified);
    QSignalSpy fpsSpy(run, &Animation::fpsChanged);
    QSignalSpy nameSpy(run, &Animation::nameChanged);

    // The edit animation is the system's scratch object: the settings are put there first, and the
    // helper then carries them over to the animation at the given index.
    Animation *edit = mSystem->editAnimation();
    edit->setName(QStringLiteral("Sprint"));
    edit->setFps(12);
    edit->setFrameCount(5);
    edit->setFrameX(1);
    edit->setFrameY(2);
    edit->setFrameWidth(4);
    edit->setFrameHeight(6);
    edit->setReverse(true);
    mHelper->modifyAnimation(1);
    checkOneStep(QStringLiteral("ModifyAnimationCommand"));
    QVERIFY(*run == *edit);
    // Eight settings change but the system reports one modification, with the index as its
    // argument. Undo reports once more, which makes 2 below.
    QCOMPARE(modifiedSpy.count(), 1);
    QCOMPARE(modifiedSpy.first().first().toInt(), 1);
    QCOMPARE(fpsSpy.count(), 1);
    QCOMPARE(nameSpy.count(), 1);

    mProject->undoStack()->undo();
    QCOMPARE(run->name(), QStringLiteral("Run"));
    QCOMPARE(run->fps(), 6);
    QCOMPARE(run->frameCount(), 3);
    QCOMPARE(run->frameX(), 0);
    QCOMPARE(run->frameY(), 0);
    QCOMPARE(run->frameWidth(), 8);
    QCOMPARE(run->frameHeight(), 16);
    QVERIFY(!run->isReverse());
    QCOMPARE(modifiedSpy.count(), 2);

    mProject->undoStack()->redo();
    // The edit animation has not been touched since the first run, so it still serves as the
    // expected result of the redo.
    QVERIFY(*run == *edit);
}

void tst_AnimationCommands::modifyWithoutChangePushesNothing()
{
    addThree();
    // All eight settings are copied from Jump, because a single one left different would make
    // modifyAnimation() push a step.
    Animation *edit = mSystem->editAnimation();
    const Animation *jump = mSystem->animationAt(2);
    edit->setName(jump->name());
    edit->setFps(jump->fps());
    edit->setFrameCount(jump->frameCount());
    edit->setFrameX(jump->frameX());
    edit->setFrameY(jump->frameY());
    edit->setFrameWidth(jump->frameWidth());
    edit->setFrameHeight(jump->frameHeight());
    edit->setReverse(jump->isReverse());

    mHelper->modifyAnimation(2);
    // The names match as well, so renaming is no change either. Both calls return without opening
    // a macro, as an empty one would still count as a step.
    mHelper->renameAnimation(2);
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void tst_AnimationCommands::rename()
{
    addThree();
    Animation *edit = mSystem->editAnimation();
    edit->setName(QStringLiteral("Hop"));
    // Frames per second and direction are set to values Jump does not have, to catch a rename that
    // takes more than the name.
    edit->setFps(30);
    edit->setReverse(true);

    mHelper->renameAnimation(2);
    // A rename goes through the same command as a full modification, given Jump's own settings
    // beside the new name, so the step carries that command's text.
    checkOneStep(QStringLiteral("ModifyAnimationCommand"));
    const Animation *jump = mSystem->animationAt(2);
    QCOMPARE(jump->name(), QStringLiteral("Hop"));
    // Only the name: the other settings of the edit animation are not taken.
    QCOMPARE(jump->fps(), 6);
    QVERIFY(!jump->isReverse());

    mProject->undoStack()->undo();
    QCOMPARE(jump->name(), QStringLiteral("Jump"));
}

// The edit animation may still hold the settings of an earlier settings dialog: a rename that
// keeps the name is no step, whatever those are.
void tst_AnimationCommands::renameToTheSameNamePushesNothing()
{
    addThree();
    Animation *edit = mSystem->editAnimation();
    edit->setName(mSystem->animationAt(2)->name());
    edit->setFps(30);
    edit->setFrameWidth(1);

    mHelper->renameAnimation(2);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QCOMPARE(mSystem->animationAt(2)->fps(), 6);
}

void tst_AnimationCommands::move_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("after");

    // Moving swaps two neighbours, so "middle up" and "first down" both swap indices 0 and 1 and
    // end in the same order. "middle down" and "last up" do the same with 1 and 2.
    QTest::newRow("middle up") << 1 << true
                               << QStringList{QStringLiteral("Run"),
                                          QStringLiteral("Walk"), QStringLiteral("Jump")};
    QTest::newRow("middle down") << 1 << false
                                 << QStringList{QStringLiteral("Walk"),
                                            QStringLiteral("Jump"), QStringLiteral("Run")};
    QTest::newRow("first down") << 0 << false
                                << QStringList{QStringLiteral("Run"),
                                           QStringLiteral("Walk"), QStringLiteral("Jump")};
    QTest::newRow("last up") << 2 << true
                             << QStringList{QStringLiteral("Walk"),
                                        QStringLiteral("Jump"), QStringLiteral("Run")};
}

void tst_AnimationCommands::move()
{
    QFETCH(int, current);
    QFETCH(bool, up);
    QFETCH(QStringList, after);

    addThree();
    mSystem->setCurrentAnimationIndex(current);
    const QStringList before = names(*mSystem);
    // Remembered by pointer because the index changes: the move down from 0, for example, leaves
    // the same animation current at index 1.
    const Animation *moved = mSystem->currentAnimation();

    if (up)
        mHelper->moveCurrentAnimationUp();
    else
        mHelper->moveCurrentAnimationDown();
    checkOneStep(QStringLiteral("ChangeAnimationOrderCommand"));
    QCOMPARE(names(*mSystem), after);
    // The moved animation stays current in both directions.
    QCOMPARE(mSystem->currentAnimation(), moved);

    mProject->undoStack()->undo();
    QCOMPARE(names(*mSystem), before);
    // Undo must take the current index back along with the animation, or the selection would jump
    // to its neighbour.
    QCOMPARE(mSystem->currentAnimation(), moved);
    mProject->undoStack()->redo();
    QCOMPARE(names(*mSystem), after);
}

void tst_AnimationCommands::moveAtTheEdgesOnlyWarns()
{
    // The list is still empty here, so there is no current animation, and both directions are
    // refused with the same warnings as at the real edges.
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot move current animation up as it's already at the top");
    mHelper->moveCurrentAnimationUp();
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot move current animation down as it's already at the bottom");
    mHelper->moveCurrentAnimationDown();

    addThree();
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot move current animation up as it's already at the top");
    mHelper->moveCurrentAnimationUp();
    // Index 2 is the last of three. The move up above was refused at index 0, where addThree()
    // leaves the current animation.
    mSystem->setCurrentAnimationIndex(2);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot move current animation down as it's already at the bottom");
    mHelper->moveCurrentAnimationDown();
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void tst_AnimationCommands::invalidIndicesOnlyWarn()
{
    addThree();
    // Each call below gives two warnings, one about the index itself and one naming the refused
    // operation. The indices cover past the end, negative, and just past the end.
    QTest::ignoreMessage(QtWarningMsg, "Animation index 5 is invalid");
    QTest::ignoreMessage(QtWarningMsg, "Cannot modify animation 5 because it does not exist");
    mHelper->modifyAnimation(5);
    QTest::ignoreMessage(QtWarningMsg, "Animation index -1 is invalid");
    QTest::ignoreMessage(QtWarningMsg, "Cannot rename animation -1 because it does not exist");
    mHelper->renameAnimation(-1);
    QTest::ignoreMessage(QtWarningMsg, "Animation index 3 is invalid");
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot remove animation at index 3 because it does not exist");
    mHelper->removeAnimation(3);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QCOMPARE(mSystem->animationCount(), 3);
}

void tst_AnimationCommands::noContentsModified()
{
    addThree();
    // The spy watches the whole run of five operations, since a single command that counted as a
    // change of contents would emit the signal.
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);
    mHelper->addAnimation();
    mHelper->duplicateAnimation(0);
    mSystem->editAnimation()->setName(QStringLiteral("Other"));
    mHelper->renameAnimation(0);
    mHelper->moveCurrentAnimationDown();
    // By now Walk, renamed to Other, has moved to index 1, so this removes Run.
    mHelper->removeAnimation(0);
    QCOMPARE(mProject->undoStack()->count(), 5);
    QVERIFY(contentsSpy.isEmpty());

    // One command per step, none of which merges.
    for (int i = 0; i < mProject->undoStack()->count(); ++i) {
        // What the stack holds at each position is the macro. The command itself is its only
        // child.
        const QUndoCommand *macro = mProject->undoStack()->command(i);
        QCOMPARE(macro->childCount(), 1);
        // An id of -1 tells QUndoStack never to merge a command with the one before it, so two
        // equal operations in a row stay two steps.
        QCOMPARE(macro->child(0)->id(), -1);
        QVERIFY(!static_cast<const UndoCommand *>(macro->child(0))->modifiesContents());
    }
}

void tst_AnimationCommands::ownershipThroughUndoRedoAndClear()
{
    addThree();
    QPointer<Animation> walk = mSystem->animationAt(0);
    QPointer<Animation> run = mSystem->animationAt(1);

    // Removed and kept removed: the command owns Walk.
    mHelper->removeAnimation(0);
    // Duplicated, then undone: the command owns the copy.
    mHelper->duplicateAnimation(0);
    // Removing Walk left Run and Jump, so index 0 is now Run and its copy is appended at index 2.
    // The animation added next lands at 3.
    QPointer<Animation> copy = mSystem->animationAt(2);
    // Added, then undone: the add command owns nothing, its undo deleted the animation.
    mHelper->addAnimation();
    QPointer<Animation> added = mSystem->animationAt(3);
    mProject->undoStack()->undo();
    QVERIFY(!added);
    mProject->undoStack()->undo();
    QVERIFY(copy);
    // No parent and still alive: undoing the duplication has passed the copy to its command.
    QVERIFY(!copy->parent());

    // Every remaining step round trips cleanly.
    mProject->undoStack()->undo();
    QCOMPARE(walk->parent(), mSystem.get());
    // Redoes the removal and the duplication. The addition stays undone, as redoing it would make
    // a new animation.
    mProject->undoStack()->redo();
    mProject->undoStack()->redo();
    QCOMPARE(copy->parent(), mSystem.get());
    // Leaves the state to be cleared: the removal done, so its command holds Walk, and the
    // duplication undone, so its command holds the copy.
    mProject->undoStack()->undo();

    // Clearing the stack deletes what the commands own out of the list, and nothing else.
    mProject->undoStack()->clear();
    QVERIFY(!walk);
    QVERIFY(!copy);
    // Run never left the list, so it belongs to the system and no command may delete it.
    QVERIFY(run);
    QCOMPARE(names(*mSystem), (QStringList{QStringLiteral("Run"), QStringLiteral("Jump")}));

    // A new step after undoing discards the undone command, which deletes its copy.
    mHelper->duplicateAnimation(0);
    QPointer<Animation> secondCopy = mSystem->animationAt(2);
    mProject->undoStack()->undo();
    // Pushing onto a stack with an undone step deletes that step first. The list then holds Run,
    // Jump and the added animation, which makes 3.
    mHelper->addAnimation();
    QVERIFY(!secondCopy);
    QCOMPARE(mSystem->animationCount(), 3);
}

void tst_AnimationCommands::destroyingTheProjectWithCommandsOnTheStack()
{
    addThree();
    QPointer<Animation> walk = mSystem->animationAt(0);
    mHelper->removeAnimation(0);
    mHelper->duplicateAnimation(0);
    QPointer<Animation> copy = mSystem->animationAt(2);
    mProject->undoStack()->undo();

    // The system goes first, then the project with its stack: the commands touch only what they own.
    mHelper.reset();
    mSystem.reset();
    QVERIFY(walk);
    QVERIFY(copy);
    // Destroys the stack, whose commands delete the two animations they hold.
    mProject.reset();
    QVERIFY(!walk);
    QVERIFY(!copy);

    // cleanup() expects a project.
    mProject = std::make_unique<TestProject>();
}

void tst_AnimationCommands::debugForms()
{
    addThree();

    // These commands are run by hand and never pushed. The add command shows index 3, the end of a
    // list of three, and an empty name, since its animation is made only by redo().
    AddAnimationCommand add(mSystem.get(), QSize(32, 16));
    QCOMPARE(debugText(&add),
            QStringLiteral("(AddAnimationCommand index=3 name=\"\" index= 3 projectSize=QSize(32, 16))"));
    ChangeAnimationOrderCommand order(mSystem.get(), 2, 1);
    QCOMPARE(debugText(&order),
            QStringLiteral("(ChangeAnimationOrderCommand oldIndex=2 newIndex=1)"));
    ModifyAnimationCommand modify(mSystem.get(), 1, QStringLiteral("X"), 1, 1, 0, 0, 1, 1, false);
    QCOMPARE(debugText(&modify), QStringLiteral("(ModifyAnimationCommand index=1)"));

    DeleteAnimationCommand remove(mSystem.get(), 1);
    QCOMPARE(debugText(&remove),
            QStringLiteral("(DeleteAnimationCommand index=1 index= 1 animation=Animation(0x0))"));
    // Before redo() the command holds no animation and prints a null one. Running it takes Run out
    // of the list and into the command.
    remove.redo();
    QCOMPARE(debugText(&remove),
            QStringLiteral("(DeleteAnimationCommand index=1 index= 1 animation=(Animation name=\"Run\" fps=6 frameX=0 "
                       "frameY=0 frameWidth=8 frameHeight=16 frameCount=3 reverse=false))"));
    // Puts Run back, so the command owns nothing when it is destroyed and index 3 is again the end
    // of the list for the duplicate below.
    remove.undo();

    DuplicateAnimationCommand duplicate(mSystem.get(), 0, 3, QStringLiteral("Walk Copy"));
    QCOMPARE(debugText(&duplicate),
            QStringLiteral("(DuplicateAnimationCommand targetIndex=0 duplicateIndex=3 name=\"Walk Copy\")"));
    // The name is printed only while the command holds the copy. Redo passes the copy to the
    // system, so the name becomes N/A.
    duplicate.redo();
    QCOMPARE(debugText(&duplicate),
            QStringLiteral("(DuplicateAnimationCommand targetIndex=0 duplicateIndex=3 name=N/A)"));
    // Takes the copy back into the command, which deletes it at the end of this function.
    duplicate.undo();

    // The casts give the null pointers a type, which selects the command's own debug operator.
    // Printing a null command must not dereference it.
    QCOMPARE(debugText(static_cast<const AddAnimationCommand *>(nullptr)),
            QStringLiteral("AddAnimationCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const ChangeAnimationOrderCommand *>(nullptr)),
            QStringLiteral("ChangeAnimationOrderCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const DeleteAnimationCommand *>(nullptr)),
            QStringLiteral("DeleteAnimationCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const DuplicateAnimationCommand *>(nullptr)),
            QStringLiteral("DuplicateAnimationCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const ModifyAnimationCommand *>(nullptr)),
            QStringLiteral("ModifyAnimationCommand(0x0)"));
}

void tst_AnimationCommands::loggingCategories()
{
    addThree();
    QStringList lines;
    {
        // Recording is limited to this block. The lines are taken out before the recorder goes.
        const MessageRecorder recorder(QStringLiteral("app.undo.*.debug=true"));
        mHelper->addAnimation();
        mHelper->moveCurrentAnimationDown();
        mHelper->removeAnimation(0);
        // One added and one removed leaves three animations, so the copy goes to index 3, as the
        // last check expects.
        mHelper->duplicateAnimation(0);
        mSystem->editAnimation()->setName(QStringLiteral("Other"));
        mHelper->renameAnimation(0);
        lines = recorder.linesOf(QStringLiteral("app.undo."));
    }

    QStringList categories;
    // Keeps the first two words of a line, the category and the stage, and drops the command's
    // details, which would tie the order check to names and indices.
    for (const QString &line : lines)
        categories.append(line.section(QLatin1Char(' '), 0, 1));
    // Two lines per operation, as pushing a command runs its redo at once.
    const QStringList expected{
            QStringLiteral("app.undo.addAnimationCommand: constructed"),
                    QStringLiteral("app.undo.addAnimationCommand: redoing"),
                            QStringLiteral("app.undo.changeAnimationOrderCommand: constructing"),
                                    QStringLiteral("app.undo.changeAnimationOrderCommand: redoing"),
                                            QStringLiteral("app.undo.deleteAnimationCommand: constructed"),
                                                    QStringLiteral("app.undo.deleteAnimationCommand: redoing"),
                                                            QStringLiteral("app.undo.duplicateAnimationCommand: constructing"),
                                                                    QStringLiteral("app.undo.duplicateAnimationCommand: redoing"),
                                                                            QStringLiteral("app.undo.modifyAnimationCommand: constructed"),
                                                                                    QStringLiteral("app.undo.modifyAnimationCommand: redoing"),
                                                                            };
    QCOMPARE(categories, expected);
    // The duplicate is logged before its copy exists.
    QVERIFY(lines.contains(QStringLiteral(
        "app.undo.duplicateAnimationCommand: constructing (DuplicateAnimationCommand targetIndex=0 duplicateIndex=3 name=N/A)")));
}

VEXLO_TEST_MAIN(tst_AnimationCommands)
#include "tst_animationcommands.moc"
