/*
 * Runs the canvas's rectangular selection, from the drag that draws it to the undo command that
 * records its result. Moves, rotations, HSL changes and pastes float: mContents holds the pixels,
 * mArea where they are now and mAreaBeforeFirstModification where they came from, and a preview
 * image shows the result. finalise() settles the float by pushing a command, painting the paste or
 * just clearing, and it runs before a new selection, a change to another tool, someone else's
 * macro, undo and redo. mChangingStack marks the class's own stack changes, so that its signal
 * handlers ignore them.
 */
#include "canvas/canvasselection.h"

#include "canvas/canvaspane.h"
#include "canvas/canvasview.h"
#include "canvas/selectionsnapping.h"
#include "canvas/tooloptions.h"
#include "commands/deleteimagecanvasselectioncommand.h"
#include "commands/flipimagecanvasselectioncommand.h"
#include "commands/modifyimagecanvasselectioncommand.h"
#include "commands/pasteimagecanvascommand.h"
#include "imaging/imageutils.h"
#include "imaging/probabilityswatch.h"
#include "projects/project.h"

#include <QClipboard>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QTimerEvent>
#include <QUndoStack>

#include <cmath>

Q_LOGGING_CATEGORY(lcCanvasSelection, "app.canvas.selection")
Q_LOGGING_CATEGORY(lcCanvasSelectionPreviewImage, "app.canvas.selection.previewimage")
Q_LOGGING_CATEGORY(lcCanvasUndo, "app.canvas.undo")

namespace {

// The command itself, or the only command of the macro that holds it.
template<typename Command>
const Command *commandIn(const QUndoCommand *command)
{
    if (!command)
        return nullptr;
    // A macro with several children isn't unwrapped, so it matches no command type and the cast
    // below gives null.
    if (command->childCount() == 1)
        command = command->child(0);
    return dynamic_cast<const Command *>(command);
}

bool isPaste(const QUndoCommand *command)
{
    return commandIn<PasteImageCanvasCommand>(command) != nullptr;
}

bool isModificationOfPaste(const QUndoCommand *command)
{
    const auto *modification = commandIn<ModifyImageCanvasSelectionCommand>(command);
    // Separates changes to a floating paste from changes to pixels lifted from the image;
    // undoStep() and redoStep() join only the former with the paste before them.
    return modification && modification->isFromPaste();
}

// The step of one axis of an edge pan: how far the cursor is past the edge, eased so that the pan
// starts slowly near the edge and reaches maxVelocity further out.
int edgePanStep(int pos, qreal size, int maxVelocity)
{
    // Past the left or top edge the step is positive, so the offset grows and the image follows;
    // past the far edge it is negative. The distance is capped at maxVelocity, which keeps the
    // progress between 0 and 1.
    int distance = 0;
    int direction = -1;
    if (pos <= 0) {
        distance = qMin(-pos, maxVelocity);
        direction = distance > 0 ? 1 : -1;
    } else if (const int overshoot = int(pos - size - 1); overshoot > 0) {
        distance = qMin(overshoot, maxVelocity);
    }
    // Guards the division below.
    if (maxVelocity <= 0)
        return 0;

    qreal progress
            = QEasingCurve(QEasingCurve::InCirc).valueForProgress(qreal(distance) / maxVelocity);
    // The added 0.15 gives small distances a noticeable step, while a distance of 0 stays at 0.
    // With maxVelocity 24, one pixel past the edge gives about 0.151 * 24 = 3.6, cut to 3.
    if (qAbs(progress) > 1e-12)
        progress = qMin(progress + 0.15, 1.0);
    return int(direction * progress * maxVelocity);
}

bool isOutside(int pos, qreal size)
{
    // Uses the same limits as edgePanStep(): for a size of 100, positions 1 to 101 count as
    // inside.
    return pos <= 0 || int(pos - size - 1) > 0;
}

} // namespace

CanvasSelection::CanvasSelection(ToolOptions *options, CanvasView *view)
    : CanvasTool(options)
    , mView(view)
{
    connect(options, &ToolOptions::toolChanged, this, &CanvasSelection::onToolChanged);
}

