/*
 * Checks the list of animations an AnimationSystem keeps, together with its current index, the
 * playback that shows the current animation, name generation, JSON storage and ownership. Changes
 * to the list are bracketed by a pre and a post signal, and the current index is announced after
 * the post signal, so listeners find the list complete. The current index follows its animation
 * when others are added, taken or moved around it. Refused calls warn and leave the list as it
 * was. Animations in the list are children of the system, while a taken one has no parent and
 * belongs to the caller.
 */
#include "animation/animation.h"
#include "animation/animationsystem.h"
#include "testregistry.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Slots ending in _data supply the rows for the test of the same name. The other slots run once,
// each with systems of its own.
class tst_AnimationSystem : public QObject
{
    Q_OBJECT

private slots:
    void newSystem();
    void addToEmptyMakesCurrent();
    void addKeepsCurrentAnimation();
    void addRefusesMisuse();
    void addOwnedAnimation();
    void take_data();
    void take();
    void takeInvalidIndex();
    void move();
    void moveRefusesMisuse();
    void setCurrentAnimationIndex();
    void addNewAnimation_data();
    void addNewAnimation();
    void generatedNamesSkipTakenNames();
    void generateDuplicateName_data();
    void generateDuplicateName();
    void generateDuplicateNameExhausted();
    void nameLookups();
    void writeAndRead();
    void readLegacyObject_data();
    void readLegacyObject();
    void readInvalidCurrentIndex();
    void reset();
    void ownership();
};

namespace {

// The result has no parent: either a system accepts it or the caller must delete it. The fixed
// values come back in the JSON comparison of writeAndRead().
Animation *makeAnimation(const QString &name)
{
    auto animation = new Animation;
    animation->setName(name);
    animation->setFps(4);
    animation->setFrameCount(2);
    animation->setFrameWidth(8);
    animation->setFrameHeight(8);
    return animation;
}

// Appends, as an index equal to the count is the end of the list. In an empty system the first
// name becomes current, so tests that need another one select it afterwards. Names may repeat.
void fill(AnimationSystem &system, const QStringList &names)
{
    for (const QString &name : names)
        system.addAnimation(makeAnimation(name), system.animationCount());
}

QStringList namesOf(const AnimationSystem &system)
{
    QStringList names;
    for (int i = 0; i < system.animationCount(); ++i)
        names.append(system.animationAt(i)->name());
    return names;
}

// Lets a missing animation be compared in the same way as a named one: null gives the same
// QString() that the tables use for no current animation.
QString nameOf(const Animation *animation)
{
    return animation ? animation->name() : QString();
}

} // namespace

void tst_AnimationSystem::newSystem()
{
    AnimationSystem system;
    QCOMPARE(system.animationCount(), 0);
    // -1 stands for no current animation, as 0 is already the first row.
    QCOMPARE(system.currentAnimationIndex(), -1);
    QCOMPARE(system.currentAnimation(), nullptr);
    QCOMPARE(system.currentAnimationPlayback()->objectName(),
            QStringLiteral("animationSystemPlayback"));
    // The playback exists from the start and just has nothing to show.
    QCOMPARE(system.currentAnimationPlayback()->animation(), nullptr);
    QCOMPARE(system.editAnimation()->objectName(), QStringLiteral("editAnimation"));
    // Peeking does not use the name up.
    QCOMPARE(system.peekNextGeneratedName(), QStringLiteral("Animation 1"));
}

// The first animation added to an empty list becomes current without being asked for. The lambda
// runs during the emission itself, so it sees whether the post signal had already been sent at
// that moment.
void tst_AnimationSystem::addToEmptyMakesCurrent()
{
    AnimationSystem system;
    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationAdded);
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationAdded);
    QSignalSpy countSpy(&system, &AnimationSystem::animationCountChanged);
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);
    // The current index must change only after the row is complete, so that views reading it
    // see the new list.
    connect(&system, &AnimationSystem::currentAnimationIndexChanged, this,
            [&] { QCOMPARE(postSpy.count(), 1); });

    Animation *animation = makeAnimation(QStringLiteral("A"));
    system.addAnimation(animation, 0);
    QCOMPARE(preSpy.count(), 1);
    // The signal carries the row the animation will get, which a model needs before the list
    // changes.
    QCOMPARE(preSpy.first().first().toInt(), 0);
    QCOMPARE(postSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(currentSpy.count(), 1);
    // Being a child of the system is what makes the system own it.
    QCOMPARE(animation->parent(), &system);
    QCOMPARE(system.currentAnimationIndex(), 0);
    QCOMPARE(system.currentAnimation(), animation);
    QCOMPARE(system.currentAnimationPlayback()->animation(), animation);
}

