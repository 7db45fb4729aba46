/*
 * Runs the two pixel fill commands against a real project, its undo stack and a canvas, and
 * compares whole images after push, undo and redo. The first three tests share one data table
 * whose rows name the kind of fill; makeFillCommand() turns that into a command object, which
 * addChange() hands to the project. Expected images are copied before the push, since the commands
 * change the project's own image. The last two tests check text: the debug stream form of each
 * command and the lines it logs.
 */
#include "canvas/imagecanvas.h"
#include "canvas/layeredimagecanvas.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "debugtext.h"
#include "imaging/imageutils.h"
#include "layeredtestutils.h"
#include "messagerecorder.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

using LayeredTestUtils::projectWithLayers;

namespace {

enum class FillKind {
    Flood,
    Greedy
};

// Both constructors take the same arguments in the same order, so the kind changes nothing but the
// class. A layer index of -1 goes with the plain image project, a real index with layers. The
// tests hand the result to addChange() and don't delete it.
UndoCommand *makeFillCommand(
        FillKind kind, Project *project, int layerIndex, const QImage &previous, const QImage &next)
{
    if (kind == FillKind::Flood)
        return new ApplyPixelFillCommand(project, layerIndex, previous, next);
    return new ApplyGreedyPixelFillCommand(project, layerIndex, previous, next);
}

// An image with a different colour in every pixel, so that any pixel put back wrongly shows.
QImage patternedImage(const QSize &size)
{
    // Colour channels stay within 255 up to 13 x 9 pixels: x = 12 and y = 8 each give 240, but x =
    // 13 would give 260. At 6 x 5 the last pixel is (100, 120, 90) with alpha 49. Premultiplied
    // storage rounds such translucent colours, so the test compares with image copies, not with
    // the QColor.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 20, y * 30, 90, 40 + x + y));
    }
    return image;
}

// A canvas showing a new image project of the size, as the commands find it.
struct ImageCanvasFixture
{
    explicit ImageCanvasFixture(const QSize &size)
    {
        project.createNew(size.width(), size.height(), true);
        canvas.setProject(&project);
    }

    // The body runs while both members still exist, so the canvas lets go of a live project. The
    // members then go in reverse order, canvas first.
    ~ImageCanvasFixture() { canvas.setProject(nullptr); }

    ImageProject project;
    ImageCanvas canvas;
};

} // namespace

// Registers the enum as a metatype for addColumn() and QFETCH. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(FillKind)

// The two commands that record the image canvas's fills, built and pushed the way the canvases
// do it: one macro around one command, holding the layer's whole image before and after.
class tst_PixelFillCommands : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoSwapTheWholeImage_data();
    void undoRedoSwapTheWholeImage();
    void undoReachesTheLayerItWasMadeFor_data();
    void undoReachesTheLayerItWasMadeFor();
    void fillsNeverMerge_data();
    void fillsNeverMerge();
    void debugForms();
    void loggingCategories();
};

void tst_PixelFillCommands::undoRedoSwapTheWholeImage_data()
{
    // Type and name have to match QFETCH(FillKind, kind) in the tests; Qt checks that at run time,
    // not at compile time.
    QTest::addColumn<FillKind>("kind");
    QTest::newRow("flood") << FillKind::Flood;
    QTest::newRow("greedy") << FillKind::Greedy;
}

void tst_PixelFillCommands::undoRedoSwapTheWholeImage()
{
    QFETCH(FillKind, kind);

    ImageCanvasFixture fixture(QSize(6, 5));
    ImageProject &project = fixture.project;
    ImageCanvas &canvas = fixture.canvas;
    *project.image() = patternedImage(QSize(6, 5));
    const QImage before = project.image()->copy();
    QImage filled = before.copy();
    filled.setPixelColor(2, 2, Qt::red);

    QSignalSpy contentsSpy(&project, &Project::contentsModified);
    QSignalSpy paintSpy(&canvas, &ImageCanvas::contentPaintRequested);
    project.beginMacro(QStringLiteral("PixelFillTool"));
    project.addChange(makeFillCommand(kind, &project, -1, *project.image(), filled));
    project.endMacro();
    QCOMPARE(*project.image(), filled);
    QCOMPARE(contentsSpy.size(), 1);

    // A pixel that the fill didn't touch, changed outside the undo stack, comes back as well:
    // the command puts back the whole image.
    project.image()->setPixelColor(5, 4, Qt::green);
    // Drops the requests made by the push, so the count of 1 belongs to the undo.
    paintSpy.clear();
    project.undoStack()->undo();
    QCOMPARE(*project.image(), before);
    QCOMPARE(paintSpy.size(), 1);
    // The signal's first argument matches the layer index that the command was built with.
    QCOMPARE(paintSpy.first().first().toInt(), -1);
    project.undoStack()->redo();
    QCOMPARE(*project.image(), filled);
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("PixelFillTool"));
}

void tst_PixelFillCommands::undoReachesTheLayerItWasMadeFor_data()
{
    undoRedoSwapTheWholeImage_data();
}