CanvasSelection::~CanvasSelection() = default;

void CanvasSelection::setProject(Project *project)
{
    if (Project *oldProject = this->project()) {
        disconnect(oldProject, nullptr, this, nullptr);
        disconnect(oldProject->undoStack(), nullptr, this, nullptr);
    }
    // Drops a floating selection without pushing it. This runs after the disconnects and before
    // the base class takes the new project, so nothing of the old project's selection reaches the
    // new one.
    reset();
    CanvasTool::setProject(project);
    if (!project)
        return;

    connect(project, &Project::aboutToBeginMacro, this, &CanvasSelection::onAboutToBeginMacro);
    connect(project->undoStack(), &QUndoStack::indexChanged, this,
            &CanvasSelection::onUndoIndexChanged);
}

// State

bool CanvasSelection::hasSelection() const
{
    // A valid QRect is at least 1x1, so the empty area kept at the start of a drag isn't a
    // selection yet.
    return mArea.isValid();
}

QRect CanvasSelection::area() const
{
    return mArea;
}

bool CanvasSelection::hasModifiedSelection() const
{
    return mHasModifiedSelection;
}

bool CanvasSelection::isAdjustingImage() const
{
    // The saved contents double as the flag: beginModifyingHsl() sets them, and endModifyingHsl()
    // and reset() empty them.
    return !mContentsBeforeAdjustment.isNull();
}

bool CanvasSelection::isFromPaste() const
{
    return mFromPaste;
}

CanvasTypes::SnapFlags CanvasSelection::snapTo() const
{
    return mSnapTo;
}

void CanvasSelection::setSnapTo(CanvasTypes::SnapFlags flags)
{
    if (flags == mSnapTo)
        return;

    mSnapTo = flags;
    emit snapToChanged();
}

bool CanvasSelection::isCursorOverSelection() const
{
    // While a selection is being drawn its own area doesn't count.
    return hasSelection() && !mPotentiallySelecting && mArea.contains(mView->cursorScenePos());
}

bool CanvasSelection::keepsPane() const
{
    return hasSelection() && mButtonHeld;
}

bool CanvasSelection::floats() const
{
    // mMoving is needed because beginMove() lifts the contents before any modification is
    // recorded.
    return mMoving || mFromPaste || mLastModification != CanvasTypes::NoSelectionModification;
}

QImage CanvasSelection::previewImage() const
{
    return mPreviewImage;
}

void CanvasSelection::setArea(const QRect &area)
{
    // While the button is held an empty area is kept, so that a drag can grow from one point.
    const QRect newArea = !mButtonHeld && area.isEmpty() ? QRect() : area;
    if (newArea == mArea)
        return;

    // Read before mArea changes, so hasSelectionChanged goes out only when a selection appears or
    // disappears, not when it is resized.
    const bool hadSelection = hasSelection();
    mArea = newArea;
    if (hasSelection() != hadSelection)
        emit hasSelectionChanged();
    emit selectionAreaChanged();
}

void CanvasSelection::setLastModification(CanvasTypes::SelectionModification modification)
{
    qCDebug(lcCanvasSelection) << "setting the last modification to" << modification;
    mLastModification = modification;
    // SelectionPaste falls through both tests and leaves the flag as it was: a paste that nobody
    // has altered isn't a modified selection.
    if (modification == CanvasTypes::NoSelectionModification)
        setHasModifiedSelection(false);
    else if (modification != CanvasTypes::SelectionPaste)
        setHasModifiedSelection(true);
}

void CanvasSelection::setHasModifiedSelection(bool hasModifiedSelection)
{
    if (hasModifiedSelection == mHasModifiedSelection)
        return;

    mHasModifiedSelection = hasModifiedSelection;
    emit hasModifiedSelectionChanged();
}

QSize CanvasSelection::imageSize() const
{
    return project() ? project()->size() : QSize();
}

// Drawing and moving

