/*
 * Checks a layered document's undo history by making seeded random edits to a small project and
 * comparing serialised snapshots. Each data row gives a seed and a number of edits; the test
 * prepares a project, clears its undo stack, takes a snapshot, and lets RandomEditor change that
 * same project in place. A second snapshot follows, then the stack is moved to 0 and back to its
 * top with a comparison at each end, and finally a second project loaded from a saved file is
 * compared too. documentState alone decides what counts as equal, so a property it does not write
 * can differ without failing the test.
 */
#include "animation/animation.h"
#include "animation/animationsystem.h"
#include "commands/addguidescommand.h"
#include "commands/addnotecommand.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "commands/applypixellinecommand.h"
#include "commands/changenotecommand.h"
#include "commands/deleteguidescommand.h"
#include "commands/deletenotecommand.h"
#include "commands/moveguidecommand.h"
#include "commands/pixelpen.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "projects/layeredimageproject.h"
#include "projects/projectutils.h"
#include "testregistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Everything about a layered document that undo and redo must bring back, and that a save must
// keep: the layers (names, visibility, opacity, every pixel), the guides, the notes and the
// animations. The current layer is a view choice and is left out.
QByteArray documentState(LayeredImageProject &project)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << project.size() << project.layerCount();
    for (int i = 0; i < project.layerCount(); ++i) {
        const ImageLayer *layer = project.layerAt(i);
        // Converting to one format makes equal pixels give equal bytes however the layer stores
        // them. At four bytes a pixel a row needs no padding to reach QImage's 32-bit alignment,
        // so no meaningless bytes enter the comparison.
        const QImage image = layer->image()->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The image size goes in beside the bytes because shape is not visible in them: a 2 by 6
        // and a 3 by 4 image both give 48 bytes.
        stream << layer->name() << layer->isVisible() << layer->opacity() << image.size()
               << QByteArray(
                          reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    }
    // The bytes follow list order, so undo has to restore the order of guides and notes as well as
    // their values.
    for (const Guide &guide : project.guides())
        stream << guide.position() << int(guide.orientation());
    // Neither list writes its length, so this marker separates them and keeps the end of the
    // guides from being read as the start of the notes.
    stream << QByteArrayLiteral("notes");
    for (const Note &note : project.notes())
        stream << note.position() << note.text();
    AnimationSystem *animations = project.animationSystem();
    stream << animations->animationCount();
    for (int i = 0; i < animations->animationCount(); ++i) {
        QJsonObject json;
        animations->animationAt(i)->write(json);
        // QJsonObject keeps its keys sorted, so equal animations give the same text regardless of
        // the order in which write() inserts the values.
        stream << QJsonDocument(json).toJson(QJsonDocument::Compact);
    }
    return state;
}

// Makes random edits the way the editor's tools, menus and dialogs make them, each through the
// project operation or the command that the user interface uses.
class RandomEditor
{
public:
    // Only a reference to the project is kept, so the project must outlive the editor.
    RandomEditor(LayeredImageProject &project, quint32 seed)
        : mProject(project)
        , mRandom(seed)
    {}

