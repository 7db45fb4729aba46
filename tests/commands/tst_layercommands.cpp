/*
 * Tests the layer operations of a layered project together with the undo commands behind them. The
 * central test runs one operation per data row, takes a snapshot of the layer stack before and
 * after it, and expects undo and redo to reproduce these snapshots down to the layer pointers.
 * Other tests follow who owns a layer that is out of the project: it has no parent then, and the
 * command holding it keeps it alive until the command itself is destroyed. The rest covers value
 * changes that make no step or no visible difference, clearing the undo stack, and the debug
 * output.
 */
#include "commands/addlayercommand.h"
#include "commands/changelayernamecommand.h"
#include "commands/changelayeropacitycommand.h"
#include "commands/changelayerordercommand.h"
#include "commands/changelayervisiblecommand.h"
#include "commands/deletelayercommand.h"
#include "commands/duplicatelayercommand.h"
#include "commands/mergelayerscommand.h"
#include "layeredtestutils.h"
#include "signalrecorder.h"
#include "testregistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

namespace {

// Everything about a project's stack that a layer step may change.
struct StackState
{
    // Pointers, so that a comparison checks identity: undo has to bring back the same layer
    // objects, not equal copies of them.
    QList<ImageLayer *> layers;
    QStringList names;
    QList<bool> visible;
    QList<double> opacities;
    // QImage shares its pixels until one side is written to, so these copies keep the old contents
    // when a layer is painted on or merged into later.
    QList<QImage> images;
    int currentIndex = -1;
};

// Index 0 is the top layer, and the lists run parallel: entry i of each describes the same layer.
StackState stackState(const LayeredImageProject &project)
{
    StackState state;
    for (int i = 0; i < project.layerCount(); ++i) {
        ImageLayer *layer = project.layerAt(i);
        state.layers.append(layer);
        state.names.append(layer->name());
        state.visible.append(layer->isVisible());
        state.opacities.append(layer->opacity());
        state.images.append(*layer->image());
    }
    state.currentIndex = project.currentLayerIndex();
    return state;
}

// QCOMPARE returns from the function it stands in, so a mismatch ends this helper and marks the
// test as failed, while the calling test function runs on.
void compareStates(const StackState &actual, const StackState &expected)
{
    QCOMPARE(actual.layers, expected.layers);
    QCOMPARE(actual.names, expected.names);
    QCOMPARE(actual.visible, expected.visible);
    QCOMPARE(actual.opacities, expected.opacities);
    QCOMPARE(actual.images, expected.images);
    QCOMPARE(actual.currentIndex, expected.currentIndex);
}

// The order matters: the tests compare the recorded signal names with this list as a sequence.
const QStringList currentIndexSignals{QStringLiteral("preCurrentLayerChanged"),
        QStringLiteral("currentLayerIndexChanged"), QStringLiteral("postCurrentLayerChanged")};

using Operation = std::function<void(LayeredImageProject &)>;

} // namespace

// Needed to carry the std::function through a QTest data column; QFETCH looks the type up under
// this name.
Q_DECLARE_METATYPE(Operation)

// The layer operations of a layered project, as the layer panel calls them, with the commands
// they push.
class tst_LayerCommands : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationIsOneUndoStep_data();
    void everyOperationIsOneUndoStep();
    void deleteUndoBringsTheSameLayerBack();
    void mergeDownUndoRestoresEverything();
    void undoneAddIsDeletedWhenDiscarded();
    void undoneDuplicateIsOwnedByTheCommand();
    void fuzzyOpacityStepChangesNothing();
    void clearingTheStackInEveryState();
    void debugForms();
};