void tst_AnimationSystem::addKeepsCurrentAnimation()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("A"), QStringLiteral("B")});
    // B is current from here on; adding A had made A current.
    system.setCurrentAnimationIndex(1);
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);

    // After the current one: nothing moves.
    system.addAnimation(makeAnimation(QStringLiteral("C")), 2);
    QCOMPARE(currentSpy.count(), 0);
    QCOMPARE(system.currentAnimationIndex(), 1);

    // Before it: the same animation stays current one row further down.
    system.addAnimation(makeAnimation(QStringLiteral("X")), 0);
    QCOMPARE(namesOf(system),
            (QStringList{QStringLiteral("X"),
                    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Although the animation is the same, its index went from 1 to 2 and has to be announced. The
    // insertion behind it above had sent nothing.
    QCOMPARE(currentSpy.count(), 1);
    QCOMPARE(system.currentAnimationIndex(), 2);
    QCOMPARE(nameOf(system.currentAnimation()), QStringLiteral("B"));
    QCOMPARE(system.currentAnimationPlayback()->animation(), system.currentAnimation());
}

void tst_AnimationSystem::addRefusesMisuse()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("A"), QStringLiteral("B")});
    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationAdded);

    // A is already at index 0. The warning mentions its name, but it is the object that may not
    // occur twice; two animations of the same name are accepted.
    Animation *a = system.animationAt(0);
    QTest::ignoreMessage(QtWarningMsg, "Animation named \"A\" already exists (at index 0)");
    system.addAnimation(a, 1);
    // Appending the same object again is refused too: the list would hold it twice.
    QTest::ignoreMessage(QtWarningMsg, "Animation named \"A\" already exists (at index 0)");
    system.addAnimation(a, 2);

    std::unique_ptr<Animation> outsider(makeAnimation(QStringLiteral("C")));
    // With two animations the valid indices for adding are 0 to 2, where 2 appends. So 3 is the
    // first one too high and -1 the first one too low.
    QTest::ignoreMessage(QtWarningMsg, "Animation index 3 is invalid");
    system.addAnimation(outsider.get(), 3);
    QTest::ignoreMessage(QtWarningMsg, "Animation index -1 is invalid");
    system.addAnimation(outsider.get(), -1);

    // Refusal has to come before the pre signal: a model that had begun an insertion would be left
    // waiting for its end.
    QCOMPARE(preSpy.count(), 0);
    QCOMPARE(namesOf(system), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // A refused animation stays with the caller. If the system had become its parent, both it and
    // the unique_ptr would delete it.
    QCOMPARE(outsider->parent(), nullptr);
}

// This overload takes the unique_ptr by reference and empties it only on success, so the caller
// can see from the pointer who owns the animation now.
void tst_AnimationSystem::addOwnedAnimation()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("A")});

    // Refused: the caller keeps owning it.
    std::unique_ptr<Animation> owned(makeAnimation(QStringLiteral("B")));
    // Kept separately, because owned is empty once the system has accepted the animation.
    Animation *b = owned.get();
    QTest::ignoreMessage(QtWarningMsg, "Animation index 5 is invalid");
    system.addAnimation(owned, 5);
    QCOMPARE(owned.get(), b);
    QCOMPARE(system.animationCount(), 1);

    // Taken: the system owns it, and the pointer has let go.
    system.addAnimation(owned, 0);
    QVERIFY(!owned);
    QCOMPARE(system.animationAt(0), b);
    QCOMPARE(b->parent(), &system);

    // Nothing to add.
    system.addAnimation(owned, 0);
    QCOMPARE(system.animationCount(), 2);
}

