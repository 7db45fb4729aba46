/*
 * Runs a layered project through its operations and compares pixels, sizes, signals and undo steps
 * with the expected ones. Most tests start from projectWithLayers, whose images are 8 by 4 unless
 * a size is given and carry one coloured pixel in the top row, at x equal to the layer index, so a
 * pixel's place and colour tell which layer it came from. Resize, move, rearrange and paste run
 * between beginLivePreview and endLivePreview: the images change at once, but an undo step comes
 * only with a commit. Expected warnings are announced with QTest::ignoreMessage before the call
 * that gives them, and a test fails if an announced warning doesn't come.
 */
#include "layeredtestutils.h"
#include "signalrecorder.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

namespace {

// The order matters: recorded names are compared with this list as a whole, so a change of the
// current layer must send these three in this order.
const QStringList currentIndexSignals{QStringLiteral("preCurrentLayerChanged"),
        QStringLiteral("currentLayerIndexChanged"), QStringLiteral("postCurrentLayerChanged")};

// Index 0 is the top layer. A has its red pixel at (0, 0), B its green one at (1, 0) and C its
// blue one at (2, 0); the expected pixels in the tests are worked out from these places.
const QList<LayerSpec> threeLayers{{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}};

// Holds the copied layers as the program's clipboard does, for the projects of one test.
class TestLayerClipboard : public LayerClipboard
{
public:
    QList<QImage> copiedLayerImages() const override { return images; }
    void setCopiedLayerImages(const QList<QImage> &copied) override { images = copied; }

    // One image for each layer of the project copied from, in stack order. Public, so that a test
    // can look at what was copied.
    QList<QImage> images;
};

} // namespace

// The layer stack, flattening, the size and contents operations with their live preview, and the
// animation switch of a layered project.
class tst_LayeredImageProject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test of its own. Every one builds its own project, so
    // the tests don't depend on each other's order.
    void freshProject();
    void createNewNumbersLayersAndCloseRestarts();
    void currentLayerFollowsTheStack();
    void addLayerAtTheTopKeepsTheCurrentLayer();
    void addingALayerTwiceIsRefused();
    void movingALayerOntoItself();
    void mergingKeepsThePixelsOfBothLayers();
    void flattening();
    void closingEmptiesTheStack();

    void setSizeAndCrop();
    void unusableCanvasSizesAreRefused();
    void previewAcceptedWithoutChangePushesNothing();
    void resizeBackToTheStartingSize();
    void changingOnlySmoothPreviewsAgain();
    void moveBackToZeroShowsAndCommitsNoMove();
    void moveOnlyVisibleContents();
    void rollbackRestoresEveryLayer();
    void previewKindsDoNotMix();
    void previewOperationsOutsideAPreviewOnlyWarn();
    void rearrangeChecksItsInputs();
    void pasteAcrossLayersChecksTheCopiedLayers();
    void pasteAtTheOriginPastes();
    void copyAndPasteWithoutAClipboardAreRefused();
    void resizeToUnusableSizesIsRefused();
    void previewsOneAfterAnother();
    void closingEndsThePreview();

    void usingAnimationAddsTheFirstAnimationOnce();
    void animationOperationsAreUndoSteps();
    void exportGifNeedsAnimation();
    void debugForm();
};

// Without layers there is no image to take a size from, so the size is the invalid QSize(-1, -1),
// and the bounds and the width follow from it. Export has nothing to write: the image is null and
// exportImage returns false.
void tst_LayeredImageProject::freshProject()
{
    LayeredImageProject project;
    QCOMPARE(project.type(), Project::LayeredImageType);
    QCOMPARE(project.typeString(), QStringLiteral("LayeredImageType"));
    QCOMPARE(project.objectName(), QStringLiteral("LayeredImageProject"));
    QCOMPARE(project.size(), QSize(-1, -1));
    QCOMPARE(project.bounds(), QRect(0, 0, -1, -1));
    QCOMPARE(project.widthInPixels(), -1);
    QVERIFY(!project.currentLayer());
    QVERIFY(project.exportedImage().isNull());
    QVERIFY(!project.exportImage(QUrl::fromLocalFile(QStringLiteral("/nowhere/x.png"))));
}

