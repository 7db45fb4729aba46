/*
 * Checks which rows, roles and change signals a GuideModel gives as a project's guides are added,
 * removed, moved or dragged. Spies on the model are created just before the step they measure, so
 * setup does not count towards the expected numbers. During a drag the model takes the position
 * from the canvas while the project keeps the old one, so the drag test reads both.
 */
#include "projects/guidemodel.h"
#include "testproject.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the model needs of a canvas: which guide is being dragged and where the cursor is.
class DraggingCanvas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pressedGuideIndex MEMBER pressedGuideIndex)
    Q_PROPERTY(int cursorSceneX MEMBER cursorSceneX)
    Q_PROPERTY(int cursorSceneY MEMBER cursorSceneY)

public:
    // The model cannot know this local type, so the property and signal names here must be the
    // ones it looks up. At -1 no guide is dragged and rows show the project's own positions.
    int pressedGuideIndex = -1;
    int cursorSceneX = 0;
    int cursorSceneY = 0;

signals:
    void existingGuideDragged(int index);
};

} // namespace

// The guides of a project as the list that the canvas panes draw, following the project's guide
// changes and the canvas's guide drags.
class tst_GuideModel : public QObject
{
    Q_OBJECT

private slots:
    void withoutProject();
    void rolesAndData();
    void addingGuidesInsertsRows();
    void removingGuidesResetsTheModel();
    void movedGuideChangesItsPosition();
    void draggedGuideFollowsTheCursor();
    void sameProjectAgainDoesNotReset();
    void projectChangeResetsAndDisconnects();
};

void tst_GuideModel::withoutProject()
{
    GuideModel model;
    QCOMPARE(model.rowCount(), 0);
    // QAbstractListModel makes columnCount() private; the cast reaches it through the base class,
    // where it is public.
    QCOMPARE(static_cast<const QAbstractItemModel &>(model).columnCount(), 1);
    QVERIFY(!model.data(model.index(0, 0), GuideModel::PositionRole).isValid());
}

void tst_GuideModel::rolesAndData()
{
    TestProject project;
    project.createNew();
    project.addGuides({Guide(3, Qt::Horizontal), Guide(7, Qt::Vertical)});
    GuideModel model;
    // The tester checks the model's consistency as its signals arrive and reports breaches as test
    // failures. It is attached before the project, so it watches that change too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProject(&project);

    // 256 is Qt::UserRole, the first number free for a model's own roles. Other tests here use 257
    // for the position.
    const QHash<int, QByteArray> expectedRoles{{256, "orientation"}, {257, "position"}};
    QCOMPARE(model.roleNames(), expectedRoles);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0), 256).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 3);
    QCOMPARE(model.data(model.index(1, 0), 256).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(model.data(model.index(1, 0), 257).toInt(), 7);
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    // Two guides fill rows 0 and 1, so row 2 is the first one out of range.
    QVERIFY(!model.data(model.index(2, 0), 257).isValid());
}

void tst_GuideModel::addingGuidesInsertsRows()
{
    TestProject project;
    project.createNew();
    project.addGuides({Guide(1, Qt::Horizontal), Guide(2, Qt::Horizontal)});
    GuideModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProject(&project);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    project.addGuides({Guide(3, Qt::Vertical), Guide(4, Qt::Vertical), Guide(5, Qt::Vertical)});

    // Three guides added in one call make one insertion. The signal's arguments are parent, first
    // row and last row: with two rows there before, the new ones are 2 to 4.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(inserted.at(0).at(2).toInt(), 4);
    QCOMPARE(model.rowCount(), 5);
}

void tst_GuideModel::removingGuidesResetsTheModel()
{
    TestProject project;
    project.createNew();
    project.addGuides({Guide(1, Qt::Horizontal), Guide(2, Qt::Vertical)});
    GuideModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProject(&project);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    project.removeGuides({Guide(1, Qt::Horizontal)});

    // A removal is announced as a reset of the whole model. The remaining guide moves up from row
    // 1 to row 0, keeping its position 2.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 2);
}

void tst_GuideModel::movedGuideChangesItsPosition()
{
    TestProject project;
    project.createNew();
    project.addGuides({Guide(1, Qt::Horizontal), Guide(2, Qt::Vertical)});
    GuideModel model;
    model.setProject(&project);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The guide to move is given by its present position and orientation, not by its row.
    project.moveGuide(Guide(2, Qt::Vertical), 9);

    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    // Only the position role is listed, as a move leaves the orientation alone.
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{257});
    QCOMPARE(model.data(model.index(1, 0), 257).toInt(), 9);
}

void tst_GuideModel::draggedGuideFollowsTheCursor()
{
    TestProject project;
    project.createNew();
    project.addGuides({Guide(5, Qt::Horizontal), Guide(10, Qt::Vertical)});
    DraggingCanvas canvas;
    GuideModel model;
    model.setProject(&project);
    QSignalSpy canvasChanged(&model, &GuideModel::canvasChanged);
    model.setCanvas(&canvas);
    QCOMPARE(canvasChanged.size(), 1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The properties are set before the signal, so whoever reads the model in response already
    // sees the new cursor.
    canvas.pressedGuideIndex = 1;
    canvas.cursorSceneX = 40;
    canvas.cursorSceneY = 30;
    emit canvas.existingGuideDragged(1);

    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // The vertical guide takes the cursor's x, 40. The project still holds 10, so a drag alone
    // does not edit it.
    QCOMPARE(model.data(model.index(1, 0), 257).toInt(), 40);
    QCOMPARE(project.guides().at(1).position(), 10);
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 5);

    // A horizontal guide follows the cursor's y.
    canvas.pressedGuideIndex = 0;
    // No signal was emitted since the index changed, so data() must read the canvas at each call
    // rather than keep a copy from the last drag.
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 30);

    // Another canvas: the first one's drags no longer reach the model.
    DraggingCanvas other;
    model.setCanvas(&other);
    emit canvas.existingGuideDragged(0);
    QCOMPARE(changed.size(), 1);
    // The new canvas has no pressed guide, so the row returns from 30 to the project's 5.
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 5);
}

void tst_GuideModel::sameProjectAgainDoesNotReset()
{
    TestProject project;
    project.createNew();
    GuideModel model;
    model.setProject(&project);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy projectChanged(&model, &GuideModel::projectChanged);

    model.setProject(&project);

    // A repeated setProject() with the same pointer emits neither signal, so views have no reason
    // to rebuild.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(projectChanged.size(), 0);
}

void tst_GuideModel::projectChangeResetsAndDisconnects()
{
    // Both projects are declared before the model, so they outlive it when the test ends.
    TestProject first;
    first.createNew();
    first.addGuides({Guide(1, Qt::Horizontal)});
    TestProject second;
    second.createNew();
    GuideModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProject(&first);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setProject(&second);
    // Leaving one project and taking the next make a single reset, not one each.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);

    // The old project's changes no longer reach the model.
    first.addGuides({Guide(2, Qt::Horizontal)});
    // The second project has no guides, so a row here could only come from a connection left to
    // the first.
    QCOMPARE(model.rowCount(), 0);

    // Null is a valid argument: it detaches the model and leaves it empty.
    model.setProject(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

VEXLO_TEST_MAIN(tst_GuideModel)
#include "tst_guidemodel.moc"
