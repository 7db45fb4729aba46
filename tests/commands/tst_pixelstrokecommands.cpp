/*
 * Checks the pixel line and eraser commands against the project's pixels, the undo stack's
 * structure and the line start that the canvas keeps. Before each test init() builds a filled 40 x
 * 30 project with a canvas on it, and cleanup() deletes both. A line command paints as soon as it
 * is built, so lineCommand() can change the image even when its result is not pushed. Commands
 * given to addChange() pass to the undo stack; a line command that isn't pushed is deleted by its
 * test.
 */
#include "canvas/imagecanvas.h"
#include "commands/applypixelerasercommand.h"
#include "commands/applypixellinecommand.h"
#include "debugtext.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Differs from the pen's red, from the green probes and from the zero of an erased pixel, so a
// pixel tells which step wrote it last. The alpha of 40 also shows a lost transparency.
const QColor background(10, 20, 30, 40);

} // namespace

// The pen and eraser stroke commands on a real image project, without input: the commands are
// built and pushed the way the stroke tool does it, with a canvas showing the project.
class tst_PixelStrokeCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineCommandKeepsOnlyItsRectangle();
    void lineCommandsNeverMerge();
    void lineCommandOutsideTheImageRecordsNothing();
    void lineCommandMovesTheLineStart();
    void eraserMergeRules();
    void eraserUndoRestoresInReverse();
    void debugForms();

private:
    ApplyPixelLineCommand *lineCommand(const QPointF &from, const QPointF &to,
            const QPointF &newStart = QPointF(), const QPointF &oldStart = QPointF());

    ImageProject *mProject = nullptr;
    // Shows the project, for the line start that undo and redo move.
    ImageCanvas *mCanvas = nullptr;
    const PixelPen mPen = PixelPen(Qt::red, 1, PixelPen::Square);
};

void tst_PixelStrokeCommands::init()
{
    mProject = new ImageProject;
    mProject->createNew(40, 30, true);
    mProject->image()->fill(background);
    mCanvas = new ImageCanvas;
    mCanvas->setProject(mProject);
}

void tst_PixelStrokeCommands::cleanup()
{
    // The canvas goes first, while the project it shows still exists.
    delete mCanvas;
    delete mProject;
}

ApplyPixelLineCommand *tst_PixelStrokeCommands::lineCommand(
        const QPointF &from, const QPointF &to, const QPointF &newStart, const QPointF &oldStart)
{
    return new ApplyPixelLineCommand(
            mProject, -1, mPen, from, to, newStart, oldStart, QPainter::CompositionMode_Source);
}

void tst_PixelStrokeCommands::lineCommandKeepsOnlyItsRectangle()
{
    auto *command = lineCommand(QPointF(10.5, 10.5), QPointF(12.5, 10.5));
    // The constructor paints.
    QCOMPARE(mProject->image()->pixelColor(11, 10), QColor(Qt::red));
    // The rectangle spans x 9 to 15 and y 9 to 13. That makes (15, 13) its last pixel and (16, 13)
    // the first one to its right, which the probes below use.
    QCOMPARE(mPen.lineRect(QPointF(10.5, 10.5), QPointF(12.5, 10.5)), QRect(9, 9, 7, 5));

    mProject->beginMacro(QStringLiteral("PixelLineTool"));
    mProject->addChange(command);
    mProject->endMacro();

    // Pixels changed afterwards inside and outside the segment's rectangle: undo puts back only
    // the rectangle it kept.
    mProject->image()->setPixelColor(15, 13, Qt::green);
    mProject->image()->setPixelColor(16, 13, Qt::green);
    mProject->undoStack()->undo();
    QCOMPARE(mProject->image()->pixelColor(11, 10), background);
    QCOMPARE(mProject->image()->pixelColor(15, 13), background);
    QCOMPARE(mProject->image()->pixelColor(16, 13), QColor(Qt::green));
    mProject->undoStack()->redo();
    QCOMPARE(mProject->image()->pixelColor(11, 10), QColor(Qt::red));
    // This pixel was background when the command painted, green by hand, and background again
    // after the undo; the redo doesn't bring the green back.
    QCOMPARE(mProject->image()->pixelColor(15, 13), background);
    QCOMPARE(mProject->image()->pixelColor(16, 13), QColor(Qt::green));
}

void tst_PixelStrokeCommands::lineCommandsNeverMerge()
{
    mProject->beginMacro(QStringLiteral("PixelLineTool"));
    mProject->addChange(lineCommand(QPointF(1, 1), QPointF(3, 1)));
    mProject->addChange(lineCommand(QPointF(3, 1), QPointF(5, 1)));
    mProject->endMacro();
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->command(0)->childCount(), 2);
    // With an id other than -1 the stack does offer the second line to mergeWith(), so the two
    // children come from that call's refusal.
    QCOMPARE(mProject->undoStack()->command(0)->child(0)->id(), 3);
    QVERIFY(mProject->undoStack()->command(0)->child(0)->isObsolete() == false);
}