void tst_LayeredImageProject::createNewNumbersLayersAndCloseRestarts()
{
    LayeredImageProject project;
    QSignalSpy createdSpy(&project, &Project::projectCreated);
    // With false as the last argument the first layer is filled with white.
    project.createNew(3, 2, false);
    QCOMPARE(createdSpy.size(), 1);
    QVERIFY(project.isNewProject());
    QVERIFY(project.url().isEmpty());
    QCOMPARE(project.size(), QSize(3, 2));
    QCOMPARE(project.layerAt(0)->image()->pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(project.undoStack()->count(), 0);
    // A new layer is visible and opaque.
    QVERIFY(project.layerAt(0)->isVisible());
    QCOMPARE(project.layerAt(0)->opacity(), 1.0);

    // The first call puts Layer 2 at index 0 and moves the current Layer 1 to index 1. The second
    // call inserts at index 1, right above Layer 1, so Layer 3 ends up between the two.
    project.addNewLayer();
    project.addNewLayer();
    // Each new layer goes above the current one, which stays current.
    QCOMPARE(layerNames(project), (QStringList{u"Layer 2"_s, u"Layer 3"_s, u"Layer 1"_s}));
    // Index 0 is Layer 2 by now: added layers start transparent, even in a project whose first
    // layer is white.
    QCOMPARE(project.layerAt(0)->image()->pixelColor(0, 0).alpha(), 0);

    // Creating again replaces the three old layers, and the numbering starts over at 1 instead of
    // going on to Layer 4.
    project.createNew(3, 2, true);
    QCOMPARE(layerNames(project), QStringList{u"Layer 1"_s});
}

void tst_LayeredImageProject::currentLayerFollowsTheStack()
{
    // A (current), B, C: a new layer goes on top, A moves down, A is deleted, C takes its place.
    auto project = projectWithLayers(threeLayers);
    SignalRecorder recorder(project.get(), currentIndexSignals);

    project->addNewLayer();
    QCOMPARE(layerNames(*project), (QStringList{u"Layer 2"_s, u"A"_s, u"B"_s, u"C"_s}));
    // A is still current, but its index went from 0 to 1. The index signals are due although the
    // layer is the same.
    QCOMPARE(project->currentLayerIndex(), 1);
    QCOMPARE(recorder.names, currentIndexSignals);

    // A swaps places with B, and the current index follows A from 1 to 2.
    project->moveCurrentLayerDown();
    QCOMPARE(layerNames(*project), (QStringList{u"Layer 2"_s, u"B"_s, u"A"_s, u"C"_s}));
    QCOMPARE(project->currentLayerIndex(), 2);

    // Drops the names recorded so far, so that the comparison below sees only what the deletion
    // sends.
    recorder.names.clear();
    project->deleteCurrentLayer();
    QCOMPARE(layerNames(*project), (QStringList{u"Layer 2"_s, u"B"_s, u"C"_s}));
    QCOMPARE(project->currentLayer()->name(), QStringLiteral("C"));
    // The index stayed, but the current layer is another one: that is announced.
    QCOMPARE(recorder.names, currentIndexSignals);

    // The top layer can't go up nor merge up; the bottom layer can't go down.
    project->setCurrentLayerIndex(0);
    // An operation that can't be done must not push a command, or undo would have a step that does
    // nothing. Choosing another current layer isn't an undo step either, so the count stays the
    // same through all the calls below.
    const int steps = project->undoStack()->count();
    project->moveCurrentLayerUp();
    project->mergeCurrentLayerUp();
    project->setCurrentLayerIndex(2);
    project->moveCurrentLayerDown();
    project->mergeCurrentLayerDown();
    QCOMPARE(project->undoStack()->count(), steps);

    // Out-of-range indices are clamped.
    project->setCurrentLayerIndex(99);
    QCOMPARE(project->currentLayerIndex(), 2);
    project->setCurrentLayerIndex(-4);
    QCOMPARE(project->currentLayerIndex(), 0);
}

// Inserting at index 0 pushes the current layer A to index 1. The index signals must come after
// layerCountChanged: the other way round, a listener would hear of index 1 while it still knows of
// one layer only.
void tst_LayeredImageProject::addLayerAtTheTopKeepsTheCurrentLayer()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    SignalRecorder recorder(project.get(),
            currentIndexSignals
                    + QStringList{u"preLayerAdded"_s, u"postLayerAdded"_s, u"layerCountChanged"_s});
    project->addLayer(new ImageLayer(nullptr, markedImage(QSize(8, 4), 0, Qt::black)), 0);
    QCOMPARE(project->currentLayerIndex(), 1);
    QCOMPARE(recorder.names,
            (QStringList{u"preLayerAdded"_s, u"postLayerAdded"_s, u"layerCountChanged"_s}
                    + currentIndexSignals));
}

