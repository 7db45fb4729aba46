#include "canvas/imagecanvas.h"

#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "commands/applypixellinecommand.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/imageutils.h"
#include "imaging/probabilityswatch.h"
#include "projects/imageproject.h"
#include "projects/project.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QNativeGestureEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcImageCanvas, "app.canvas")
Q_LOGGING_CATEGORY(lcImageCanvasCursorPos, "app.canvas.cursorpos")
Q_LOGGING_CATEGORY(lcImageCanvasCursorShape, "app.canvas.cursorshape")
Q_LOGGING_CATEGORY(lcImageCanvasEvents, "app.canvas.events")
Q_LOGGING_CATEGORY(lcImageCanvasHoverEvents, "app.canvas.events.hover")
Q_LOGGING_CATEGORY(lcImageCanvasFocusEvents, "app.canvas.events.focus")
Q_LOGGING_CATEGORY(lcImageCanvasLifecycle, "app.canvas.lifecycle")

namespace {

// Rounds halves away from zero and keeps the result within the integer range.
int roundAwayFromZero(qreal value)
{
    const qreal rounded = std::round(value);
    if (rounded >= qreal(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= qreal(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

QPoint roundedPoint(const QPointF &point)
{
    return QPoint(roundAwayFromZero(point.x()), roundAwayFromZero(point.y()));
}

// Snaps a segment end to the pixel grid so that a pen of odd width is centred on a pixel centre
// and a pen of even width on a pixel corner; a one-pixel pen takes the pixel the point lies in.
qreal snappedToPixelGrid(qreal coordinate, int toolSize)
{
    if (toolSize <= 1)
        return std::floor(coordinate);
    const qreal t = toolSize % 2 == 1 ? 0.5 : 0.0;
    return std::round(coordinate + t) - t;
}

template<typename T>
QString toString(const T &value)
{
    QString string;
    QDebug(&string).noquote().nospace() << value;
    return string;
}

} // namespace

ImageCanvas::ImageCanvas(QQuickItem *parent)
    : QQuickItem(parent)
    , mCurrentPane(&mFirstPane)
{
    setEnabled(false);
    setFlag(QQuickItem::ItemIsFocusScope);

    mFirstPane.setObjectName(QStringLiteral("firstPane"));
    mSecondPane.setObjectName(QStringLiteral("secondPane"));
    QQmlEngine::setObjectOwnership(&mFirstPane, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSecondPane, QQmlEngine::CppOwnership);
    // The splitter is a plain member too: a child object would reach the item's event handler
    // before the item's own members are set up.
    QQmlEngine::setObjectOwnership(&mSplitter, QQmlEngine::CppOwnership);

    mSplitter.setPosition(mFirstPane.size());

    mTexturedFillParameters.hue()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.hue()->setVarianceUpperBound(0.2);
    mTexturedFillParameters.saturation()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.saturation()->setVarianceUpperBound(0.2);
    mTexturedFillParameters.lightness()->setEnabled(true);
    mTexturedFillParameters.lightness()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.lightness()->setVarianceUpperBound(0.2);

    for (CanvasPane *pane : {&mFirstPane, &mSecondPane}) {
        connect(pane, &CanvasPane::zoomLevelChanged, this, &ImageCanvas::onZoomLevelChanged);
        connect(pane, &CanvasPane::integerOffsetChanged, this,
                &ImageCanvas::onPaneIntegerOffsetChanged);
        connect(pane, &CanvasPane::sizeChanged, this, &ImageCanvas::onPaneSizeChanged);
    }
    connect(&mSplitter, &Splitter::positionChanged, this, &ImageCanvas::onSplitterPositionChanged);

    recreateCheckerImage();

    qCDebug(lcImageCanvasLifecycle) << "constructing ImageCanvas" << this;
}

ImageCanvas::~ImageCanvas()
{
    qCDebug(lcImageCanvasLifecycle) << "destructing ImageCanvas" << this;
}

// Project

Project *ImageCanvas::project() const
{
    return mProject;
}

void ImageCanvas::setProject(Project *project)
{
    qCDebug(lcImageCanvas) << "setting project" << project << "on canvas" << this;
    if (project == mProject)
        return;

    if (mProject)
        disconnectSignals();

    mProject = project;

    if (!mProject) {
        mImageProject = nullptr;
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setCursor(Qt::ArrowCursor);
        setEnabled(false);
        emit projectChanged();
        return;
    }

    mImageProject = qobject_cast<ImageProject *>(mProject);
    connectSignals();
    // A project that brings no saved view gets a single pane that fills the canvas, centred.
    setDefaultPaneSizes();
    centrePanes(true);

    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setCursor(Qt::BlankCursor);
    setEnabled(true);
    forceActiveFocus();
    emit projectChanged();
}

void ImageCanvas::connectSignals()
{
    qCDebug(lcImageCanvas) << "connecting signals for" << this << "as we have a new project"
                           << mProject;

    connect(mProject, &Project::loadedChanged, this, &ImageCanvas::onLoadedChanged);
    connect(mProject, &Project::projectCreated, this, &ImageCanvas::requestContentPaint);
    connect(mProject, &Project::projectClosed, this, &ImageCanvas::reset);
    connect(mProject, &Project::sizeChanged, this, &ImageCanvas::requestContentPaint);
    connect(mProject, &Project::contentsModified, this, &ImageCanvas::requestContentPaint);

    if (window()) {
        mWindowConnection = connect(window(), &QQuickWindow::activeFocusItemChanged, this,
                &ImageCanvas::updateWindowCursorShape);
    }
}

void ImageCanvas::disconnectSignals()
{
    qCDebug(lcImageCanvas) << "disconnecting signals for" << this;

    disconnect(mProject, &Project::loadedChanged, this, &ImageCanvas::onLoadedChanged);
    disconnect(mProject, &Project::projectCreated, this, &ImageCanvas::requestContentPaint);
    disconnect(mProject, &Project::projectClosed, this, &ImageCanvas::reset);
    disconnect(mProject, &Project::sizeChanged, this, &ImageCanvas::requestContentPaint);
    disconnect(mProject, &Project::contentsModified, this, &ImageCanvas::requestContentPaint);

    disconnect(mWindowConnection);
}

bool ImageCanvas::hasLoadedProject() const
{
    return mProject && mProject->hasLoaded();
}

void ImageCanvas::onLoadedChanged()
{
    qCDebug(lcImageCanvas) << "onLoadedChanged - mProject->hasLoaded():"
                           << (mProject->hasLoaded() ? "true" : "false");
    if (mProject->hasLoaded())
        recentreCentredPanes();
    updateWindowCursorShape();
}

void ImageCanvas::reset()
{
    mFirstPane.reset();
    mSecondPane.reset();
    mCurrentPaneIndex = 0;
    if (mCurrentPane) {
        mCurrentPane = nullptr;
        emit currentPaneChanged();
    }

    mSplitter.setPosition(mFirstPane.size());
    mSplitter.setPressed(false);
    mSplitter.setHovered(false);

    setCursorX(0);
    setCursorY(0);
    mCursorPaneX = 0;
    mCursorPaneY = 0;
    mCursorSceneX = 0;
    mCursorSceneY = 0;
    mContainsMouse = false;

    setMouseButtonPressed(Qt::NoButton);
    mLastMouseButtonPressed = Qt::NoButton;
    mPressPosition = QPoint();
    mPressScenePosition = QPoint();
    mPressScenePositionF = QPointF();
    mCurrentPaneOffsetBeforePress = QPoint();
    mFirstPaneVisibleSceneArea = QRect();
    mSecondPaneVisibleSceneArea = QRect();

    setPenForegroundColour(Qt::black);
    setPenBackgroundColour(Qt::white);
    mTexturedFillParameters.reset();
    mLastPixelPenPressScenePositionF = QPointF();

    setAltPressed(false);
    mToolBeforeAltPressed = PenTool;
    mSpacePressed = false;
    mHasBlankCursor = false;
    mToolsForbiddenReason.clear();

    requestContentPaint();
}

void ImageCanvas::componentComplete()
{
    QQuickItem::componentComplete();
    updateVisibleSceneArea();
    requestContentPaint();
}

void ImageCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (mProject)
        recentreCentredPanes();
    updateVisibleSceneArea();
    if (mProject)
        updateCursorPos(QPoint(mCursorX, mCursorY));
}

void ImageCanvas::error(const QString &message)
{
    emit errorOccurred(message);
}

// Plain properties

QColor ImageCanvas::backgroundColour() const
{
    return mBackgroundColour;
}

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

bool ImageCanvas::areAnimationMarkersVisible() const
{
    return mAnimationMarkersVisible;
}

void ImageCanvas::setAnimationMarkersVisible(bool visible)
{
    if (visible == mAnimationMarkersVisible)
        return;

    mAnimationMarkersVisible = visible;
    emit animationMarkersVisibleChanged();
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

void ImageCanvas::recreateCheckerImage()
{
    mCheckerImage = ImageUtils::filledImage(32, 32, Qt::transparent);
    {
        QPainter painter(&mCheckerImage);
        const int cellSize = 8;
        for (int row = 0; row < mCheckerImage.height() / cellSize; ++row) {
            for (int column = 0; column < mCheckerImage.width() / cellSize; ++column) {
                const QColor &colour = (row + column) % 2 == 0 ? mCheckerColour2 : mCheckerColour1;
                painter.fillRect(column * cellSize, row * cellSize, cellSize, cellSize, colour);
            }
        }
    }
    mCheckerPixmap = QPixmap::fromImage(mCheckerImage);
    requestContentPaint();
}

void ImageCanvas::requestContentPaint()
{
    emit contentPaintRequested(-1);
}

void ImageCanvas::requestPaneContentPaint(int paneIndex)
{
    emit contentPaintRequested(paneIndex);
}

// Panes, zoom and split screen

Splitter *ImageCanvas::splitter()
{
    return &mSplitter;
}

CanvasPane *ImageCanvas::firstPane()
{
    return &mFirstPane;
}

const CanvasPane *ImageCanvas::firstPane() const
{
    return &mFirstPane;
}

CanvasPane *ImageCanvas::secondPane()
{
    return &mSecondPane;
}

const CanvasPane *ImageCanvas::secondPane() const
{
    return &mSecondPane;
}

CanvasPane *ImageCanvas::currentPane()
{
    return mCurrentPane;
}

int ImageCanvas::currentPaneIndex() const
{
    return mCurrentPaneIndex;
}

void ImageCanvas::setCurrentPane(CanvasPane *pane)
{
    if (pane == mCurrentPane)
        return;

    mCurrentPane = pane;
    mCurrentPaneIndex = pane == &mSecondPane ? 1 : 0;
    emit currentPaneChanged();
}

CanvasPane *ImageCanvas::paneAt(int index)
{
    if (index == 0)
        return &mFirstPane;
    if (index == 1)
        return &mSecondPane;
    return nullptr;
}

int ImageCanvas::paneWidth(int index) const
{
    if (index == 0)
        return int(mFirstPane.size() * width());
    return int(width() - mFirstPane.size() * width());
}

int ImageCanvas::paneX(int index) const
{
    return index == 0 ? 0 : paneWidth(0);
}

QPoint ImageCanvas::centredPaneOffset(int index) const
{
    const CanvasPane &pane = index == 0 ? mFirstPane : mSecondPane;
    const int zoom = pane.integerZoomLevel();
    const int x = paneWidth(index) / 2 - (mProject->widthInPixels() * zoom) / 2;
    const int y = int(height() * 0.5) - (mProject->heightInPixels() * zoom) / 2;
    return QPoint(x, y);
}

void ImageCanvas::centrePanes(bool respectSceneCentred)
{
    if (!mProject)
        return;

    if (!respectSceneCentred || mFirstPane.isSceneCentered())
        mFirstPane.setIntegerOffset(centredPaneOffset(0));
    if (!respectSceneCentred || mSecondPane.isSceneCentered())
        mSecondPane.setIntegerOffset(centredPaneOffset(1));
    requestContentPaint();
}

void ImageCanvas::recentreCentredPanes()
{
    centrePanes(true);
}

void ImageCanvas::centreView()
{
    centrePanes(false);
}

void ImageCanvas::zoomIn()
{
    if (mCurrentPane)
        mCurrentPane->setZoomLevel(mCurrentPane->integerZoomLevel() + 1);
}

void ImageCanvas::zoomOut()
{
    if (mCurrentPane)
        mCurrentPane->setZoomLevel(mCurrentPane->integerZoomLevel() - 1);
}

QPoint ImageCanvas::eventPosRelativeToCurrentPane(const QPoint &pos) const
{
    if (mCurrentPane != &mSecondPane)
        return pos;
    return QPoint(pos.x() - paneWidth(0), pos.y());
}

CanvasPane *ImageCanvas::hoveredPane(const QPoint &pos)
{
    if (!mSplitScreen)
        return &mFirstPane;
    return pos.x() > paneWidth(0) ? &mSecondPane : &mFirstPane;
}

void ImageCanvas::applyZoom(qreal zoomLevel, const QPoint &origin)
{
    if (!mCurrentPane)
        return;

    const qreal oldZoom = mCurrentPane->integerZoomLevel();
    mCurrentPane->setZoomLevel(zoomLevel);

    const QPoint relative = eventPosRelativeToCurrentPane(origin);
    const QPointF distance = QPointF(relative - mCurrentPane->integerOffset())
            * (mCurrentPane->integerZoomLevel() / oldZoom);
    mCurrentPane->setIntegerOffset(relative - roundedPoint(distance));
}

bool ImageCanvas::isSplitScreen() const
{
    return mSplitScreen;
}

void ImageCanvas::setSplitScreen(bool splitScreen)
{
    doSetSplitScreen(splitScreen, ResetPaneSizes);
}

void ImageCanvas::doSetSplitScreen(bool splitScreen, ResetPaneSizePolicy policy)
{
    if (splitScreen == mSplitScreen)
        return;

    mSplitScreen = splitScreen;

    if (mCurrentPane == &mSecondPane)
        setCurrentPane(&mFirstPane);

    if (policy == ResetPaneSizes) {
        setDefaultPaneSizes();
        if (mProject)
            centrePanes(true);
    }

    updateVisibleSceneArea();
    requestContentPaint();
    emit splitScreenChanged();
}

void ImageCanvas::setDefaultPaneSizes()
{
    mFirstPane.setSize(mSplitScreen ? 0.5 : 1.0);
    mSecondPane.setSize(mSplitScreen ? 0.5 : 0.0);
}

bool ImageCanvas::mouseOverSplitterHandle(const QPoint &pos) const
{
    const QRect handle(paneWidth(0) - mSplitter.width() / 2, 0, mSplitter.width(), int(height()));
    return handle.contains(pos);
}

void ImageCanvas::onSplitterPositionChanged()
{
    mFirstPane.setSize(mSplitter.position());
    mSecondPane.setSize(1.0 - mSplitter.position());
    requestContentPaint();
}

QRect ImageCanvas::visibleSceneArea(const CanvasPane &pane, int paneWidth) const
{
    const int zoom = pane.integerZoomLevel();
    const QPoint offset = pane.integerOffset();
    return QRect(-offset.x() / zoom, -offset.y() / zoom, paneWidth / zoom, int(height() / zoom));
}

void ImageCanvas::updateVisibleSceneArea()
{
    mFirstPaneVisibleSceneArea = visibleSceneArea(mFirstPane, paneWidth(0));
    if (mSplitScreen)
        mSecondPaneVisibleSceneArea = visibleSceneArea(mSecondPane, paneWidth(1));
}

QRect ImageCanvas::firstPaneVisibleSceneArea() const
{
    return mFirstPaneVisibleSceneArea;
}

QRect ImageCanvas::secondPaneVisibleSceneArea() const
{
    return mSecondPaneVisibleSceneArea;
}

QRect ImageCanvas::paneVisibleSceneArea(int index) const
{
    return index == 0 ? mFirstPaneVisibleSceneArea : mSecondPaneVisibleSceneArea;
}

void ImageCanvas::onZoomLevelChanged()
{
    updateVisibleSceneArea();
    requestContentPaint();
}

void ImageCanvas::onPaneIntegerOffsetChanged()
{
    updateVisibleSceneArea();
}

void ImageCanvas::onPaneSizeChanged()
{
    updateVisibleSceneArea();
}

// Cursor

int ImageCanvas::cursorX() const
{
    return mCursorX;
}

void ImageCanvas::setCursorX(int cursorX)
{
    if (cursorX == mCursorX)
        return;

    mCursorX = cursorX;
    emit cursorXChanged();
}

int ImageCanvas::cursorY() const
{
    return mCursorY;
}

void ImageCanvas::setCursorY(int cursorY)
{
    if (cursorY == mCursorY)
        return;

    mCursorY = cursorY;
    emit cursorYChanged();
}

int ImageCanvas::cursorSceneX() const
{
    return mCursorSceneX;
}

int ImageCanvas::cursorSceneY() const
{
    return mCursorSceneY;
}

QPointF ImageCanvas::cursorScenePosF() const
{
    return QPointF(mCursorSceneFX, mCursorSceneFY);
}

void ImageCanvas::setCursorSceneX(int x)
{
    if (x == mCursorSceneX)
        return;

    mCursorSceneX = x;
    if (isLineVisible())
        emit lineChanged();
    emit cursorSceneXChanged();
    emit cursorScenePosChanged();
}

void ImageCanvas::setCursorSceneY(int y)
{
    if (y == mCursorSceneY)
        return;

    mCursorSceneY = y;
    if (isLineVisible())
        emit lineChanged();
    emit cursorSceneYChanged();
    emit cursorScenePosChanged();
}

void ImageCanvas::setCursorScenePos(const QPoint &pos)
{
    const QPoint oldPos(mCursorSceneX, mCursorSceneY);
    setCursorSceneX(pos.x());
    setCursorSceneY(pos.y());
    if (pos != oldPos)
        emit cursorScenePosChanged();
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

QColor ImageCanvas::invertedCursorPixelColour() const
{
    return invertedColour(mCursorPixelColour);
}

QColor ImageCanvas::invertedColour(const QColor &colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

bool ImageCanvas::containsMouse() const
{
    return mContainsMouse;
}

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

void ImageCanvas::updateCursorPos(const QPoint &itemPos)
{
    setCursorX(itemPos.x());
    setCursorY(itemPos.y());

    // While panning the drag stays with the pane it started in.
    if (!isPanning())
        setCurrentPane(hoveredPane(itemPos));

    mCursorPaneX = itemPos.x();
    mCursorPaneY = itemPos.y();
    if (mSplitScreen && itemPos.x() > paneWidth(0))
        mCursorPaneX -= paneWidth(0);

    if (!hasLoadedProject() || !mCurrentPane) {
        mCursorSceneFX = -1.0;
        mCursorSceneFY = -1.0;
        setCursorScenePos(QPoint(-1, -1));
        setCursorPixelColour(Qt::black);
        return;
    }

    const int zoom = mCurrentPane->integerZoomLevel();
    const QPoint offset = mCurrentPane->integerOffset();
    mCursorSceneFX = qreal(mCursorPaneX - offset.x()) / zoom;
    mCursorSceneFY = qreal(mCursorPaneY - offset.y()) / zoom;
    // Truncation toward zero: the half pixel left of the image still reads as its first column.
    setCursorScenePos(QPoint(int(mCursorSceneFX), int(mCursorSceneFY)));

    const QPoint scenePos(mCursorSceneX, mCursorSceneY);
    const QRect projectRect(0, 0, mProject->widthInPixels(), mProject->heightInPixels());
    if (projectRect.contains(scenePos) && !mContentImage.isNull()
            && mContentImage.rect().contains(scenePos))
        setCursorPixelColour(mContentImage.pixelColor(scenePos));
    else
        setCursorPixelColour(Qt::black);

    qCDebug(lcImageCanvasCursorPos)
            << "mCursorX" << mCursorX << "mCursorY" << mCursorY << "mCursorSceneX" << mCursorSceneX
            << "mCursorSceneY" << mCursorSceneY;
}

bool ImageCanvas::isPanning() const
{
    return mSpacePressed || mMouseButtonPressed == Qt::MiddleButton;
}

void ImageCanvas::updateWindowCursorShape()
{
    if (!mProject)
        return;

    updateToolsForbidden();
    const bool toolsForbidden = areToolsForbidden();
    const bool nothingOverUs = mProject->hasLoaded() && hasActiveFocus() && mContainsMouse;
    const bool splitterHovered = mSplitter.isEnabled() && mSplitter.isHovered();

    setHasBlankCursor(nothingOverUs && !isPanning() && !splitterHovered && !toolsForbidden);

    Qt::CursorShape shape = Qt::ArrowCursor;
    if (mHasBlankCursor) {
        shape = Qt::BlankCursor;
    } else if (isPanning()) {
        shape = mMouseButtonPressed == Qt::LeftButton || mMouseButtonPressed == Qt::MiddleButton
                ? Qt::ClosedHandCursor
                : Qt::OpenHandCursor;
    } else if (splitterHovered) {
        shape = Qt::SplitHCursor;
    } else if (toolsForbidden && nothingOverUs) {
        shape = Qt::ForbiddenCursor;
    }

    qCDebug(lcImageCanvasCursorShape).nospace()
            << "Updating window cursor shape for " << objectName()
            << "\n    hasLoaded=" << mProject->hasLoaded()
            << "\n    hasActiveFocus=" << hasActiveFocus()
            << "\n    containsMouse=" << mContainsMouse
            << "\n    hasBlankCursor=" << mHasBlankCursor << " (nothingOverUs=" << nothingOverUs
            << " !isPanning()=" << !isPanning() << " !splitterHovered=" << !splitterHovered
            << " !toolsForbidden=" << !toolsForbidden << ")"
            << "\n    cursor shape=" << toString(shape);

    setCursor(shape);
}

// Tools

ImageCanvas::Tool ImageCanvas::tool() const
{
    return mTool;
}

void ImageCanvas::setTool(const Tool &tool)
{
    if (tool == mTool)
        return;

    mTool = tool;
    if (mTool == FillTool || mTool == TexturedFillTool)
        setLastFillToolUsed(mTool);

    toolChange();
    emit toolChanged();
}

void ImageCanvas::toolChange() {}

ImageCanvas::Tool ImageCanvas::lastFillToolUsed() const
{
    return mLastFillToolUsed;
}

void ImageCanvas::setLastFillToolUsed(Tool tool)
{
    qCDebug(lcImageCanvas) << "setting lastFillToolUsed to" << tool;
    if (tool == mLastFillToolUsed)
        return;

    mLastFillToolUsed = tool;
    emit lastFillToolUsedChanged();
}

void ImageCanvas::cycleFillTools()
{
    setTool(mLastFillToolUsed == FillTool ? TexturedFillTool : FillTool);
}

int ImageCanvas::toolSize() const
{
    return mToolSize;
}

void ImageCanvas::setToolSize(int toolSize)
{
    const int clamped = qBound(1, toolSize, mMaxToolSize);
    if (clamped == mToolSize)
        return;

    mToolSize = clamped;
    emit toolSizeChanged();
}

int ImageCanvas::maxToolSize() const
{
    return mMaxToolSize;
}

ImageCanvas::ToolShape ImageCanvas::toolShape() const
{
    return mToolShape;
}

void ImageCanvas::setToolShape(const ToolShape &toolShape)
{
    if (toolShape == mToolShape)
        return;

    mToolShape = toolShape;
    emit toolShapeChanged();
}

QColor ImageCanvas::penForegroundColour() const
{
    return mPenForegroundColour;
}

void ImageCanvas::setPenForegroundColour(const QColor &colour)
{
    if (!colour.isValid()) {
        qWarning() << "Invalid penForegroundColour";
        return;
    }

    // Pickers hand over HSL colours; stored as RGB, equal colours compare equal whatever their spec.
    const QColor rgb = colour.toRgb();
    if (rgb == mPenForegroundColour)
        return;

    mPenForegroundColour = rgb;
    emit penForegroundColourChanged();
}

QColor ImageCanvas::penBackgroundColour() const
{
    return mPenBackgroundColour;
}

void ImageCanvas::setPenBackgroundColour(const QColor &colour)
{
    if (!colour.isValid()) {
        qWarning() << "Invalid penBackgroundColour";
        return;
    }

    const QColor rgb = colour.toRgb();
    if (rgb == mPenBackgroundColour)
        return;

    mPenBackgroundColour = rgb;
    emit penBackgroundColourChanged();
}

ImageCanvas::PenToolRightClickBehaviour ImageCanvas::penToolRightClickBehaviour() const
{
    return mPenToolRightClickBehaviour;
}

void ImageCanvas::setPenToolRightClickBehaviour(PenToolRightClickBehaviour behaviour)
{
    if (behaviour == mPenToolRightClickBehaviour)
        return;

    mPenToolRightClickBehaviour = behaviour;
    emit penToolRightClickBehaviourChanged();
}

TexturedFillParameters *ImageCanvas::texturedFillParameters()
{
    return &mTexturedFillParameters;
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

void ImageCanvas::restoreToolBeforeAltPressed()
{
    setAltPressed(false);
    setTool(mToolBeforeAltPressed);
}

Qt::MouseButton ImageCanvas::effectivePressedMouseButton() const
{
    return mMouseButtonPressed != Qt::NoButton ? mMouseButtonPressed : mLastMouseButtonPressed;
}

ImageCanvas::Tool ImageCanvas::effectiveTool() const
{
    if (mMouseButtonPressed == Qt::RightButton && mTool == PenTool)
        return penRightClickTool();
    return mTool;
}

ImageCanvas::Tool ImageCanvas::penRightClickTool() const
{
    switch (mPenToolRightClickBehaviour) {
    case PenToolRightClickAppliesEraser:
        return EraserTool;
    case PenToolRightClickAppliesEyeDropper:
        return EyeDropperTool;
    case PenToolRightClickAppliesBackgroundColour:
        break;
    }
    return PenTool;
}

QColor ImageCanvas::penColour() const
{
    return effectivePressedMouseButton() == Qt::RightButton ? mPenBackgroundColour
                                                            : mPenForegroundColour;
}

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
    const QImage *image = currentProjectImage();
    setToolsForbiddenReason(
            image && image->format() == QImage::Format_Indexed8 ? indexedReason : QString());
}

bool ImageCanvas::supportsSelectionTool() const
{
    return true;
}

void ImageCanvas::setPenColourThroughEyedropper(const QColor &colour)
{
    if (effectivePressedMouseButton() == Qt::RightButton
            && mPenToolRightClickBehaviour != PenToolRightClickAppliesEyeDropper) {
        setPenBackgroundColour(colour);
    } else {
        setPenForegroundColour(colour);
    }
}

void ImageCanvas::applyCurrentTool()
{
    updateToolsForbidden();
    if (areToolsForbidden())
        return;

    switch (effectiveTool()) {
    case PenTool:
        applyPixelLineStroke(QStringLiteral("PixelLineTool"), QPainter::CompositionMode_Source);
        break;
    case EraserTool:
        applyPixelLineStroke(QStringLiteral("PixelEraserTool"), QPainter::CompositionMode_Clear);
        break;
    case EyeDropperTool:
        applyEyeDropper();
        break;
    case NoteTool:
        requestNoteCreation();
        break;
    case FillTool:
        applyFillTool(false);
        break;
    case TexturedFillTool:
        applyFillTool(true);
        break;
    case SelectionTool:
        break;
    }
}

void ImageCanvas::applyPixelLineStroke(const QString &macroText, QPainter::CompositionMode mode)
{
    QImage *image = currentProjectImage();
    if (!image)
        return;

    // Opening a macro while the stroke's macro is open does nothing, so the whole drag is one step.
    mProject->beginMacro(macroText);
    mProject->addChange(
            new ApplyPixelLineCommand(this, mProject->currentLayerIndex(), *image, linePoint1(),
                    linePoint2(), mPressScenePositionF, mLastPixelPenPressScenePositionF, mode));
}

void ImageCanvas::applyEyeDropper()
{
    const QPoint scenePos(mCursorSceneX, mCursorSceneY);
    if (!isWithinImage(scenePos))
        return;
    setPenColourThroughEyedropper(currentProjectImage()->pixelColor(scenePos));
}

// Fills from the cursor, each click one undo step of its own. Shift makes the fill greedy.
void ImageCanvas::applyFillTool(bool textured)
{
    if (textured && mTexturedFillParameters.type() == TexturedFillParameters::SwatchFillType
            && !mTexturedFillParameters.swatch()->hasNonZeroProbabilitySum()) {
        error(tr("Cannot use textured swatch fill without swatch colours or at least one non-zero "
                 "swatch colour "
                 "probability"));
        return;
    }

    QImage filledImage;
    QString macroText;
    if (mShiftPressed) {
        filledImage = textured ? greedyTexturedFillPixels() : greedyFillPixels();
        macroText = textured ? QStringLiteral("GreedyPixelTexturedFillTool")
                             : QStringLiteral("GreedyPixelFillTool");
    } else {
        filledImage = textured ? texturedFillPixels() : fillPixels();
        macroText = textured ? QStringLiteral("PixelTexturedFillTool")
                             : QStringLiteral("PixelFillTool");
    }
    // A refused fill would be an undo step that changes nothing.
    if (filledImage.isNull())
        return;

    const int layerIndex = mProject->currentLayerIndex();
    const QImage previousImage = *currentProjectImage();
    mProject->beginMacro(macroText);
    if (mShiftPressed)
        mProject->addChange(
                new ApplyGreedyPixelFillCommand(this, layerIndex, previousImage, filledImage));
    else
        mProject->addChange(
                new ApplyPixelFillCommand(this, layerIndex, previousImage, filledImage));
    mProject->endMacro();
}

QImage ImageCanvas::fillAtCursor(const PixelFill &fill) const
{
    const QPoint startPos(mCursorSceneX, mCursorSceneY);
    if (!isWithinImage(startPos))
        return QImage();
    const QImage *image = currentProjectImage();
    return fill(image, startPos, image->pixelColor(startPos), penColour());
}

QImage ImageCanvas::fillPixels() const
{
    return fillAtCursor([](const QImage *image, const QPoint &startPos, const QColor &target,
                                const QColor &replacement) {
        return imagePixelFloodFill(image, startPos, target, replacement, FillColourProvider());
    });
}

QImage ImageCanvas::greedyFillPixels() const
{
    return fillAtCursor([](const QImage *image, const QPoint &startPos, const QColor &target,
                                const QColor &replacement) {
        return imageGreedyPixelFill(image, startPos, target, replacement, FillColourProvider());
    });
}

QImage ImageCanvas::texturedFillPixels() const
{
    return fillAtCursor([this](const QImage *image, const QPoint &startPos, const QColor &target,
                                const QColor &replacement) {
        return texturedFill(image, startPos, target, replacement, mTexturedFillParameters);
    });
}

QImage ImageCanvas::greedyTexturedFillPixels() const
{
    return fillAtCursor([this](const QImage *image, const QPoint &startPos, const QColor &target,
                                const QColor &replacement) {
        return greedyTexturedFill(image, startPos, target, replacement, mTexturedFillParameters);
    });
}

void ImageCanvas::requestNoteCreation()
{
    if (!isCursorWithinProjectBounds()) {
        error(tr("Notes must be within the image boundaries."));
        return;
    }
    emit noteCreationRequested();
}

bool ImageCanvas::isWithinImage(const QPoint &scenePos) const
{
    const QImage *image = currentProjectImage();
    return image && image->rect().contains(scenePos);
}

bool ImageCanvas::isCursorWithinProjectBounds() const
{
    return QRect(0, 0, mProject->widthInPixels(), mProject->heightInPixels())
            .contains(QPoint(mCursorSceneX, mCursorSceneY));
}

// Line mode

void ImageCanvas::setShiftPressed(bool shiftPressed)
{
    if (shiftPressed == mShiftPressed)
        return;

    const bool wasLineVisible = isLineVisible();
    mShiftPressed = shiftPressed;
    if (isLineVisible() != wasLineVisible)
        emit lineVisibleChanged();
    if (mShiftPressed)
        emit lineChanged();
    requestContentPaint();
}

bool ImageCanvas::isLineVisible() const
{
    return mShiftPressed && mTool == PenTool && effectivePressedMouseButton() != Qt::NoButton;
}

int ImageCanvas::lineLength() const
{
    if (!isLineVisible())
        return 0;
    const QPointF delta = QPointF(mCursorSceneX, mCursorSceneY)
            - QPointF(roundedPoint(mLastPixelPenPressScenePositionF));
    return int(std::hypot(delta.x(), delta.y()));
}

qreal ImageCanvas::lineAngle() const
{
    if (!isLineVisible())
        return 0;
    const QPointF delta = QPointF(mCursorSceneX, mCursorSceneY)
            - QPointF(roundedPoint(mLastPixelPenPressScenePositionF));
    // y grows down the screen, so a segment pointing up has a positive angle.
    qreal degrees = qRadiansToDegrees(std::atan2(-delta.y(), delta.x()));
    if (degrees < 0)
        degrees += 360;
    return degrees >= 360 ? 0 : degrees;
}

QPointF ImageCanvas::linePoint1() const
{
    return mLastPixelPenPressScenePositionF;
}

QPointF ImageCanvas::linePoint2() const
{
    return QPointF(mCursorSceneFX, mCursorSceneFY);
}

QRect ImageCanvas::normalisedLineRect(const QPointF &point1, const QPointF &point2) const
{
    const QRect rect = QRect(roundedPoint(point1), roundedPoint(point2)).normalized();
    const int margin = int(std::ceil(mToolSize * M_SQRT2 / 2)) + 1;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void ImageCanvas::drawLine(
        QPainter *painter, QPointF point1, QPointF point2, QPainter::CompositionMode mode) const
{
    painter->save();

    QPen pen(penColour(), mToolSize);
    if (mToolShape == SquareToolShape) {
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter->setPen(pen);

    point1 = QPointF(
            snappedToPixelGrid(point1.x(), mToolSize), snappedToPixelGrid(point1.y(), mToolSize));
    point2 = QPointF(
            snappedToPixelGrid(point2.x(), mToolSize), snappedToPixelGrid(point2.y(), mToolSize));

    painter->setCompositionMode(mode);
    if (point1 == point2)
        painter->drawPoint(point1);
    else
        painter->drawLine(point1, point2);

    painter->restore();
}

// Images

QList<ImageCanvas::SubImage> ImageCanvas::subImagesInBounds(const QRect &sceneRect) const
{
    const QRect bounds = mProject->bounds();
    if (!sceneRect.intersects(bounds))
        return {};
    return {SubImage{bounds, QPoint(0, 0)}};
}

QImage *ImageCanvas::currentProjectImage()
{
    return mImageProject ? mImageProject->image() : nullptr;
}

const QImage *ImageCanvas::currentProjectImage() const
{
    return mImageProject ? mImageProject->image() : nullptr;
}

QImage *ImageCanvas::imageForLayerAt(int)
{
    return currentProjectImage();
}

int ImageCanvas::currentLayerIndex() const
{
    return -1;
}

void ImageCanvas::applyPixelPenTool(
        int layerIndex, const QPoint &scenePos, const QColor &colour, bool markAsLastRelease)
{
    imageForLayerAt(layerIndex)->setPixelColor(scenePos, colour);
    if (markAsLastRelease)
        mLastPixelPenPressScenePositionF = scenePos;
    requestContentPaint();
}

void ImageCanvas::applyPixelLineTool(int layerIndex, const QImage &lineImage, const QRect &lineRect,
        const QPointF &lastPixelPenPressScenePositionF)
{
    mLastPixelPenPressScenePositionF = lastPixelPenPressScenePositionF;
    {
        QPainter painter(imageForLayerAt(layerIndex));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(lineRect, lineImage);
    }
    requestContentPaint();
}

void ImageCanvas::replaceImage(int layerIndex, const QImage &image)
{
    *imageForLayerAt(layerIndex) = image;
    requestContentPaint();
}

QImage ImageCanvas::getContentImage()
{
    const QImage *image = currentProjectImage();
    if (!image)
        return QImage();

    // A shallow copy: the pixels are only copied when the line preview is drawn in.
    QImage content = *image;
    if (isLineVisible()) {
        QPainter painter(&content);
        drawLine(&painter, linePoint1(), linePoint2(), QPainter::CompositionMode_Source);
    }
    return content;
}

QImage ImageCanvas::contentImage()
{
    mContentImage = getContentImage();
    return mContentImage;
}

// Input

void ImageCanvas::endPressState()
{
    mPressPosition = QPoint();
    mPressScenePosition = QPoint();
    mPressScenePositionF = QPointF();
    mCurrentPaneOffsetBeforePress = QPoint();
    updateWindowCursorShape();
    mSplitter.setPressed(false);
}

void ImageCanvas::mousePressEvent(QMouseEvent *event)
{
    QQuickItem::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);

    if (!hasLoadedProject())
        return;

    event->accept();
    setMouseButtonPressed(event->button());
    mLastMouseButtonPressed = event->button();

    mPressPosition = pos;
    mPressScenePosition = QPoint(mCursorSceneX, mCursorSceneY);
    mPressScenePositionF = cursorScenePosF();
    if (mCurrentPane)
        mCurrentPaneOffsetBeforePress = mCurrentPane->integerOffset();

    setContainsMouse(true);

    qCDebug(lcImageCanvasEvents) << "mousePressEvent -" << event
                                 << "mPressPosition:" << mPressPosition
                                 << "mPressScenePosition:" << mPressScenePosition
                                 << "mCursorSceneFX:" << mCursorSceneFX
                                 << "mCursorSceneFY:" << mCursorSceneFY;

    if (isPanning()) {
        updateWindowCursorShape();
        return;
    }

    if (mSplitter.isEnabled() && mouseOverSplitterHandle(pos)) {
        mSplitter.setPressed(true);
        return;
    }

    if (!mShiftPressed && (mTool == PenTool || mTool == EraserTool))
        mLastPixelPenPressScenePositionF = mPressScenePositionF;

    if (mTool != SelectionTool)
        applyCurrentTool();
}

void ImageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "mouseMoveEvent -" << event;
    QQuickItem::mouseMoveEvent(event);
    const QPointF oldCursorScenePosF = cursorScenePosF();
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);

    if (!hasLoadedProject())
        return;

    setContainsMouse(true);
    if (mMouseButtonPressed == Qt::NoButton)
        return;

    if (mSplitter.isEnabled() && mSplitter.isPressed()) {
        mSplitter.setPosition(mCursorX / width());
    } else if (isPanning()) {
        // Without a current pane (after a reset) there is nothing to pan.
        if (!mCurrentPane)
            return;
        mCurrentPane->setSceneCentered(false);
        mCurrentPane->setIntegerOffset(mCurrentPaneOffsetBeforePress + (pos - mPressPosition));
        requestPaneContentPaint(mCurrentPaneIndex);
    } else if (mTool != SelectionTool) {
        mPressScenePosition = QPoint(mCursorSceneX, mCursorSceneY);
        mPressScenePositionF = cursorScenePosF();
        if (!mShiftPressed)
            mLastPixelPenPressScenePositionF = oldCursorScenePosF;
        applyCurrentTool();
    }
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "mouseReleaseEvent -" << event << "mCursorX:" << mCursorX
                                 << "mCursorY:" << mCursorY << "mCursorSceneFX:" << mCursorSceneFX
                                 << "mCursorSceneFY:" << mCursorSceneFY;
    QQuickItem::mouseReleaseEvent(event);
    updateCursorPos(event->position().toPoint());

    if (!hasLoadedProject())
        return;

    setMouseButtonPressed(Qt::NoButton);

    // Closes the stroke that the press opened.
    if (mProject->isComposingMacro())
        mProject->endMacro();

    endPressState();
}

void ImageCanvas::hoverEnterEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverEnterEvent:" << event;
    QQuickItem::hoverEnterEvent(event);
    updateCursorPos(event->position().toPoint());
    setContainsMouse(true);
}

void ImageCanvas::hoverMoveEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverMoveEvent:" << event->position();
    QQuickItem::hoverMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    updateCursorPos(pos);
    setContainsMouse(true);

    if (!hasLoadedProject())
        return;

    mSplitter.setHovered(mouseOverSplitterHandle(pos));
    updateWindowCursorShape();
    if (mTool == PenTool && mShiftPressed)
        requestContentPaint();
}

void ImageCanvas::hoverLeaveEvent(QHoverEvent *event)
{
    qCDebug(lcImageCanvasHoverEvents) << "hoverLeaveEvent:" << event;
    QQuickItem::hoverLeaveEvent(event);
    setContainsMouse(false);
}

void ImageCanvas::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "keyPressEvent:" << event;
    QQuickItem::keyPressEvent(event);
    // The key stays unaccepted whatever it does, so the items around the canvas see it too.
    event->ignore();

    if (!hasLoadedProject() || event->isAutoRepeat())
        return;

    switch (event->key()) {
    case Qt::Key_1:
        setTool(PenTool);
        break;
    case Qt::Key_2:
        setTool(EyeDropperTool);
        break;
    case Qt::Key_3:
        setTool(EraserTool);
        break;
    case Qt::Key_4:
        if (mTool == FillTool || mTool == TexturedFillTool)
            cycleFillTools();
        else
            setTool(FillTool);
        break;
    case Qt::Key_5:
        if (supportsSelectionTool())
            setTool(SelectionTool);
        break;
    case Qt::Key_6:
        setTool(NoteTool);
        break;
    case Qt::Key_Space:
        mSpacePressed = true;
        updateWindowCursorShape();
        break;
    default:
        if (event->modifiers().testFlag(Qt::AltModifier)) {
            setAltPressed(true);
            mToolBeforeAltPressed = mTool;
            setTool(EyeDropperTool);
        } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            setShiftPressed(true);
        }
        break;
    }
}

void ImageCanvas::keyReleaseEvent(QKeyEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "keyReleaseEvent:" << event;
    QQuickItem::keyReleaseEvent(event);
    event->ignore();

    if (!hasLoadedProject() || event->isAutoRepeat())
        return;

    if (event->key() == Qt::Key_Space) {
        mSpacePressed = false;
        updateWindowCursorShape();
        return;
    }

    if (mAltPressed
            && (event->key() == Qt::Key_Alt || event->modifiers().testFlag(Qt::AltModifier))) {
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
    setContainsMouse(contains(mapFromGlobal(QCursor::pos())));
}

void ImageCanvas::focusOutEvent(QFocusEvent *event)
{
    qCDebug(lcImageCanvasFocusEvents) << "focusOutEvent:" << event;
    QQuickItem::focusOutEvent(event);
    if (mAltPressed)
        restoreToolBeforeAltPressed();
    setShiftPressed(false);
    updateWindowCursorShape();
}

void ImageCanvas::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcImageCanvasEvents) << "wheelEvent:" << event;
    if (!hasLoadedProject() || !mScrollZoom || !mCurrentPane) {
        event->ignore();
        return;
    }