// The rows cover where the taken animation lies relative to the current one, as that decides
// whether the index, the animation or both change.
void tst_AnimationSystem::take_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("currentNameAfter");
    QTest::addColumn<bool>("currentSignal");

    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    // Nothing is left to be current, so the index goes from 0 to -1.
    QTest::newRow("only one") << QStringList{a} << 0 << 0 << QStringList() << -1 << QString()
                              << true;
    // C stays current but moves up from 2 to 1, and the index change is signalled.
    QTest::newRow("before current")
            << QStringList{a, b, c} << 2 << 0 << QStringList{b, c} << 1 << c << true;
    // When the current animation itself goes, the one before it takes over: index 1 becomes 0,
    // which is A.
    QTest::newRow("current in middle")
            << QStringList{a, b, c} << 1 << 1 << QStringList{a, c} << 0 << a << true;
    // There is none before the first, so the index stays 0 and now means B. The signal is still
    // needed, because the current animation is another one.
    QTest::newRow("current first")
            << QStringList{a, b} << 0 << 0 << QStringList{b} << 0 << b << true;
    // Rows behind the current one do not concern it: same index, same animation, no signal.
    QTest::newRow("after current")
            << QStringList{a, b, c} << 0 << 2 << QStringList{a, b} << 0 << a << false;
}

void tst_AnimationSystem::take()
{
    QFETCH(QStringList, names);
    QFETCH(int, current);
    QFETCH(int, index);

    AnimationSystem system;
    fill(system, names);
    system.setCurrentAnimationIndex(current);
    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationRemoved);
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationRemoved);
    QSignalSpy countSpy(&system, &AnimationSystem::animationCountChanged);
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);
    connect(&system, &AnimationSystem::currentAnimationIndexChanged, this,
            [&] { QCOMPARE(postSpy.count(), 1); });

    // The caller owns what it takes, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<Animation> taken(system.takeAnimation(index));
    QVERIFY(taken);
    QCOMPARE(taken->name(), names.at(index));
    // A leftover parent would mean two owners.
    QCOMPARE(taken->parent(), nullptr);
    QCOMPARE(preSpy.count(), 1);
    QCOMPARE(preSpy.first().first().toInt(), index);
    QCOMPARE(postSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QTEST(namesOf(system), "namesAfter");
    QTEST(system.currentAnimationIndex(), "currentAfter");
    QTEST(nameOf(system.currentAnimation()), "currentNameAfter");
    // The playback must follow the current animation, or it would go on showing the one just
    // taken.
    QTEST(nameOf(system.currentAnimationPlayback()->animation()), "currentNameAfter");
    QTEST(currentSpy.count() == 1, "currentSignal");
}

// An index equal to the count is valid for adding but not for taking. A refused take returns null,
// so callers have to check the result.
void tst_AnimationSystem::takeInvalidIndex()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("A")});
    QTest::ignoreMessage(QtWarningMsg, "Animation index 1 is invalid");
    QCOMPARE(system.takeAnimation(1), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Animation index -1 is invalid");
    QCOMPARE(system.takeAnimation(-1), nullptr);
    QCOMPARE(system.animationCount(), 1);
}

