/*
 * Checks how notes are added, changed, removed, dragged and painted, through the canvas calls and
 * through simulated mouse input. During a drag the note's drawn position runs ahead of the stored
 * one, and the release turns the difference into a single undo step. A label keeps its size on
 * screen at any zoom, so hit tests and painting have to convert between screen and scene pixels,
 * which several tests work out by hand. The painting tests set up a NotesItem themselves and have
 * it paint into an image.
 */
#include "canvas/notesitem.h"
#include "canvasharness.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

namespace {

// A 60 x 40 image at zoom 2 and offset (10, 10) with the note tool, and a note at (10, 10) when
// a text is given.
class NoteToolHarness : public CanvasHarness<>
{
public:
    // Adds the note through the project, which leaves the undo stack empty, so tests can count
    // from 0. At this view the note at (10, 10) is drawn from canvas point (30, 30). An empty text
    // means no note at all.
    explicit NoteToolHarness(const QString &noteText = QString())
        : CanvasHarness(QSize(400, 300))
    {
        attachImageProject(QSize(60, 40));
        setView(2, QPoint(10, 10));
        canvas->setTool(ImageCanvas::NoteTool);
        if (!noteText.isEmpty())
            project->addNote(Note(QPoint(10, 10), noteText));
    }
};

} // namespace

// Notes on the canvas: the undoable changes, the note tool's presses and drags, the visibility
// rule, and the item that paints them.
class tst_CanvasNotes : public QObject
{
    Q_OBJECT

private slots:
    void addModifyRemove();
    void invalidIndicesChangeNothing();
    void hitTestAtZoom();
    void overlappingNotesHitTheEarlierOne();
    void dragMovesTheNoteInOneStep();
    void pressWithoutMovingPushesNothing();
    void rightClickRequestsTheContextMenu();
    void pressBesideNotesRequestsANewNote();
    void visibilityFollowsTheNotes();
    void notesItemPaintsLabels();
    void notesItemCullsByTheDrawnLabel();
};

void tst_CanvasNotes::addModifyRemove()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(50, 50));
    QUndoStack *stack = harness.project->undoStack();
    QSignalSpy errors(harness.canvas, &ImageCanvas::errorOccurred);

    harness.canvas->addNote(QPoint(3, 4), QStringLiteral("hello"));
    QCOMPARE(harness.project->notes().size(), 1);
    QCOMPARE(undoTexts(stack), QStringList{QStringLiteral("AddNote")});

    // A note is a duplicate only when both position and text match. It is refused with an error
    // and pushes no step.
    harness.canvas->addNote(QPoint(3, 4), QStringLiteral("hello"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
            QStringLiteral("Note at position 3, 4 with text \"hello\" already exists"));
    QCOMPARE(stack->count(), 1);
    // The same text elsewhere is another note.
    harness.canvas->addNote(QPoint(5, 4), QStringLiteral("hello"));
    QCOMPARE(harness.project->notes().size(), 2);

    harness.canvas->modifyNote(0, QPoint(3, 4), QStringLiteral("hello"));
    // Writing back the values the note already has pushes nothing; the two steps are the two
    // successful adds.
    QCOMPARE(stack->count(), 2);
    harness.canvas->modifyNote(0, QPoint(7, 8), QStringLiteral("bye"));
    QCOMPARE(harness.project->notes().at(0).position(), QPoint(7, 8));
    QCOMPARE(harness.project->notes().at(0).text(), QStringLiteral("bye"));
    QCOMPARE(stack->text(2), QStringLiteral("ChangeNote"));

    harness.canvas->removeNote(1);
    QCOMPARE(harness.project->notes().size(), 1);
    QCOMPARE(stack->text(3), QStringLiteral("DeleteNote"));

    stack->undo();
    // The first undo brings back the removed note, the next one reverts the change to note 0.
    QCOMPARE(harness.project->notes().size(), 2);
    stack->undo();
    QCOMPARE(harness.project->notes().at(0).text(), QStringLiteral("hello"));
    stack->redo();
    QCOMPARE(harness.project->notes().at(0).text(), QStringLiteral("bye"));
}

void tst_CanvasNotes::invalidIndicesChangeNothing()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(50, 50));
    // The expected warning has to be announced before the call that causes it. Index 0 is tried on
    // an empty list and -1 as a negative index; neither reaches the undo stack.
    QTest::ignoreMessage(QtWarningMsg, "Cannot modify note at index 0 as it's not a valid index");
    harness.canvas->modifyNote(0, QPoint(1, 1), QStringLiteral("x"));
    QTest::ignoreMessage(QtWarningMsg, "Cannot remove note at index -1 as it's not a valid index");
    harness.canvas->removeNote(-1);
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

