/*
 * Changes an AnimationSystem directly and compares the rows and signals of an AnimationModel that
 * shows it. Each test attaches a QAbstractItemModelTester before a system is set, so Qt checks the
 * model's consistency on its signals while the test checks the content. Adding, taking and moving
 * must arrive as row changes, while resetting the system or switching to another one must arrive
 * as a model reset. Spies on row changes are created after the model has its system, since setting
 * it causes a reset of its own.
 */
#include "animation/animation.h"
#include "animation/animationmodel.h"
#include "animation/animationsystem.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Qt Test runs the private slots as tests; moveDestinations_data is not a test but fills the table
// from which moveDestinations runs once per row.
class tst_AnimationModel : public QObject
{
    Q_OBJECT

private slots:
    void withoutSystem();
    void rowsFollowTheSystem();
    void moveDestinations_data();
    void moveDestinations();
    void modifyRefreshesOneRow();
    void readAndResetResetTheModel();
    void replaceSystem();
    void systemDestroyed();
};

namespace {

// The system generates the names "Animation 1", "Animation 2" and so on, so each row can be told
// apart by name.
void addAnimations(AnimationSystem &system, int count)
{
    for (int i = 0; i < count; ++i)
        system.addNewAnimation(QSize(32, 16));
}

// Reads through the model's role rather than from the system, so a row the model failed to update
// shows up here. The row must exist, because the pointer is used without a null check.
QString nameAt(const AnimationModel &model, int row)
{
    return model.data(model.index(row, 0), AnimationModel::AnimationRole)
            .value<Animation *>()
            ->name();
}

} // namespace

void tst_AnimationModel::withoutSystem()
{
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.animationSystem(), nullptr);
    // 256 is Qt::UserRole, the first number Qt leaves to applications. The name is what QML
    // delegates bind to.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "animation"}}));
}

void tst_AnimationModel::rowsFollowTheSystem()
{
    AnimationSystem system;
    addAnimations(system, 4);
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy systemSpy(&model, &AnimationModel::animationSystemChanged);
    model.setAnimationSystem(&system);
    QCOMPARE(systemSpy.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(
                model.data(model.index(row, 0), 256).value<Animation *>(), system.animationAt(row));
    // 257 is a role the model does not have, and the default QModelIndex names no row; both must
    // give an invalid variant.
    QVERIFY(!model.data(model.index(0, 0), 257).isValid());
    QVERIFY(!model.data(QModelIndex(), 256).isValid());

    // Counting starts after setAnimationSystem(), so the zero resets checked at the end cover the
    // add, the take and the move below.
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);

    auto inserted = new Animation;
    inserted->setName(QStringLiteral("Inserted"));
    system.addAnimation(inserted, 2);
    QCOMPARE(insertedSpy.count(), 1);
    // The arguments of rowsInserted are parent, first and last row; 2 and 2 mean a single row.
    QCOMPARE(insertedSpy.first().at(1).toInt(), 2);
    QCOMPARE(insertedSpy.first().at(2).toInt(), 2);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(nameAt(model, 2), QStringLiteral("Inserted"));

    // A taken animation has no parent, so the test must delete it. Its row 0 disappears, which
    // shifts "Inserted" from row 2 to row 1.
    const std::unique_ptr<Animation> taken(system.takeAnimation(0));
    QCOMPARE(removedSpy.count(), 1);
    QCOMPARE(removedSpy.first().at(1).toInt(), 0);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(nameAt(model, 1), QStringLiteral("Inserted"));

    system.moveAnimation(1, 3);
    QCOMPARE(nameAt(model, 3), QStringLiteral("Inserted"));
    QCOMPARE(resetSpy.count(), 0);
}

void tst_AnimationModel::moveDestinations_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("destination");

    // The destination row counts the list as it was before the move.
    QTest::newRow("down") << 0 << 2 << 3;
    // Moving up, the target row lies before the source, so taking the row out does not shift it
    // and destination equals to.
    QTest::newRow("up") << 2 << 0 << 0;
    // Destination 2 would be the gap right below row 1, where the row already is, and
    // beginMoveRows() refuses that; hence 3.
    QTest::newRow("one down") << 1 << 2 << 3;
    QTest::newRow("one up") << 3 << 2 << 2;
}