// Moves the current animation first and then others around it. The target is the index the
// animation has after the move: A goes from 0 to 2 and the list becomes B, C, A, D.
void tst_AnimationSystem::move()
{
    AnimationSystem system;
    fill(system,
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Animation *a = system.animationAt(0);
    AnimationPlayback *playback = system.currentAnimationPlayback();
    // Playing during the move, so that an interruption would be noticed.
    playback->setPlaying(true);
    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationMoved);
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationMoved);
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);
    QSignalSpy playbackSpy(playback, &AnimationPlayback::animationChanged);

    system.moveAnimation(0, 2);
    QCOMPARE(namesOf(system),
            (QStringList{QStringLiteral("B"),
                    QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D")}));
    QCOMPARE(preSpy.count(), 1);
    // Both signals carry the two indices as they were passed. A Qt model counts the destination
    // row differently when moving down, so it has to convert them.
    QCOMPARE(preSpy.first(), (QVariantList{0, 2}));
    QCOMPARE(postSpy.first(), (QVariantList{0, 2}));
    // The index follows A from 0 to 2 and is signalled once.
    QCOMPARE(system.currentAnimationIndex(), 2);
    QCOMPARE(system.currentAnimation(), a);
    QCOMPARE(currentSpy.count(), 1);
    // The playback was not disturbed.
    QCOMPARE(playbackSpy.count(), 0);
    QVERIFY(playback->isPlaying());

    // Moving others around the current one keeps it current.
    system.moveAnimation(3, 0);
    QCOMPARE(namesOf(system),
            (QStringList{QStringLiteral("D"),
                    QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    QCOMPARE(system.currentAnimationIndex(), 3);
    // Rows 0 and 1 swap in front of A, so index 3 holds and no signal is added to the two so far.
    system.moveAnimation(0, 1);
    QCOMPARE(system.currentAnimationIndex(), 3);
    QCOMPARE(currentSpy.count(), 2);
}

void tst_AnimationSystem::moveRefusesMisuse()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("A"), QStringLiteral("B")});
    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationMoved);

    // Equal indices would move nothing. They are refused before any signal, as beginMoveRows()
    // does not accept a move of a row onto itself.
    QTest::ignoreMessage(QtWarningMsg, "Cannot move animation as fromIndex and toIndex are equal");
    system.moveAnimation(1, 1);
    QTest::ignoreMessage(QtWarningMsg, "Animation index 2 is invalid");
    // Unlike adding, moving does not accept the count as an index: with two animations only 0 and
    // 1 exist.
    system.moveAnimation(2, 0);
    QTest::ignoreMessage(QtWarningMsg, "Animation index -1 is invalid");
    system.moveAnimation(0, -1);
    QCOMPARE(preSpy.count(), 0);
    QCOMPARE(namesOf(system), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

void tst_AnimationSystem::setCurrentAnimationIndex()
{
    AnimationSystem system;
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);
    // The empty system already has -1, so this is no change and not an error: neither a warning
    // nor a signal.
    system.setCurrentAnimationIndex(-1);
    QCOMPARE(currentSpy.count(), 0);

    fill(system, {QStringLiteral("A"), QStringLiteral("B")});
    // Only adding A changed the index, from -1 to 0; B was appended behind it.
    QCOMPARE(currentSpy.count(), 1);
    system.setCurrentAnimationIndex(1);
    QCOMPARE(currentSpy.count(), 2);
    QCOMPARE(system.currentAnimationPlayback()->animation(), system.animationAt(1));
    // Setting the same index again sends nothing.
    system.setCurrentAnimationIndex(1);
    QCOMPARE(currentSpy.count(), 2);

    // While there are animations, -1 is refused like any other index outside the list, so the
    // selection cannot be cleared this way. The old index stays.
    for (const int index : {-1, 2}) {
        QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("Index %1 is not a valid current index").arg(index)));
        system.setCurrentAnimationIndex(index);
    }
    QCOMPARE(currentSpy.count(), 2);
    QCOMPARE(system.currentAnimationIndex(), 1);
}

// A new animation splits the canvas width into four frames if it is wide enough and otherwise uses
// the whole canvas as one frame. The frame height is the canvas height in both cases.
void tst_AnimationSystem::addNewAnimation_data()
{
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("frameHeight");

    QTest::newRow("64 x 32") << QSize(64, 32) << 4 << 16 << 32;
    QTest::newRow("5 x 5") << QSize(5, 5) << 1 << 5 << 5;
    // The widest canvas here that still gives one frame, while 8 already gives four frames of 8 /
    // 4 = 2.
    QTest::newRow("7 wide") << QSize(7, 20) << 1 << 7 << 20;
    QTest::newRow("8 wide") << QSize(8, 3) << 4 << 2 << 3;
    // The width does not divide evenly: 10 / 4 is rounded down to 2, so the four frames cover 8 of
    // the 10 columns.
    QTest::newRow("10 wide") << QSize(10, 3) << 4 << 2 << 3;
}

void tst_AnimationSystem::addNewAnimation()
{
    QFETCH(QSize, canvasSize);

    AnimationSystem system;
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationAdded);
    // The returned name is the one the new animation got.
    QCOMPARE(system.addNewAnimation(canvasSize), QStringLiteral("Animation 1"));
    QCOMPARE(postSpy.count(), 1);
    QCOMPARE(system.animationCount(), 1);
    const Animation *animation = system.animationAt(0);
    QCOMPARE(animation->name(), QStringLiteral("Animation 1"));
    QCOMPARE(animation->fps(), 4);
    QTEST(animation->frameCount(), "frameCount");
    QCOMPARE(animation->frameX(), 0);
    QCOMPARE(animation->frameY(), 0);
    QTEST(animation->frameWidth(), "frameWidth");
    QTEST(animation->frameHeight(), "frameHeight");
    QCOMPARE(animation->isReverse(), false);
    QCOMPARE(system.currentAnimation(), animation);

    // A second call uses the next name, and the first animation stays current.
    QCOMPARE(system.addNewAnimation(canvasSize), QStringLiteral("Animation 2"));
    QCOMPARE(system.currentAnimationIndex(), 0);
}

