/*
 * Joins the project, the view with its panes, the tools, the selection, the guides and the notes
 * into one Qt Quick item. Mouse events first move the view's cursor, from which a CanvasInput is
 * built; a press is offered to the input handlers and then to the tool for the button, and
 * whichever takes it receives the moves and the release. Signals of the parts are passed on as the
 * canvas's own, so most setters here only delegate. setProject() hands the project to every part,
 * and input does little until that project has loaded.
 */
#include "canvas/imagecanvas.h"

#include "canvas/canvasselection.h"
#include "canvas/tooloptions.h"
#include "commands/layerimage.h"
#include "imaging/imageutils.h"

#include <QCursor>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>

Q_LOGGING_CATEGORY(lcImageCanvas, "app.canvas")
Q_LOGGING_CATEGORY(lcImageCanvasCursorPos, "app.canvas.cursorpos")
Q_LOGGING_CATEGORY(lcImageCanvasCursorShape, "app.canvas.cursorshape")
Q_LOGGING_CATEGORY(lcImageCanvasEvents, "app.canvas.events")
Q_LOGGING_CATEGORY(lcImageCanvasHoverEvents, "app.canvas.events.hover")
Q_LOGGING_CATEGORY(lcImageCanvasFocusEvents, "app.canvas.events.focus")
Q_LOGGING_CATEGORY(lcImageCanvasLifecycle, "app.canvas.lifecycle")