bool CanvasSelection::press(const CanvasInput &input)
{
    // Set before any area is, since setArea() keeps an empty area only while the button is held.
    mButtonHeld = true;
    mPressScenePixel = input.scenePixel;
    // A press inside the selection drags it, and a press elsewhere starts a new one.
    if (hasSelection() && mArea.contains(input.scenePixel)) {
        beginMove();
        return true;
    }

    // A selection that floats is committed before a new one begins.
    finalise();
    // Must follow finalise(), whose clear() would switch it off again.
    mPotentiallySelecting = true;
    // Only the drawing of an area snaps; a move is measured in whole pixels from mPressScenePixel.
    mPressScenePosF = snappedScenePos(input.scenePos);
    updateArea();
    return true;
}

void CanvasSelection::apply(const CanvasInput &)
{
    // Once the edge timer runs this returns early, so the call after it is what keeps the area
    // under a moving cursor between ticks.
    panIfAtEdge(PanMouseMove);
    updateOrMoveArea();
}

void CanvasSelection::release(const CanvasInput &)
{
    // Cleared first, so that the last updateArea() can drop an empty area.
    mButtonHeld = false;
    if (mMoving) {
        // The moved contents go on floating after the release; finalise() records them later, so
        // several moves become one undo step.
        moveArea();
        mMoving = false;
    } else if (mPotentiallySelecting) {
        // Now an empty area collapses to no selection.
        updateArea();
    }
    mPotentiallySelecting = false;
    stopEdgePan();
    emit contentPaintRequested();
}

bool CanvasSelection::keyPress(int key)
{
    static const QHash<int, QPoint> distances = {{Qt::Key_Left, QPoint(-1, 0)},
            {Qt::Key_Right, QPoint(1, 0)}, {Qt::Key_Up, QPoint(0, -1)},
            {Qt::Key_Down, QPoint(0, 1)}};
    // Arrow keys are refused during a mouse move, whose next event would set the area from the
    // cursor again.
    if (distances.contains(key) && hasSelection() && !mMoving) {
        moveBy(distances.value(key));
        return true;
    }
    // Escape settles the selection and doesn't cancel it: a moved selection is recorded, an
    // unchanged one just goes away.
    if (key == Qt::Key_Escape && (hasSelection() || mFromPaste)) {
        stopEdgePan();
        finalise();
        return true;
    }
    return false;
}

QPointF CanvasSelection::snappedScenePos(const QPointF &pos) const
{
    const CanvasPane *pane = mView->currentPane();
    // The snapping distance depends on the zoom; without a pane, zoom 1 is used. A project is
    // required here, for its guides.
    const int threshold = SelectionSnapping::threshold(pane ? pane->integerZoomLevel() : 1);
    return SelectionSnapping::snapped(pos, mSnapTo, imageSize(), threshold, project()->guides());
}

QRect CanvasSelection::clamped(const QRect &area) const
{
    const QSize size = imageSize();
    QRect result = area;
    // setLeft() and setTop() leave the opposite edges in place, so the part outside the image is
    // cut off and not shifted in. On a 100x100 image, a 20 wide area starting at x = -5 becomes 15
    // wide from x = 0.
    result.setLeft(qMax(0, result.left()));
    result.setTop(qMax(0, result.top()));
    const QRect empty(result.topLeft(), QSize(0, 0));
    // Areas wholly beside the image end here: one spanning x = -30 to -11 gets left 0 and width
    // -10. The result is an empty area at the cut corner, which setArea() keeps or drops depending
    // on the button.
    if (result.width() < 0 || result.height() < 0 || result.left() >= size.width()
            || result.top() >= size.height())
        return empty;

    // QRect's right and bottom are inclusive, hence the - 1.
    result.setRight(qMin(result.right(), size.width() - 1));
    result.setBottom(qMin(result.bottom(), size.height() - 1));
    return result.width() < 0 || result.height() < 0 ? empty : result;
}

QRect CanvasSelection::bounded(const QRect &area) const
{
    return ImageUtils::ensureWithinArea(area, imageSize());
}