void tst_CanvasNotes::hitTestAtZoom()
{
    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(QSize(60, 40));
    harness.setView(4, QPoint(10, 10));
    harness.project->addNote(Note(QPoint(5, 6), QStringLiteral("a note")));
    const QSize label = harness.project->notes().at(0).size();
    // The label's size is in screen pixels, so its extent in the scene shrinks with the zoom and
    // is rounded. A label 50 wide at zoom 4 covers qRound(12.5) = 13 scene pixels: from x 5,
    // columns 5 to 17 hit and 18 misses.
    const QSize sceneLabel(qRound(label.width() / 4.0), qRound(label.height() / 4.0));

    harness.move(
            harness.itemPointForPixel(5 + sceneLabel.width() - 1, 6 + sceneLabel.height() - 1));
    QCOMPARE(harness.canvas->noteIndexAtCursorPos(), 0);
    harness.move(harness.itemPointForPixel(5, 6));
    QCOMPARE(harness.canvas->noteIndexAtCursorPos(), 0);
    harness.move(harness.itemPointForPixel(5 + sceneLabel.width(), 6));
    QCOMPARE(harness.canvas->noteIndexAtCursorPos(), -1);
    harness.move(harness.itemPointForPixel(4, 6));
    QCOMPARE(harness.canvas->noteIndexAtCursorPos(), -1);
}

void tst_CanvasNotes::overlappingNotesHitTheEarlierOne()
{
    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(QSize(60, 40));
    harness.setView(1, QPoint(10, 10));
    harness.project->addNote(Note(QPoint(5, 5), QStringLiteral("first")));
    harness.project->addNote(Note(QPoint(7, 7), QStringLiteral("second")));
    // Pixel (8, 8) lies within both labels, and the lower index is the one returned.
    harness.move(harness.itemPointForPixel(8, 8));
    QCOMPARE(harness.canvas->noteIndexAtCursorPos(), 0);
}

void tst_CanvasNotes::dragMovesTheNoteInOneStep()
{
    NoteToolHarness harness(QStringLiteral("drag me"));
    QSignalSpy notesChanged(harness.canvas, &ImageCanvas::notesChanged);
    QSignalSpy creationRequested(harness.canvas, &ImageCanvas::noteCreationRequested);

    harness.press(harness.itemPointForPixel(12, 11));
    QCOMPARE(harness.canvas->notes()->pressedNoteIndex(), 0);
    // The press offset is the distance from the note's corner to the cursor: (12, 11) - (10, 10).
    // It stays fixed during the drag, so the cursor at (17, 8) puts the note at (15, 7) and the
    // corner doesn't jump to the cursor.
    QCOMPARE(harness.canvas->notes()->notePressOffset(), QPoint(2, 1));
    QCOMPARE(harness.canvas->cursor().shape(), Qt::ClosedHandCursor);
    harness.move(harness.itemPointForPixel(17, 8));
    QVERIFY(notesChanged.size() >= 1);
    // Drawn under the cursor, stored where it was.
    QCOMPARE(harness.canvas->notes()->drawnNotePosition(0), QPoint(15, 7));
    QCOMPARE(harness.project->notes().at(0).position(), QPoint(10, 10));
    harness.release(harness.itemPointForPixel(17, 8));

    QCOMPARE(harness.project->notes().at(0).position(), QPoint(15, 7));
    QCOMPARE(harness.project->notes().at(0).text(), QStringLiteral("drag me"));
    QCOMPARE(undoTexts(harness.project->undoStack()), QStringList{QStringLiteral("ChangeNote")});
    QCOMPARE(harness.canvas->notes()->pressedNoteIndex(), -1);
    // A press on a note starts a drag and must not ask for a new note as well.
    QCOMPARE(creationRequested.size(), 0);

    harness.project->undoStack()->undo();
    QCOMPARE(harness.project->notes().at(0).position(), QPoint(10, 10));
}

void tst_CanvasNotes::pressWithoutMovingPushesNothing()
{
    NoteToolHarness harness(QStringLiteral("stay"));
    // Press and release fall in the same pixel, so the note's position is unchanged and there is
    // no step to push.
    harness.click(harness.itemPointForPixel(11, 11));
    QCOMPARE(harness.project->undoStack()->count(), 0);
    QCOMPARE(harness.project->notes().at(0).position(), QPoint(10, 10));
}