namespace {

// Connects each parameterless signal of the part to the canvas's signal or slot beside it.
template<typename Part>
void forwardSignals(const Part *part, ImageCanvas *canvas,
        std::initializer_list<std::pair<void (Part::*)(), void (ImageCanvas::*)()>> signalPairs)
{
    // The canvas is the receiver, so a connection ends with whichever of the two objects is
    // destroyed first.
    for (const auto &[partSignal, canvasSignal] : signalPairs)
        QObject::connect(part, partSignal, canvas, canvasSignal);
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// mToolOptions has to be declared before the tools that take its pointer, and mSelection before
// mViewState, which dereferences it. The order within mInputHandlers is the order in which a press
// is offered: panning, splitter, guides, notes.
ImageCanvas::ImageCanvas(QQuickItem *parent)
    : QQuickItem(parent)
    , mToolOptions(std::make_unique<ToolOptions>())
    , mStrokeTool(mToolOptions.get())
    , mEyeDropper(mToolOptions.get())
    , mFillTool(mToolOptions.get(), false)
    , mTexturedFillTool(mToolOptions.get(), true)
    , mNoteTool(mToolOptions.get())
    , mSelection(std::make_unique<CanvasSelection>(mToolOptions.get(), &mView))
    , mPanning(mView)
    , mZoomInput(mView)
    , mSplitterDrag(mView)
    , mGuides(mView, *this)
    , mNotes(mView, *mToolOptions)
    , mViewState(mView, *mToolOptions, mGuides, mNotes, *mSelection)
    , mInputHandlers{&mPanning, &mSplitterDrag, &mGuides, &mNotes}
{
    // The item stays disabled until setProject() is given a project.
    setEnabled(false);
    setFlag(QQuickItem::ItemIsFocusScope);

    // The parts' changes are the canvas's own to QML.
    forwardViewSignals();
    forwardToolSignals();
    forwardSelectionSignals();
    forwardGuideAndNoteSignals();

    // Builds the pixmap from the initial colours, so checkerPixmap() has something to return
    // before either colour is set.
    recreateCheckerImage();

    qCDebug(lcImageCanvasLifecycle) << "constructing ImageCanvas" << this;
}

void ImageCanvas::forwardViewSignals()
{
    // The scene position's signals are connected twice: once to pass them on, and once to the slot
    // that reports the line as changed, since the cursor is the line's far end.
    forwardSignals(&mView, this,
            {{&CanvasView::currentPaneChanged, &ImageCanvas::currentPaneChanged},
                    {&CanvasView::splitScreenChanged, &ImageCanvas::splitScreenChanged},
                    {&CanvasView::animationMarkersVisibleChanged,
                            &ImageCanvas::animationMarkersVisibleChanged},
                    {&CanvasView::cursorXChanged, &ImageCanvas::cursorXChanged},
                    {&CanvasView::cursorYChanged, &ImageCanvas::cursorYChanged},
                    {&CanvasView::cursorSceneXChanged, &ImageCanvas::onCursorSceneChanged},
                    {&CanvasView::cursorSceneXChanged, &ImageCanvas::cursorSceneXChanged},
                    {&CanvasView::cursorSceneYChanged, &ImageCanvas::onCursorSceneChanged},
                    {&CanvasView::cursorSceneYChanged, &ImageCanvas::cursorSceneYChanged}});
    // forwardSignals() only takes signals without parameters, so this one is connected directly.
    connect(&mView, &CanvasView::contentPaintRequested, this, &ImageCanvas::contentPaintRequested);
}

void ImageCanvas::forwardToolSignals()
{
    forwardSignals(mToolOptions.get(), this,
            {{&ToolOptions::toolChanged, &ImageCanvas::toolChanged},
                    {&ToolOptions::lastFillToolUsedChanged, &ImageCanvas::lastFillToolUsedChanged},
                    {&ToolOptions::toolSizeChanged, &ImageCanvas::toolSizeChanged},
                    {&ToolOptions::toolShapeChanged, &ImageCanvas::toolShapeChanged},
                    {&ToolOptions::penForegroundColourChanged,
                            &ImageCanvas::penForegroundColourChanged},
                    {&ToolOptions::penBackgroundColourChanged,
                            &ImageCanvas::penBackgroundColourChanged},
                    {&ToolOptions::penToolRightClickBehaviourChanged,
                            &ImageCanvas::penToolRightClickBehaviourChanged}});

    // The selection is a tool as well as a part with signals of its own, which is why it is listed
    // here and also has forwardSelectionSignals().
    for (CanvasTool *tool : std::initializer_list<CanvasTool *>{&mStrokeTool, &mEyeDropper,
                 &mFillTool, &mTexturedFillTool, &mNoteTool, mSelection.get()})
        connect(tool, &CanvasTool::errorOccurred, this, &ImageCanvas::errorOccurred);
    forwardSignals(&mNoteTool, this,
            {{&NotePlacementTool::noteCreationRequested, &ImageCanvas::noteCreationRequested}});
}

void ImageCanvas::forwardSelectionSignals()
{
    // hasSelectionChanged is used twice, since a selection that appears or goes away under a
    // resting mouse also changes the cursor shape.
    forwardSignals(mSelection.get(), this,
            {{&CanvasSelection::hasSelectionChanged, &ImageCanvas::hasSelectionChanged},
                    {&CanvasSelection::selectionAreaChanged, &ImageCanvas::selectionAreaChanged},
                    {&CanvasSelection::hasModifiedSelectionChanged,
                            &ImageCanvas::hasModifiedSelectionChanged},
                    {&CanvasSelection::adjustingImageChanged, &ImageCanvas::adjustingImageChanged},
                    {&CanvasSelection::snapToChanged, &ImageCanvas::snapSelectionsToChanged},
                    {&CanvasSelection::pasteSelectionConfirmed,
                            &ImageCanvas::pasteSelectionConfirmed},
                    {&CanvasSelection::contentPaintRequested, &ImageCanvas::requestContentPaint},
                    {&CanvasSelection::hasSelectionChanged,
                            &ImageCanvas::updateWindowCursorShape}});
}

void ImageCanvas::forwardGuideAndNoteSignals()
{
    forwardSignals(&mGuides, this,
            {{&CanvasGuides::rulersVisibleChanged, &ImageCanvas::rulersVisibleChanged},
                    {&CanvasGuides::guidesVisibleChanged, &ImageCanvas::guidesVisibleChanged},
                    {&CanvasGuides::guidesLockedChanged, &ImageCanvas::guidesLockedChanged},
                    {&CanvasGuides::pressedRulerChanged, &ImageCanvas::pressedRulerChanged}});
    connect(&mGuides, &CanvasGuides::existingGuideDragged, this,
            &ImageCanvas::existingGuideDragged);

    forwardSignals(&mNotes, this,
            {{&CanvasNotes::notesVisibleChanged, &ImageCanvas::notesVisibleChanged},
                    {&CanvasNotes::notesChanged, &ImageCanvas::notesChanged}});
    connect(&mNotes, &CanvasNotes::noteContextMenuRequested, this,
            &ImageCanvas::noteContextMenuRequested);
    connect(&mNotes, &CanvasNotes::errorOccurred, this, &ImageCanvas::errorOccurred);
}

ImageCanvas::~ImageCanvas()
{
    qCDebug(lcImageCanvasLifecycle) << "destructing ImageCanvas" << this;
    // The item's own destructor moves the window's focus, which must not reach this one any more.
    disconnect(mWindowConnection);
}

// Project

Project *ImageCanvas::project() const
{
    return mProject;
}

// Moves the canvas from one project to another, or to none. The old project is disconnected while
// mProject still points to it; then every part gets the new pointer, null included. With a
// project, signals are connected and the state restored before the item is enabled.
// projectChanged() comes last on both paths, so its listeners find the canvas already switched
// over.
void ImageCanvas::setProject(Project *project)
{
    qCDebug(lcImageCanvas) << "setting project" << project << "on canvas" << this;
    if (project == mProject)
        return;

    if (mProject)
        disconnectSignals();

    mProject = project;
    mView.setProject(project);
    mGuides.setProject(project);
    mNotes.setProject(project);
    for (CanvasTool *tool : std::initializer_list<CanvasTool *>{&mStrokeTool, &mEyeDropper,
                 &mFillTool, &mTexturedFillTool, &mNoteTool, mSelection.get()})
        tool->setProject(project);

    // updateWindowCursorShape() returns at once when there is no project, so the arrow has to be
    // set here or the last shape would stay.
    if (!mProject) {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setCursor(Qt::ArrowCursor);
        setEnabled(false);
        emit projectChanged();
        return;
    }

    connectSignals();
    restoreState();

    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setCursor(Qt::BlankCursor);
    // Enabling comes before the focus request, because a disabled item cannot hold active focus.
    setEnabled(true);
    forceActiveFocus();
    emit projectChanged();
}

void ImageCanvas::connectSignals()
{
    qCDebug(lcImageCanvas) << "connecting signals for" << this << "as we have a new project"
                           << mProject;

    // All of these have the project as sender and the canvas as receiver, which lets
    // disconnectSignals() drop them with one call. Closing a project resets the canvas but leaves
    // the project set and connected, so the same object can be loaded again.
    connect(mProject, &Project::loadedChanged, this, &ImageCanvas::onLoadedChanged);
    connect(mProject, &Project::projectCreated, this, &ImageCanvas::requestContentPaint);
    connect(mProject, &Project::projectClosed, this, &ImageCanvas::reset);
    connect(mProject, &Project::sizeChanged, this, &ImageCanvas::requestContentPaint);
    connect(mProject, &Project::contentsModified, this, &ImageCanvas::requestContentPaint);
    connect(mProject, &Project::pixelsChanged, this, &ImageCanvas::onPixelsChanged);
    connect(mProject, &Project::preProjectSaved, this, &ImageCanvas::saveState);

    // The window is not the project's, so this connection would survive the disconnection from the
    // project; its handle is kept so that disconnectSignals() and the destructor can end it.
    if (window()) {
        mWindowConnection = connect(window(), &QQuickWindow::activeFocusItemChanged, this,
                &ImageCanvas::updateWindowCursorShape);
    }
}

void ImageCanvas::disconnectSignals()
{
    qCDebug(lcImageCanvas) << "disconnecting signals for" << this;

    // Needs a project that is not null, which setProject() checks before calling.
    disconnect(mProject, nullptr, this, nullptr);
    disconnect(mWindowConnection);
}

// A project can be set without being loaded, so the input handlers ask for both before they use
// its contents.
bool ImageCanvas::hasLoadedProject() const
{
    return mProject && mProject->hasLoaded();
}

void ImageCanvas::onLoadedChanged()
{
    qCDebug(lcImageCanvas) << "onLoadedChanged - mProject->hasLoaded():"
                           << (mProject->hasLoaded() ? "true" : "false");
    // Centring is only for a project that has loaded; the cursor shape depends on the loaded state
    // either way.
    if (mProject->hasLoaded())
        mView.centrePanes(true);
    updateWindowCursorShape();
}

// Repaints everything, whatever layer or rectangle the signal names.
void ImageCanvas::onPixelsChanged(int, const QRect &)
{
    requestContentPaint();
}

// Puts the canvas back to a state without input in progress when the project closes, while the
// project pointer and the connections stay. Clearing mPressedHandler matters: a drag begun before
// the close would otherwise go on sending moves to its handler. The parts are reset along with the
// canvas's own fields, and the repaint comes last so that it shows the outcome.
void ImageCanvas::reset()
{
    mView.reset();
    mContainsMouse = false;

    setMouseButtonPressed(Qt::NoButton);
    mLastMouseButtonPressed = Qt::NoButton;
    mPressedHandler = nullptr;

    mToolOptions->resetColours();
    mStrokeTool.resetLineStart();
    mGuides.reset();
    mNotes.reset();

    setAltPressed(false);
    mToolBeforeAltPressed = PenTool;
    mPanning.setSpacePressed(false);
    mHasBlankCursor = false;
    mToolsForbiddenReason.clear();
    mSelection->reset();

    requestContentPaint();
}

// By now QML has created the item and its children and set its size, so the viewport can be
// measured and the rulers looked for.
void ImageCanvas::componentComplete()
{
    QQuickItem::componentComplete();
    mView.setViewportSize(size());
    mGuides.findRulers();
    requestContentPaint();
}

// The view learns the new size before the base class runs, because that call emits the width and
// height signals and their listeners may read the view. Afterwards the panes are centred again,
// and since this can put another scene pixel under an unmoved mouse, the cursor is worked out anew
// from its old item position.
void ImageCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    mView.setViewportSize(newGeometry.size());
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (mProject) {
        mView.centrePanes(true);
        updateCursorPos(QPoint(mView.cursorX(), mView.cursorY()));
    }
}

// Plain properties

QColor ImageCanvas::backgroundColour() const
{
    return mBackgroundColour;
}

// Like the other setters here, it does nothing for an equal value, which spares a repaint and
// keeps two-way QML bindings from looping.
void ImageCanvas::setBackgroundColour(const QColor &backgroundColour)
{
    if (backgroundColour == mBackgroundColour)
        return;

    mBackgroundColour = backgroundColour;
    requestContentPaint();
    emit backgroundColourChanged();
}

QColor ImageCanvas::gridColour() const
{
    return mGridColour;
}

void ImageCanvas::setGridColour(const QColor &gridColour)
{
    if (gridColour == mGridColour)
        return;

    mGridColour = gridColour;
    requestContentPaint();
    emit gridColourChanged();
}

QColor ImageCanvas::splitColour() const
{
    return mSplitColour;
}

void ImageCanvas::setSplitColour(const QColor &splitColour)
{
    if (splitColour == mSplitColour)
        return;

    mSplitColour = splitColour;
    requestContentPaint();
    emit splitColourChanged();
}

QColor ImageCanvas::checkerColour1() const
{
    return mCheckerColour1;
}

void ImageCanvas::setCheckerColour1(const QColor &colour)
{
    if (colour == mCheckerColour1)
        return;

    // The colours are baked into the pixmap, so a new one means rebuilding it;
    // recreateCheckerImage() asks for the repaint itself.
    mCheckerColour1 = colour;
    recreateCheckerImage();
    emit checkerColour1Changed();
}

QColor ImageCanvas::checkerColour2() const
{
    return mCheckerColour2;
}

void ImageCanvas::setCheckerColour2(const QColor &colour)
{
    if (colour == mCheckerColour2)
        return;

    mCheckerColour2 = colour;
    recreateCheckerImage();
    emit checkerColour2Changed();
}

int ImageCanvas::highlightedAnimationFrameIndex() const
{
    return mHighlightedAnimationFrameIndex;
}

void ImageCanvas::setHighlightedAnimationFrameIndex(int index)
{
    if (index == mHighlightedAnimationFrameIndex)
        return;

    mHighlightedAnimationFrameIndex = index;
    emit highlightedAnimationFrameIndexChanged();
}

bool ImageCanvas::scrollZoom() const
{
    return mScrollZoom;
}

// Read at each wheel event: while it is off, wheelEvent() ignores the event and leaves it to other
// items.
void ImageCanvas::setScrollZoom(bool scrollZoom)
{
    if (scrollZoom == mScrollZoom)
        return;

    mScrollZoom = scrollZoom;
    emit scrollZoomChanged();
}

bool ImageCanvas::areGesturesEnabled() const
{
    return mGesturesEnabled;
}

// Decides two things at once: whether event() handles native gestures, and whether a wheel event
// scrolls the pane instead of zooming it.
void ImageCanvas::setGesturesEnabled(bool gesturesEnabled)
{
    if (gesturesEnabled == mGesturesEnabled)
        return;

    mGesturesEnabled = gesturesEnabled;
    emit gesturesEnabledChanged();
}

const QPixmap &ImageCanvas::checkerPixmap() const
{
    return mCheckerPixmap;
}

// Draws a tile of 4 by 4 cells, each 8 pixels wide. Row 0, column 0 has the even sum 0 and takes
// the second colour; row 0, column 1 takes the first. With an even number of cells a side, the
// pattern continues without a seam when the tile is repeated.
void ImageCanvas::recreateCheckerImage()
{
    // Starting from transparent keeps a translucent checker colour translucent, as there is
    // nothing beneath it to blend with.
    QImage checkerImage = ImageUtils::filledImage(32, 32, Qt::transparent);
    {
        // The inner scope ends the painter before the image is converted, as an image should not
        // be read while it is being painted on.
        QPainter painter(&checkerImage);
        const int cellSize = 8;
        for (int row = 0; row < checkerImage.height() / cellSize; ++row) {
            for (int column = 0; column < checkerImage.width() / cellSize; ++column) {
                const QColor &colour = (row + column) % 2 == 0 ? mCheckerColour2 : mCheckerColour1;
                painter.fillRect(column * cellSize, row * cellSize, cellSize, cellSize, colour);
            }
        }
    }
    mCheckerPixmap = QPixmap::fromImage(checkerImage);
    requestContentPaint();
}

// Sends -1 where CanvasZoomInput passes the index of the current pane, so the request names no
// single pane.
void ImageCanvas::requestContentPaint()
{
    emit contentPaintRequested(-1);
}

// Cursor

int ImageCanvas::cursorX() const
{
    return mView.cursorX();
}

int ImageCanvas::cursorY() const
{
    return mView.cursorY();
}

int ImageCanvas::cursorSceneX() const
{
    return mView.cursorSceneX();
}

int ImageCanvas::cursorSceneY() const
{
    return mView.cursorSceneY();
}

// The cursor is the line's second point, so moving it changes the length and the angle too. While
// no line shows, nothing is sent; setShiftPressed() makes up for that when Shift goes down.
void ImageCanvas::onCursorSceneChanged()
{
    if (isLineVisible())
        emit lineChanged();
}

QColor ImageCanvas::cursorPixelColour() const
{
    return mCursorPixelColour;
}

void ImageCanvas::setCursorPixelColour(const QColor &colour)
{
    if (colour == mCursorPixelColour)
        return;

    mCursorPixelColour = colour;
    emit cursorPixelColourChanged();
}

// Each channel is mirrored, so (200, 16, 0) becomes (55, 239, 255). The alpha is not carried over:
// the result is opaque.
QColor ImageCanvas::invertedCursorPixelColour() const
{
    const QColor &colour = mCursorPixelColour;
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

bool ImageCanvas::containsMouse() const
{
    return mContainsMouse;
}

// Mouse and hover events call this constantly, so the early return matters: the cursor shape is
// worked out only when the pointer enters or leaves. The shape is updated before the signal goes
// out.
void ImageCanvas::setContainsMouse(bool containsMouse)
{
    if (containsMouse == mContainsMouse)
        return;

    mContainsMouse = containsMouse;
    updateWindowCursorShape();
    emit containsMouseChanged();
}

bool ImageCanvas::hasBlankCursor() const
{
    return mHasBlankCursor;
}

void ImageCanvas::setHasBlankCursor(bool hasBlankCursor)
{
    if (hasBlankCursor == mHasBlankCursor)
        return;

    mHasBlankCursor = hasBlankCursor;
    emit hasBlankCursorChanged();
}

Qt::MouseButton ImageCanvas::mouseButtonPressed() const
{
    return mMouseButtonPressed;
}

void ImageCanvas::setMouseButtonPressed(Qt::MouseButton button)
{
    if (button == mMouseButtonPressed)
        return;

    mMouseButtonPressed = button;
    emit mouseButtonPressedChanged();
}

// Moves the view's cursor to an item position and refreshes the colour under it. The scene
// position is read only after the view has been updated, since it is derived there. Event handlers
// call this before inputAt(), which takes its scene positions from the view.
void ImageCanvas::updateCursorPos(const QPoint &itemPos)
{
    // While panning the drag stays with the pane it started in.
    mView.updateCursorPos(itemPos, isPanning() || mSelection->keepsPane(), hasLoadedProject());

    const QPoint scenePos = mView.cursorScenePos();
    // Without a loaded project the rectangle is empty and contains no point, so the colour falls
    // back to black. For a project 16 pixels wide, x counts from 0 to 15.
    const QRect projectRect = hasLoadedProject()
            ? QRect(0, 0, mProject->widthInPixels(), mProject->heightInPixels())
            : QRect();
    if (mView.currentPane() && projectRect.contains(scenePos))
        setCursorPixelColour(pixelColourAt(scenePos));
    else
        setCursorPixelColour(Qt::black);

    qCDebug(lcImageCanvasCursorPos) << "cursor" << itemPos << "scene" << scenePos;
}

QColor ImageCanvas::pixelColourAt(const QPoint &scenePos) const
{
    // mContentImage is whatever contentImage() stored last. It is null until the first such call
    // and need not match the project's present size, so the position is checked against the image
    // itself.
    if (mContentImage.isNull() || !mContentImage.rect().contains(scenePos))
        return QColor(Qt::black);
    return mContentImage.pixelColor(scenePos);
}

// Depends on the pressed button as well as on the state kept in mPanning, so the answer can change
// with a press or release alone.
bool ImageCanvas::isPanning() const
{
    return mPanning.pans(mMouseButtonPressed);
}

// Works out, from the current state, whether tools are forbidden, whether the cursor counts as
// blank and which shape the window shows. Nothing here is tracked incrementally, so code that
// changes focus, hover, panning or pressed state has to call it afterwards. The forbidden reason
// is refreshed first because both later results use it.
void ImageCanvas::updateWindowCursorShape()
{
    if (!mProject)
        return;

    updateToolsForbidden();
    const bool toolsForbidden = areToolsForbidden();
    const bool nothingOverUs = mProject->hasLoaded() && hasActiveFocus() && mContainsMouse;
    const Splitter *splitter = mView.splitter();
    const bool splitterHovered = splitter->isEnabled() && splitter->isHovered();
    const bool overRuler = mGuides.isOverRuler();
    // What lies under the cursor is ranked: a ruler hides a note, a note hides a guide, and a
    // guide hides the selection. At most one of the four flags is true, so the shape follows the
    // topmost thing.
    const bool overNote = !overRuler && mNotes.isOverNote();
    const bool overGuide = !overRuler && !overNote && mGuides.isOverGuide();
    const bool overSelection = !overRuler && !overNote && !overGuide
            && mSelection->isCursorOverSelection();

    setHasBlankCursor(nothingOverUs && !isPanning() && !splitterHovered && !overRuler && !overNote
            && !overGuide && !overSelection && !toolsForbidden);

    Qt::CursorShape shape = Qt::ArrowCursor;
    if (mHasBlankCursor) {
        // A tool can ask for a window cursor of its own; the blank shape is for when no tool
        // answers to the button.
        const CanvasTool *tool = toolFor(mMouseButtonPressed);
        shape = tool ? tool->cursorShape() : Qt::BlankCursor;
    } else if (isPanning()) {
        // The hand closes while a dragging button is held and stays open when the canvas is only
        // ready to pan, as with Space held and no button down.
        shape = mMouseButtonPressed == Qt::LeftButton || mMouseButtonPressed == Qt::MiddleButton
                ? Qt::ClosedHandCursor
                : Qt::OpenHandCursor;
    } else if (overNote || overGuide) {
        // An index of -1 means that nothing is pressed, so the open hand shows for hovering and
        // the closed one for dragging.
        const bool dragging = mNotes.pressedNoteIndex() != -1 || mGuides.pressedGuideIndex() != -1;
        shape = dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    } else if (overSelection) {
        shape = Qt::SizeAllCursor;
    } else if (splitterHovered) {
        shape = Qt::SplitHCursor;
    } else if (toolsForbidden && nothingOverUs) {
        // Only shown when the canvas has loaded, has focus and contains the mouse; otherwise the
        // arrow stays.
        shape = Qt::ForbiddenCursor;
    }

    qCDebug(lcImageCanvasCursorShape).nospace()
            << "Updating window cursor shape for " << objectName()
            << "\n    hasLoaded=" << mProject->hasLoaded()
            << "\n    hasActiveFocus=" << hasActiveFocus()
            << "\n    containsMouse=" << mContainsMouse
            << "\n    hasBlankCursor=" << mHasBlankCursor << " (nothingOverUs=" << nothingOverUs
            << " !isPanning()=" << !isPanning() << " !splitterHovered=" << !splitterHovered
            << " !overNote=" << !overNote << " !overRuler=" << !overRuler
            << " !overGuide=" << !overGuide << " !toolsForbidden=" << !toolsForbidden << ")"
            << "\n    cursor shape=" << shape;

    setCursor(shape);
}

// Tools

ToolOptions *ImageCanvas::toolOptions()
{
    return mToolOptions.get();
}

ImageCanvas::Tool ImageCanvas::tool() const
{
    // The canvas's enumerations are converted to and from those in CanvasTypes by number, here and
    // in the accessors that follow, so both sets must keep equal values.
    return Tool(mToolOptions->tool());
}

void ImageCanvas::setTool(const Tool &tool)
{
    // No signal is emitted here: toolChanged() comes back through the connection made in
    // forwardToolSignals(). The other setters that delegate to the tool options work the same way.
    mToolOptions->setTool(CanvasTypes::Tool(tool));
}

ImageCanvas::Tool ImageCanvas::lastFillToolUsed() const
{
    return Tool(mToolOptions->lastFillToolUsed());
}

void ImageCanvas::cycleFillTools()
{
    mToolOptions->cycleFillTools();
}

int ImageCanvas::toolSize() const
{
    return mToolOptions->toolSize();
}

void ImageCanvas::setToolSize(int toolSize)
{
    mToolOptions->setToolSize(toolSize);
}

int ImageCanvas::maxToolSize() const
{
    return mToolOptions->maxToolSize();
}

ImageCanvas::ToolShape ImageCanvas::toolShape() const
{
    return ToolShape(mToolOptions->toolShape());
}

void ImageCanvas::setToolShape(const ToolShape &toolShape)
{
    mToolOptions->setToolShape(CanvasTypes::ToolShape(toolShape));
}

QColor ImageCanvas::penForegroundColour() const
{
    return mToolOptions->penForegroundColour();
}

void ImageCanvas::setPenForegroundColour(const QColor &colour)
{
    mToolOptions->setPenForegroundColour(colour);
}

QColor ImageCanvas::penBackgroundColour() const
{
    return mToolOptions->penBackgroundColour();
}

void ImageCanvas::setPenBackgroundColour(const QColor &colour)
{
    mToolOptions->setPenBackgroundColour(colour);
}

ImageCanvas::PenToolRightClickBehaviour ImageCanvas::penToolRightClickBehaviour() const
{
    return PenToolRightClickBehaviour(mToolOptions->penToolRightClickBehaviour());
}

void ImageCanvas::setPenToolRightClickBehaviour(PenToolRightClickBehaviour behaviour)
{
    mToolOptions->setPenToolRightClickBehaviour(CanvasTypes::PenToolRightClickBehaviour(behaviour));
}

TexturedFillParameters *ImageCanvas::texturedFillParameters()
{
    return mToolOptions->texturedFillParameters();
}

bool ImageCanvas::isAltPressed() const
{
    return mAltPressed;
}

void ImageCanvas::setAltPressed(bool altPressed)
{
    if (altPressed == mAltPressed)
        return;

    mAltPressed = altPressed;
    emit altPressedChanged();
}

// Called when Alt goes up and also when focus is lost with Alt still held. It relies on
// keyPressEvent() having stored the tool, so callers check mAltPressed first.
void ImageCanvas::restoreToolBeforeAltPressed()
{
    setAltPressed(false);
    setTool(mToolBeforeAltPressed);
}

// Once a button is released, the last one pressed still counts, so the line preview keeps using
// that button's pen. It is NoButton only until the first press after a reset.
Qt::MouseButton ImageCanvas::effectivePressedMouseButton() const
{
    return mMouseButtonPressed != Qt::NoButton ? mMouseButtonPressed : mLastMouseButtonPressed;
}

// Finds the object that does the work of the tool in effect for a button, which need not be the
// tool selected. Pen and eraser share the stroke tool, while the two fills are one class
// constructed with different flags. The switch has no default, so compilers can warn when a new
// tool is left out; a value outside the list gives null, which callers check for.
CanvasTool *ImageCanvas::toolFor(Qt::MouseButton button)
{
    switch (Tool(mToolOptions->effectiveTool(button))) {
    case PenTool:
    case EraserTool:
        return &mStrokeTool;
    case EyeDropperTool:
        return &mEyeDropper;
    case FillTool:
        return &mFillTool;
    case TexturedFillTool:
        return &mTexturedFillTool;
    case NoteTool:
        return &mNoteTool;
    case SelectionTool:
        return mSelection.get();
    }
    return nullptr;
}

// Tools are forbidden exactly when a reason is stored, so the flag and the text cannot disagree,
// and one signal serves both.
bool ImageCanvas::areToolsForbidden() const
{
    return !mToolsForbiddenReason.isEmpty();
}

QString ImageCanvas::toolsForbiddenReason() const
{
    return mToolsForbiddenReason;
}

void ImageCanvas::setToolsForbiddenReason(const QString &reason)
{
    if (reason == mToolsForbiddenReason)
        return;

    mToolsForbiddenReason = reason;
    emit toolsForbiddenChanged();
}

void ImageCanvas::updateToolsForbidden()
{
    static const QString indexedReason = tr(
            "Image cannot be edited because its format is indexed 8-bit, "
            "which does not support modification.");
    // Looked up at each call, because the current layer, and with it the image format, can change
    // at any time. Without an image, nothing is forbidden.
    const QImage *image = currentProjectImage();
    setToolsForbiddenReason(
            image && image->format() == QImage::Format_Indexed8 ? indexedReason : QString());
}

// Null without a project. The pointer is fetched anew for the current layer each time and should
// be used at once instead of stored, since another layer may become current.
QImage *ImageCanvas::currentProjectImage() const
{
    if (!mProject)
        return nullptr;
    return LayerImage(mProject, mProject->currentLayerIndex()).image();
}

// Selection

bool ImageCanvas::hasSelection() const
{
    return mSelection->hasSelection();
}

bool ImageCanvas::hasModifiedSelection() const
{
    return mSelection->hasModifiedSelection();
}

QRect ImageCanvas::selectionArea() const
{
    return mSelection->area();
}

bool ImageCanvas::isAdjustingImage() const
{
    return mSelection->isAdjustingImage();
}

ImageCanvas::SnapFlags ImageCanvas::snapSelectionsTo() const
{
    // Flags go through their integer form, because the two flag types do not convert to each other
    // directly; the bit values must match those in CanvasTypes.
    return SnapFlags(mSelection->snapTo().toInt());
}

void ImageCanvas::setSnapSelectionsTo(SnapFlags flags)
{
    mSelection->setSnapTo(CanvasTypes::SnapFlags(flags.toInt()));
}

void ImageCanvas::finaliseSelection()
{
    mSelection->finalise();
}

void ImageCanvas::confirmSelectionModification()
{
    // A call with nothing to confirm is logged and dropped, so the selection only sees
    // confirmations that apply.
    if (!hasModifiedSelection()) {
        qWarning() << "There is no modified selection to confirm";
        return;
    }
    mSelection->confirmModification();
}

void ImageCanvas::flipSelection(Qt::Orientation orientation)
{
    mSelection->flip(orientation);
}

void ImageCanvas::rotateSelection(int angle)
{
    mSelection->rotate(angle);
}

// First of three calls that belong together: begin, then modifySelectionHsl() as the values
// change, then endModifyingSelectionHsl() with the action to take.
void ImageCanvas::beginModifyingSelectionHsl()
{
    mSelection->beginModifyingHsl();
}

void ImageCanvas::modifySelectionHsl(qreal hue, qreal saturation, qreal lightness, qreal alpha,
        AlphaAdjustmentFlags alphaAdjustmentFlags)
{
    mSelection->modifyHsl(hue, saturation, lightness, alpha,
            AlphaAdjustment::AlphaAdjustmentFlags(alphaAdjustmentFlags.toInt()));
}

void ImageCanvas::endModifyingSelectionHsl(AdjustmentAction adjustmentAction)
{
    mSelection->endModifyingHsl(CanvasTypes::AdjustmentAction(adjustmentAction));
}

void ImageCanvas::copySelection()
{
    mSelection->copy();
}

void ImageCanvas::paste()
{
    mSelection->paste();
}

void ImageCanvas::deleteSelectionOrContents()
{
    mSelection->deleteSelectionOrContents();
}

void ImageCanvas::selectAll()
{
    mSelection->selectAll();
}

void ImageCanvas::addSelectedColoursToTexturedFillSwatch()
{
    mSelection->addSelectedColoursToTexturedFillSwatch();
}

// Undo and redo go through the selection and not straight to the project, so it takes part in
// both.
void ImageCanvas::undo()
{
    mSelection->undo();
}

void ImageCanvas::redo()
{
    mSelection->redo();
}

// Line mode

void ImageCanvas::setShiftPressed(bool shiftPressed)
{
    if (shiftPressed == mShiftPressed)
        return;

    // Visibility also depends on the tool and the buttons, so it is compared before and after:
    // pressing Shift with the eraser, say, changes the flag but shows no line and sends no
    // lineVisibleChanged().
    const bool wasLineVisible = isLineVisible();
    mShiftPressed = shiftPressed;
    if (isLineVisible() != wasLineVisible)
        emit lineVisibleChanged();
    // The cursor may have moved while no line was visible, when onCursorSceneChanged() stays
    // silent, so listeners are told to read the points again.
    if (mShiftPressed)
        emit lineChanged();
    requestContentPaint();
}

// Besides Shift and the pen, a button must have been pressed since the last reset, as it decides
// which pen draws the line.
bool ImageCanvas::isLineVisible() const
{
    return mShiftPressed && tool() == PenTool && effectivePressedMouseButton() != Qt::NoButton;
}

int ImageCanvas::lineLength() const
{
    if (!isLineVisible())
        return 0;
    // Measured from the start's rounded position to the cursor's pixel, and cut to a whole number:
    // a delta of (4, 3) gives 5, and (1, 1) gives 1.41, hence 1.
    const QPointF delta = QPointF(mView.cursorScenePos())
            - QPointF(PixelPen::roundedPoint(linePoint1()));
    return int(std::hypot(delta.x(), delta.y()));
}

// Gives the line's direction in degrees, at least 0 and below 360, counted anticlockwise from the
// right; without a visible line it is 0.
qreal ImageCanvas::lineAngle() const
{
    if (!isLineVisible())
        return 0;
    const QPointF delta = QPointF(mView.cursorScenePos())
            - QPointF(PixelPen::roundedPoint(linePoint1()));
    // y grows down the screen, so a segment pointing up has a positive angle.
    qreal degrees = qRadiansToDegrees(std::atan2(-delta.y(), delta.x()));
    // atan2() yields -180 to 180, so the negative half is moved up: a line straight down, with
    // delta (0, 5), gives -90 and becomes 270.
    if (degrees < 0)
        degrees += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360, which is the same direction as
    // 0.
    return degrees >= 360 ? 0 : degrees;
}

QPointF ImageCanvas::linePoint1() const
{
    return mStrokeTool.lineStart();
}

QPointF ImageCanvas::linePoint2() const
{
    return mView.cursorScenePosF();
}

PixelPen ImageCanvas::linePen() const
{
    return mToolOptions->pen(effectivePressedMouseButton());
}

// Images

QImage ImageCanvas::getContentImage()
{
    // Starts from the current layer's image, or from the selection's preview while the selection
    // floats, and draws the pending line on top. The project's own image is not altered by the
    // preview, because painting on the copy detaches it first.
    const QImage *image = currentProjectImage();
    if (!image)
        return QImage();

    // A shallow copy: the pixels are only copied when the line preview is drawn in.
    QImage content = mSelection->floats() ? mSelection->previewImage() : *image;
    if (isLineVisible()) {
        QPainter painter(&content);
        // Source mode replaces the pixels instead of blending, so a translucent pen colour shows
        // in the preview with its own alpha.
        linePen().drawLine(&painter, linePoint1(), linePoint2(), QPainter::CompositionMode_Source);
    }
    return content;
}

QImage ImageCanvas::contentImage()
{
    // The result is kept because pixelColourAt() reads the colour under the cursor from it, line
    // preview included.
    mContentImage = getContentImage();
    return mContentImage;
}

// Input

CanvasInput ImageCanvas::inputAt(const QPoint &itemPos) const
{
    // Takes a snapshot of the view's cursor, the pressed button and Shift. updateCursorPos() must
    // have run for the same position and the button must be up to date, or the scene positions and
    // the button would belong to an earlier event.
    return CanvasInput{itemPos, mView.cursorScenePosF(), mView.cursorScenePos(),
            mMouseButtonPressed, mShiftPressed};
}

// Refreshes the reason before answering, so it may emit toolsForbiddenChanged() as a side effect.
bool ImageCanvas::toolsAllowed()
{
    updateToolsForbidden();
    return !areToolsForbidden();
}

// Finds who handles the drag that begins here. The handlers in mInputHandlers come first, so
// grabbing a guide or a note never draws; the tool is asked only when all of them decline and the
// image can be edited. If nobody takes the press, mPressedHandler stays null and the moves that
// follow do nothing.
void ImageCanvas::mousePressEvent(QMouseEvent *event)
{
    QQuickItem::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);

    if (!hasLoadedProject())
        return;

    // The base class ignores the press, and an ignored press brings no moves or release, so it is
    // accepted here once a project is loaded.
    event->accept();
    // Set before inputAt() is called, which copies the button into the input.
    setMouseButtonPressed(event->button());
    mLastMouseButtonPressed = event->button();
    setContainsMouse(true);

    qCDebug(lcImageCanvasEvents) << "mousePressEvent -" << event
                                 << "scene position:" << mView.cursorScenePosF();

    const CanvasInput input = inputAt(pos);
    mPressedHandler = nullptr;
    for (CanvasInputHandler *handler : std::as_const(mInputHandlers)) {
        if (handler->press(input)) {
            mPressedHandler = handler;
            updateWindowCursorShape();
            return;
        }
    }

    CanvasTool *tool = toolFor(input.button);
    if (tool && toolsAllowed() && tool->press(input))
        mPressedHandler = tool;
}

void ImageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "mouseMoveEvent -" << event;
    QQuickItem::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);

    if (!hasLoadedProject())
        return;

    setContainsMouse(true);
    if (mMouseButtonPressed == Qt::NoButton)
        return;

    // Null when nothing took the press. Handlers that are not tools, such as panning or guides,
    // skip the check below and go on working on a read-only image.
    if (!mPressedHandler)
        return;
    // Tools are asked again at each move: the image may have become read-only meanwhile.
    if (dynamic_cast<CanvasTool *>(mPressedHandler) && !toolsAllowed())
        return;
    mPressedHandler->move(inputAt(pos));
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "mouseReleaseEvent -" << event
                                 << "scene position:" << mView.cursorScenePosF();
    QQuickItem::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);

    if (!hasLoadedProject())
        return;

    // Built before the button is cleared, so that the handler still sees which button was let go.
    const CanvasInput input = inputAt(pos);
    setMouseButtonPressed(Qt::NoButton);
    // The field is emptied before the handler runs, so anything its release sets off already finds
    // no drag in progress. Unlike a move, the release is passed on even if tools have become
    // forbidden, which lets a drag that was begun come to its end.
    if (CanvasInputHandler *handler = std::exchange(mPressedHandler, nullptr))
        handler->release(input);
    updateWindowCursorShape();
}