// The same layer object may be in the stack only once. The second add warns and returns without
// touching the order; if it were accepted, a fourth name would show up.
void tst_LayeredImageProject::addingALayerTwiceIsRefused()
{
    auto project = projectWithLayers(threeLayers);
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                    QStringLiteral("^Can't add layer .* to project as we already have it$")));
    project->addLayer(project->layerAt(1), 0);
    QCOMPARE(layerNames(*project), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

void tst_LayeredImageProject::movingALayerOntoItself()
{
    auto project = projectWithLayers(threeLayers);
    SignalRecorder recorder(project.get(),
            currentIndexSignals + QStringList{u"preLayerMoved"_s, u"postLayerMoved"_s});
    // Source and target are both valid, so the pair of move signals is sent, but the current layer
    // keeps its index and the index signals stay out.
    project->moveLayer(1, 1);
    QCOMPARE(recorder.names, (QStringList{u"preLayerMoved"_s, u"postLayerMoved"_s}));
    // The last valid index is 2. A target of 3 is dropped before preLayerMoved is sent, so the
    // recorder still holds the two names from the first move.
    project->moveLayer(1, 3);
    QCOMPARE(recorder.names.size(), 2);
    QCOMPARE(layerNames(*project), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

// A merge draws both layers as if both were shown: neither a hidden target nor a zero-opacity
// source loses its pixels, and opacity is never blended (A at half opacity merges at full
// strength).
void tst_LayeredImageProject::mergingKeepsThePixelsOfBothLayers()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red, true, 0.5}, {u"B"_s, Qt::green, false},
            {u"C"_s, Qt::blue, true, 0.0}});
    // Merging hands the source layer to the caller.
    const std::unique_ptr<ImageLayer> firstSource(project->layerAt(0));
    // A is merged down into B and leaves the stack, so B becomes layer 0 and C layer 1.
    project->mergeLayers(0, 1);
    QVERIFY(!firstSource->parent());
    // The hidden target keeps its own pixels beside the source's, and stays hidden.
    QCOMPARE(layersShownIn(*project->layerAt(0)->image(), threeLayers),
            (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(project->layerAt(0)->image()->pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(!project->layerAt(0)->isVisible());
    SignalRecorder recorder(project.get(), currentIndexSignals);
    const std::unique_ptr<ImageLayer> secondSource(project->layerAt(1));
    // This time the merge goes up: C at index 1 is the source and the layer at index 0 the target.
    project->mergeLayers(1, 0);
    // The zero-opacity source brings its pixels too. Announced although 0 stays.
    QCOMPARE(layersShownIn(*project->layerAt(0)->image(), threeLayers),
            (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // Compares the last three names only, so index signals sent earlier during the merge don't
    // matter here.
    QCOMPARE(recorder.names.mid(recorder.names.size() - 3), currentIndexSignals);
    // Invalid indices change nothing.
    project->mergeLayers(0, 4);
    QCOMPARE(project->layerCount(), 1);
}

void tst_LayeredImageProject::flattening()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red, true, 0.5}, {u"B"_s, Qt::green, false},
            {u"C"_s, Qt::blue, true, 1e-13}});
    // B is hidden, and C's opacity of 1e-13 is above zero but leaves no trace in the result. Only
    // A is left.
    QCOMPARE(layersShownIn(project->exportedImage(), threeLayers), QStringList{u"A"_s});
    QCOMPARE(project->exportedImage().size(), QSize(8, 4));
    QCOMPARE(project->exportedImage().format(), QImage::Format_ARGB32_Premultiplied);

    // A substitute replaces a layer's image; a null substitute keeps it.
    const QImage flattened = project->flattenedImage([](int index) {
        return index == 0 ? markedImage(QSize(8, 4), 6, Qt::yellow) : QImage();
    });
    // The yellow pixel at (6, 0) comes from the substitute. It has full strength although A's
    // opacity is 0.5, so flattening doesn't blend opacity.
    QCOMPARE(flattened.pixelColor(6, 0), QColor(Qt::yellow));
    // A's own red pixel was here. It is gone because the substitute takes the place of the whole
    // image and isn't drawn over it.
    QCOMPARE(flattened.pixelColor(0, 0).alpha(), 0);

    // Upper layers cover lower ones.
    auto stacked = projectWithLayers({{u"top"_s, Qt::red}, {u"bottom"_s, Qt::green}});
    *stacked->layerAt(1)->image() = markedImage(QSize(8, 4), 0, Qt::green);
    // Both layers have their mark at (0, 0) now. Without the replaced image the bottom one would
    // have its green at (1, 0), and nothing would overlap.
    QCOMPARE(stacked->exportedImage().pixelColor(0, 0), QColor(Qt::red));
}

