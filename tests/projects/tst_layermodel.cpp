/*
 * Checks a list model that exposes a project's layers, one per row, through a single role. The
 * tests mostly act on the project and watch the model: layer operations, undo and redo must come
 * out as matching row insertions, removals and moves, while setting or closing a project gives a
 * reset. The project is owned by the test and the model merely refers to it, so one test destroys
 * it while the model is still in use. The last test goes through QML, where garbage collection is
 * a further threat to the layers' lifetime.
 */
#include "layeredtestutils.h"
#include "projects/layermodel.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

// The list model of a project's layers, checked by the toolkit's model tester throughout.
class tst_LayerModel : public QObject
{
    Q_OBJECT

private slots:
    void withoutAProject();
    void rowsFollowTheLayerOperations();
    void movesUseTheToolkitsDestination_data();
    void movesUseTheToolkitsDestination();
    void aRefusedMoveIsNotEnded();
    void switchingProjects();
    void closingAndLoading();
    void destroyedProjectLeavesNoRows();
    void qmlSeesTheLayersButNeverCollectsThem();
};

// With no rows, index(0, 0) is already an invalid index, so data() must cope with one and return
// an empty variant.
void tst_LayerModel::withoutAProject()
{
    LayerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // QML delegates reach a layer through this role name, as "layer.name" does in the last test.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "layer"}}));
    QVERIFY(!model.data(model.index(0, 0), Qt::UserRole).isValid());
}

void tst_LayerModel::rowsFollowTheLayerOperations()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    LayerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both spies are attached before the project is set, so they record the first assignment;
    // repeating it with the same project must add nothing.
    QSignalSpy projectSpy(&model, &LayerModel::layeredImageProjectChanged);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    model.setLayeredImageProject(project.get());
    model.setLayeredImageProject(project.get());
    QCOMPARE(projectSpy.size(), 1);
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    // The role hands out the project's own layer object, so pointers can be compared.
    QCOMPARE(
            model.data(model.index(1, 0), Qt::UserRole).value<ImageLayer *>(), project->layerAt(1));
    QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());

    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
    project->addNewLayer();
    QCOMPARE(insertedSpy.size(), 1);
    // rowsInserted carries parent, first row and last row, so argument 1 is the row; rowsRemoved
    // has the same layout.
    QCOMPARE(insertedSpy.first().at(1).toInt(), 0);
    // The new layer at the top moved the others down, so index 2 is now "B", and row 2 is the one
    // that must go.
    project->setCurrentLayerIndex(2);
    project->deleteCurrentLayer();
    QCOMPARE(removedSpy.size(), 1);
    QCOMPARE(removedSpy.first().at(1).toInt(), 2);
    project->duplicateCurrentLayer();
    project->mergeCurrentLayerDown();
    // Walking the whole history back and forward sends the model through the reverse of each
    // operation as well, with the tester checking every change. The final comparison then catches
    // rows that drifted from the project.
    while (project->undoStack()->canUndo())
        project->undoStack()->undo();
    while (project->undoStack()->canRedo())
        project->undoStack()->redo();
    QCOMPARE(model.rowCount(), project->layerCount());
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row, 0), Qt::UserRole).value<ImageLayer *>(),
                project->layerAt(row));
}

// Qt names a move's destination as the row to insert before, counted before anything moves. Going
// down from 1 to 2 is therefore announced as 3, one past the last of three rows, while going up
// from 2 to 1 is simply 1.
void tst_LayerModel::movesUseTheToolkitsDestination_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("destination");

    QTest::newRow("row 1 down to 2") << 1 << true << 3;
    QTest::newRow("row 2 up to 1") << 2 << false << 1;
    QTest::newRow("row 0 down to 1") << 0 << true << 2;
    QTest::newRow("row 1 up to 0") << 1 << false << 0;
}

void tst_LayerModel::movesUseTheToolkitsDestination()
{
    QFETCH(int, current);
    QFETCH(bool, down);
    QFETCH(int, destination);

    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    LayerModel model;
    model.setLayeredImageProject(project.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy aboutToMoveSpy(&model, &QAbstractItemModel::rowsAboutToBeMoved);
    // Choosing the current layer first matters, because the move functions take no index and act
    // on the current one.
    project->setCurrentLayerIndex(current);
    ImageLayer *moved = project->currentLayer();
    if (down)
        project->moveCurrentLayerDown();
    else
        project->moveCurrentLayerUp();
    QCOMPARE(aboutToMoveSpy.size(), 1);
    // Arguments 1 and 4 of rowsAboutToBeMoved are the first source row and the destination row.
    QCOMPARE(aboutToMoveSpy.first().at(1).toInt(), current);
    QCOMPARE(aboutToMoveSpy.first().at(4).toInt(), destination);
    // The layer ends up one row away, which for a downward move is one less than the announced
    // destination: row 1 is announced as 3 and lands on 2.
    const int newRow = down ? current + 1 : current - 1;
    QCOMPARE(model.data(model.index(newRow, 0), Qt::UserRole).value<ImageLayer *>(), moved);

    // Undo must bring the same layer object back to its old row.
    project->undoStack()->undo();
    QCOMPARE(model.data(model.index(current, 0), Qt::UserRole).value<ImageLayer *>(), moved);
}

// beginMoveRows() returns false for a move onto the same place, and endMoveRows() may follow only
// a begin that succeeded. Ending a refused move would upset the model's record of open changes.
void tst_LayerModel::aRefusedMoveIsNotEnded()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}});
    LayerModel model;
    model.setLayeredImageProject(project.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy movedSpy(&model, &QAbstractItemModel::rowsMoved);
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^beginMoveRows\\(\\) failed when trying to move 1 to 1"_s));
    project->moveLayer(1, 1);
    QCOMPARE(movedSpy.size(), 0);
    // Later moves work as before.
    project->moveLayer(1, 0);
    // A single rowsMoved for the valid move shows that the refused one left nothing half open.
    QCOMPARE(movedSpy.size(), 1);
}