void ImageCanvas::hoverEnterEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverEnterEvent:" << event;
    QQuickItem::hoverEnterEvent(event);
    // The pointer may enter straight onto a guide, a note, a ruler or the splitter, and no move
    // need follow: the cursor is brought up to date as for a move.
    hoverAt(event->position().toPoint());
}

void ImageCanvas::hoverMoveEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverMoveEvent:" << event->position();
    QQuickItem::hoverMoveEvent(event);
    hoverAt(event->position().toPoint());
}

void ImageCanvas::hoverAt(const QPoint &pos)
{
    updateCursorPos(pos);
    setContainsMouse(true);

    if (!hasLoadedProject())
        return;

    // The hovered flag is set before the shape is updated, because updateWindowCursorShape() reads
    // it.
    mView.splitter()->setHovered(mView.mouseOverSplitterHandle(pos));
    updateWindowCursorShape();
    // The line preview is part of the content image and ends at the cursor, so it has to be
    // painted again as the mouse moves.
    if (tool() == PenTool && mShiftPressed)
        requestContentPaint();
}

void ImageCanvas::hoverLeaveEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverLeaveEvent:" << event;
    QQuickItem::hoverLeaveEvent(event);
    // Also updates the cursor shape, if the mouse was inside until now.
    setContainsMouse(false);
}