    // Makes one choice out of 22 and carries it out. Repeated cases act as weights: pixel lines
    // have cases 0, 1 and 19, so they come up three times in 22. A choice may leave the document
    // unchanged, for example a fill without a result or a note that already exists, so the number
    // of calls is not the number of undo steps.
    void edit()
    {
        switch (mRandom.bounded(22)) {
        case 0:
        case 1:
            stroke(QPainter::CompositionMode_Source, QStringLiteral("PixelLineTool"));
            break;
        case 2:
            stroke(QPainter::CompositionMode_Clear, QStringLiteral("PixelEraserTool"));
            break;
        case 3:
            fill(false);
            break;
        case 4:
            fill(true);
            break;
        case 5:
            mProject.addNewLayer();
            break;
        case 6:
            mProject.deleteCurrentLayer();
            break;
        case 7:
            mRandom.bounded(2) ? mProject.moveCurrentLayerUp() : mProject.moveCurrentLayerDown();
            break;
        case 8:
            mRandom.bounded(2) ? mProject.mergeCurrentLayerUp() : mProject.mergeCurrentLayerDown();
            break;
        case 9:
            mProject.setLayerName(layer(), QStringLiteral("name %1").arg(mRandom.bounded(100)));
            break;
        case 10:
            mProject.setLayerVisible(layer(), mRandom.bounded(2));
            break;
        case 11:
            // Gives 0, 0.25, 0.5, 0.75 or 1, both ends included. Quarters are exact in binary
            // floating point, so rounding in the value itself cannot upset the byte comparison.
            mProject.setLayerOpacity(layer(), mRandom.bounded(5) / 4.0);
            break;
        case 12:
            mProject.duplicateCurrentLayer();
            break;
        case 13:
            mProject.setCurrentLayerIndex(layer());
            break;
        case 14:
            previewed();
            break;
        case 15:
            // The rectangle is never empty but may reach past the canvas: at a width of 12 the
            // left edge is 0 to 2 and the width 1 to 16, so both cropping and overhang occur.
            mProject.crop(QRect(int(mRandom.bounded(3)), int(mRandom.bounded(3)),
                    1 + int(mRandom.bounded(mProject.widthInPixels() + 4)),
                    1 + int(mRandom.bounded(mProject.heightInPixels() + 4))));
            break;
        case 16:
            animation();
            break;
        case 17:
            guides();
            break;
        case 18:
            notes();
            break;
        case 19:
            stroke(QPainter::CompositionMode_Source, QStringLiteral("PixelLineTool"));
            break;
        case 20:
            addNamedAnimation();
            break;
        case 21:
            fill(mRandom.bounded(2));
            break;
        }
    }

private:
    // bounded() excludes its upper limit, so this is a valid index as long as the project has at
    // least one layer.
    int layer() { return int(mRandom.bounded(mProject.layerCount())); }
    // Reaches two pixels beyond each edge so that edits also cross the border. For an extent of 12
    // the draw is 0 to 15 and the result -2 to 13, where 0 to 11 lie inside.
    int coordinate(int extent) { return int(mRandom.bounded(extent + 4)) - 2; }
    QPoint point()
    {
        return QPoint(coordinate(mProject.widthInPixels()), coordinate(mProject.heightInPixels()));
    }
    QColor colour()
    {
        // Mixes opaque, partly transparent and fully transparent colours, so that alpha has to
        // survive undo, redo and saving too.
        static const QList<QColor> colours = {Qt::red, Qt::green, QColor(0, 0, 255, 128),
                Qt::transparent, Qt::black, QColor(10, 20, 30, 40)};
        return colours.at(int(mRandom.bounded(int(colours.size()))));
    }

    void stroke(QPainter::CompositionMode mode, const QString &macroText)
    {
        const PixelPen pen(colour(), 1 + int(mRandom.bounded(3)),
                mRandom.bounded(2) ? PixelPen::Round : PixelPen::Square);
        // Read once before the macro, so that every segment of the stroke goes to the same layer.
        const int index = mProject.currentLayerIndex();
        // A drag: one macro of several segments, each starting where the last ended.
        mProject.beginMacro(macroText);
        QPointF last = point();
        const int segments = 1 + int(mRandom.bounded(4));
        for (int i = 0; i < segments; ++i) {
            const QPointF next = point();
            mProject.addChange(
                    new ApplyPixelLineCommand(&mProject, index, pen, last, next, next, last, mode));
            last = next;
        }
        mProject.endMacro();
    }