void tst_LayerCommands::everyOperationIsOneUndoStep_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QStringList>("namesAfter");
    // The index alone does not say which layer is current. After \"delete\" it is still 1, but the
    // layer there is C instead of B.
    QTest::addColumn<int>("currentIndexAfter");
    // Whether pushing the step emits contentsModified(). Reordering and renaming do not, while
    // hiding and fading do.
    QTest::addColumn<bool>("modifiesContents");

    // Layers A, B and C, top to bottom, with B current.
    QTest::newRow("add") << Operation([](LayeredImageProject &p) { p.addNewLayer(); })
                         << QStringLiteral("AddLayerCommand") << QStringList{u"A"_s, u"Layer 2"_s,
                                    u"B"_s, u"C"_s} << 2 << true;
    QTest::newRow("delete") << Operation([](LayeredImageProject &p) { p.deleteCurrentLayer(); })
                            << QStringLiteral("DeleteLayerCommand")
                                       << QStringList{u"A"_s, u"C"_s} << 1 << true;
    // The copy takes index 1 and becomes current, pushing B down to 2. The index stays the same
    // while the layer changes.
    QTest::newRow("duplicate") << Operation(
            [](LayeredImageProject &p) { p.duplicateCurrentLayer(); })
                               << QStringLiteral("DuplicateLayerCommand")
                                          << QStringList{u"A"_s, u"B copy"_s, u"B"_s, u"C"_s} << 1
                                          << true;
    // The current index follows the moved layer, from 1 to 0 here and from 1 to 2 in the next row.
    QTest::newRow("move up") << Operation([](LayeredImageProject &p) { p.moveCurrentLayerUp(); })
                             << QStringLiteral("ChangeLayerOrderCommand")
                                        << QStringList{u"B"_s, u"A"_s, u"C"_s} << 0 << false;
    QTest::newRow("move down") << Operation(
            [](LayeredImageProject &p) { p.moveCurrentLayerDown(); })
                               << QStringLiteral("ChangeLayerOrderCommand")
                                          << QStringList{u"A"_s, u"C"_s, u"B"_s} << 2 << false;
    // B is merged into A, which survives at index 0 and becomes current.
    QTest::newRow("merge up") << Operation([](LayeredImageProject &p) { p.mergeCurrentLayerUp(); })
                              << QStringLiteral("MergeLayersCommand")
                                         << QStringList{u"A"_s, u"C"_s} << 0 << true;
    // B is merged into C. With B gone, C moves from index 2 to 1, so the current index stays 1
    // although the layer is another one.
    QTest::newRow("merge down") << Operation([](LayeredImageProject &p) {
        p.mergeCurrentLayerDown();
    }) << QStringLiteral("MergeLayersCommand") << QStringList{u"A"_s, u"C"_s} << 1 << true;
    QTest::newRow("rename") << Operation(
            [](LayeredImageProject &p) { p.setLayerName(1, QStringLiteral("Renamed")); })
                            << QStringLiteral("ChangeLayerNameCommand")
                                       << QStringList{u"A"_s, u"Renamed"_s, u"C"_s} << 1 << false;
    QTest::newRow("hide") << Operation([](LayeredImageProject &p) { p.setLayerVisible(1, false); })
                          << QStringLiteral("ChangeLayerVisibleCommand")
                                     << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1 << true;
    QTest::newRow("fade") << Operation([](LayeredImageProject &p) { p.setLayerOpacity(1, 0.5); })
                          << QStringLiteral("ChangeLayerOpacityCommand")
                                     << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1 << true;
}

void tst_LayerCommands::everyOperationIsOneUndoStep()
{
    QFETCH(Operation, operation);
    QFETCH(QString, undoText);
    QFETCH(QStringList, namesAfter);
    QFETCH(int, currentIndexAfter);
    QFETCH(bool, modifiesContents);

    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    project->setCurrentLayerIndex(1);
    // Kept as a pointer because the index can stay the same when the layer changes. A deleted
    // layer lives on in its command, so a new layer cannot turn up at the same address.
    const ImageLayer *currentBefore = project->currentLayer();
    const StackState before = stackState(*project);
    // Both the spy and the recorder start after the layers are set up and the current index is
    // chosen, so they see just the operation.
    QSignalSpy contentsSpy(project.get(), &Project::contentsModified);
    SignalRecorder recorder(project.get(), currentIndexSignals);

    operation(*project);
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->undoStack()->undoText(), undoText);
    QCOMPARE(layerNames(*project), namesAfter);
    QCOMPARE(project->currentLayerIndex(), currentIndexAfter);
    QCOMPARE(contentsSpy.size(), modifiesContents ? 1 : 0);
    const StackState after = stackState(*project);
    // Whenever the current index or layer is another one, the three signals say so, in order.
    const bool currentLayerChanged = project->currentLayer() != currentBefore
            || project->currentLayerIndex() != before.currentIndex;
    // An operation may emit more than one round of signals, so the count is a lower limit and the
    // check below looks at the last three. Where nothing about the current layer changed, fewer
    // than three may arrive.
    QCOMPARE(recorder.names.size() >= 3, currentLayerChanged);
    if (currentLayerChanged)
        QCOMPARE(recorder.names.mid(recorder.names.size() - 3), currentIndexSignals);

    // Cleared before each step, so that signals of the operation cannot make up for ones missing
    // from undo or redo.
    recorder.names.clear();
    project->undoStack()->undo();
    compareStates(stackState(*project), before);
    QCOMPARE(recorder.names.size() >= 3, currentLayerChanged);

    recorder.names.clear();
    project->undoStack()->redo();
    compareStates(stackState(*project), after);
    QCOMPARE(recorder.names.size() >= 3, currentLayerChanged);
}