void tst_LayeredImageProject::closingEmptiesTheStack()
{
    auto project = projectWithLayers(threeLayers);
    project->setAutoExportEnabled(true);
    project->setUsingAnimation(true);
    // Moves away from 0, so that the index of 0 after closing shows a real reset.
    project->setCurrentLayerIndex(2);
    // The spies are made after the setup, so they count only what close() sends.
    QSignalSpy clearedSpy(project.get(), &LayeredImageProject::postLayersCleared);
    QSignalSpy closedSpy(project.get(), &Project::projectClosed);
    QSignalSpy autoExportSpy(project.get(), &LayeredImageProject::autoExportEnabledChanged);
    project->close();
    QCOMPARE(project->layerCount(), 0);
    QCOMPARE(project->currentLayerIndex(), 0);
    QCOMPARE(clearedSpy.size(), 1);
    QCOMPARE(closedSpy.size(), 1);
    // Closing turns auto export off without sending its change signal, so the flag itself is read
    // next.
    QCOMPARE(autoExportSpy.size(), 0);
    QVERIFY(!project->isAutoExportEnabled());
    QVERIFY(!project->isUsingAnimation());
    QCOMPARE(project->animationSystem()->animationCount(), 0);
}

void tst_LayeredImageProject::setSizeAndCrop()
{
    auto project = projectWithLayers(threeLayers);
    QSignalSpy sizeSpy(project.get(), &Project::sizeChanged);
    // The size it already has and a crop to the full bounds are no changes: no step is pushed, and
    // no sizeChanged is sent, as the spy counts just one after the real change below.
    project->setSize(QSize(8, 4));
    project->crop(QRect(0, 0, 8, 4));
    QCOMPARE(project->undoStack()->count(), 0);

    project->setSize(QSize(10, 5));
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("ChangeLayeredImageCanvasSize"));
    QCOMPARE(project->size(), QSize(10, 5));
    QCOMPARE(sizeSpy.size(), 1);
    for (int i = 0; i < 3; ++i) {
        // The canvas grows to the right and downwards without scaling, so each mark keeps its
        // place. The corner (9, 4) lies in the added area and is transparent.
        QCOMPARE(project->layerAt(i)->image()->pixelColor(i, 0), threeLayers.at(i).colour);
        QCOMPARE(project->layerAt(i)->image()->pixelColor(9, 4).alpha(), 0);
    }

    // The area starts at x = 1, so B's mark moves from (1, 0) to (0, 0).
    project->crop(QRect(1, 0, 2, 1));
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("CropLayeredImageCanvas"));
    QCOMPARE(project->size(), QSize(2, 1));
    QCOMPARE(project->layerAt(1)->image()->pixelColor(0, 0), QColor(Qt::green));

    project->undoStack()->undo();
    project->undoStack()->undo();
    QCOMPARE(project->size(), QSize(8, 4));
    // One signal for the new size, one for the crop and one for each of the two undos.
    QCOMPARE(sizeSpy.size(), 4);
}

void tst_LayeredImageProject::unusableCanvasSizesAreRefused()
{
    auto project = projectWithLayers(threeLayers);
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Cannot change the canvas to the area"_s));
    project->setSize(QSize(0, 4));
    // Made after the call with zero width, which only warns. The single error counted below
    // therefore belongs to the oversized canvas, which the user is told about.
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    // That would be 40 billion pixels, or 160 GB for each layer at four bytes a pixel.
    project->setSize(QSize(200000, 200000));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"Cannot change the canvas size to 200000 x 200000 pixels, as images can't be that large"_s);
    QCOMPARE(project->undoStack()->count(), 0);
    QCOMPARE(project->size(), QSize(8, 4));

    LayeredImageProject huge;
    QSignalSpy hugeErrorSpy(&huge, &Project::errorOccurred);
    huge.createNew(100000, 100000, true);
    QCOMPARE(hugeErrorSpy.size(), 1);
    // A refused createNew leaves the project unloaded, not half created.
    QVERIFY(!huge.hasLoaded());
}