    void fill(bool greedy)
    {
        const int index = mProject.currentLayerIndex();
        // A copy by value: QImage shares its data until one side writes, so this keeps the pixels
        // from before the fill for the command even when the layer changes later.
        const QImage previous = *mProject.layerAt(index)->image();
        // Unlike point(), this stays inside the canvas, because pixelColor() below needs a valid
        // position.
        const QPoint start(int(mRandom.bounded(mProject.widthInPixels())),
                int(mRandom.bounded(mProject.heightInPixels())));
        const FillColourProvider provider;
        const QColor target = previous.pixelColor(start);
        const QImage filled = greedy
                ? imageGreedyPixelFill(&previous, start, target, colour(), provider)
                : imagePixelFloodFill(&previous, start, target, colour(), provider);
        // Leaving before beginMacro() keeps a fill without a result from putting an empty macro on
        // the undo stack.
        if (filled.isNull())
            return;
        mProject.beginMacro(
                greedy ? QStringLiteral("GreedyPixelFillTool") : QStringLiteral("PixelFillTool"));
        if (greedy)
            mProject.addChange(new ApplyGreedyPixelFillCommand(&mProject, index, previous, filled));
        else
            mProject.addChange(new ApplyPixelFillCommand(&mProject, index, previous, filled));
        mProject.endMacro();
    }

    // A dialog's live preview, shown one or more times and then committed or rolled back.
    void previewed()
    {
        mProject.beginLivePreview();
        const int steps = 1 + int(mRandom.bounded(3));
        for (int i = 0; i < steps; ++i) {
            if (mRandom.bounded(2)) {
                // Width and height are 1 to 20, so the canvas can shrink or grow but never becomes
                // empty. Steps of one preview may mix resizing and moving.
                mProject.resize(1 + int(mRandom.bounded(20)), 1 + int(mRandom.bounded(20)),
                        mRandom.bounded(2));
            } else {
                // coordinate(4) yields an offset from -2 to 5, so contents move in both
                // directions.
                mProject.moveContents(coordinate(4), coordinate(4), mRandom.bounded(2));
            }
        }
        mProject.endLivePreview(
                mRandom.bounded(2) ? Project::CommitModification : Project::RollbackModification);
    }

    // A new animation, named at once as a user would. Redoing the addition itself gives the
    // animation the next generated name rather than the one it had, so only a name of the user's
    // own comes back exactly.
    void addNamedAnimation()
    {
        AnimationSystem *animations = mProject.animationSystem();
        mProject.addAnimation();
        // renameAnimation() takes only an index, so the new name travels through editAnimation()
        // and must be set first. The counter makes each name given here different: "added 1",
        // "added 2" and so on.
        animations->editAnimation()->setName(QStringLiteral("added %1").arg(++mAdded));
        // The index is worked out after the addition and relies on the new animation being the
        // last in the list.
        mProject.renameAnimation(animations->animationCount() - 1);
    }

    void animation()
    {
        AnimationSystem *animations = mProject.animationSystem();
        // With no animation there is no index to pick, so one is added instead and the remaining
        // choices wait for a later call.
        if (animations->animationCount() == 0) {
            addNamedAnimation();
            return;
        }
        const int index = int(mRandom.bounded(animations->animationCount()));
        switch (mRandom.bounded(5)) {
        case 0: {
            Animation *edited = animations->editAnimation();
            const Animation *animation = animations->animationAt(index);
            // The edit animation may still hold a name from an earlier edit; copying the current
            // one makes this case change the other values and keep the name.
            edited->setName(animation->name());
            edited->setFps(1 + int(mRandom.bounded(30)));
            edited->setFrameCount(1 + int(mRandom.bounded(8)));
            // The frame may lie partly outside the canvas: x up to 7 plus a width up to 8 reaches
            // 15, while the test starts with a canvas 12 wide.
            edited->setFrameX(int(mRandom.bounded(8)));
            edited->setFrameY(int(mRandom.bounded(8)));
            edited->setFrameWidth(1 + int(mRandom.bounded(8)));
            edited->setFrameHeight(1 + int(mRandom.bounded(8)));
            edited->setReverse(mRandom.bounded(2));
            mProject.modifyAnimation(index);
            break;
        }
        case 1:
            animations->editAnimation()->setName(
                    QStringLiteral("animation %1").arg(mRandom.bounded(1000)));
            mProject.renameAnimation(index);
            break;
        case 2:
            mProject.duplicateAnimation(index);
            break;
        case 3:
            mProject.removeAnimation(index);
            break;
        case 4:
            // The move calls take no index and act on the current animation, so it has to be
            // selected first.
            animations->setCurrentAnimationIndex(index);
            mRandom.bounded(2) ? mProject.moveCurrentAnimationUp()
                               : mProject.moveCurrentAnimationDown();
            break;
        }
    }