void tst_AnimationModel::moveDestinations()
{
    QFETCH(int, from);
    QFETCH(int, to);

    AnimationSystem system;
    addAnimations(system, 4);
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAnimationSystem(&system);
    // The name has to be read before the move, as row from holds another animation afterwards.
    const QString moved = nameAt(model, from);

    QSignalSpy aboutSpy(&model, &QAbstractItemModel::rowsAboutToBeMoved);
    QSignalSpy movedSpy(&model, &QAbstractItemModel::rowsMoved);
    system.moveAnimation(from, to);
    QCOMPARE(aboutSpy.count(), 1);
    QCOMPARE(aboutSpy.first().at(1).toInt(), from);
    QCOMPARE(aboutSpy.first().at(2).toInt(), from);
    // Argument 4 of rowsAboutToBeMoved is the destination row, after source parent, first, last
    // and destination parent.
    QTEST(aboutSpy.first().at(4).toInt(), "destination");
    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(nameAt(model, to), moved);
}

void tst_AnimationModel::modifyRefreshesOneRow()
{
    AnimationSystem system;
    addAnimations(system, 3);
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAnimationSystem(&system);

    QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
    // Emitting the system's signal by hand tests the model's reaction without depending on what
    // triggers it.
    emit system.animationModified(1);
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(changedSpy.first().at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changedSpy.first().at(1).toModelIndex(), model.index(1, 0));
    // An empty role list tells views that all roles of the row may have changed.
    QVERIFY(changedSpy.first().at(2).value<QList<int>>().isEmpty());
}

void tst_AnimationModel::readAndResetResetTheModel()
{
    AnimationSystem source;
    addAnimations(source, 3);
    QJsonObject json;
    source.write(json);

    AnimationSystem system;
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAnimationSystem(&system);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);

    // Reading three animations must give one reset, not three insertions.
    system.read(json);
    QCOMPARE(resetSpy.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(nameAt(model, 2), QStringLiteral("Animation 3"));

    system.reset();
    QCOMPARE(resetSpy.count(), 2);
    QCOMPARE(model.rowCount(), 0);

    // The legacy layout adds its one animation as a row.
    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    system.read(QJsonObject{{QStringLiteral("fps"), 5}});
    QCOMPARE(insertedSpy.count(), 1);
    QCOMPARE(model.rowCount(), 1);
}

void tst_AnimationModel::replaceSystem()
{
    AnimationSystem first;
    AnimationSystem second;
    addAnimations(first, 2);
    addAnimations(second, 3);
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAnimationSystem(&first);

    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    QSignalSpy systemSpy(&model, &AnimationModel::animationSystemChanged);
    // Setting the system it already has must do nothing, or views would lose their state for no
    // reason.
    model.setAnimationSystem(&first);
    QCOMPARE(resetSpy.count(), 0);
    model.setAnimationSystem(&second);
    QCOMPARE(resetSpy.count(), 1);
    QCOMPARE(systemSpy.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    // The model must have let go of the first system: a leftover connection would report rows of a
    // list it no longer shows.
    first.addNewAnimation(QSize(8, 8));
    delete first.takeAnimation(0);
    first.reset();
    QCOMPARE(insertedSpy.count(), 0);
    QCOMPARE(resetSpy.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    second.addNewAnimation(QSize(8, 8));
    QCOMPARE(insertedSpy.count(), 1);
}

void tst_AnimationModel::systemDestroyed()
{
    auto system = std::make_unique<AnimationSystem>();
    addAnimations(*system, 2);
    AnimationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAnimationSystem(system.get());
    QSignalSpy systemSpy(&model, &AnimationModel::animationSystemChanged);

    // This is the reset() of the unique_ptr, which destroys the system while the model still
    // points to it. The model must drop the pointer by itself and announce that.
    system.reset();
    QCOMPARE(model.animationSystem(), nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(systemSpy.count(), 1);
}

VEXLO_TEST_GUILESS_MAIN(tst_AnimationModel)

#include "tst_animationmodel.moc"
