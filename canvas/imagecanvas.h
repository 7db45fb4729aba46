#ifndef IMAGECANVAS_H
#define IMAGECANVAS_H

#include "canvas/canvasguides.h"
#include "canvas/canvasnotes.h"
#include "canvas/canvastypes.h"
#include "canvas/canvasview.h"
#include "canvas/canvasviewstate.h"
#include "canvas/canvaszoominput.h"
#include "canvas/eyedropper.h"
#include "canvas/noteplacementtool.h"
#include "canvas/panninghandler.h"
#include "canvas/pixelfilltool.h"
#include "canvas/ruler.h"
#include "canvas/splitterdraghandler.h"
#include "canvas/stroketool.h"
#include "commands/pixelpen.h"
#include "imaging/alphaadjustment.h"
#include "imaging/texturedfillparameters.h"
#include "projects/project.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CanvasSelection;
class ToolOptions;

Q_DECLARE_LOGGING_CATEGORY(lcImageCanvas)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasCursorPos)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasCursorShape)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasHoverEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasFocusEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasLifecycle)

// The interactive item that shows one project in one or two panes and turns mouse, keyboard, wheel
// and gesture input into edits. It never paints itself: the per-pane items read its state and
// repaint when it emits contentPaintRequested(). Its parts do the work: the view (panes, zoom,
// cursor mapping), the tool options, and the input handlers that presses are offered to in turn,
// the current tool last. Tools edit the project through commands pushed in the project's macros,
// so each stroke is one undo step and undo never needs the canvas.
class ImageCanvas : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Project *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QColor backgroundColour READ backgroundColour WRITE setBackgroundColour NOTIFY
                    backgroundColourChanged)
    Q_PROPERTY(QColor gridColour READ gridColour WRITE setGridColour NOTIFY gridColourChanged)
    Q_PROPERTY(bool animationMarkersVisible READ areAnimationMarkersVisible WRITE
                    setAnimationMarkersVisible NOTIFY animationMarkersVisibleChanged)
    Q_PROPERTY(int highlightedAnimationFrameIndex READ highlightedAnimationFrameIndex WRITE
                    setHighlightedAnimationFrameIndex NOTIFY highlightedAnimationFrameIndexChanged)
    Q_PROPERTY(QColor splitColour READ splitColour WRITE setSplitColour NOTIFY splitColourChanged)
    Q_PROPERTY(QColor checkerColour1 READ checkerColour1 WRITE setCheckerColour1 NOTIFY
                    checkerColour1Changed)
    Q_PROPERTY(QColor checkerColour2 READ checkerColour2 WRITE setCheckerColour2 NOTIFY
                    checkerColour2Changed)
    Q_PROPERTY(bool splitScreen READ isSplitScreen WRITE setSplitScreen NOTIFY splitScreenChanged)
    Q_PROPERTY(bool scrollZoom READ scrollZoom WRITE setScrollZoom NOTIFY scrollZoomChanged)
    Q_PROPERTY(bool gesturesEnabled READ areGesturesEnabled WRITE setGesturesEnabled NOTIFY
                    gesturesEnabledChanged)
    Q_PROPERTY(PenToolRightClickBehaviour penToolRightClickBehaviour READ penToolRightClickBehaviour
                    WRITE setPenToolRightClickBehaviour NOTIFY penToolRightClickBehaviourChanged)
    Q_PROPERTY(Splitter *splitter READ splitter CONSTANT)
    Q_PROPERTY(CanvasPane *firstPane READ firstPane CONSTANT)
    Q_PROPERTY(CanvasPane *secondPane READ secondPane CONSTANT)
    Q_PROPERTY(CanvasPane *currentPane READ currentPane NOTIFY currentPaneChanged)
    Q_PROPERTY(int cursorX READ cursorX NOTIFY cursorXChanged)
    Q_PROPERTY(int cursorY READ cursorY NOTIFY cursorYChanged)
    Q_PROPERTY(int cursorSceneX READ cursorSceneX NOTIFY cursorSceneXChanged)
    Q_PROPERTY(int cursorSceneY READ cursorSceneY NOTIFY cursorSceneYChanged)
    Q_PROPERTY(QColor cursorPixelColour READ cursorPixelColour NOTIFY cursorPixelColourChanged)
    Q_PROPERTY(QColor invertedCursorPixelColour READ invertedCursorPixelColour NOTIFY
                    cursorPixelColourChanged)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)
    Q_PROPERTY(Qt::MouseButton mouseButtonPressed READ mouseButtonPressed NOTIFY
                    mouseButtonPressedChanged)
    Q_PROPERTY(Tool tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(Tool lastFillToolUsed READ lastFillToolUsed NOTIFY lastFillToolUsedChanged)
    Q_PROPERTY(int toolSize READ toolSize WRITE setToolSize NOTIFY toolSizeChanged)
    Q_PROPERTY(int maxToolSize READ maxToolSize CONSTANT)
    Q_PROPERTY(bool toolsForbidden READ areToolsForbidden NOTIFY toolsForbiddenChanged FINAL)
    Q_PROPERTY(QString toolsForbiddenReason READ toolsForbiddenReason NOTIFY toolsForbiddenChanged
                    FINAL)
    Q_PROPERTY(ToolShape toolShape READ toolShape WRITE setToolShape NOTIFY toolShapeChanged)
    Q_PROPERTY(QColor penForegroundColour READ penForegroundColour WRITE setPenForegroundColour
                    NOTIFY penForegroundColourChanged)
    Q_PROPERTY(QColor penBackgroundColour READ penBackgroundColour WRITE setPenBackgroundColour
                    NOTIFY penBackgroundColourChanged)
    Q_PROPERTY(TexturedFillParameters *texturedFillParameters READ texturedFillParameters CONSTANT
                    FINAL)
    Q_PROPERTY(bool hasBlankCursor READ hasBlankCursor NOTIFY hasBlankCursorChanged)
    Q_PROPERTY(bool altPressed READ isAltPressed NOTIFY altPressedChanged)
    Q_PROPERTY(bool rulersVisible READ areRulersVisible WRITE setRulersVisible NOTIFY
                    rulersVisibleChanged)
    Q_PROPERTY(bool guidesVisible READ areGuidesVisible WRITE setGuidesVisible NOTIFY
                    guidesVisibleChanged)
    Q_PROPERTY(
            bool guidesLocked READ areGuidesLocked WRITE setGuidesLocked NOTIFY guidesLockedChanged)
    Q_PROPERTY(Ruler *pressedRuler READ pressedRuler NOTIFY pressedRulerChanged)
    Q_PROPERTY(int pressedGuideIndex READ pressedGuideIndex NOTIFY existingGuideDragged)
    Q_PROPERTY(
            bool notesVisible READ areNotesVisible WRITE setNotesVisible NOTIFY notesVisibleChanged)
    Q_PROPERTY(bool lineVisible READ isLineVisible NOTIFY lineVisibleChanged)
    Q_PROPERTY(int lineLength READ lineLength NOTIFY lineChanged)
    Q_PROPERTY(qreal lineAngle READ lineAngle NOTIFY lineChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY hasSelectionChanged)
    Q_PROPERTY(
            bool hasModifiedSelection READ hasModifiedSelection NOTIFY hasModifiedSelectionChanged)
    Q_PROPERTY(QRect selectionArea READ selectionArea NOTIFY selectionAreaChanged)
    Q_PROPERTY(bool adjustingImage READ isAdjustingImage NOTIFY adjustingImageChanged)
    Q_PROPERTY(SnapFlags snapSelectionsTo READ snapSelectionsTo WRITE setSnapSelectionsTo NOTIFY
                    snapSelectionsToChanged)

public:
    // The choices that the parts share, offered to QML under the canvas's name with the parts'
    // values; the canvas passes them on unchanged.
    enum Tool {
        PenTool = CanvasTypes::PenTool,
        EyeDropperTool = CanvasTypes::EyeDropperTool,
        EraserTool = CanvasTypes::EraserTool,
        FillTool = CanvasTypes::FillTool,
        SelectionTool = CanvasTypes::SelectionTool,
        TexturedFillTool = CanvasTypes::TexturedFillTool,
        NoteTool = CanvasTypes::NoteTool
    };
    Q_ENUM(Tool)

    enum ToolShape {
        SquareToolShape = CanvasTypes::SquareToolShape,
        CircleToolShape = CanvasTypes::CircleToolShape
    };
    Q_ENUM(ToolShape)

    enum PenToolRightClickBehaviour {
        PenToolRightClickAppliesEraser = CanvasTypes::PenToolRightClickAppliesEraser,
        PenToolRightClickAppliesEyeDropper = CanvasTypes::PenToolRightClickAppliesEyeDropper,
        PenToolRightClickAppliesBackgroundColour
                = CanvasTypes::PenToolRightClickAppliesBackgroundColour
    };
    Q_ENUM(PenToolRightClickBehaviour)

    enum SnapFlag {
        SnapToNone = CanvasTypes::SnapToNone,
        SnapToGuides = CanvasTypes::SnapToGuides,
        SnapToCanvasEdges = CanvasTypes::SnapToCanvasEdges,
        SnapToAll = CanvasTypes::SnapToAll
    };
    Q_DECLARE_FLAGS(SnapFlags, SnapFlag)
    Q_FLAG(SnapFlags)

    enum SelectionModification {
        NoSelectionModification = CanvasTypes::NoSelectionModification,
        SelectionPaste = CanvasTypes::SelectionPaste,
        SelectionMove = CanvasTypes::SelectionMove,
        SelectionFlip = CanvasTypes::SelectionFlip,
        SelectionRotate = CanvasTypes::SelectionRotate,
        SelectionHsl = CanvasTypes::SelectionHsl
    };
    Q_ENUM(SelectionModification)

    enum AdjustmentAction {
        RollbackAdjustment = CanvasTypes::RollbackAdjustment,
        CommitAdjustment = CanvasTypes::CommitAdjustment
    };
    Q_ENUM(AdjustmentAction)

    // The adjustment's options for QML, passed on to ImageUtils::modifyHsl() unchanged.
    enum AlphaAdjustmentOption {
        DefaultAlphaAdjustment = AlphaAdjustment::DefaultAlphaAdjustment,
        DoNotModifyFullyTransparentPixels = AlphaAdjustment::DoNotModifyFullyTransparentPixels,
        DoNotModifyFullyOpaquePixels = AlphaAdjustment::DoNotModifyFullyOpaquePixels
    };
    Q_DECLARE_FLAGS(AlphaAdjustmentFlags, AlphaAdjustmentOption)
    Q_FLAG(AlphaAdjustmentFlags)

    explicit ImageCanvas(QQuickItem *parent = nullptr);
    ~ImageCanvas() override;

    Project *project() const;
    void setProject(Project *project);

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor &backgroundColour);
    QColor gridColour() const;
    void setGridColour(const QColor &gridColour);
    QColor splitColour() const;
    void setSplitColour(const QColor &splitColour);
    QColor checkerColour1() const;
    void setCheckerColour1(const QColor &colour);
    QColor checkerColour2() const;
    void setCheckerColour2(const QColor &colour);
    int highlightedAnimationFrameIndex() const;
    void setHighlightedAnimationFrameIndex(int index);
    bool scrollZoom() const;
    void setScrollZoom(bool scrollZoom);
    bool areGesturesEnabled() const;
    void setGesturesEnabled(bool gesturesEnabled);

    // The checker tile that the pane items repeat behind the image.
    const QPixmap &checkerPixmap() const;

    // Panes, zoom and split screen; the view has the rest.
    CanvasView *view() { return &mView; }
    Splitter *splitter() { return mView.splitter(); }
    CanvasPane *firstPane() { return mView.firstPane(); }
    CanvasPane *secondPane() { return mView.secondPane(); }
    CanvasPane *currentPane() { return mView.currentPane(); }
    Q_INVOKABLE CanvasPane *paneAt(int index) { return mView.paneAt(index); }
    Q_INVOKABLE int paneWidth(int index) const { return mView.paneWidth(index); }
    Q_INVOKABLE int paneX(int index) const { return mView.paneX(index); }
    bool isSplitScreen() const { return mView.isSplitScreen(); }
    void setSplitScreen(bool splitScreen) { mView.setSplitScreen(splitScreen); }
    bool areAnimationMarkersVisible() const { return mView.areAnimationMarkersVisible(); }
    void setAnimationMarkersVisible(bool visible) { mView.setAnimationMarkersVisible(visible); }

    // Cursor.
    int cursorX() const;
    int cursorY() const;
    int cursorSceneX() const;
    int cursorSceneY() const;
    QColor cursorPixelColour() const;
    QColor invertedCursorPixelColour() const;
    bool containsMouse() const;
    bool hasBlankCursor() const;
    Qt::MouseButton mouseButtonPressed() const;

    // Tools; the tool options have the rest.
    ToolOptions *toolOptions();
    Tool tool() const;
    void setTool(const Tool &tool);
    Tool lastFillToolUsed() const;
    int toolSize() const;
    void setToolSize(int toolSize);
    int maxToolSize() const;
    ToolShape toolShape() const;
    void setToolShape(const ToolShape &toolShape);
    QColor penForegroundColour() const;
    void setPenForegroundColour(const QColor &colour);
    QColor penBackgroundColour() const;
    void setPenBackgroundColour(const QColor &colour);
    PenToolRightClickBehaviour penToolRightClickBehaviour() const;
    void setPenToolRightClickBehaviour(PenToolRightClickBehaviour behaviour);
    TexturedFillParameters *texturedFillParameters();
    bool isAltPressed() const;
    bool areToolsForbidden() const;
    QString toolsForbiddenReason() const;

    // Line mode (Shift held with the pen): from the line start to the cursor.
    bool isLineVisible() const;
    int lineLength() const;
    qreal lineAngle() const;
    QPointF linePoint1() const;
    QPointF linePoint2() const;

    // Rulers, guides and notes; their parts have the rest.
    CanvasGuides *guides() { return &mGuides; }
    CanvasNotes *notes() { return &mNotes; }
    bool areRulersVisible() const { return mGuides.areRulersVisible(); }
    void setRulersVisible(bool visible) { mGuides.setRulersVisible(visible); }
    bool areGuidesVisible() const { return mGuides.areGuidesVisible(); }
    void setGuidesVisible(bool visible) { mGuides.setGuidesVisible(visible); }
    bool areGuidesLocked() const { return mGuides.areGuidesLocked(); }
    void setGuidesLocked(bool locked) { mGuides.setGuidesLocked(locked); }
    Ruler *pressedRuler() const { return mGuides.pressedRuler(); }
    int pressedGuideIndex() const { return mGuides.pressedGuideIndex(); }
    bool areNotesVisible() const { return mNotes.areNotesVisible(); }
    void setNotesVisible(bool visible) { mNotes.setNotesVisible(visible); }
    // The selection; its part has the rest. Selections snap to the guides and the image's edges.
    bool hasSelection() const;
    bool hasModifiedSelection() const;
    QRect selectionArea() const;
    bool isAdjustingImage() const;
    SnapFlags snapSelectionsTo() const;
    void setSnapSelectionsTo(SnapFlags flags);
    // Commits a moved, flipped, rotated or adjusted selection as one undo step and drops it.
    void confirmSelectionModification();

    // The image that the tools edit: the current layer's, or the image project's.
    QImage *currentProjectImage() const;

    // The image that the panes show; the result is kept for the cursor pixel colour.
    QImage contentImage();