void tst_PixelStrokeCommands::lineCommandOutsideTheImageRecordsNothing()
{
    mProject->addChange(lineCommand(QPointF(1, 1), QPointF(1, 1), QPointF(7, 7), QPointF(0, 0)));
    QCOMPARE(mCanvas->linePoint1(), QPointF(7, 7));
    const QImage before = mProject->image()->copy();
    // The whole segment lies outside the image, so there are no pixels to change, yet the line
    // start still moves. The old start given is (2, 2) although the canvas stands at (7, 7); the
    // undo below lands on (2, 2), so it uses the value passed in and not one read from the canvas.
    mProject->addChange(
            lineCommand(QPointF(-20, -20), QPointF(-10, -20), QPointF(1, 1), QPointF(2, 2)));
    QCOMPARE(*mProject->image(), before);
    QCOMPARE(mCanvas->linePoint1(), QPointF(1, 1));
    // Undone, it still puts the line start back where it found it.
    mProject->undoStack()->undo();
    QCOMPARE(*mProject->image(), before);
    QCOMPARE(mCanvas->linePoint1(), QPointF(2, 2));
}

void tst_PixelStrokeCommands::lineCommandMovesTheLineStart()
{
    mProject->addChange(lineCommand(QPointF(1, 1), QPointF(4, 4), QPointF(4, 4), QPointF(1, 1)));
    QCOMPARE(mCanvas->linePoint1(), QPointF(4, 4));
    mProject->undoStack()->undo();
    QCOMPARE(mCanvas->linePoint1(), QPointF(1, 1));
    mProject->undoStack()->redo();
    QCOMPARE(mCanvas->linePoint1(), QPointF(4, 4));
}

void tst_PixelStrokeCommands::eraserMergeRules()
{
    ApplyPixelEraserCommand older(mProject, -1, {QPoint(3, 4), QPoint(5, 6)}, {Qt::red, Qt::green});
    QCOMPARE(older.id(), 1);
    QVERIFY(older.modifiesContents());

    ApplyPixelEraserCommand repeat(mProject, -1, {QPoint(3, 4)}, {Qt::blue});
    // The merge succeeds but adds no entry, as (3, 4) is known already. It keeps red, the older
    // colour, and the later blue is dropped.
    QVERIFY(older.mergeWith(&repeat));
    QCOMPARE(debugText(&older),
            QStringLiteral("(ApplyPixelEraserCommand layerIndex=-1, scenePositions=QList(QPoint(3,4), "
                                               "QPoint(5,6)), previousColours=QList(QColor(ARGB 1, 1, 0, 0), QColor(ARGB 1, 0, 1, 0)))"));

    // One known and one new position: both are appended, so (3, 4) is now listed twice, the older
    // entry first. Undo has to go through the list backwards for the older colour to win.
    ApplyPixelEraserCommand two(mProject, -1, {QPoint(3, 4), QPoint(7, 8)}, {Qt::blue, Qt::white});
    QVERIFY(older.mergeWith(&two));
    QVERIFY(debugText(&older).contains(
            QStringLiteral("QPoint(3,4), QPoint(5,6), QPoint(3,4), QPoint(7,8)")));

    ApplyPixelLineCommand *line = lineCommand(QPointF(1, 1), QPointF(1, 1));
    QVERIFY(!older.mergeWith(line));
    QVERIFY(!line->mergeWith(&two));
    delete line;
}

void tst_PixelStrokeCommands::eraserUndoRestoresInReverse()
{
    QImage *image = mProject->image();
    image->setPixelColor(3, 4, QColor(100, 0, 0, 200));
    mProject->beginMacro(QStringLiteral("PixelEraserTool"));
    // The colour is read while the arguments are built, before the push erases the pixel. The
    // second command below therefore records (3, 4) as transparent.
    mProject->addChange(
            new ApplyPixelEraserCommand(mProject, -1, {QPoint(3, 4)}, {image->pixelColor(3, 4)}));
    // A second erasure of the same pixel, recorded with the colour it had by then.
    mProject->addChange(new ApplyPixelEraserCommand(mProject, -1, {QPoint(5, 5), QPoint(3, 4)},
            {image->pixelColor(5, 5), image->pixelColor(3, 4)}));
    mProject->endMacro();
    QCOMPARE(image->pixel(3, 4), 0u);
    QCOMPARE(image->pixel(5, 5), 0u);
    QCOMPARE(mProject->undoStack()->command(0)->childCount(), 1);

    // The merged list holds (3, 4) with its original colour, (5, 5) with the background, then (3,
    // 4) as transparent. Going backwards writes the transparent value first and the original last;
    // going forwards would leave (3, 4) erased.
    mProject->undoStack()->undo();
    QCOMPARE(image->pixelColor(3, 4), QColor(100, 0, 0, 200));
    QCOMPARE(image->pixelColor(5, 5), background);
}

void tst_PixelStrokeCommands::debugForms()
{
    auto *line = lineCommand(QPointF(1, 1), QPointF(2, 2), QPointF(2, 2), QPointF(1, 1));
    QCOMPARE(debugText(line),
            QStringLiteral("(ApplyPixelLineCommand layerIndex=-1, newLastPixelPenReleaseScenePos="
                                             "QPointF(2,2), oldLastPixelPenReleaseScenePos=QPointF(1,1))"));
    delete line;
    // The cast picks the stream operator of the class, which prints a null command by its class
    // name.
    QCOMPARE(debugText(static_cast<ApplyPixelLineCommand *>(nullptr)),
            QStringLiteral("ApplyPixelLineCommand(0x0)"));
    QCOMPARE(debugText(static_cast<ApplyPixelEraserCommand *>(nullptr)),
            QStringLiteral("ApplyPixelEraserCommand(0x0)"));
}

VEXLO_TEST_MAIN(tst_PixelStrokeCommands)

#include "tst_pixelstrokecommands.moc"