bool ImageCanvas::supportsSelectionTool() const
{
    return true;
}

void ImageCanvas::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "keyPressEvent:" << event;
    QQuickItem::keyPressEvent(event);
    // The key stays unaccepted whatever it does, so the items around the canvas see it too.
    event->ignore();

    // The selection is asked before auto-repeat is filtered out, so a key held down can keep
    // acting on it; everything below responds to the first press only.
    if (!hasLoadedProject() || mSelection->keyPress(event->key()) || event->isAutoRepeat())
        return;

    if (mToolOptions->selectToolForDigitKey(event->key(), supportsSelectionTool()))
        return;

    // The branches exclude one another: Space pans even with Alt or Shift held, and Alt wins over
    // Shift.
    if (event->key() == Qt::Key_Space) {
        mPanning.setSpacePressed(true);
        updateWindowCursorShape();
    } else if (event->modifiers().testFlag(Qt::AltModifier)) {
        // Further keys pressed with Alt held keep the tool that Alt itself replaced.
        if (!mAltPressed)
            mToolBeforeAltPressed = tool();
        setAltPressed(true);
        setTool(EyeDropperTool);
    } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        setShiftPressed(true);
    }
}

void ImageCanvas::keyReleaseEvent(QKeyEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "keyReleaseEvent:" << event;
    QQuickItem::keyReleaseEvent(event);
    event->ignore();

    // A held key also sends auto-repeated releases; without this check, holding Space would stop
    // the panning again and again.
    if (!hasLoadedProject() || event->isAutoRepeat())
        return;

    if (event->key() == Qt::Key_Space) {
        mPanning.setSpacePressed(false);
        updateWindowCursorShape();
        return;
    }

    // Releasing another key while Alt is still held keeps the eyedropper; a release without the
    // Alt modifier means that Alt went up unseen.
    if (mAltPressed
            && (event->key() == Qt::Key_Alt || !event->modifiers().testFlag(Qt::AltModifier))) {
        restoreToolBeforeAltPressed();
        return;
    }

    if (mShiftPressed
            && (event->key() == Qt::Key_Shift || event->modifiers().testFlag(Qt::ShiftModifier)))
        setShiftPressed(false);
}