public slots:
    void centreView() { mView.centrePanes(false); }
    void zoomIn() { mView.zoomIn(); }
    void zoomOut() { mView.zoomOut(); }
    void cycleFillTools();
    void addNote(const QPoint &position, const QString &text) { mNotes.addNote(position, text); }
    void modifyNote(int noteIndex, const QPoint &position, const QString &text)
    {
        mNotes.modifyNote(noteIndex, position, text);
    }
    void removeNote(int noteIndex) { mNotes.removeNote(noteIndex); }
    int noteIndexAtCursorPos() const { return mNotes.noteIndexAtCursorPos(); }
    void removeAllGuides() { mGuides.removeAllGuides(); }
    void finaliseSelection();
    void flipSelection(Qt::Orientation orientation);
    void rotateSelection(int angle);
    void beginModifyingSelectionHsl();
    void modifySelectionHsl(qreal hue, qreal saturation, qreal lightness, qreal alpha = 0,
            ImageCanvas::AlphaAdjustmentFlags alphaAdjustmentFlags = DefaultAlphaAdjustment);
    void endModifyingSelectionHsl(ImageCanvas::AdjustmentAction adjustmentAction);
    void copySelection();
    void paste();
    void deleteSelectionOrContents();
    void selectAll();
    void addSelectedColoursToTexturedFillSwatch();
    // Undo and redo with a floating selection settled first.
    void undo();
    void redo();