void tst_AnimationSystem::generatedNamesSkipTakenNames()
{
    // A document that holds generated names: the counter starts afresh after reading it, yet adding
    // an animation must still work.
    AnimationSystem source;
    fill(source,
            {QStringLiteral("Animation 1"), QStringLiteral("Walk"), QStringLiteral("Animation 3")});
    QJsonObject json;
    source.write(json);

    AnimationSystem system;
    system.read(json);
    // Starting at 1, the first free name is "Animation 2", since the document holds 1 and 3.
    QCOMPARE(system.peekNextGeneratedName(), QStringLiteral("Animation 2"));
    QCOMPARE(system.addNewAnimation(QSize(16, 16)), QStringLiteral("Animation 2"));
    // 3 is taken, so the counter goes on from 2 to 4.
    QCOMPARE(system.addNewAnimation(QSize(16, 16)), QStringLiteral("Animation 4"));
    QCOMPARE(system.animationCount(), 5);

    // A freed name is not handed out again once the counter has passed it.
    delete system.takeAnimation(system.indexOfAnimation(QStringLiteral("Animation 1")));
    // Taking a name uses it up even though no animation is given it, so the next addition gets 6.
    QCOMPARE(system.takeNextGeneratedName(), QStringLiteral("Animation 5"));
    QCOMPARE(system.addNewAnimation(QSize(16, 16)), QStringLiteral("Animation 6"));
}

void tst_AnimationSystem::generateDuplicateName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    // The first copy has no number.
    QTest::newRow("first copy") << QStringList{QStringLiteral("Walk")} << QStringLiteral("Walk")
            << QStringLiteral("Walk Copy");
    // Numbers start at #2, as the plain copy counts as the first. Both are taken here, which
    // leaves #3.
    QTest::newRow("numbered copy") << QStringList{QStringLiteral("Walk"),
            QStringLiteral("Walk Copy"), QStringLiteral("Walk Copy #2")} << QStringLiteral("Walk")
                                                 << QStringLiteral("Walk Copy #3");
    // The suffix goes after the whole source name; an existing "Copy" is neither removed nor
    // counted up.
    QTest::newRow("copy of a copy")
            << QStringList{QStringLiteral("Walk"), QStringLiteral("Walk Copy")}
                       << QStringLiteral("Walk Copy") << QStringLiteral("Walk Copy Copy");
    // "walk copy" does not block "Walk Copy", because names are compared with regard to case.
    QTest::newRow("case matters") << QStringList{QStringLiteral("Walk"),
            QStringLiteral("walk copy")} << QStringLiteral("Walk") << QStringLiteral("Walk Copy");
}

void tst_AnimationSystem::generateDuplicateName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, source);

    AnimationSystem system;
    fill(system, names);
    QTEST(system.generateDuplicateName(system.findAnimationWithName(source)), "expected");
}

void tst_AnimationSystem::generateDuplicateNameExhausted()
{
    // A thousand additions would each list every animation at debug level.
    QLoggingCategory::setFilterRules(QStringLiteral("app.animationSystem.debug=false"));
    // A failing QCOMPARE returns from the function early. The guard still runs then, so the filter
    // does not stay on for later tests.
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    AnimationSystem system;
    const std::unique_ptr<Animation> outsider(makeAnimation(QStringLiteral("X")));
    // The system is empty here and holds nothing called X, so there is no name to give. The same
    // outsider gets one below once an animation of that name is in the list, although it is never
    // added itself.
    QCOMPARE(system.generateDuplicateName(outsider.get()), QString());

    // Fills each name from the plain copy to #998, leaving #999 as the first free one.
    QStringList names{QStringLiteral("X"), QStringLiteral("X Copy")};
    for (int n = 2; n <= 998; ++n)
        names.append(QStringLiteral("X Copy #%1").arg(n));
    fill(system, names);
    QCOMPARE(system.generateDuplicateName(outsider.get()), QStringLiteral("X Copy #999"));

    system.addAnimation(makeAnimation(QStringLiteral("X Copy #999")), system.animationCount());
    // #999 was the last number tried. After it the result holds no name, and callers must be ready
    // for that.
    QCOMPARE(system.generateDuplicateName(outsider.get()), QString());
}