void tst_CanvasNotes::rightClickRequestsTheContextMenu()
{
    NoteToolHarness harness(QStringLiteral("menu"));
    QSignalSpy contextMenu(harness.canvas, &ImageCanvas::noteContextMenuRequested);

    harness.press(harness.itemPointForPixel(11, 11), Qt::RightButton);
    // The move after a right press would carry the note along if that button started a drag. The
    // note must stay, with one menu request for the whole gesture, carrying the note's index.
    harness.move(harness.itemPointForPixel(20, 20));
    harness.release(harness.itemPointForPixel(20, 20), Qt::RightButton);

    QCOMPARE(contextMenu.size(), 1);
    QCOMPARE(contextMenu.at(0).at(0).toInt(), 0);
    QCOMPARE(harness.project->notes().at(0).position(), QPoint(10, 10));
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

void tst_CanvasNotes::pressBesideNotesRequestsANewNote()
{
    NoteToolHarness harness;
    QSignalSpy creationRequested(harness.canvas, &ImageCanvas::noteCreationRequested);
    QSignalSpy errors(harness.canvas, &ImageCanvas::errorOccurred);

    harness.click(harness.itemPointForPixel(30, 30));
    QCOMPARE(creationRequested.size(), 1);
    // A raw canvas point to the left of and above the image, which starts at (10, 10). It brings
    // an error in place of a second request.
    harness.click(QPoint(5, 5));
    QCOMPARE(creationRequested.size(), 1);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
            QStringLiteral("Notes must be within the image boundaries."));
}

void tst_CanvasNotes::visibilityFollowsTheNotes()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(50, 50));
    harness.canvas->setNotesVisible(false);
    // Attached after notes were hidden, so the one change counted is the one that adding a note
    // causes.
    QSignalSpy visibleChanged(harness.canvas, &ImageCanvas::notesVisibleChanged);

    harness.canvas->addNote(QPoint(1, 1), QStringLiteral("shows all notes"));
    QVERIFY(harness.canvas->areNotesVisible());
    QCOMPARE(visibleChanged.size(), 1);

    // With the last note gone, visibility switches itself off again.
    harness.canvas->removeNote(0);
    QVERIFY(!harness.canvas->areNotesVisible());
}

void tst_CanvasNotes::notesItemPaintsLabels()
{
    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(QSize(60, 40));
    harness.setView(3, QPoint(20, 10));
    harness.project->addNote(Note(QPoint(4, 5), QStringLiteral("label")));
    // Declared after the harness, so it is destroyed before the canvas it points to. Canvas, pane
    // and pane index are set by hand, as no scene does it here.
    NotesItem item;
    item.setCanvas(harness.canvas);
    item.setPane(harness.canvas->firstPane());
    item.setPaneIndex(0);

    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        item.paint(&painter);
    }
    const QColor labelColour(255, 222, 173);
    // Offset plus position times zoom: (20 + 12, 10 + 15) = (32, 25). Only the position is scaled;
    // the far corner checked below uses the label's size as it is.
    const QPoint topLeft = QPoint(20, 10) + QPoint(4, 5) * 3;
    QCOMPARE(image.pixelColor(topLeft + QPoint(1, 1)), labelColour);
    QCOMPARE(image.pixelColor(topLeft - QPoint(1, 1)), QColor(Qt::transparent));
    const QSize size = harness.project->notes().at(0).size();
    QCOMPARE(image.pixelColor(topLeft + QPoint(size.width() - 1, size.height() - 1)), labelColour);
}

void tst_CanvasNotes::notesItemCullsByTheDrawnLabel()
{
    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(QSize(60, 40));
    harness.project->addNote(Note(QPoint(0, 0), QStringLiteral("a long note label")));
    const int labelWidth = harness.project->notes().at(0).size().width();
    // A zoom at which the label's width in scene pixels rounds down, so that the label reaches
    // more than a few screen pixels past its rounded scene rectangle.
    int zoom = 2;
    // The label's width depends on the font, so a fitting zoom is searched for. For a width of
    // 100, zoom 11 gives 9 * 11 = 99, too close; zoom 12 gives 8 * 12 = 96 and ends the search
    // with 4 pixels to spare.
    while (zoom < 48 && qRound(qreal(labelWidth) / zoom) * zoom > labelWidth - 3)
        ++zoom;
    // Reaching 48 means that no zoom fitted, and the test fails here instead of checking a case
    // that proves nothing.
    QVERIFY(zoom < 48);
    const int sceneRectRight = qRound(qreal(labelWidth) / zoom) * zoom;
    // The scene rectangle lies wholly left of the pane; the label's end still shows in it.
    harness.setView(zoom, QPoint(-sceneRectRight - 1, 10));
    NotesItem item;
    item.setCanvas(harness.canvas);
    item.setPane(harness.canvas->firstPane());
    item.setPaneIndex(0);

    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        item.paint(&painter);
    }
    // With the numbers above the offset is -97: the rounded rectangle ends left of column 0, but
    // the label covers columns 0 to 2. Skipping the note by its rounded rectangle would leave this
    // pixel transparent.
    QCOMPARE(image.pixelColor(0, 12), QColor(255, 222, 173));
}

VEXLO_TEST_MAIN(tst_CanvasNotes)
#include "tst_canvasnotes.moc"