void CanvasSelection::updateArea()
{
    // Moves that arrive after clear() ended the drag must not bring the selection back.
    if (!mPotentiallySelecting)
        return;

    const QPointF cursor = snappedScenePos(mView->cursorScenePosF());
    // Normalizing allows drags in every direction: from (8, 6) to (3, 2) gives a 5x4 area at (3,
    // 2).
    const QRect area = QRectF(mPressScenePosF, cursor).normalized().toRect();
    qCDebug(lcCanvasSelection) << "dragged selection area:" << area;
    setArea(clamped(area));
}

void CanvasSelection::beginMove()
{
    qCDebug(lcCanvasSelection) << "beginning selection move; from paste:" << mFromPaste;
    mMoving = true;
    mAreaBeforeLastMove = mArea;
    // Contents are lifted only for the first modification. Later moves carry the floating
    // mContents and keep the original area, and a paste has set that area itself.
    if (!mAreaBeforeFirstModification.isValid()) {
        liftContents();
        updatePreviewImage();
    }
}

void CanvasSelection::liftContents()
{
    // The layer itself isn't touched: the hole at this area appears only in the preview until the
    // change is recorded.
    mAreaBeforeFirstModification = mArea;
    mContents = currentImage().copy(mArea);
}

void CanvasSelection::moveArea()
{
    // Measured from the press and applied to the area as it was then, so the bounding of one event
    // doesn't carry over to the next. An area at x = 10, pressed at 12 with the cursor now at 20,
    // goes to 18.
    const QPoint distance = mView->cursorScenePos() - mPressScenePixel;
    setArea(bounded(mAreaBeforeLastMove.translated(distance)));
    updatePreviewImage();
    setLastModification(CanvasTypes::SelectionMove);
    emit contentPaintRequested();
}

void CanvasSelection::updateOrMoveArea()
{
    if (mMoving)
        moveArea();
    else
        updateArea();
}

void CanvasSelection::moveBy(const QPoint &distance)
{
    if (!hasSelection())
        return;

    qCDebug(lcCanvasSelection) << "moving selection area by" << distance;
    // Shares the lifting with mouse moves; mMoving is switched off again below because no release
    // will follow.
    beginMove();
    setArea(bounded(mArea.translated(distance)));
    updatePreviewImage();
    setLastModification(CanvasTypes::SelectionMove);
    mMoving = false;
    emit contentPaintRequested();
}

// Edge panning

void CanvasSelection::panIfAtEdge(PanReason reason)
{
    CanvasPane *pane = mView->currentPane();
    // A drag that hasn't covered a pixel yet doesn't pan.
    if ((!hasSelection() && !mMoving) || !pane)
        return;
    // While the timer runs only its ticks pan.
    if (mEdgePanTimer.isActive() && reason == PanMouseMove)
        return;

    const QPoint cursor(mView->cursorX(), mView->cursorY());
    const QSizeF size = mView->viewportSize();
    // Back inside on both axes, the pan ends, whether a move or a tick noticed it.
    if (!isOutside(cursor.x(), size.width()) && !isOutside(cursor.y(), size.height())) {
        stopEdgePan();
        return;
    }

    // The fastest step grows with the zoom: 6 screen pixels at zoom 1, 24 at zoom 4.
    const int maxVelocity = int(6 * pane->zoomLevel());
    const QPoint step(edgePanStep(cursor.x(), size.width(), maxVelocity),
            edgePanStep(cursor.y(), size.height(), maxVelocity));
    pane->setIntegerOffset(pane->integerOffset() + step);
    // Ticks every 40 ms keep the pan going while the cursor rests outside and sends no moves.
    if (!mEdgePanTimer.isActive())
        mEdgePanTimer.start(40, this);

    // The scene point under the unmoved cursor follows the pan.
    mView->updateCursorPos(cursor, true, true);
    updateOrMoveArea();
    emit contentPaintRequested();
}