    Guide randomGuide()
    {
        return Guide(int(mRandom.bounded(16)), mRandom.bounded(2) ? Qt::Horizontal : Qt::Vertical);
    }

    void guides()
    {
        const QList<Guide> existing = mProject.guides();
        // An empty list always leads to an addition. Otherwise adding, moving and deleting each
        // get about a third: one in three adds, and the rest is split evenly below.
        if (existing.isEmpty() || mRandom.bounded(3) == 0) {
            const QList<Guide> added = ProjectUtils::uniqueGuides(
                    &mProject, {randomGuide(), randomGuide()});
            // Both random guides may already exist, in which case nothing is left to add and no
            // undo step is made.
            if (!added.isEmpty()) {
                ProjectUtils::addChangeInMacro(&mProject,
                        QStringLiteral("AddGuides"), new AddGuidesCommand(&mProject, added));
            }
            return;
        }
        const Guide guide = existing.at(int(mRandom.bounded(int(existing.size()))));
        if (mRandom.bounded(2)) {
            // Dragged onto a free position: a document keeps one guide per position.
            const int to = int(mRandom.bounded(16));
            // The list still includes the dragged guide, so a draw of its own position is found as
            // well and a move to where it already stands is skipped.
            if (!existing.contains(Guide(to, guide.orientation()))) {
                ProjectUtils::addChangeInMacro(&mProject,
                        QStringLiteral("MoveGuide"), new MoveGuideCommand(&mProject, guide, to));
            }
        } else {
            ProjectUtils::addChangeInMacro(&mProject,
                    QStringLiteral("DeleteGuides"), new DeleteGuidesCommand(&mProject, {guide}));
        }
    }

    void notes()
    {
        const QList<Note> existing = mProject.notes();
        // Built before the action is chosen, so the duplicate check below covers both adding and
        // changing. When the choice falls on deletion the new note goes unused.
        const Note note(point(), QStringLiteral("note %1").arg(mRandom.bounded(1000)));
        // The project holds each note once.
        if (existing.contains(note))
            return;
        if (existing.isEmpty() || mRandom.bounded(3) == 0) {
            ProjectUtils::addChangeInMacro(
                    &mProject, QStringLiteral("AddNote"), new AddNoteCommand(&mProject, note));
            return;
        }
        const int index = int(mRandom.bounded(int(existing.size())));
        if (mRandom.bounded(2)) {
            ProjectUtils::addChangeInMacro(&mProject,
                    QStringLiteral("ChangeNote"),
                            new ChangeNoteCommand(&mProject, index, existing.at(index), note));
        } else {
            // The command gets the note itself and no index, which identifies one entry only while
            // the list has no duplicates.
            ProjectUtils::addChangeInMacro(&mProject,
                    QStringLiteral("DeleteNote"),
                            new DeleteNoteCommand(&mProject, existing.at(index)));
        }
    }

    LayeredImageProject &mProject;
    // The single source of the editor's choices. Each draw advances it, so adding, removing or
    // reordering a draw changes what an existing seed produces from that point on.
    QRandomGenerator mRandom;
    int mAdded = 0;
};

} // namespace

