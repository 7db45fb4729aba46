/*
 * Keeps the geometry of a canvas shown in one or two side-by-side panes and maps item points to
 * scene pixels. An item point becomes relative to the current pane, then loses that pane's offset
 * and is divided by its integer zoom. Changes to a pane's zoom, offset or size, to the viewport or
 * to the split refresh the cached visible scene areas. After reset() no pane is current until
 * updateCursorPos() picks the hovered one, so code that uses the current pane has to allow for
 * null.
 */
#include "canvas/canvasview.h"

#include "commands/pixelpen.h"
#include "projects/project.h"

#include <QQmlEngine>
#include <QtMath>

CanvasView::CanvasView()
    : mCurrentPane(&mFirstPane)
{
    mFirstPane.setObjectName(QStringLiteral("firstPane"));
    mSecondPane.setObjectName(QStringLiteral("secondPane"));
    // The panes and the splitter are members of the view, so the QML engine must not
    // garbage-collect them when they are handed to QML.
    QQmlEngine::setObjectOwnership(&mFirstPane, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSecondPane, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSplitter, QQmlEngine::CppOwnership);

    // Done before positionChanged is connected below, so this first sync does not write the pane
    // sizes back.
    mSplitter.setPosition(mFirstPane.size());

    for (CanvasPane *pane : {&mFirstPane, &mSecondPane}) {
        // Only a zoom change asks for a repaint here. Offset and size changes just refresh the
        // cached areas, and centrePanes() and onSplitterPositionChanged() request their own paint.
        connect(pane, &CanvasPane::zoomLevelChanged, this, [this] {
            updateVisibleSceneArea();
            emit contentPaintRequested(-1);
        });
        connect(pane, &CanvasPane::integerOffsetChanged, this, &CanvasView::updateVisibleSceneArea);
        connect(pane, &CanvasPane::sizeChanged, this, &CanvasView::updateVisibleSceneArea);
    }
    connect(&mSplitter, &Splitter::positionChanged, this, &CanvasView::onSplitterPositionChanged);
}

void CanvasView::setProject(const Project *project)
{
    mProject = project;
}

QSizeF CanvasView::viewportSize() const
{
    return mViewportSize;
}

void CanvasView::requestContentPaint(int paneIndex)
{
    emit contentPaintRequested(paneIndex);
}

void CanvasView::setViewportSize(const QSizeF &size)
{
    mViewportSize = size;
    updateVisibleSceneArea();
}

Splitter *CanvasView::splitter()
{
    return &mSplitter;
}

CanvasPane *CanvasView::firstPane()
{
    return &mFirstPane;
}

CanvasPane *CanvasView::secondPane()
{
    return &mSecondPane;
}

CanvasPane *CanvasView::currentPane()
{
    return mCurrentPane;
}

int CanvasView::currentPaneIndex() const
{
    return mCurrentPaneIndex;
}

void CanvasView::setCurrentPane(CanvasPane *pane)
{
    if (pane == mCurrentPane)
        return;

    mCurrentPane = pane;
    // Set before the signal, so that listeners read a pane and an index that match.
    mCurrentPaneIndex = pane == &mSecondPane ? 1 : 0;
    emit currentPaneChanged();
}

CanvasPane *CanvasView::paneAt(int index)
{
    if (index == 0)
        return &mFirstPane;
    if (index == 1)
        return &mSecondPane;
    // Other indices give null here, whereas paneWidth() and centredPaneOffset() take any index but
    // 0 as the second pane.
    return nullptr;
}

// Both widths come from the first pane's share: a viewport 800 wide with a share of 0.25 gives 200
// and 600.
int CanvasView::paneWidth(int index) const
{
    const qreal width = mViewportSize.width();
    if (index == 0)
        return int(mFirstPane.size() * width);
    return int(width - mFirstPane.size() * width);
}

int CanvasView::paneX(int index) const
{
    return index == 0 ? 0 : paneWidth(0);
}

// Needs a project. A pane 400 wide showing an image 32 pixels wide at zoom 4 gets x = 200 - 64 =
// 136; an image wider than the pane gets a negative offset.
QPoint CanvasView::centredPaneOffset(int index) const
{
    const CanvasPane &pane = index == 0 ? mFirstPane : mSecondPane;
    const int zoom = pane.integerZoomLevel();
    const int x = paneWidth(index) / 2 - (mProject->widthInPixels() * zoom) / 2;
    const int y = int(mViewportSize.height() * 0.5) - (mProject->heightInPixels() * zoom) / 2;
    return QPoint(x, y);
}