void CanvasSelection::stopEdgePan()
{
    mEdgePanTimer.stop();
}

void CanvasSelection::timerEvent(QTimerEvent *event)
{
    // Other timers belong to the base class.
    if (event->timerId() == mEdgePanTimer.timerId())
        panIfAtEdge(PanTimerTick);
    else
        CanvasTool::timerEvent(event);
}

// The preview

void CanvasSelection::updatePreviewImage()
{
    // Without a layer image the previous preview is kept.
    const QImage *image = currentImage().image();
    if (!image)
        return;

    // A paste covers the image; lifted contents leave a hole where they came from.
    qCDebug(lcCanvasSelectionPreviewImage)
            << "updating the selection preview image; from paste:" << mFromPaste;
    const QImage base = mFromPaste
            ? *image
            : ImageUtils::erasePortionOfImage(*image, mAreaBeforeFirstModification);
    // The contents go on last, so they cover the hole where the two areas overlap.
    mPreviewImage = ImageUtils::paintImageOntoPortionOfImage(base, mArea, mContents);
}

// Settling

void CanvasSelection::finalise()
{
    // mLastModification picks the way to settle: a pasted and then moved selection is confirmed as
    // a modification, an untouched paste as a paste, and a merely drawn area is cleared. The >
    // comparison relies on the enum placing the altering kinds after SelectionPaste.
    if (!hasSelection() && !mFromPaste)
        return;

    // Nothing is pushed while the stack undoes or redoes: the canvas settled before it began.
    if (mChangingStack)
        clear();
    else if (mLastModification > CanvasTypes::SelectionPaste)
        confirmModification();
    else if (mFromPaste)
        confirmPaste();
    else
        clear();
}

void CanvasSelection::confirmModification()
{
    qCDebug(lcCanvasSelection) << "confirming selection modification" << mLastModification;
    const LayerImage target = currentImage();
    // The command gets the layer's pixels at both the old and the new area, copied before it is
    // pushed, besides the contents to place. The paste image is null unless the selection began as
    // a paste.
    push(QStringLiteral("ModifySelection"),
            new ModifyImageCanvasSelectionCommand(project(), target.layerIndex(), mLastModification,
                    mAreaBeforeFirstModification, target.copy(mAreaBeforeFirstModification), mArea,
                    target.copy(mArea), mContents, mFromPaste ? mPasteImage : QImage()));
    // Only after the command has been built, as it reads the members that this empties.
    clear();
}

void CanvasSelection::confirmPaste()
{
    // Completes the paste's own undo step, which stands for this painting.
    currentImage().paint(mAreaBeforeFirstModification, mContents);
    // Sent while the selection still exists, so that listeners can read its area.
    emit pasteSelectionConfirmed();
    clear();
}

void CanvasSelection::clear()
{
    qCDebug(lcCanvasSelection) << "clearing selection";
    // Must be read first, because the lines below make floats() false.
    const bool wasFloating = floats();
    mPotentiallySelecting = false;
    mMoving = false;
    setArea(QRect());
    mAreaBeforeFirstModification = QRect();
    mAreaBeforeLastMove = QRect();
    mFromPaste = false;
    mPreviewImage = QImage();
    mContents = QImage();
    mPasteImage = QImage();
    // Also switches off the modified flag. Whatever floated is lost now, so a caller that wants to
    // keep it must have recorded it.
    setLastModification(CanvasTypes::NoSelectionModification);
    // The panes showed the preview: they go back to the image.
    if (wasFloating)
        emit contentPaintRequested();
}

void CanvasSelection::reset()
{
    stopEdgePan();
    mButtonHeld = false;
    clear();
    // Forgotten so that a paste into the next project isn't placed by an area copied from this
    // one.
    mLastCopiedArea = QRect();
    mLastCopiedImage = QImage();
    if (isAdjustingImage()) {
        mContentsBeforeAdjustment = QImage();
        emit adjustingImageChanged();
    }
}