// A seeded run of a few hundred random edits: undoing all of them gives the document as it was,
// byte for byte, redoing all gives it as it became, and saving and reopening keeps it. A failure
// names its seed; VEXLO_UNDO_SEED=<seed> replays that one, VEXLO_UNDO_SEEDS=<count> runs that many
// more seeds on demand.
class tst_UndoProperty : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoReturnExactly_data();
    void undoAndRedoReturnExactly();
};

// Qt Test calls this first and then runs the test once for each row. Row names contain the seed.
void tst_UndoProperty::undoAndRedoReturnExactly_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("edits");

    if (qEnvironmentVariableIsSet("VEXLO_UNDO_SEED")) {
        // Replaces the usual rows instead of adding to them. Text that is not a number converts to
        // 0 and runs as seed 0.
        const quint32 seed = quint32(qEnvironmentVariable("VEXLO_UNDO_SEED").toUInt());
        QTest::addRow("seed %u", seed) << seed << 300;
        return;
    }
    for (const quint32 seed : {1u, 2024u, 77777u})
        QTest::addRow("seed %u", seed) << seed << 300;
    // An unset variable reads as 0, so by default only the three fixed seeds run and results do
    // not vary between runs.
    const int more = qEnvironmentVariableIntValue("VEXLO_UNDO_SEEDS");
    for (int i = 0; i < more; ++i) {
        const quint32 seed = QRandomGenerator::global()->generate();
        QTest::addRow("seed %u", seed) << seed << 300;
    }
}

void tst_UndoProperty::undoAndRedoReturnExactly()
{
    QFETCH(quint32, seed);
    QFETCH(int, edits);
    // arg() replaces both occurrences of %1 with the seed.
    const QString replay = QStringLiteral("seed %1 (replay with VEXLO_UNDO_SEED=%1)").arg(seed);

    LayeredImageProject project;
    project.createNew(12, 8, true);
    project.addNewLayer();
    project.setUsingAnimation(true);
    // Drops the setup steps from the history, so that index 0 means the prepared document in the
    // snapshot below and not the state before the second layer was added.
    project.undoStack()->clear();
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    const QByteArray start = documentState(project);

    RandomEditor editor(project, seed);
    for (int i = 0; i < edits; ++i)
        editor.edit();
    // QUndoStack does not change its index while a macro is open, so an unbalanced beginMacro()
    // has to show up here before the history is moved.
    QVERIFY2(!project.isComposingMacro(), qPrintable(replay));
    const QByteArray end = documentState(project);
    const int steps = project.undoStack()->count();
    // Guards against an empty success: if most edits were refused, undo would have little to
    // prove. With 300 edits at least 151 steps are required.
    QVERIFY2(steps > edits / 2, qPrintable(replay));

    // Undoes every step in turn, from the newest down to the first.
    project.undoStack()->setIndex(0);
    QVERIFY2(documentState(project) == start, qPrintable(QStringLiteral("undo all: ") + replay));
    project.undoStack()->setIndex(steps);
    QVERIFY2(documentState(project) == end, qPrintable(QStringLiteral("redo all: ") + replay));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("edited.vlp")));
    QVERIFY2(project.saveAs(url), qPrintable(replay));
    // A separate project makes sure the comparison sees what came from the file and nothing still
    // in memory from the edited one.
    LayeredImageProject reopened;
    reopened.load(url);
    QVERIFY2(reopened.hasLoaded(), qPrintable(replay));
    QVERIFY2(documentState(reopened) == end, qPrintable(QStringLiteral("reopen: ") + replay));
    // Refusals (merging the bottom layer down, deleting the last layer) are reported, not failures
    // of the property; they leave no undo step.
    Q_UNUSED(errorSpy);
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// below for the test to link.
VEXLO_TEST_MAIN(tst_UndoProperty)

#include "tst_undoproperty.moc"