CanvasPane *CanvasView::hoveredPane(const QPoint &pos)
{
    if (!mSplitScreen)
        return &mFirstPane;
    return pos.x() > paneWidth(0) ? &mSecondPane : &mFirstPane;
}

QPoint CanvasView::eventPosRelativeToCurrentPane(const QPoint &pos) const
{
    // With the first pane current, or none, item and pane coordinates are the same.
    if (mCurrentPane != &mSecondPane)
        return pos;
    return QPoint(pos.x() - paneWidth(0), pos.y());
}

bool CanvasView::mouseOverSplitterHandle(const QPoint &pos) const
{
    // The handle straddles the boundary between the panes, half of its width on either side.
    const QRect handle(paneWidth(0) - mSplitter.width() / 2, 0, mSplitter.width(),
            int(mViewportSize.height()));
    return handle.contains(pos);
}

bool CanvasView::isSplitScreen() const
{
    return mSplitScreen;
}

void CanvasView::setSplitScreen(bool splitScreen, PaneSizeRule paneSizeRule)
{
    if (splitScreen == mSplitScreen)
        return;

    // Has to change before the calls below, because the default sizes and the visible areas depend
    // on it.
    mSplitScreen = splitScreen;

    if (mCurrentPane == &mSecondPane)
        setCurrentPane(&mFirstPane);

    // With KeepPaneSizes the caller's sizes and offsets stay as they are.
    if (paneSizeRule == ResetPaneSizes) {
        setDefaultPaneSizes();
        if (mProject)
            centrePanes(true);
    }

    updateVisibleSceneArea();
    emit contentPaintRequested(-1);
    emit splitScreenChanged();
}

void CanvasView::setDefaultPaneSizes()
{
    mFirstPane.setSize(mSplitScreen ? 0.5 : 1.0);
    mSecondPane.setSize(mSplitScreen ? 0.5 : 0.0);
}

bool CanvasView::areAnimationMarkersVisible() const
{
    return mAnimationMarkersVisible;
}

void CanvasView::setAnimationMarkersVisible(bool visible)
{
    if (visible == mAnimationMarkersVisible)
        return;

    mAnimationMarkersVisible = visible;
    emit animationMarkersVisibleChanged();
}

void CanvasView::centrePanes(bool respectSceneCentred)
{
    if (!mProject)
        return;

    if (!respectSceneCentred || mFirstPane.isSceneCentered())
        mFirstPane.setIntegerOffset(centredPaneOffset(0));
    if (!respectSceneCentred || mSecondPane.isSceneCentered())
        mSecondPane.setIntegerOffset(centredPaneOffset(1));
    emit contentPaintRequested(-1);
}

void CanvasView::zoomIn()
{
    if (mCurrentPane)
        mCurrentPane->setZoomLevel(mCurrentPane->integerZoomLevel() + 1);
}

void CanvasView::zoomOut()
{
    if (mCurrentPane)
        mCurrentPane->setZoomLevel(mCurrentPane->integerZoomLevel() - 1);
}

void CanvasView::applyZoom(qreal zoomLevel, const QPoint &origin)
{
    if (!mCurrentPane)
        return;

    // Read before the zoom changes, and kept as a real number so that the ratio below is not an
    // integer division.
    const qreal oldZoom = mCurrentPane->integerZoomLevel();
    mCurrentPane->setZoomLevel(zoomLevel);

    const QPoint relative = eventPosRelativeToCurrentPane(origin);
    // The distance from the image's origin to the cursor grows with the zoom. With offset 100,
    // cursor 300 and zoom 2 to 3, the distance goes from 200 to 300 and the offset becomes 0,
    // leaving scene point 100 under the cursor.
    const QPointF distance = QPointF(relative - mCurrentPane->integerOffset())
            * (mCurrentPane->integerZoomLevel() / oldZoom);
    mCurrentPane->setIntegerOffset(relative - PixelPen::roundedPoint(distance));
}

void CanvasView::onSplitterPositionChanged()
{
    mFirstPane.setSize(mSplitter.position());
    // The two shares add up to the whole width.
    mSecondPane.setSize(1.0 - mSplitter.position());
    emit contentPaintRequested(-1);
}