void CanvasSelection::onToolChanged()
{
    // Entering the selection tool settles nothing; only a change to another tool does.
    if (mOptions->tool() == CanvasTypes::SelectionTool)
        return;

    stopEdgePan();
    finalise();
}

void CanvasSelection::onAboutToBeginMacro(const QString &text)
{
    // The selection's own steps, and the selection commands' macros, leave it alone.
    if (mChangingStack || text.contains(QLatin1String("Selection")))
        return;
    // Settled now, the selection gets its own undo step below the coming macro instead of ending
    // up inside it.
    finalise();
}

void CanvasSelection::onUndoIndexChanged()
{
    // Someone else undid or redid: what floats belonged to the stack as it was.
    if (!mChangingStack && (hasSelection() || mFromPaste))
        clear();
}

void CanvasSelection::push(const QString &macroText, UndoCommand *command)
{
    // The flag goes up before beginMacro(), since aboutToBeginMacro would otherwise call
    // finalise(), and stays up past endMacro(), which moves the stack's index. Restoring the old
    // value instead of false keeps an outer guard in force.
    const bool wasChangingStack = std::exchange(mChangingStack, true);
    project()->beginMacro(macroText);
    project()->addChange(command);
    project()->endMacro();
    mChangingStack = wasChangingStack;
}

// Modifications

void CanvasSelection::flip(Qt::Orientation orientation)
{
    if (!hasSelection())
        return;

    // Floating contents are flipped in memory and recorded later by finalise(). A selection that
    // doesn't float is flipped in the layer at once through its own command, and stays selected.
    if (floats()) {
        mContents = FlipImageCanvasSelectionCommand::flipped(mContents, orientation);
        setLastModification(CanvasTypes::SelectionFlip);
        updatePreviewImage();
        emit contentPaintRequested();
        return;
    }

    push(QStringLiteral("FlipSelection"),
            new FlipImageCanvasSelectionCommand(
                    project(), project()->currentLayerIndex(), mArea, orientation));
}

void CanvasSelection::rotate(int angle)
{
    qCDebug(lcCanvasSelection) << "rotating selection area" << mArea << "by degrees" << angle;
    if (!hasSelection())
        return;

    QImage source;
    // For the first modification the layer image is the source, and the area is noted as the place
    // the pixels came from.
    if (!mAreaBeforeFirstModification.isValid()) {
        mAreaBeforeFirstModification = mArea;
        source = *currentImage().image();
    } else {
        // Floating contents are set on a transparent image of the full size, so the layer's pixels
        // beneath them aren't rotated along.
        QImage blank(imageSize(), mContents.format());
        blank.fill(Qt::transparent);
        source = ImageUtils::replacePortionOfImage(blank, mArea, mContents);
    }

    QRect rotatedArea;
    // rotatedArea is an output: it receives the place of the turned contents, which becomes the
    // new selection.
    mContents = ImageUtils::rotateAreaWithinImage(source, mArea, angle, rotatedArea);
    setArea(rotatedArea);
    setLastModification(CanvasTypes::SelectionRotate);
    updatePreviewImage();
    emit contentPaintRequested();
}

void CanvasSelection::beginModifyingHsl()
{
    if (!hasSelection()) {
        qCWarning(lcCanvasSelection) << "Can't modify HSL without a selection";
        return;
    }
    if (isAdjustingImage()) {
        qCWarning(lcCanvasSelection) << "Already modifying selection's HSL";
        return;
    }

    qCDebug(lcCanvasSelection) << "beginning modification of selection's HSL";
    // Pixels that already float are adjusted as they are; lifting again would replace them with
    // the layer's.
    if (!mAreaBeforeFirstModification.isValid())
        liftContents();
    mContentsBeforeAdjustment = mContents.copy();
    // Kept for a rollback: if nothing was modified before, NoSelectionModification comes back and
    // finalise() only clears.
    mLastModificationBeforeAdjustment = mLastModification;
    emit adjustingImageChanged();
}