void tst_LayeredImageProject::previewAcceptedWithoutChangePushesNothing()
{
    auto project = projectWithLayers(threeLayers);
    project->beginLivePreview();
    // 8 x 4 is the size the project already has, and an offset of (0, 0) moves nothing. This holds
    // only while nothing was previewed: after a real preview, going back to the start is still
    // committed as a step, as the next test shows.
    project->resize(8, 4, false);
    project->moveContents(0, 0, false);
    // Nothing was previewed: there is nothing to commit.
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_LayeredImageProject::resizeBackToTheStartingSize()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    // The preview changes the images and the size, but it is neither an undo step nor an unsaved
    // change until it is committed.
    project->resize(64, 64, false);
    QCOMPARE(project->size(), QSize(64, 64));
    QCOMPARE(project->undoStack()->count(), 0);
    QVERIFY(!project->hasUnsavedChanges());
    // Each preview must work from the images kept at the start. Scaling the 64 x 64 preview back
    // down instead wouldn't be sure to give the starting pixels.
    project->resize(8, 4, false);
    project->endLivePreview(Project::CommitModification);
    // A step is pushed although the images equal the starting ones, because something had been
    // previewed.
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("ChangeLayeredImageSize"));
    QCOMPARE(project->layerImages(), before);
}

void tst_LayeredImageProject::changingOnlySmoothPreviewsAgain()
{
    // A hard edge that smoothing blurs.
    auto project = projectWithLayers({{u"A"_s, Qt::red}}, QSize(2, 1));
    *project->layerAt(0)->image() = markedImage(QSize(2, 1), 0, Qt::white);
    project->layerAt(0)->image()->setPixelColor(1, 0, Qt::black);
    project->beginLivePreview();
    project->resize(8, 1, false);
    const QImage sharp = *project->layerAt(0)->image();
    // Size stays 8 x 1 and only the smooth flag changes. Resize must not take the equal size as
    // nothing to do, or the image would stay sharp.
    project->resize(8, 1, true);
    QVERIFY(*project->layerAt(0)->image() != sharp);
    project->resize(8, 1, false);
    // The sharp image comes back exactly, which works only if the scaling starts from the 2 x 1
    // original and not from the blurred preview.
    QCOMPARE(*project->layerAt(0)->image(), sharp);
    project->endLivePreview(Project::RollbackModification);
}

void tst_LayeredImageProject::moveBackToZeroShowsAndCommitsNoMove()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    QSignalSpy movedSpy(project.get(), &LayeredImageProject::contentsMoved);
    project->beginLivePreview();
    // The marks go to x = 5, 6 and 7, all still inside the width of 8.
    project->moveContents(5, 0, false);
    QCOMPARE(project->layerAt(0)->image()->pixelColor(5, 0), QColor(Qt::red));
    // The offset counts from the start of the preview, not from the last call. Zero therefore
    // takes back the move by 5, where an added offset would leave the marks at 5 to 7.
    project->moveContents(0, 0, false);
    QCOMPARE(project->layerImages(), before);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("MoveLayeredImageContents"));
    QCOMPARE(project->layerImages(), before);
    // Two previews and a commit give one contentsMoved in all, so it isn't sent for each preview.
    QCOMPARE(movedSpy.size(), 1);
    project->undoStack()->undo();
    QCOMPARE(project->layerImages(), before);
}

void tst_LayeredImageProject::moveOnlyVisibleContents()
{
    auto project = projectWithLayers(
            {{u"A"_s, Qt::red}, {u"B"_s, Qt::green, false}, {u"C"_s, Qt::blue}});
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    // With true as the last argument hidden layers are left alone, so B keeps its image while A
    // and C go down by one row.
    project->moveContents(0, 1, true);
    QCOMPARE(*project->layerAt(1)->image(), before.at(1));
    QCOMPARE(project->layerAt(0)->image()->pixelColor(0, 1), QColor(Qt::red));
    project->endLivePreview(Project::CommitModification);
    project->undoStack()->undo();
    // The command has to remember that only visible layers were moved: a redo that forgot it would
    // shift B too.
    project->undoStack()->redo();
    QCOMPARE(*project->layerAt(1)->image(), before.at(1));
    QCOMPARE(project->layerAt(2)->image()->pixelColor(2, 1), QColor(Qt::blue));
}