void tst_AnimationSystem::nameLookups()
{
    AnimationSystem system;
    // Two animations may share a name; lookups by name then find the first, at index 0.
    fill(system, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    QVERIFY(system.containsAnimation(QStringLiteral("B")));
    QVERIFY(!system.containsAnimation(QStringLiteral("b")));
    QCOMPARE(system.indexOfAnimation(QStringLiteral("A")), 0);
    QCOMPARE(system.indexOfAnimation(QStringLiteral("C")), -1);
    QCOMPARE(system.findAnimationWithName(QStringLiteral("B")), system.animationAt(1));
    QCOMPARE(system.findAnimationWithName(QStringLiteral("C")), nullptr);
    QCOMPARE(system.animationAtNameOrWarn(QStringLiteral("A")), system.animationAt(0));
    // This lookup warns about an unknown name, while findAnimationWithName() returns null
    // silently.
    QTest::ignoreMessage(QtWarningMsg, "Animation named \"C\" doesn't exist");
    QCOMPARE(system.animationAtNameOrWarn(QStringLiteral("C")), nullptr);
    // The last valid index is 2, one less than the count.
    QTest::ignoreMessage(QtWarningMsg, "Animation index 3 is invalid");
    QCOMPARE(system.animationAt(3), nullptr);
}

void tst_AnimationSystem::writeAndRead()
{
    AnimationSystem system;
    fill(system, {QStringLiteral("Walk"), QStringLiteral("Run"), QStringLiteral("Jump")});
    // The animations and the playback get values unlike those of makeAnimation() and of a new
    // playback, so a field lost on the way shows up.
    system.animationAt(1)->setReverse(true);
    system.animationAt(2)->setFps(12);
    system.animationAt(2)->setFrameX(24);
    system.animationAt(2)->setFrameY(40);
    system.setCurrentAnimationIndex(1);
    system.currentAnimationPlayback()->setScale(3.5);
    system.currentAnimationPlayback()->setLoop(false);

    // A key of somebody else: write() must add to the object and not replace it.
    QJsonObject json{{QStringLiteral("other"), true}};
    system.write(json);

    // Through text and back, as a document stores it.
    json = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    // QJsonObject returns its keys sorted, so this order says nothing about the order of writing.
    QCOMPARE(json.keys(),
            (QStringList{QStringLiteral("animations"),
                    QStringLiteral("currentAnimationIndex"),
                            QStringLiteral("currentAnimationPlayback"), QStringLiteral("other")}));
    QCOMPARE(json.value(QStringLiteral("currentAnimationIndex")), QJsonValue(1));
    QCOMPARE(json.value(QStringLiteral("currentAnimationPlayback")).toObject(),
            (QJsonObject{{QStringLiteral("scale"), 3.5}, {QStringLiteral("loop"), false}}));
    const QJsonArray animations = json.value(QStringLiteral("animations")).toArray();
    QCOMPARE(animations.size(), 3);
    // The complete object of an animation that is not reversed; a reverse key would make the
    // comparison fail.
    QCOMPARE(animations.at(2).toObject(),
            (QJsonObject{{QStringLiteral("name"), QStringLiteral("Jump")},
                    {QStringLiteral("fps"), 12},
                            {QStringLiteral("frameCount"), 2},
                                    {QStringLiteral("frameX"), 24},
                                            {QStringLiteral("frameY"), 40},
                                                    {QStringLiteral("frameWidth"), 8},
                                                            {QStringLiteral("frameHeight"), 8}}));
    // The reverse key is written only when it is true.
    QCOMPARE(animations.at(1).toObject().value(QStringLiteral("reverse")), QJsonValue(true));
    QVERIFY(!animations.at(0).toObject().contains(QStringLiteral("reverse")));

    AnimationSystem readBack;
    QSignalSpy resetSpy(&readBack, &AnimationSystem::postAnimationsReset);
    QSignalSpy countSpy(&readBack, &AnimationSystem::animationCountChanged);
    readBack.read(json);
    // Three animations arrive with one reset and one change of the count, so views rebuild once.
    QCOMPARE(resetSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(readBack.animationCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Compares the values of two separate objects, and the parent check shows that the new
        // ones belong to the system that read them.
        QVERIFY(*readBack.animationAt(i) == *system.animationAt(i));
        QCOMPARE(readBack.animationAt(i)->parent(), &readBack);
    }
    QCOMPARE(readBack.currentAnimationIndex(), 1);
    QCOMPARE(readBack.currentAnimationPlayback()->animation(), readBack.animationAt(1));
    QCOMPARE(readBack.currentAnimationPlayback()->scale(), 3.5);
    QCOMPARE(readBack.currentAnimationPlayback()->shouldLoop(), false);
    QCOMPARE(readBack.currentAnimationPlayback()->isPlaying(), false);
    // The reversed current animation starts at its last frame.
    QCOMPARE(readBack.currentAnimationPlayback()->currentFrameIndex(), 1);

    // Writing what was read must give the same object, including the other key put in beforehand.
    QJsonObject again{{QStringLiteral("other"), true}};
    readBack.write(again);
    QCOMPARE(again, json);
}

void tst_AnimationSystem::readLegacyObject_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("loop");

    // The legacy layout has the fields of its single animation at the top level, with no
    // animations array and no name.
    const QJsonObject legacy{{QStringLiteral("fps"), 12},
            {QStringLiteral("frameCount"), 3},
                    {QStringLiteral("frameX"), 16},
                            {QStringLiteral("frameY"), 8},
                                    {QStringLiteral("frameWidth"), 16},
                                            {QStringLiteral("frameHeight"), 24}};
    QJsonObject withPlayback = legacy;
    // Playback settings stand next to the animation's fields here, not in an object of their own.
    withPlayback.insert(QStringLiteral("scale"), 2.0);
    withPlayback.insert(QStringLiteral("loop"), true);
    withPlayback.insert(QStringLiteral("currentFrameIndex"), 2);

    // A legacy object without a scale gets the scale of a new playback rather than nothing.
    QTest::newRow("no playback settings") << legacy << 1.0 << false;
    QTest::newRow("playback settings") << withPlayback << 2.0 << true;
}

void tst_AnimationSystem::readLegacyObject()
{
    QFETCH(QJsonObject, json);

    AnimationSystem system;
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationAdded);
    system.read(json);
    // The animation arrives through the signals of an ordinary addition, which is why a model
    // shows it as an inserted row.
    QCOMPARE(postSpy.count(), 1);
    QCOMPARE(system.animationCount(), 1);
    const Animation *animation = system.animationAt(0);
    // Without a stored name the system generates one. That uses up number 1, so the next name
    // offered below is "Animation 2".
    QCOMPARE(animation->name(), QStringLiteral("Animation 1"));
    QCOMPARE(animation->fps(), 12);
    QCOMPARE(animation->frameCount(), 3);
    QCOMPARE(animation->frameX(), 16);
    QCOMPARE(animation->frameY(), 8);
    QCOMPARE(animation->frameWidth(), 16);
    QCOMPARE(animation->frameHeight(), 24);
    QCOMPARE(animation->isReverse(), false);
    QCOMPARE(system.currentAnimationIndex(), 0);
    QCOMPARE(system.currentAnimationPlayback()->animation(), animation);
    QTEST(system.currentAnimationPlayback()->scale(), "scale");
    QTEST(system.currentAnimationPlayback()->shouldLoop(), "loop");
    QCOMPARE(system.currentAnimationPlayback()->isPlaying(), false);
    QCOMPARE(system.peekNextGeneratedName(), QStringLiteral("Animation 2"));
}