void tst_PixelFillCommands::undoReachesTheLayerItWasMadeFor()
{
    QFETCH(FillKind, kind);

    auto project = projectWithLayers({{QStringLiteral("top"), Qt::red},
            {QStringLiteral("middle"), Qt::green}, {QStringLiteral("bottom"), Qt::blue}});
    LayeredImageCanvas canvas;
    canvas.setProject(project.get());
    project->setCurrentLayerIndex(2);
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(2)->image()->copy();
    const QImage filled = ImageUtils::filledImage(8, 4, Qt::yellow);

    project->beginMacro(QStringLiteral("GreedyPixelFillTool"));
    project->addChange(makeFillCommand(kind, project.get(), project->currentLayerIndex(),
            *canvas.currentProjectImage(), filled));
    project->endMacro();
    QCOMPARE(*project->layerAt(2)->image(), filled);

    // Another layer becomes current between push and undo. A command that looked up the current
    // layer at undo time would write the bottom image over layer 0 and leave layer 2 yellow.
    project->setCurrentLayerIndex(0);
    project->undoStack()->undo();
    QCOMPARE(*project->layerAt(2)->image(), bottom);
    QCOMPARE(*project->layerAt(0)->image(), top);
    project->undoStack()->redo();
    QCOMPARE(*project->layerAt(2)->image(), filled);
    QCOMPARE(*project->layerAt(0)->image(), top);
    canvas.setProject(nullptr);
}

void tst_PixelFillCommands::fillsNeverMerge_data()
{
    undoRedoSwapTheWholeImage_data();
}

void tst_PixelFillCommands::fillsNeverMerge()
{
    QFETCH(FillKind, kind);

    ImageCanvasFixture fixture(QSize(2, 2));
    ImageProject &project = fixture.project;
    const QImage red = ImageUtils::filledImage(2, 2, Qt::red);
    const QImage blue = ImageUtils::filledImage(2, 2, Qt::blue);

    // Checked before the push, because the undo stack owns the command from then on. An id of -1
    // tells QUndoStack not to try mergeWith() at all.
    UndoCommand *first = makeFillCommand(kind, &project, -1, *project.image(), red);
    QCOMPARE(first->id(), -1);
    QVERIFY(first->modifiesContents());
    project.addChange(first);
    project.addChange(makeFillCommand(kind, &project, -1, red, blue));
    QCOMPARE(project.undoStack()->count(), 2);

    // Not even inside one macro.
    project.beginMacro(QStringLiteral("PixelFillTool"));
    project.addChange(makeFillCommand(kind, &project, -1, blue, red));
    project.addChange(makeFillCommand(kind, &project, -1, red, blue));
    project.endMacro();
    // Entries 0 and 1 are the two single fills, so the macro is entry 2.
    QCOMPARE(project.undoStack()->command(2)->childCount(), 2);
}

void tst_PixelFillCommands::debugForms()
{
    ImageProject project;
    const QImage image = ImageUtils::filledImage(1, 1, Qt::red);
    const ApplyPixelFillCommand flood(&project, 3, image, image);
    const ApplyGreedyPixelFillCommand greedy(&project, -1, image, image);
    QCOMPARE(debugText(&flood), QStringLiteral("(ApplyPixelFillCommand layerIndex=3)"));
    QCOMPARE(debugText(&greedy), QStringLiteral("(ApplyGreedyPixelFillCommand layerIndex=-1)"));
    // The cast selects the stream operator of the class, which has to handle null without reading
    // a member.
    QCOMPARE(debugText(static_cast<const ApplyPixelFillCommand *>(nullptr)),
            QStringLiteral("ApplyPixelFillCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const ApplyGreedyPixelFillCommand *>(nullptr)),
            QStringLiteral("ApplyGreedyPixelFillCommand(0x0)"));

    // The stream's spacing is as it was.
    QString text;
    // The temporary QDebug ends with the statement and has written its text by then. The spaces on
    // both sides of the 1 would be missing if the operator left the stream in nospace() mode.
    QDebug(&text) << &flood << 1;
    QVERIFY(text.endsWith(QStringLiteral(") 1 ")));
}

void tst_PixelFillCommands::loggingCategories()
{
    ImageCanvasFixture fixture(QSize(1, 1));
    ImageProject &project = fixture.project;
    const QImage image = ImageUtils::filledImage(1, 1, Qt::red);
    // Has to come before the commands, since their constructors already log.
    const MessageRecorder recorder(QStringLiteral("app.undo.*.debug=true"));

    ApplyPixelFillCommand flood(&project, -1, image, image);
    flood.redo();
    flood.undo();
    ApplyGreedyPixelFillCommand greedy(&project, -1, image, image);
    greedy.redo();
    greedy.undo();

    const QStringList expected{
            QStringLiteral("app.undo.applyPixelFillCommand: constructed (ApplyPixelFillCommand layerIndex=-1)"),
                    QStringLiteral("app.undo.applyPixelFillCommand: redoing (ApplyPixelFillCommand layerIndex=-1)"),
                            QStringLiteral("app.undo.applyPixelFillCommand: undoing (ApplyPixelFillCommand layerIndex=-1)"),
                                    QStringLiteral("app.undo.applyGreedyPixelFillCommand: constructed (ApplyGreedyPixelFillCommand layerIndex=-1)"),
                                            QStringLiteral("app.undo.applyGreedyPixelFillCommand: redoing (ApplyGreedyPixelFillCommand layerIndex=-1)"),
                                                    QStringLiteral("app.undo.applyGreedyPixelFillCommand: undoing (ApplyGreedyPixelFillCommand layerIndex=-1)"),
                                            };
    QCOMPARE(recorder.linesOf(QStringLiteral("app.undo.")), expected);
}

VEXLO_TEST_MAIN(tst_PixelFillCommands)

#include "tst_pixelfillcommands.moc"