void tst_LayeredImageProject::rollbackRestoresEveryLayer()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    // Scaling 8 x 4 down to 3 x 3 loses pixels for good, so the rollback can't scale back and has
    // to put the kept images in again.
    project->resize(3, 3, true);
    // Made after the preview, so it counts the rollback alone: one signal for all three layers
    // together.
    QSignalSpy contentsSpy(project.get(), &Project::contentsModified);
    project->endLivePreview(Project::RollbackModification);
    QCOMPARE(project->layerImages(), before);
    QCOMPARE(contentsSpy.size(), 1);
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_LayeredImageProject::previewKindsDoNotMix()
{
    auto project = projectWithLayers(threeLayers);
    project->beginLivePreview();
    // The second start only warns. The first preview stays active, and the resize below belongs to
    // it.
    QTest::ignoreMessage(QtWarningMsg, "Live preview already active");
    project->beginLivePreview();
    project->resize(16, 8, false);
    // The resize has fixed the kind of this preview. A move can't join it, as a preview ends in
    // one command of one kind.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Cannot make live preview modification .*MoveContents.* as it is different")));
    project->moveContents(1, 1, false);
    // The refused move leaves the resize preview as it was, and the commit below still pushes it.
    QCOMPARE(project->size(), QSize(16, 8));
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->count(), 1);
}

// Each operation checks for an active preview before it touches a layer, so a stray call costs a
// warning and nothing else.
void tst_LayeredImageProject::previewOperationsOutsideAPreviewOnlyWarn()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize as live preview isn't active");
    project->resize(2, 2, false);
    QTest::ignoreMessage(QtWarningMsg, "Cannot move contents as live preview isn't active");
    project->moveContents(1, 0, false);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot rearrange contents into grid as live preview isn't active");
    project->rearrangeContentsIntoGrid(1, 1, 1, 1);
    // This project has no clipboard either. The warning names the preview, so that check comes
    // first.
    QTest::ignoreMessage(QtWarningMsg, "Cannot paste across layers as live preview isn't active");
    project->pasteAcrossLayers(1, 1, false);
    QTest::ignoreMessage(QtWarningMsg, "Can't end live preview as it isn't active");
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->layerImages(), before);
}

void tst_LayeredImageProject::rearrangeChecksItsInputs()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^rearrangeContentsIntoGrid called with invalid")));
    // The arguments are the cell width and height, then the columns and rows. Here the columns are
    // zero, and in the call below the cell width is negative; neither describes a grid.
    project->rearrangeContentsIntoGrid(4, 4, 0, 1);
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^rearrangeContentsIntoGrid called with invalid")));
    project->rearrangeContentsIntoGrid(-4, 4, 1, 1);
    QCOMPARE(project->layerImages(), before);

    // Two 4x4 cells side by side become two cells on top of each other.
    QSignalSpy movedSpy(project.get(), &LayeredImageProject::contentsMoved);
    project->rearrangeContentsIntoGrid(4, 4, 1, 2);
    // One column of width 4 and two rows of height 4 give 4 x 8.
    QCOMPARE(project->size(), QSize(4, 8));
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->undoText(),
            QStringLiteral("RearrangeLayeredImageContentsIntoGrid"));
    QSignalSpy contentsSpy(project.get(), &Project::contentsModified);
    project->undoStack()->undo();
    project->undoStack()->redo();
    QCOMPARE(contentsSpy.size(), 2);
    // The commit, the undo and the redo send no contentsMoved: that signal belongs to moving, and
    // rearranging is told through contentsModified.
    QCOMPARE(movedSpy.size(), 0);
}