void tst_AnimationSystem::readInvalidCurrentIndex()
{
    AnimationSystem source;
    fill(source, {QStringLiteral("A"), QStringLiteral("B")});
    QJsonObject json;
    source.write(json);
    // Two animations allow 0 and 1. The animations are kept in spite of the bad index; nothing is
    // current and the playback stays empty.
    json.insert(QStringLiteral("currentAnimationIndex"), 5);

    AnimationSystem system;
    QTest::ignoreMessage(QtWarningMsg, "Index 5 is not a valid current index");
    system.read(json);
    QCOMPARE(system.animationCount(), 2);
    QCOMPARE(system.currentAnimationIndex(), -1);
    QCOMPARE(system.currentAnimationPlayback()->animation(), nullptr);

    // An element that is not an object reads as an animation with nothing set.
    AnimationSystem damaged;
    QTest::ignoreMessage(QtWarningMsg, "Index -1 is not a valid current index");
    // The object has no currentAnimationIndex either, which reads as -1. That is not valid for a
    // list holding one animation, hence the warning.
    damaged.read(QJsonObject{{QStringLiteral("animations"), QJsonArray{5}}});
    QCOMPARE(damaged.animationCount(), 1);
    QCOMPARE(damaged.animationAt(0)->name(), QString());
    QCOMPARE(damaged.animationAt(0)->fps(), Animation::defaultFps);
    QCOMPARE(damaged.currentAnimationIndex(), -1);
}