void ImageCanvas::focusInEvent(QFocusEvent *event)
{
    qCDebug(lcImageCanvasFocusEvents) << "focusInEvent:" << event;
    QQuickItem::focusInEvent(event);
    // Focus can arrive without any mouse movement, so the pointer's place is asked for instead of
    // waiting for a hover event.
    setContainsMouse(contains(mapFromGlobal(QCursor::pos())));
}

void ImageCanvas::focusOutEvent(QFocusEvent *event)
{
    qCDebug(lcImageCanvasFocusEvents) << "focusOutEvent:" << event;
    QQuickItem::focusOutEvent(event);
    // Key releases go to whichever item has focus, so a release of Alt or Shift after this point
    // would not arrive here; both are undone now.
    if (mAltPressed)
        restoreToolBeforeAltPressed();
    setShiftPressed(false);
    // Comes last, because the shape depends on the focus as well as on the tool just restored.
    updateWindowCursorShape();
}

void ImageCanvas::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "wheelEvent:" << event;
    // The conditions are tested from left to right, so the pane is touched only with a loaded
    // project and wheel zooming turned on. Ignoring the event lets an item behind the canvas
    // scroll instead.
    if (!hasLoadedProject() || !mScrollZoom || !mZoomInput.wheel(event, mGesturesEnabled))
        event->ignore();
}

bool ImageCanvas::event(QEvent *event)
{
    // The type is tested before the cast, which is valid only for native gesture events. Gestures
    // that nativeGesture() declines go on to the base class.
    if (mGesturesEnabled && event->type() == QEvent::NativeGesture
            && mZoomInput.nativeGesture(static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QQuickItem::event(event);
}