void tst_LayeredImageProject::pasteAcrossLayersChecksTheCopiedLayers()
{
    TestLayerClipboard clipboard;
    auto twoLayers = projectWithLayers({{u"X"_s, Qt::black}, {u"Y"_s, Qt::white}});
    twoLayers->setLayerClipboard(&clipboard);
    // Copies the same area from both layers, which makes two images, each 2 x 1.
    twoLayers->copyAcrossLayers(QRect(0, 0, 2, 1));
    QCOMPARE(clipboard.images.size(), 2);

    auto project = projectWithLayers(threeLayers);
    project->setLayerClipboard(&clipboard);
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    // Copied images are matched to layers by index, so their number must be the same. With two
    // images for three layers the whole paste is refused, rather than filling two layers and
    // leaving one out.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^pasteAcrossLayers called with 2 pasted images for 3 layer images")));
    project->pasteAcrossLayers(3, 1, false);
    QCOMPARE(project->layerImages(), before);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_LayeredImageProject::pasteAtTheOriginPastes()
{
    auto project = projectWithLayers(
            {{u"A"_s, Qt::red}, {u"B"_s, Qt::green, false}, {u"C"_s, Qt::blue}});
    TestLayerClipboard clipboard;
    project->setLayerClipboard(&clipboard);
    // Copies (1, 0) to (2, 0) of every layer: B's and C's marked pixels.
    project->copyAcrossLayers(QRect(1, 0, 2, 1));
    const QList<QImage> before = project->layerImages();

    project->beginLivePreview();
    project->pasteAcrossLayers(4, 2, true);
    // C's blue is at x = 1 of the copied image, so pasting at (4, 2) puts it at (5, 2).
    QCOMPARE(project->layerAt(2)->image()->pixelColor(5, 2), QColor(Qt::blue));
    // The hidden layer gets nothing.
    QCOMPARE(*project->layerAt(1)->image(), before.at(1));
    // Unlike an offset of zero, the position (0, 0) is a real place to paste. This call starts
    // again from the images before the preview, and false lets the hidden B take part.
    project->pasteAcrossLayers(0, 0, false);
    // Pasted pixels replace what is below, transparent ones included: B's own pixel at (1, 0)
    // is covered by the copied transparent (2, 0).
    QCOMPARE(project->layerAt(1)->image()->pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(project->layerAt(1)->image()->pixelColor(1, 0).alpha(), 0);
    // C's copied blue at x = 1 lands at (1, 0), one pixel left of where it was copied from.
    QCOMPARE(project->layerAt(2)->image()->pixelColor(1, 0), QColor(Qt::blue));
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("PasteAcrossLayers"));
    project->undoStack()->undo();
    QCOMPARE(project->layerImages(), before);
}

void tst_LayeredImageProject::copyAndPasteWithoutAClipboardAreRefused()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    QTest::ignoreMessage(QtWarningMsg, "Cannot copy across layers without a clipboard");
    project->copyAcrossLayers(QRect(0, 0, 2, 1));

    // A preview is opened first, so that the missing clipboard is what stops the paste and not the
    // missing preview.
    project->beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg, "Cannot paste across layers without a clipboard");
    project->pasteAcrossLayers(1, 1, false);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->layerImages(), before);
    // A refused paste counts as nothing previewed, so the commit has nothing to push.
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_LayeredImageProject::resizeToUnusableSizesIsRefused()
{
    auto project = projectWithLayers(threeLayers);
    const QList<QImage> before = project->layerImages();
    project->beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize the layers to 0 x 5");
    project->resize(0, 5, false);
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize the layers to 100000 x 100000");
    project->resize(100000, 100000, false);
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^Cannot rearrange the layers into a grid of 1000000 x 2"_s));
    // Sixteen pixels times a million columns would be 16 million pixels wide, so the grid is
    // checked by the size of its result and not just for positive numbers.
    project->rearrangeContentsIntoGrid(16, 16, 1000000, 2);
    QCOMPARE(project->layerImages(), before);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->count(), 0);
}

// Ending a preview must forget its kind and its kept images. Otherwise the move would be refused
// as different from the resize, or would start from the 8 x 4 images.
void tst_LayeredImageProject::previewsOneAfterAnother()
{
    auto project = projectWithLayers(threeLayers);
    project->beginLivePreview();
    project->resize(16, 8, false);
    project->endLivePreview(Project::CommitModification);
    project->beginLivePreview();
    project->moveContents(1, 1, false);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->count(), 2);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("MoveLayeredImageContents"));
    project->undoStack()->undo();
    project->undoStack()->undo();
    QCOMPARE(project->size(), QSize(8, 4));
}

void tst_LayeredImageProject::closingEndsThePreview()
{
    auto project = projectWithLayers(threeLayers);
    project->beginLivePreview();
    project->resize(16, 8, false);
    // Replaces the project while the resize preview is still open. If that preview lived on, the
    // next start would be turned down and the move refused as a different kind.
    project->createNew(4, 4, true);
    // A new preview starts afresh, with any kind.
    project->beginLivePreview();
    project->moveContents(1, 0, false);
    project->endLivePreview(Project::CommitModification);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("MoveLayeredImageContents"));
}