void CanvasSelection::modifyHsl(double hue, double saturation, double lightness, double alpha,
        AlphaAdjustment::AlphaAdjustmentFlags flags)
{
    if (!isAdjustingImage()) {
        qCWarning(lcCanvasSelection) << "Not adjusting an image; can't modify selection's HSL";
        return;
    }

    // Always from the contents as they were when the adjustment began: the values are offsets
    // from there and don't accumulate.
    mContents = mContentsBeforeAdjustment.copy();
    ImageUtils::modifyHsl(mContents, hue, saturation, lightness, alpha, flags);
    setLastModification(CanvasTypes::SelectionHsl);
    updatePreviewImage();
    emit contentPaintRequested();
}

void CanvasSelection::endModifyingHsl(CanvasTypes::AdjustmentAction action)
{
    qCDebug(lcCanvasSelection) << "ended modification of selection's HSL with" << action;
    // A rollback restores the contents and the modification kind together, so an earlier move or
    // paste still settles as it would have. Any other action keeps the adjusted contents floating,
    // to be recorded by finalise().
    if (action == CanvasTypes::RollbackAdjustment) {
        mContents = mContentsBeforeAdjustment;
        setLastModification(mLastModificationBeforeAdjustment);
        updatePreviewImage();
        emit contentPaintRequested();
    } else {
        setLastModification(CanvasTypes::SelectionHsl);
    }
    // Ends the adjustment, as isAdjustingImage() tests this image.
    mContentsBeforeAdjustment = QImage();
    emit adjustingImageChanged();
}

// Clipboard and bulk operations

void CanvasSelection::copy()
{
    if (!hasSelection())
        return;

    // What the selection shows: its floating contents, or the image's pixels under it.
    const QImage copied = floats() ? mContents : currentImage().copy(mArea);
    QGuiApplication::clipboard()->setImage(copied);
    // Remembered so that paste() can put the same pixels back where they were copied.
    mLastCopiedArea = mArea;
    mLastCopiedImage = copied;
}

void CanvasSelection::paste()
{
    if (!project())
        return;
    qCDebug(lcCanvasSelection) << "pasting selection from clipboard";
    const QImage *layerImage = currentImage().image();
    QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull() || !layerImage) {
        qCDebug(lcCanvasSelection) << "Clipboard content is not an image; can't paste";
        return;
    }
    // In the layer's own format, so that confirming and undoing restore exact bytes; the
    // clipboard may hand back the canvas's own copy in another format.
    image.convertTo(layerImage->format());

    const QRect bounds(QPoint(0, 0), imageSize());
    // By default a paste goes to the top left corner, cut to the image: a 300x50 clipboard on a
    // 200x100 image gives a 200x50 area.
    QRect area(QPoint(0, 0), image.size().boundedTo(bounds.size()));
    // Both sides are compared in the layer's format. The copied area is used only if it still fits
    // the image, which may have shrunk since the copy.
    if (image == mLastCopiedImage.convertedTo(layerImage->format())
            && bounds.contains(mLastCopiedArea))
        area = mLastCopiedArea;

    // An earlier floating selection is settled first, so its undo step lies below the paste's.
    finalise();
    if (mOptions->tool() != CanvasTypes::SelectionTool)
        mOptions->setTool(CanvasTypes::SelectionTool);

    image = image.copy(QRect(QPoint(0, 0), area.size()));
    // The paste gets its undo step at once, although its pixels go on floating. A later
    // modification adds a second step, which undoStep() takes back together with this one.
    push(QStringLiteral("PasteCommand"),
            new PasteImageCanvasCommand(
                    project(), project()->currentLayerIndex(), image, area.topLeft()));

    mFromPaste = true;
    mContents = image;
    mPasteImage = image;
    setArea(area);
    // With the origin set, beginMove() and rotate() work on the pasted pixels and don't lift the
    // layer's.
    mAreaBeforeFirstModification = area;
    setLastModification(CanvasTypes::SelectionPaste);
    updatePreviewImage();
    emit contentPaintRequested();
}