QRect CanvasView::visibleSceneArea(const CanvasPane &pane, int paneWidth) const
{
    const int zoom = pane.integerZoomLevel();
    const QPoint offset = pane.integerOffset();
    // A pane 400 wide and 300 high with offset (-40, 20) and zoom 4 shows the scene from (10, -5),
    // 100 by 75 pixels. The area can reach outside the image.
    return QRect(-offset.x() / zoom, -offset.y() / zoom, paneWidth / zoom,
            int(mViewportSize.height() / zoom));
}

void CanvasView::updateVisibleSceneArea()
{
    mFirstPaneVisibleSceneArea = visibleSceneArea(mFirstPane, paneWidth(0));
    // Without a split the second area keeps its last value, so it is current only while the screen
    // is split.
    if (mSplitScreen)
        mSecondPaneVisibleSceneArea = visibleSceneArea(mSecondPane, paneWidth(1));
}

QRect CanvasView::firstPaneVisibleSceneArea() const
{
    return mFirstPaneVisibleSceneArea;
}

QRect CanvasView::paneVisibleSceneArea(int index) const
{
    return index == 0 ? mFirstPaneVisibleSceneArea : mSecondPaneVisibleSceneArea;
}

int CanvasView::cursorX() const
{
    return mCursorX;
}

void CanvasView::setCursorX(int cursorX)
{
    if (cursorX == mCursorX)
        return;

    mCursorX = cursorX;
    emit cursorXChanged();
}

int CanvasView::cursorY() const
{
    return mCursorY;
}

void CanvasView::setCursorY(int cursorY)
{
    if (cursorY == mCursorY)
        return;

    mCursorY = cursorY;
    emit cursorYChanged();
}

int CanvasView::cursorSceneX() const
{
    return mCursorSceneX;
}

int CanvasView::cursorSceneY() const
{
    return mCursorSceneY;
}

QPoint CanvasView::cursorScenePos() const
{
    return QPoint(mCursorSceneX, mCursorSceneY);
}

QPointF CanvasView::cursorScenePosF() const
{
    return mCursorScenePosF;
}

// Each coordinate is signalled on its own, x first: on a diagonal move, a listener to the x signal
// still reads the old y.
void CanvasView::setCursorScenePos(const QPoint &pos)
{
    if (pos.x() != mCursorSceneX) {
        mCursorSceneX = pos.x();
        emit cursorSceneXChanged();
    }
    if (pos.y() != mCursorSceneY) {
        mCursorSceneY = pos.y();
        emit cursorSceneYChanged();
    }
}

void CanvasView::updateCursorPos(const QPoint &itemPos, bool keepPane, bool mapToScene)
{
    setCursorX(itemPos.x());
    setCursorY(itemPos.y());

    // Chosen before the mapping below, which uses the current pane's start, offset and zoom.
    if (!keepPane)
        setCurrentPane(hoveredPane(itemPos));

    if (!mapToScene || !mCurrentPane) {
        mCursorScenePosF = QPointF(-1.0, -1.0);
        setCursorScenePos(QPoint(-1, -1));
        return;
    }

    // Relative to the pane the cursor works in, which a drag keeps even across the split.
    const QPoint panePos = eventPosRelativeToCurrentPane(itemPos);
    const int zoom = mCurrentPane->integerZoomLevel();
    const QPoint offset = mCurrentPane->integerOffset();
    // Converted to QPointF before dividing, to keep the fraction: pane x 47 with offset 10 at zoom
    // 8 gives 4.625, so scene pixel 4. Pane x 7 gives -0.375, so pixel -1.
    mCursorScenePosF = QPointF(panePos - offset) / zoom;
    // Rounded down, so that a point left of or above the image lies outside it.
    setCursorScenePos(QPoint(qFloor(mCursorScenePosF.x()), qFloor(mCursorScenePosF.y())));
}

void CanvasView::reset()
{
    mFirstPane.reset();
    mSecondPane.reset();
    mCurrentPaneIndex = 0;
    if (mCurrentPane) {
        mCurrentPane = nullptr;
        emit currentPaneChanged();
    }

    // Follows the reset of the panes, since it takes over the first pane's size.
    mSplitter.setPosition(mFirstPane.size());
    mSplitter.setPressed(false);
    mSplitter.setHovered(false);

    setCursorX(0);
    setCursorY(0);
    mCursorSceneX = 0;
    mCursorSceneY = 0;
    // Cleared last, because size changes set off by the steps above recompute these areas.
    mFirstPaneVisibleSceneArea = QRect();
    mSecondPaneVisibleSceneArea = QRect();
}
