/*
 * Drives live previews of resizing and grid rearrangement and checks pixels, sizes, signals,
 * warnings and the undo stack against them. The init slot builds a fresh 8 x 4 project for the
 * current global data row and keeps its images in mBefore, the reference that later rollbacks and
 * undos are compared with. A test then begins a preview, changes the project through the free
 * functions resize and rearrange, and ends it with a commit or a rollback. Those functions and
 * images hide which concrete project sits behind the Project pointer, so one test body serves both
 * kinds.
 */
#include "imaging/imageutils.h"
#include "layeredtestutils.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

namespace {

enum class Kind {
    Image,
    LayeredImage
};

// A project of one kind, 8 x 4 pixels, whose every pixel differs from its neighbours, with an
// empty undo stack.
std::unique_ptr<Project> createProject(Kind kind)
{
    // The layered project comes ready-made from the shared test utilities; the image project is
    // painted by hand below.
    if (kind == Kind::LayeredImage) {
        return projectWithLayers(
                {{u"A"_s, Qt::red}, {u"B"_s, Qt::green, false}, {u"C"_s, Qt::blue}});
    }

    auto project = std::make_unique<ImageProject>();
    project->createNew(8, 4, true);
    // The pixels are written straight into the project's image, not through an undo command, so
    // the stack is still empty when init checks it.
    QImage &image = *project->image();
    // At the far corner (7, 3) the formula gives red 210, green 180 and alpha 115, so the channels
    // stay within 0 to 255 and partly transparent pixels are covered as well.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 30, y * 60, 100, 255 - x * 20));
    }
    return project;
}

// What a preview works on: the image, or every layer's image.
QList<QImage> images(Project *project)
{
    // QImage is implicitly shared, so a list taken here keeps its pixels when the project's images
    // are changed later. That is what lets the tests use such lists as snapshots.
    if (auto *layered = qobject_cast<LayeredImageProject *>(project))
        return layered->layerImages();
    // The cast is unchecked and relies on Kind having just two values; a third kind would need its
    // own branch before this line.
    return {*static_cast<ImageProject *>(project)->image()};
}

// Goes through the meta-object by method name, as the tests hold only a Project pointer. The
// argument types have to match the invokable's int, int, bool signature. QVERIFY proves that the
// method was found and called, not that the preview accepted the size, and on failure it leaves
// this helper only, not the calling test.
void resize(Project *project, int width, int height, bool smooth)
{
    QVERIFY(QMetaObject::invokeMethod(
            project, "resize", Q_ARG(int, width), Q_ARG(int, height), Q_ARG(bool, smooth)));
}

// The sheet shown afterwards measures columns * cellWidth by rows * cellHeight: 2, 4, 1, 4 gives 2
// x 16.
void rearrange(Project *project, int cellWidth, int cellHeight, int columns, int rows)
{
    QVERIFY(QMetaObject::invokeMethod(project, "rearrangeContentsIntoGrid", Q_ARG(int, cellWidth),
            Q_ARG(int, cellHeight), Q_ARG(int, columns), Q_ARG(int, rows)));
}

} // namespace

// The live preview scenarios that every kind of project runs alike: each test runs once for the
// image project and once for the layered image project, with the kind's own undo texts.
class tst_LivePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();

    void commitIsOneUndoStepFromTheStart();
    void everyStepStartsFromTheImagesBeforeThePreview();
    void rollbackRestoresThePixelsAndTheUndoState();
    void previewWithoutAChangeEndsWithoutAnUndoStep_data();
    void previewWithoutAChangeEndsWithoutAnUndoStep();
    void aDifferentModificationIsRefused();
    void unusableResultsAreRefused();
    void aSecondBeginKeepsTheFirstImages();
    void closingDropsThePreview();
    void operationsOutsideAPreviewOnlyWarn();
    void theFirstSpellingOfCommitCommitsToo();

private:
    // Owned by the fixture and replaced for each test, so no preview or undo step carries over.
    std::unique_ptr<Project> mProject;
    // The images at the start of the test. closingDropsThePreview takes them anew once it has
    // created a second document.
    QList<QImage> mBefore;
};

// These are global rows: Qt Test repeats the test functions for each of them, and QFETCH_GLOBAL
// reads the columns. The two text columns hold what the undo stack must report for that kind after
// a commit.
void tst_LivePreview::initTestCase_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("resizeText");
    QTest::addColumn<QString>("rearrangeText");

    QTest::newRow("image") << Kind::Image << u"ChangeImageSize"_s
                           << u"RearrangeImageContentsIntoGrid"_s;
    QTest::newRow("layered image") << Kind::LayeredImage << u"ChangeLayeredImageSize"_s
                                   << u"RearrangeLayeredImageContentsIntoGrid"_s;
}

void tst_LivePreview::init()
{
    QFETCH_GLOBAL(Kind, kind);
    mProject = createProject(kind);
    mBefore = images(mProject.get());
    // The tests compare absolute step counts, so a count of 1 means the preview's own step only if
    // the stack starts empty.
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_LivePreview::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so a preview left open by an early return
    // goes away with its project.
    mProject.reset();
}