signals:
    void projectChanged();
    void backgroundColourChanged();
    void gridColourChanged();
    void splitColourChanged();
    void checkerColour1Changed();
    void checkerColour2Changed();
    void animationMarkersVisibleChanged();
    void highlightedAnimationFrameIndexChanged();
    void splitScreenChanged();
    void scrollZoomChanged();
    void gesturesEnabledChanged();
    void penToolRightClickBehaviourChanged();
    void currentPaneChanged();
    void cursorXChanged();
    void cursorYChanged();
    void cursorSceneXChanged();
    void cursorSceneYChanged();
    void cursorPixelColourChanged();
    void containsMouseChanged();
    void mouseButtonPressedChanged();
    void toolChanged();
    void lastFillToolUsedChanged();
    void toolSizeChanged();
    void toolsForbiddenChanged();
    void toolShapeChanged();
    void penForegroundColourChanged();
    void penBackgroundColourChanged();
    void hasBlankCursorChanged();
    void altPressedChanged();
    void lineVisibleChanged();
    void lineChanged();
    void noteCreationRequested();
    void rulersVisibleChanged();
    void guidesVisibleChanged();
    void guidesLockedChanged();
    void pressedRulerChanged();
    void existingGuideDragged(int index);
    void notesVisibleChanged();
    void notesChanged();
    void noteModificationRequested(int noteIndex);
    void noteContextMenuRequested(int noteIndex);
    void snapSelectionsToChanged();
    void hasSelectionChanged();
    void hasModifiedSelectionChanged();
    void selectionAreaChanged();
    void adjustingImageChanged();
    void pasteSelectionConfirmed();
    void contentPaintRequested(int paneIndex);
    void errorOccurred(const QString &errorMessage);