void CanvasSelection::deleteSelectionOrContents()
{
    if (!project())
        return;
    // What the user sees under the selection is what goes: floating contents are settled first.
    const QRect area = hasSelection() ? mArea : QRect(QPoint(0, 0), imageSize());
    // The area had to be read before this, because settling clears mArea.
    finalise();
    push(QStringLiteral("DeleteSelection"),
            new DeleteImageCanvasSelectionCommand(project(), project()->currentLayerIndex(), area));
    clear();
}

void CanvasSelection::selectAll()
{
    if (!project())
        return;
    // Coming from another tool there is nothing to settle, as leaving the selection tool has done
    // it.
    if (mOptions->tool() != CanvasTypes::SelectionTool)
        mOptions->setTool(CanvasTypes::SelectionTool);
    else
        finalise();
    setArea(QRect(QPoint(0, 0), imageSize()));
}

void CanvasSelection::addSelectedColoursToTexturedFillSwatch()
{
    if (!hasSelection())
        return;

    const int maxSide = 256;
    // The limit is on the number of pixels, not on each side: 512x128 is exactly 65536 and passes,
    // 300x300 doesn't. qint64 keeps the product from overflowing an int.
    if (qint64(mArea.width()) * mArea.height() > maxSide * maxSide) {
        emit errorOccurred(tr("Too many pixels selected: %1x%2 exceeds limit of %3/%4.")
                                   .arg(mArea.width())
                                   .arg(mArea.height())
                                   .arg(maxSide)
                                   .arg(maxSide));
        return;
    }

    const int maxColours = 100;
    QList<QColor> colours;
    QList<double> probabilities;
    const auto result = ImageUtils::findUniqueColoursAndProbabilities(
            currentImage().copy(mArea), maxColours, colours, probabilities);
    // With more than maxColours colours the swatch is left unchanged.
    if (result == ImageUtils::FindUniqueColoursTooManyColours) {
        emit errorOccurred(
                tr("Too many unique colours selected: the maximum is %1 colours.").arg(maxColours));
        return;
    }

    qCDebug(lcCanvasSelection) << "adding" << colours.size()
                               << "unique colours from selection to textured fill swatch";
    mOptions->texturedFillParameters()->swatch()->addColoursWithProbabilities(
            colours, probabilities);
}

// Undo and redo

void CanvasSelection::undo()
{
    if (!project())
        return;
    qCDebug(lcCanvasUndo) << "about to undo";
    if (hasSelection() && !floats()) {
        // A selection that changed nothing is all that undo takes away.
        clear();
        return;
    }

    // A floating modification first becomes a step of its own, which undoStep() then takes back,
    // so redo can restore it.
    finalise();
    const bool wasChangingStack = std::exchange(mChangingStack, true);
    undoStep();
    mChangingStack = wasChangingStack;
}

void CanvasSelection::redo()
{
    if (!project())
        return;
    // If this pushes a step, the stack discards what could be redone and redoStep() has nothing
    // left to do.
    finalise();
    const bool wasChangingStack = std::exchange(mChangingStack, true);
    redoStep();
    mChangingStack = wasChangingStack;
}

void CanvasSelection::undoStep()
{
    QUndoStack *stack = project()->undoStack();
    // Taken before the undo, which lowers it; the commands themselves stay in the stack and can
    // still be inspected.
    const int index = stack->index();
    stack->undo();
    // A paste and its modification are undone as one. With the paste at 4 and the modification at
    // 5, the index is 6: the first undo takes back 5, this one takes back 4.
    if (index >= 2 && isModificationOfPaste(stack->command(index - 1))
            && isPaste(stack->command(index - 2)))
        stack->undo();
}

void CanvasSelection::redoStep()
{
    QUndoStack *stack = project()->undoStack();
    const int index = stack->index();
    stack->redo();
    // The mirror of undoStep(): from index 4, redoing the paste at 4 brings its modification at 5
    // along. Past the end command() gives null, which commandIn() accepts.
    if (isPaste(stack->command(index)) && isModificationOfPaste(stack->command(index + 1)))
        stack->redo();
}
