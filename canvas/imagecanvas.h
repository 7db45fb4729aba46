#ifndef IMAGECANVAS_H
#define IMAGECANVAS_H

#include "canvas/canvaspane.h"
#include "canvas/splitter.h"
#include "commands/pixelcanvas.h"
#include "imaging/alphaadjustment.h"
#include "imaging/texturedfillparameters.h"
#include "projects/project.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ImageProject;

Q_DECLARE_LOGGING_CATEGORY(lcImageCanvas)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasCursorPos)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasCursorShape)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasHoverEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasFocusEvents)
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvasLifecycle)

// The interactive item that shows one project in one or two panes and turns mouse, keyboard, wheel
// and gesture input into edits. It never paints itself: the per-pane items read its state and
// repaint when it emits contentPaintRequested(). Edits are commands pushed through the project's
// macros, so each stroke is one undo step.
class ImageCanvas : public QQuickItem, public PixelCanvas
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
    Q_PROPERTY(bool lineVisible READ isLineVisible NOTIFY lineVisibleChanged)
    Q_PROPERTY(int lineLength READ lineLength NOTIFY lineChanged)
    Q_PROPERTY(qreal lineAngle READ lineAngle NOTIFY lineChanged)

public:
    enum Tool {
        PenTool,
        EyeDropperTool,
        EraserTool,
        FillTool,
        SelectionTool,
        TexturedFillTool,
        NoteTool
    };
    Q_ENUM(Tool)

    enum ToolShape {
        SquareToolShape,
        CircleToolShape
    };
    Q_ENUM(ToolShape)

    enum PenToolRightClickBehaviour {
        PenToolRightClickAppliesEraser,
        PenToolRightClickAppliesEyeDropper,
        PenToolRightClickAppliesBackgroundColour
    };
    Q_ENUM(PenToolRightClickBehaviour)

    enum SnapFlag {
        SnapToNone = 0x0,
        SnapToGuides = 0x1,
        SnapToCanvasEdges = 0x2,
        SnapToAll = SnapToGuides | SnapToCanvasEdges
    };
    Q_DECLARE_FLAGS(SnapFlags, SnapFlag)
    Q_FLAG(SnapFlags)

    enum SelectionModification {
        NoSelectionModification,
        SelectionPaste,
        SelectionMove,
        SelectionFlip,
        SelectionRotate,
        SelectionHsl
    };
    Q_ENUM(SelectionModification)

    enum AdjustmentAction {
        RollbackAdjustment,
        CommitAdjustment
    };
    Q_ENUM(AdjustmentAction)

    // The image operations' own options, offered to QML under the canvas's name; the values are
    // the same, so a flag set passes to ImageUtils::modifyHsl() unchanged.
    enum AlphaAdjustmentOption {
        DefaultAlphaAdjustment = AlphaAdjustment::DefaultAlphaAdjustment,
        DoNotModifyFullyTransparentPixels = AlphaAdjustment::DoNotModifyFullyTransparentPixels,
        DoNotModifyFullyOpaquePixels = AlphaAdjustment::DoNotModifyFullyOpaquePixels
    };
    Q_DECLARE_FLAGS(AlphaAdjustmentFlags, AlphaAdjustmentOption)
    Q_FLAG(AlphaAdjustmentFlags)

    enum ResetPaneSizePolicy {
        DoNotResetPaneSizes,
        ResetPaneSizes
    };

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
    bool areAnimationMarkersVisible() const;
    void setAnimationMarkersVisible(bool visible);
    int highlightedAnimationFrameIndex() const;
    void setHighlightedAnimationFrameIndex(int index);
    bool scrollZoom() const;
    void setScrollZoom(bool scrollZoom);
    bool areGesturesEnabled() const;
    void setGesturesEnabled(bool gesturesEnabled);

    // The checker tile that the pane items repeat behind the image.
    const QPixmap &checkerPixmap() const;

    // Panes, zoom and split screen.
    Splitter *splitter();
    CanvasPane *firstPane();
    const CanvasPane *firstPane() const;
    CanvasPane *secondPane();
    const CanvasPane *secondPane() const;
    CanvasPane *currentPane();
    int currentPaneIndex() const;
    Q_INVOKABLE CanvasPane *paneAt(int index);
    // The width of pane 0 or 1 in whole item pixels, and the item x at which it starts: the pane
    // items are laid out with these so that painting and input map points the same way.
    Q_INVOKABLE int paneWidth(int index) const;
    Q_INVOKABLE int paneX(int index) const;
    QPoint centredPaneOffset(int index) const;
    QPoint eventPosRelativeToCurrentPane(const QPoint &pos) const;
    CanvasPane *hoveredPane(const QPoint &pos);
    void applyZoom(qreal zoomLevel, const QPoint &origin);
    bool isSplitScreen() const;
    void setSplitScreen(bool splitScreen);
    void doSetSplitScreen(bool splitScreen, ResetPaneSizePolicy policy);
    bool mouseOverSplitterHandle(const QPoint &pos) const;
    QRect firstPaneVisibleSceneArea() const;
    QRect secondPaneVisibleSceneArea() const;
    QRect paneVisibleSceneArea(int index) const;

    // Cursor.
    int cursorX() const;
    int cursorY() const;
    int cursorSceneX() const;
    int cursorSceneY() const;
    QPointF cursorScenePosF() const;
    QColor cursorPixelColour() const;
    QColor invertedCursorPixelColour() const;
    static QColor invertedColour(const QColor &colour);
    bool containsMouse() const;
    bool hasBlankCursor() const;
    Qt::MouseButton mouseButtonPressed() const;

    // Tools.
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
    void restoreToolBeforeAltPressed();
    Tool effectiveTool() const;
    Tool penRightClickTool() const;
    QColor penColour() const;
    bool areToolsForbidden() const;
    QString toolsForbiddenReason() const;
    void setPenColourThroughEyedropper(const QColor &colour);

    // The image after a fill from the pixel under the cursor with the pen colour, or a null image
    // when the fill is refused (the cursor outside the image, a fill that would change nothing).
    QImage fillPixels() const;
    QImage greedyFillPixels() const;
    QImage texturedFillPixels() const;
    QImage greedyTexturedFillPixels() const;

    // Line mode (Shift held with the pen).
    void setShiftPressed(bool shiftPressed);
    bool isLineVisible() const;
    int lineLength() const;
    qreal lineAngle() const;
    QPointF linePoint1() const;
    QPointF linePoint2() const;

    // What the pixel commands call back.
    QRect normalisedLineRect(const QPointF &point1, const QPointF &point2) const override;
    void drawLine(QPainter *painter, QPointF point1, QPointF point2,
            QPainter::CompositionMode mode) const override;
    QList<SubImage> subImagesInBounds(const QRect &sceneRect) const override;
    void applyPixelPenTool(int layerIndex, const QPoint &scenePos, const QColor &colour,
            bool markAsLastRelease) override;
    void applyPixelLineTool(int layerIndex, const QImage &lineImage, const QRect &lineRect,
            const QPointF &lastPixelPenPressScenePositionF) override;
    void replaceImage(int layerIndex, const QImage &image) override;

    virtual QImage *currentProjectImage();
    virtual const QImage *currentProjectImage() const;
    virtual QImage *imageForLayerAt(int layerIndex);
    virtual int currentLayerIndex() const;

    // The image that the panes show; the result is kept for the cursor pixel colour.
    QImage contentImage();

    bool isWithinImage(const QPoint &scenePos) const;
    bool isCursorWithinProjectBounds() const;