protected slots:
    virtual void reset();
    void requestContentPaint();
    void updateWindowCursorShape();
    // The view state kept in the project: written before it saves, read when it is set.
    virtual void saveState() { mViewState.save(*mProject->uiState()); }
    virtual void restoreState() { mViewState.restore(*mProject->uiState()); }

protected:
    Q_INVOKABLE void addNewGuides(int horizontalSpacing, int verticalSpacing)
    {
        mGuides.addNewGuides(horizontalSpacing, verticalSpacing);
    }
    virtual void updateToolsForbidden();
    virtual QImage getContentImage();
    virtual void connectSignals();
    virtual void disconnectSignals();
    // The colour that the cursor shows over a scene pixel of the project: the panes' image there,
    // black where it shows nothing.
    virtual QColor pixelColourAt(const QPoint &scenePos) const;
    // Pixels of the project's image changed in place, by a command or its undo.
    virtual void onPixelsChanged(int layerIndex, const QRect &area);

    void setToolsForbiddenReason(const QString &reason);
    CanvasSelection *selection() const { return mSelection.get(); }
    // The tool that acts for a press of the button.
    virtual CanvasTool *toolFor(Qt::MouseButton button);
    // The pen that the line preview is drawn with.
    PixelPen linePen() const;

    void componentComplete() override;
    // Gives the view the new size before the size signals, on which the pane items' bindings ask
    // it for the pane geometry.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

    Project *mProject = nullptr;
    QImage mContentImage;