    mCurrentPane->setSceneCentered(false);

    const QPoint pixelDelta = event->pixelDelta();
    const QPoint angleDelta = event->angleDelta();
    if (mGesturesEnabled) {
        if (pixelDelta.isNull())
            return;
        mCurrentPane->setOffset(mCurrentPane->offset() + QPointF(pixelDelta) * 0.1);
        requestPaneContentPaint(mCurrentPaneIndex);
        return;
    }

    qreal zoomLevel = 0;
    if (!pixelDelta.isNull())
        zoomLevel = mCurrentPane->zoomLevel() + pixelDelta.y() * 0.01;
    else if (!angleDelta.isNull())
        zoomLevel = mCurrentPane->zoomLevel() + (angleDelta.y() > 0 ? 1 : -1);
    else
        return;

    if (qAbs(zoomLevel) <= 1e-12)
        return;
    applyZoom(zoomLevel, event->position().toPoint());
}

bool ImageCanvas::event(QEvent *event)
{
    if (!mGesturesEnabled || event->type() != QEvent::NativeGesture)
        return QQuickItem::event(event);

    auto *gesture = static_cast<QNativeGestureEvent *>(event);
    const Qt::NativeGestureType type = gesture->gestureType();
    if (type != Qt::BeginNativeGesture && type != Qt::EndNativeGesture
            && type != Qt::ZoomNativeGesture)
        return QQuickItem::event(event);

    const qreal value = gesture->value();
    if (qAbs(value) <= 1e-12 || !mCurrentPane)
        return true;

    mCurrentPane->setSceneCentered(false);
    const qreal zoom = mCurrentPane->zoomLevel();
    const qreal maxZoom = mCurrentPane->maxZoomLevel();
    const qreal factor = qMax(
            3.0, QEasingCurve(QEasingCurve::OutQuart).valueForProgress(zoom / maxZoom) * 10);
    applyZoom(zoom + factor * value, gesture->position().toPoint());
    return true;
}