public slots:
    void centreView();
    void zoomIn();
    void zoomOut();
    void cycleFillTools();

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
    void cursorScenePosChanged();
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
    void contentPaintRequested(int paneIndex);
    void errorOccurred(const QString &errorMessage);

protected slots:
    virtual void reset();
    virtual void onLoadedChanged();
    void requestContentPaint();
    void requestPaneContentPaint(int paneIndex);
    void updateWindowCursorShape();
    void onZoomLevelChanged();
    void onPaneIntegerOffsetChanged();
    void onPaneSizeChanged();
    void onSplitterPositionChanged();
    void recreateCheckerImage();

protected:
    virtual void applyCurrentTool();
    virtual void updateCursorPos(const QPoint &itemPos);
    virtual void updateToolsForbidden();
    virtual QImage getContentImage();
    virtual bool supportsSelectionTool() const;
    virtual void connectSignals();
    virtual void disconnectSignals();
    virtual void toolChange();

    void error(const QString &message);
    void setToolsForbiddenReason(const QString &reason);
    bool isPanning() const;
    Qt::MouseButton effectivePressedMouseButton() const;

    void componentComplete() override;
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
    ImageProject *mImageProject = nullptr;
    QColor mBackgroundColour = QColor(Qt::gray);
    QColor mGridColour = QColor(Qt::black);
    QColor mSplitColour = QColor(Qt::black);
    QPixmap mCheckerPixmap;
    QImage mCheckerImage;
    QColor mCheckerColour1 = QColor(0x7e, 0x7e, 0x7e);
    QColor mCheckerColour2 = QColor(Qt::white);
    bool mSplitScreen = false;
    Splitter mSplitter;
    CanvasPane mFirstPane;
    CanvasPane mSecondPane;
    CanvasPane *mCurrentPane = nullptr;
    int mCurrentPaneIndex = 0;
    bool mAnimationMarkersVisible = true;
    int mHighlightedAnimationFrameIndex = -1;
    QImage mContentImage;
    int mCursorX = 0;
    int mCursorY = 0;
    int mCursorPaneX = 0;
    int mCursorPaneY = 0;
    int mCursorSceneX = 0;
    int mCursorSceneY = 0;
    qreal mCursorSceneFX = 0.0;
    qreal mCursorSceneFY = 0.0;
    QColor mCursorPixelColour = QColor(Qt::black);
    bool mContainsMouse = false;
    Qt::MouseButton mMouseButtonPressed = Qt::NoButton;
    Qt::MouseButton mLastMouseButtonPressed = Qt::NoButton;
    QPoint mPressPosition;
    QPoint mPressScenePosition;
    QPointF mPressScenePositionF;
    QPoint mCurrentPaneOffsetBeforePress;
    QRect mFirstPaneVisibleSceneArea;
    QRect mSecondPaneVisibleSceneArea;
    bool mScrollZoom = false;
    bool mGesturesEnabled = false;
    Tool mTool = PenTool;
    ToolShape mToolShape = SquareToolShape;
    Tool mLastFillToolUsed = FillTool;
    int mToolSize = 1;
    int mMaxToolSize = 100;
    QString mToolsForbiddenReason;
    QColor mPenForegroundColour = QColor(Qt::black);
    QColor mPenBackgroundColour = QColor(Qt::white);
    TexturedFillParameters mTexturedFillParameters;
    PenToolRightClickBehaviour mPenToolRightClickBehaviour = PenToolRightClickAppliesEraser;
    QPointF mLastPixelPenPressScenePositionF;
    bool mAltPressed = false;
    bool mShiftPressed = false;
    Tool mToolBeforeAltPressed = PenTool;
    bool mSpacePressed = false;
    bool mHasBlankCursor = false;