void tst_AnimationSystem::reset()
{
    AnimationSystem system;
    system.addNewAnimation(QSize(32, 32));
    system.addNewAnimation(QSize(32, 32));
    system.setCurrentAnimationIndex(1);
    // A QPointer turns null when its object is destroyed, so it can tell afterwards whether the
    // animation is still alive.
    QPointer<Animation> dropped = system.animationAt(1);
    // The pointer stays valid across the reset: the system keeps its playback and sets it back.
    AnimationPlayback *playback = system.currentAnimationPlayback();
    playback->setScale(4.0);
    playback->setPlaying(true);

    QSignalSpy preSpy(&system, &AnimationSystem::preAnimationsReset);
    QSignalSpy postSpy(&system, &AnimationSystem::postAnimationsReset);
    QSignalSpy countSpy(&system, &AnimationSystem::animationCountChanged);
    QSignalSpy currentSpy(&system, &AnimationSystem::currentAnimationIndexChanged);
    system.reset();
    QCOMPARE(preSpy.count(), 1);
    QCOMPARE(postSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    // One signal for the step from 1 to -1, however many animations were dropped.
    QCOMPARE(currentSpy.count(), 1);
    QCOMPARE(system.animationCount(), 0);
    QCOMPARE(system.currentAnimationIndex(), -1);
    QCOMPARE(playback->animation(), nullptr);
    QCOMPARE(playback->isPlaying(), false);
    QCOMPARE(playback->scale(), 1.0);
    // Dropped animations stay alive as children until the system goes.
    QVERIFY(dropped);
    QCOMPARE(dropped->parent(), &system);

    // Nothing of the old playing state carries over to the next animation.
    QCOMPARE(system.addNewAnimation(QSize(32, 32)), QStringLiteral("Animation 1"));
    // The new animation becomes current at once. A playback whose animation is set to null resumes
    // with the next one, so the reset has to clear that memory as well.
    QVERIFY(!playback->isPlaying());
}

void tst_AnimationSystem::ownership()
{
    AnimationSystem system;
    system.addNewAnimation(QSize(16, 16));
    QJsonObject json;
    system.write(json);
    system.read(json);
    // Reading adds to the animations already there: one that was added and one from the JSON make
    // two. To replace the content, reset() has to come first.
    QCOMPARE(system.animationCount(), 2);

    // Everything the system hands to QML, and an animation taken out of the list without a
    // parent (as the commands keep them), must survive a script engine that saw it.
    QList<QObject *> objects{
            system.editAnimation(), system.currentAnimationPlayback(), system.animationAt(0)};
    // Without a parent this is the object most at risk, since a script engine may delete
    // parentless objects it has wrapped.
    Animation *taken = system.takeAnimation(1);
    objects.append(taken);
    QList<QPointer<QObject>> guards;
    for (QObject *object : objects)
        guards.append(object);
    {
        QJSEngine engine;
        // As properties of the global object the wrappers are reachable and cannot be collected.
        for (int i = 0; i < objects.size(); ++i)
            engine.globalObject().setProperty(
                    QStringLiteral("o%1").arg(i), engine.newQObject(objects.at(i)));
        // Removing the properties leaves the wrappers unreachable, which makes them candidates for
        // the collection below.
        for (int i = 0; i < objects.size(); ++i)
            engine.globalObject().deleteProperty(QStringLiteral("o%1").arg(i));
        engine.collectGarbage();
    }
    // The engine may delete an object by a deferred delete event. Without delivering those events
    // here, the guards would still be set and the test would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject> &guard : guards)
        QVERIFY(guard);
    // Neither the system nor the engine owns it, so it has to be deleted by hand.
    delete taken;
}

VEXLO_TEST_GUILESS_MAIN(tst_AnimationSystem)

#include "tst_animationsystem.moc"