void tst_LayerCommands::deleteUndoBringsTheSameLayerBack()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    project->setCurrentLayerIndex(2);
    // A QPointer turns null when its object is destroyed, which tells a layer that was taken out
    // from one that was deleted.
    QPointer<ImageLayer> bottom = project->layerAt(2);

    project->deleteCurrentLayer();
    QVERIFY(bottom);
    // Without a parent the layer is out of the project's reach: the command now has to keep it and
    // free it.
    QVERIFY(!bottom->parent());
    // The new bottom layer is current.
    QCOMPARE(project->currentLayer()->name(), QStringLiteral("B"));
    project->undoStack()->undo();
    QCOMPARE(project->layerAt(2), bottom.data());
    // Back in the project, the layer is a child of it again, and ownership has returned with it.
    QCOMPARE(bottom->parent(), project.get());
    QCOMPARE(project->currentLayer(), bottom.data());
    project->undoStack()->redo();
    QCOMPARE(layerNames(*project), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(project->currentLayerIndex(), 1);

    // With one layer left after another delete, deleting is refused.
    project->deleteCurrentLayer();
    QCOMPARE(project->layerCount(), 1);
    project->deleteCurrentLayer();
    // The two steps are the redone delete of C and the delete of B. The refused third call pushes
    // nothing.
    QCOMPARE(project->undoStack()->count(), 2);
}

void tst_LayerCommands::mergeDownUndoRestoresEverything()
{
    // B has opacity 0.5, which merging ignores; C is hidden and keeps its own pixels.
    auto project = projectWithLayers(
            {{u"A"_s, Qt::red}, {u"B"_s, Qt::green, true, 0.5}, {u"C"_s, Qt::blue, false}});
    project->setCurrentLayerIndex(1);
    ImageLayer *source = project->layerAt(1);
    ImageLayer *target = project->layerAt(2);
    // Copied before the merge, which writes into the image of this same layer object.
    const QImage targetImage = *target->image();

    project->mergeCurrentLayerDown();
    // The target survives and the source is taken out, so the target moves from index 2 to 1.
    QCOMPARE(project->layerAt(1), target);
    QCOMPARE(layersShownIn(*target->image(),
                     {{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}}),
            (QStringList{u"B"_s, u"C"_s}));

    // Created after the merge, so it records the signals of the undo alone.
    SignalRecorder recorder(project.get(), currentIndexSignals);
    project->undoStack()->undo();
    QCOMPARE(project->layerCount(), 3);
    QCOMPARE(project->layerAt(1), source);
    QCOMPARE(*target->image(), targetImage);
    QVERIFY(!target->isVisible());
    QCOMPARE(project->currentLayer(), source);
    // Announced although the current index was 1 before and after.
    QCOMPARE(recorder.names.mid(recorder.names.size() - 3), currentIndexSignals);
}

void tst_LayerCommands::undoneAddIsDeletedWhenDiscarded()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    project->addNewLayer();
    QPointer<ImageLayer> added = project->layerAt(0);
    project->undoStack()->undo();
    QVERIFY(added);
    QVERIFY(!added->parent());

    // A new step discards the undone add, which takes its layer with it.
    project->setLayerName(0, QStringLiteral("Renamed"));
    // QUndoStack deletes the undone commands above its index when a new one is pushed. The layer
    // was held by such a command and goes with it, leaving the rename as the one step.
    QVERIFY(!added);
    QCOMPARE(project->undoStack()->count(), 1);
}

void tst_LayerCommands::undoneDuplicateIsOwnedByTheCommand()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}});
    project->setCurrentLayerIndex(1);
    project->duplicateCurrentLayer();
    // The duplicate is current right after the operation, so this is the copy and not B.
    QPointer<ImageLayer> copy = project->currentLayer();
    QCOMPARE(copy->name(), QStringLiteral("B copy"));

    project->undoStack()->undo();
    QVERIFY(copy);
    QVERIFY(!copy->parent());
    QCOMPARE(project->currentLayer()->name(), QStringLiteral("B"));
    // The copy has no parent at this point, so the project's own child cleanup cannot reach it. It
    // can be freed only through the command.
    project.reset();
    // The stack went with the project, and the command with the layer it held.
    QVERIFY(!copy);
}

void tst_LayerCommands::fuzzyOpacityStepChangesNothing()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    QSignalSpy opacitySpy(project->layerAt(0), &ImageLayer::opacityChanged);
    // The creator compares exactly; the layer fuzzily.
    project->setLayerOpacity(0, 1.0 + 1e-14);
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->layerAt(0)->opacity(), 1.0);
    project->undoStack()->undo();
    project->undoStack()->redo();
    // QCOMPARE is itself fuzzy for doubles, so the opacity check above would accept either value.
    // The missing signal is what shows that the layer was left alone.
    QCOMPARE(opacitySpy.size(), 0);

    // Unchanged values make no step at all.
    project->setLayerOpacity(0, 1.0);
    project->setLayerVisible(0, true);
    project->setLayerName(0, QStringLiteral("A"));
    // Index 5 does not exist in a project with one layer; the call is ignored and pushes no step.
    project->setLayerName(5, QStringLiteral("Nowhere"));
    QCOMPARE(project->undoStack()->count(), 1);
}