private:
    void setCurrentPane(CanvasPane *pane);
    void setDefaultPaneSizes();
    void centrePanes(bool respectSceneCentred);
    void recentreCentredPanes();
    void updateVisibleSceneArea();
    QRect visibleSceneArea(const CanvasPane &pane, int paneWidth) const;
    void setCursorX(int cursorX);
    void setCursorY(int cursorY);
    void setCursorSceneX(int x);
    void setCursorSceneY(int y);
    void setCursorScenePos(const QPoint &pos);
    void setCursorPixelColour(const QColor &colour);
    void setContainsMouse(bool containsMouse);
    void setHasBlankCursor(bool hasBlankCursor);
    void setMouseButtonPressed(Qt::MouseButton button);
    void setLastFillToolUsed(Tool tool);
    void setAltPressed(bool altPressed);
    bool hasLoadedProject() const;
    void applyPixelLineStroke(const QString &macroText, QPainter::CompositionMode mode);
    void applyEyeDropper();
    void applyFillTool(bool textured);
    // One of the fills, given the image, the start, the target and the replacement colour.
    using PixelFill = std::function<QImage(const QImage *image, const QPoint &startPos,
            const QColor &targetColour, const QColor &replacementColour)>;
    QImage fillAtCursor(const PixelFill &fill) const;
    void requestNoteCreation();
    void endPressState();

    QMetaObject::Connection mWindowConnection;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImageCanvas::SnapFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(ImageCanvas::AlphaAdjustmentFlags)

#endif // IMAGECANVAS_H