void tst_LayerModel::switchingProjects()
{
    auto first = projectWithLayers({{u"A"_s, Qt::red}});
    auto second = projectWithLayers({{u"X"_s, Qt::red}, {u"Y"_s, Qt::green}});
    LayerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLayeredImageProject(first.get());
    // Created after the first project is set, so the one reset it counts belongs to the switch.
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    model.setLayeredImageProject(second.get());
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(model.rowCount(), 2);

    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    // The first project is still alive and still changes, but the model must have stopped
    // listening to it: otherwise it would announce a row that the second project does not have.
    first->addNewLayer();
    QCOMPARE(insertedSpy.size(), 0);
    QCOMPARE(model.rowCount(), 2);
}

void tst_LayerModel::closingAndLoading()
{
    QTemporaryDir directory;
    const QUrl url = QUrl::fromLocalFile(directory.filePath(u"art.vlp"_s));
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    QVERIFY(project->saveAs(url));

    LayerModel model;
    model.setLayeredImageProject(project.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    // Loads into the same project object the model already shows, so the model has to follow
    // without being given a project again.
    project->load(url);
    // Closing resets to no rows; the document reader then adds its layers one row at a time at
    // the top.
    QCOMPARE(resetSpy.size(), 1);
    QCOMPARE(insertedSpy.size(), 3);
    for (const QList<QVariant> &arguments : std::as_const(insertedSpy))
        QCOMPARE(arguments.at(1).toInt(), 0);
    // With three insertions at row 0, the layer found there at the end was added last. "A" on top
    // thus shows that the saved order survived.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).value<ImageLayer *>()->name(), u"A"_s);
}

void tst_LayerModel::destroyedProjectLeavesNoRows()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    LayerModel model;
    model.setLayeredImageProject(project.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Deletes the project while model and tester are alive. The model must drop its pointer by
    // itself, or the calls below would reach a destroyed object.
    project.reset();
    QVERIFY(!model.layeredImageProject());
    QCOMPARE(model.rowCount(), 0);
}

void tst_LayerModel::qmlSeesTheLayersButNeverCollectsThem()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}});
    QQmlEngine engine;
    // The engine does not take ownership of a context property. It is declared after the project
    // and is therefore destroyed before it.
    engine.rootContext()->setContextProperty(u"theProject"_s, project.get());
    QQmlComponent component(&engine);
    // The enum is read through LayeredImageProject, though C++ knows it as
    // Project::CommitModification, so the test also covers its visibility in QML. The Instantiator
    // creates one delegate per row, making its count a view of the model's rows.
    component.setData("import QtQml\n"
                      "import Vexlo\n"
                      "Instantiator {\n"
                      "    property int commit: LayeredImageProject.CommitModification\n"
                      "    property var held: theProject.currentLayer\n"
                      "    model: LayerModel { layeredImageProject: theProject }\n"
                      "    delegate: QtObject { property string name: layer.name }\n"
                      "}\n",
            QUrl());
    std::unique_ptr<QObject> root(component.create());
    // create() returns null when the QML has an error; the component's error text then explains
    // the failure.
    QVERIFY2(root, qPrintable(component.errorString()));
    QCOMPARE(root->property("commit").toInt(), int(Project::CommitModification));
    QCOMPARE(root->property("count").toInt(), 2);
    QObject *second = nullptr;
    // objectAt() belongs to the QML type and is called by name; index 1 is the delegate of the
    // second row, "B".
    QMetaObject::invokeMethod(
            root.get(), "objectAt", Q_RETURN_ARG(QObject *, second), Q_ARG(int, 1));
    QCOMPARE(second->property("name").toString(), u"B"_s);

    // The layer that QML holds leaves the project for the command; collecting garbage must not
    // take it.
    QPointer<ImageLayer> top = project->layerAt(0);
    project->deleteCurrentLayer();
    // Clearing the property drops the reference from QML, so nothing on that side keeps the layer
    // from being collected.
    root->setProperty("held", QVariant());
    engine.collectGarbage();
    // The engine disposes of collected objects with deleteLater(), and no event loop runs here.
    // Without this call a wrongly collected layer would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null if the layer was deleted, so this is the actual test.
    QVERIFY(top);
    project->undoStack()->undo();
    // Undo must put back the very same object and not a copy, and the Instantiator must regain its
    // delegate.
    QCOMPARE(project->layerAt(0), top.data());
    QCOMPARE(root->property("count").toInt(), 2);
}

VEXLO_TEST_MAIN(tst_LayerModel)

#include "tst_layermodel.moc"