private:
    void forwardViewSignals();
    void forwardToolSignals();
    void forwardSelectionSignals();
    void forwardGuideAndNoteSignals();
    void onLoadedChanged();
    void onCursorSceneChanged();
    void recreateCheckerImage();
    void updateCursorPos(const QPoint &itemPos);
    // Follows the hovering pointer at pos: its pixel, the splitter's hover and the cursor shape.
    void hoverAt(const QPoint &pos);
    void setCursorPixelColour(const QColor &colour);
    void setContainsMouse(bool containsMouse);
    void setHasBlankCursor(bool hasBlankCursor);
    void setMouseButtonPressed(Qt::MouseButton button);
    void setAltPressed(bool altPressed);
    void restoreToolBeforeAltPressed();
    void setShiftPressed(bool shiftPressed);
    bool hasLoadedProject() const;
    // Tile canvases edit whole tiles and have no selection.
    virtual bool supportsSelectionTool() const;
    bool isPanning() const;
    // The button held, or the one held last: what the pen colour and the line preview follow.
    Qt::MouseButton effectivePressedMouseButton() const;
    CanvasInput inputAt(const QPoint &itemPos) const;
    // Whether tools may act: they are refused while the image can't be edited.
    bool toolsAllowed();

    QColor mBackgroundColour = QColor(Qt::gray);
    QColor mGridColour = QColor(Qt::black);
    QColor mSplitColour = QColor(Qt::black);
    QPixmap mCheckerPixmap;
    QColor mCheckerColour1 = QColor(0x7e, 0x7e, 0x7e);
    QColor mCheckerColour2 = QColor(Qt::white);
    int mHighlightedAnimationFrameIndex = -1;
    bool mScrollZoom = false;
    bool mGesturesEnabled = false;
    // The parts are plain members: a child object would reach the item's event handler before
    // the item's own members are set up.
    CanvasView mView;
    std::unique_ptr<ToolOptions> mToolOptions;
    StrokeTool mStrokeTool;
    EyeDropper mEyeDropper;
    PixelFillTool mFillTool;
    PixelFillTool mTexturedFillTool;
    NotePlacementTool mNoteTool;
    std::unique_ptr<CanvasSelection> mSelection;
    PanningHandler mPanning;
    CanvasZoomInput mZoomInput;
    SplitterDragHandler mSplitterDrag;
    CanvasGuides mGuides;
    CanvasNotes mNotes;
    CanvasViewState mViewState;
    // Asked for each press before the current tool, in order.
    QList<CanvasInputHandler *> mInputHandlers;
    // The handler that took the press being dragged, if any.
    CanvasInputHandler *mPressedHandler = nullptr;
    QColor mCursorPixelColour = QColor(Qt::black);
    bool mContainsMouse = false;
    Qt::MouseButton mMouseButtonPressed = Qt::NoButton;
    Qt::MouseButton mLastMouseButtonPressed = Qt::NoButton;
    QString mToolsForbiddenReason;
    bool mAltPressed = false;
    bool mShiftPressed = false;
    Tool mToolBeforeAltPressed = PenTool;
    bool mHasBlankCursor = false;
    QMetaObject::Connection mWindowConnection;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImageCanvas::SnapFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(ImageCanvas::AlphaAdjustmentFlags)

#endif // IMAGECANVAS_H