void tst_LivePreview::commitIsOneUndoStepFromTheStart()
{
    QFETCH_GLOBAL(QString, resizeText);
    // Attached after the project was created, so it counts only what the preview and its commit
    // emit.
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);

    mProject->beginLivePreview();
    resize(mProject.get(), 16, 8, false);
    QCOMPARE(mProject->size(), QSize(16, 8));
    // Shown, but no undo step yet.
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
    // Taken while the preview is still open; the commit, and later the redo, must reproduce
    // exactly these pixels.
    const QList<QImage> shown = images(mProject.get());

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), resizeText);
    QCOMPARE(images(mProject.get()), shown);
    // The one emission came from the resize itself: committing must not announce the size again,
    // as nothing visible changes at that point.
    QCOMPARE(sizeSpy.size(), 1);
    QVERIFY(mProject->hasUnsavedChanges());

    mProject->undoStack()->undo();
    QCOMPARE(images(mProject.get()), mBefore);
    QCOMPARE(mProject->size(), QSize(8, 4));
    QVERIFY(!mProject->hasUnsavedChanges());
    mProject->undoStack()->redo();
    QCOMPARE(images(mProject.get()), shown);
}

void tst_LivePreview::everyStepStartsFromTheImagesBeforeThePreview()
{
    QFETCH_GLOBAL(QString, rearrangeText);

    // Four 2 x 4 cells in a row; a first arrangement of one column, then two columns and rows.
    mProject->beginLivePreview();
    rearrange(mProject.get(), 2, 4, 1, 4);
    QCOMPARE(mProject->size(), QSize(2, 16));
    rearrange(mProject.get(), 2, 4, 2, 2);
    QCOMPARE(mProject->size(), QSize(4, 8));
    // Computed directly from the starting images with the second set of arguments, without the 2 x
    // 16 arrangement in between.
    const QList<QImage> expected = ImageUtils::rearrangeContentsIntoGrid(mBefore, 2, 4, 2, 2);
    QCOMPARE(images(mProject.get()), expected);

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), rearrangeText);
    QCOMPARE(images(mProject.get()), expected);
    // Two arrangements were shown, yet a single undo leads back to the start, since only the last
    // one became a step.
    mProject->undoStack()->undo();
    QCOMPARE(images(mProject.get()), mBefore);
}

void tst_LivePreview::rollbackRestoresThePixelsAndTheUndoState()
{
    // An earlier undo step stays the last one, and the project stays as modified as it was.
    mProject->setSize(QSize(8, 6));
    const QList<QImage> before = images(mProject.get());
    const QString undoText = mProject->undoStack()->undoText();
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->beginLivePreview();
    resize(mProject.get(), 3, 3, true);
    resize(mProject.get(), 5, 2, false);
    // One emission for each resize shown; the rollback adds the third, as it changes the visible
    // pixels once more.
    QCOMPARE(contentsSpy.size(), 2);
    mProject->endLivePreview(Project::RollbackModification);

    QCOMPARE(contentsSpy.size(), 3);
    QCOMPARE(images(mProject.get()), before);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), undoText);
    QVERIFY(mProject->hasUnsavedChanges());
    // The remaining step is the setSize from before the preview, so undoing it gives the 8 x 4
    // start.
    mProject->undoStack()->undo();
    QCOMPARE(images(mProject.get()), mBefore);
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_LivePreview::previewWithoutAChangeEndsWithoutAnUndoStep_data()
{
    // This local table multiplies with the global one: two actions for two kinds make four runs.
    QTest::addColumn<Project::LivePreviewModificationAction>("action");

    QTest::newRow("commit") << Project::CommitModification;
    QTest::newRow("rollback") << Project::RollbackModification;
}

void tst_LivePreview::previewWithoutAChangeEndsWithoutAnUndoStep()
{
    QFETCH(Project::LivePreviewModificationAction, action);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->beginLivePreview();
    // A dialog opening with the current size asks for it: that shows nothing.
    resize(mProject.get(), 8, 4, true);
    mProject->endLivePreview(action);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(contentsSpy.isEmpty());
    QCOMPARE(images(mProject.get()), mBefore);

    // The preview has ended: a new one may start with any modification.
    mProject->beginLivePreview();
    // Two 4 x 4 cells stacked in one column turn 8 x 4 into 4 x 8, a real change that has to leave
    // a step.
    rearrange(mProject.get(), 4, 4, 1, 2);
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
}