// Whatever state each command is left in (done or undone), clearing the stack and destroying the
// project frees every layer exactly once; the sanitizer build checks that.
void tst_LayerCommands::clearingTheStackInEveryState()
{
    // The two passes leave the commands undone altogether, or done except for the last one.
    for (bool undoAll : {false, true}) {
        auto project = projectWithLayers(
                {{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
        project->addNewLayer();
        project->duplicateCurrentLayer();
        project->deleteCurrentLayer();
        project->mergeCurrentLayerDown();
        project->moveCurrentLayerUp();
        project->setLayerVisible(0, false);
        project->setLayerName(0, QStringLiteral("X"));
        project->setLayerOpacity(0, 0.25);
        // One step for each of the eight calls above, so none of them was refused.
        QCOMPARE(project->undoStack()->count(), 8);
        if (undoAll) {
            while (project->undoStack()->canUndo())
                project->undoStack()->undo();
            QCOMPARE(layerNames(*project), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        } else {
            // Two undos and a redo leave seven steps done and the opacity change undone, so the
            // stack is cleared with commands in both states.
            project->undoStack()->undo();
            project->undoStack()->undo();
            project->undoStack()->redo();
        }
        // Destroys the commands while the project lives on. An undone add has to take its layer
        // along, whereas a done add must leave it to the project; for a delete it is the other way
        // round.
        project->undoStack()->clear();
        QVERIFY(project->layerCount() > 0);
        // The cleared stack has to take new steps. This one is left undone, so the project is
        // destroyed with a command that still holds a layer.
        project->addNewLayer();
        project->undoStack()->undo();
    }
}

void tst_LayerCommands::debugForms()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}});
    // The generic lambda keeps the concrete pointer type, which selects the stream operator.
    // QDebug leaves a space at the end, hence the trimming.
    const auto form = [](auto *command) {
        QString text;
        QDebug(&text) << command;
        return text.trimmed();
    };

    QCOMPARE(form(static_cast<AddLayerCommand *>(nullptr)), QStringLiteral("AddLayerCommand(0x0)"));
    QCOMPARE(form(static_cast<ChangeLayerOrderCommand *>(nullptr)),
            QStringLiteral("ChangeLayerOrderCommand(0x0)"));

    // These commands are built but not run, so the project keeps its two layers and the indices
    // stay valid throughout.
    ChangeLayerNameCommand rename(project.get(), 1, QStringLiteral("B"), QStringLiteral("C"));
    QCOMPARE(form(&rename),
            QStringLiteral("(ChangeLayerNameCommand layerIndex=1 previousName=\"B\" newName=\"C\")"));
    ChangeLayerVisibleCommand visible(project.get(), 0, true, false);
    QCOMPARE(form(&visible),
            QStringLiteral("(ChangeLayerVisibleCommand layerIndex=0 previousVisible=true newVisible=false)"));
    ChangeLayerOpacityCommand opacity(project.get(), 0, 1.0, 0.5);
    QCOMPARE(form(&opacity),
            QStringLiteral("(ChangeLayerOpacityCommand layerIndex=0 previousOpacity=1 newOpacity=0.5)"));
    // The arguments are the previous index and then the new one, while the text names the new one
    // first.
    ChangeLayerOrderCommand order(project.get(), 0, 1);
    QCOMPARE(form(&order), QStringLiteral("(ChangeLayerOrderCommand newIndex=1previousIndex=0)"));
    MergeLayersCommand merge(project.get(), 0, project->layerAt(0), 1, project->layerAt(1));
    QCOMPARE(form(&merge), QStringLiteral("(MergeLayersCommand sourceIndex=0 targetIndex=1)"));

    // Gets just an index, yet its text shows the layer too. The delete is not carried out, so the
    // layer still belongs to the project when the command goes.
    DeleteLayerCommand deletion(project.get(), 1);
    QString layerForm;
    // The text of a QObject contains its address, which differs from run to run, so the expected
    // string is built from the same layer.
    QDebug(&layerForm) << static_cast<const QObject *>(project->layerAt(1));
    QCOMPARE(form(&deletion),
            QStringLiteral("(DeleteLayerCommand index=1 layer=%1)").arg(layerForm.trimmed()));
}

VEXLO_TEST_MAIN(tst_LayerCommands)

#include "tst_layercommands.moc"