void tst_LayeredImageProject::usingAnimationAddsTheFirstAnimationOnce()
{
    auto project = projectWithLayers(threeLayers);
    QSignalSpy usingSpy(project.get(), &LayeredImageProject::usingAnimationChanged);
    project->setUsingAnimation(true);
    QCOMPARE(project->animationSystem()->animationCount(), 1);
    // The first animation takes its frame height from the project, which is 4 pixels high.
    QCOMPARE(project->animationSystem()->animationAt(0)->frameHeight(), 4);
    project->setUsingAnimation(false);
    project->setUsingAnimation(true);
    // Sets the value it already has. On, off and on are the three changes counted below; this
    // fourth call after them sends nothing.
    project->setUsingAnimation(true);
    QCOMPARE(project->animationSystem()->animationCount(), 1);
    QCOMPARE(usingSpy.size(), 3);
    // Switching animation on or off isn't an undo step, and neither is the first animation that
    // comes with it.
    QCOMPARE(project->undoStack()->count(), 0);
}

void tst_LayeredImageProject::animationOperationsAreUndoSteps()
{
    auto project = projectWithLayers(threeLayers);
    QTest::ignoreMessage(QtWarningMsg, "Can't add animations when mUsingAnimation is false");
    project->addAnimation();
    QCOMPARE(project->undoStack()->count(), 0);

    project->setUsingAnimation(true);
    project->addAnimation();
    // The first one came with the switch, the second from addAnimation.
    QCOMPARE(project->animationSystem()->animationCount(), 2);
    QCOMPARE(project->undoStack()->undoText(), u"AddAnimationCommand"_s);
    project->duplicateAnimation(0);
    QCOMPARE(project->animationSystem()->animationCount(), 3);
    project->removeAnimation(2);
    QCOMPARE(project->undoStack()->undoText(), u"RemoveAnimationCommand"_s);
    QCOMPARE(project->undoStack()->count(), 3);

    for (int step = 0; step < 3; ++step)
        project->undoStack()->undo();
    // The three undos take back the adding, the duplicate and the removal. The first animation
    // stays, as no step added it.
    QCOMPARE(project->animationSystem()->animationCount(), 1);
    project->undoStack()->redo();
    QCOMPARE(project->animationSystem()->animationCount(), 2);
    // Clearing deletes the commands. The animation that the redo put back must outlive the command
    // that added it, so the count stays at 2.
    project->undoStack()->clear();
    QCOMPARE(project->animationSystem()->animationCount(), 2);
}

void tst_LayeredImageProject::exportGifNeedsAnimation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"walk.gif"_s);
    auto project = projectWithLayers(threeLayers);
    QSignalSpy errorSpy(project.get(), &Project::errorOccurred);
    project->exportGif(QUrl::fromLocalFile(path));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"Cannot export as GIF because the project isn't using animation"_s);
    // The refusal comes before the file is opened, so no empty file is left behind.
    QVERIFY(!QFile::exists(path));

    project->setUsingAnimation(true);
    project->exportGif(QUrl::fromLocalFile(path));
    // The export may still be running when exportGif returns. QTRY_VERIFY keeps the event loop
    // going while it waits, and the file is read only after the export has ended.
    QTRY_VERIFY(!project->gifExportProgress()->isRunning());
    // Still the one error from the refused export: the second export added none.
    QCOMPARE(errorSpy.size(), 1);
    QFile gif(path);
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QCOMPARE(gif.read(6), QByteArray("GIF89a"));
}

void tst_LayeredImageProject::debugForm()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red, false, 0.5}});
    QString text;
    // The temporary QDebug writes to the string and is destroyed at the end of the statement, so
    // the text is complete on the next line.
    QDebug(&text) << project.get();
    // Looks only for the part from currentLayerIndex on, because the text before it isn't fixed
    // for this check.
    QVERIFY2(text.contains(QStringLiteral(" currentLayerIndex=0, layers:\n    name=\"A\" visible=false opacity=0.5 image=QImage(")),
            qPrintable(text));
    text.clear();
    // The cast picks the project's own debug operator, which must print a null pointer without
    // reading from it. The trailing space that QDebug may add is trimmed below.
    QDebug(&text) << static_cast<LayeredImageProject *>(nullptr);
    QCOMPARE(text.trimmed(), QStringLiteral("LayeredImageProject(0x0)"));
}

VEXLO_TEST_MAIN(tst_LayeredImageProject)

#include "tst_layeredimageproject.moc"