void tst_LivePreview::aDifferentModificationIsRefused()
{
    QFETCH_GLOBAL(QString, rearrangeText);

    mProject->beginLivePreview();
    rearrange(mProject.get(), 4, 4, 1, 2);
    const QList<QImage> shown = images(mProject.get());
    // The wildcards take in the kind's own part of both command names, so one pattern fits either
    // project. Each ignoreMessage covers a single warning and has to come before the call that
    // prints it; a warning that never appears fails the test.
    const QRegularExpression refusal(
            u"^Cannot make live preview modification .*Resize as it is different to the current modification of .*RearrangeContentsIntoGrid$"_s);
    QTest::ignoreMessage(QtWarningMsg, refusal);
    resize(mProject.get(), 2, 2, false);
    // Also a resize to the size that is shown: it would still be another modification.
    QTest::ignoreMessage(QtWarningMsg, refusal);
    // The rearrangement shows one column of two 4 x 4 cells, which is 4 x 8 already.
    resize(mProject.get(), 4, 8, false);
    QCOMPARE(images(mProject.get()), shown);

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), rearrangeText);
    mProject->undoStack()->undo();
    QCOMPARE(images(mProject.get()), mBefore);
}

void tst_LivePreview::unusableResultsAreRefused()
{
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);
    mProject->beginLivePreview();
    // Either wording is accepted, which lets both kinds run the same body.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                    u"^Cannot (make live preview modification .* with a null image|resize the layers to 0 x 5)$"_s));
    resize(mProject.get(), 0, 5, false);
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^rearrangeContentsIntoGrid called with invalid"_s));
    rearrange(mProject.get(), 0, 4, 1, 1);
    QVERIFY(contentsSpy.isEmpty());
    QCOMPARE(images(mProject.get()), mBefore);

    // A commit with only refused attempts behind it has nothing to record, so no empty step may
    // appear.
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QCOMPARE(images(mProject.get()), mBefore);
}

void tst_LivePreview::aSecondBeginKeepsTheFirstImages()
{
    mProject->beginLivePreview();
    resize(mProject.get(), 4, 2, false);
    QTest::ignoreMessage(QtWarningMsg, "Live preview already active");
    mProject->beginLivePreview();
    // Still resized from the first images, not from the 4 x 2 ones shown.
    resize(mProject.get(), 8, 4, false);
    // Enlarging 4 x 2 pixels could not bring back the image project's 8 x 4 distinct ones, so
    // equality here proves which images were the source.
    QCOMPARE(images(mProject.get()), mBefore);
    mProject->endLivePreview(Project::RollbackModification);
    QCOMPARE(images(mProject.get()), mBefore);
    QCOMPARE(mProject->undoStack()->count(), 0);

    // Begins don't nest: the single end above closed the preview despite two begins, and a further
    // end only warns.
    QTest::ignoreMessage(QtWarningMsg, "Can't end live preview as it isn't active");
    mProject->endLivePreview(Project::RollbackModification);
}

void tst_LivePreview::closingDropsThePreview()
{
    QFETCH_GLOBAL(QString, rearrangeText);

    mProject->beginLivePreview();
    resize(mProject.get(), 16, 8, false);
    mProject->close();

    // A preview of the next document starts afresh: a rearrangement is no different modification
    // from the dropped resize, and it starts from the new document's images.
    QVERIFY(QMetaObject::invokeMethod(
            mProject.get(), "createNew", Q_ARG(int, 8), Q_ARG(int, 4), Q_ARG(bool, false)));
    // The new document has its own pixels, so the final undo must be compared with these and not
    // with the closed document's.
    mBefore = images(mProject.get());
    QCOMPARE(mProject->size(), QSize(8, 4));
    mProject->beginLivePreview();
    // Two 4 x 4 cells in one row fill 8 x 4 again, so the size can't show that the commit
    // happened; the undo text does.
    rearrange(mProject.get(), 4, 4, 2, 1);
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->undoText(), rearrangeText);
    mProject->undoStack()->undo();
    QCOMPARE(images(mProject.get()), mBefore);
}

void tst_LivePreview::operationsOutsideAPreviewOnlyWarn()
{
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize as live preview isn't active");
    resize(mProject.get(), 2, 2, false);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot rearrange contents into grid as live preview isn't active");
    rearrange(mProject.get(), 4, 4, 1, 2);
    QCOMPARE(images(mProject.get()), mBefore);
    QCOMPARE(mProject->undoStack()->count(), 0);
}

// Callers that name the commit by its first spelling, in C++ or by key name from QML, commit.
void tst_LivePreview::theFirstSpellingOfCommitCommitsToo()
{
    // keyToValue returns -1 for an unknown key, so the flag is checked before the value is
    // compared.
    bool known = false;
    const int value = QMetaEnum::fromType<Project::LivePreviewModificationAction>().keyToValue(
            "CommitModificaton", &known);
    QVERIFY(known);
    // Both spellings are keys of the same enum with the same value, so code that compares against
    // either one behaves alike.
    QCOMPARE(value, int(Project::CommitModification));

    mProject->beginLivePreview();
    resize(mProject.get(), 16, 8, false);
    mProject->endLivePreview(Project::CommitModificaton);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->size(), QSize(16, 8));
}

VEXLO_TEST_MAIN(tst_LivePreview)

#include "tst_livepreview.moc"
