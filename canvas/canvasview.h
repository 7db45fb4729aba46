#ifndef CANVASVIEW_H
#define CANVASVIEW_H

#include "canvas/canvaspane.h"
#include "canvas/splitter.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>

class Project;

// How a canvas shows its project: one or two panes side by side with the splitter between them,
// each with its own zoom and offset, whether the panes mark the animation frames, and where the
// mouse cursor is in item, pane and scene coordinates. The canvas item hands it its size and the
// project whose size centring uses.
class CanvasView : public QObject
{
    Q_OBJECT

public:
    // What switching split screen does to the pane sizes: a restored view brings its own.
    enum PaneSizeRule {
        ResetPaneSizes,
        KeepPaneSizes
    };

    CanvasView();

    void setProject(const Project *project);
    QSizeF viewportSize() const;
    void setViewportSize(const QSizeF &size);
    void requestContentPaint(int paneIndex);

    Splitter *splitter();
    CanvasPane *firstPane();
    CanvasPane *secondPane();
    CanvasPane *currentPane();
    int currentPaneIndex() const;
    CanvasPane *paneAt(int index);
    // The width of pane 0 or 1 in whole item pixels, and the item x at which it starts: the pane
    // items are laid out with these so that painting and input map points the same way.
    int paneWidth(int index) const;
    int paneX(int index) const;
    QPoint centredPaneOffset(int index) const;
    CanvasPane *hoveredPane(const QPoint &pos);
    QPoint eventPosRelativeToCurrentPane(const QPoint &pos) const;
    bool mouseOverSplitterHandle(const QPoint &pos) const;

    bool isSplitScreen() const;
    void setSplitScreen(bool splitScreen, PaneSizeRule paneSizeRule = ResetPaneSizes);
    void setDefaultPaneSizes();
    bool areAnimationMarkersVisible() const;
    void setAnimationMarkersVisible(bool visible);
    // Centres the panes on the scene; with respectSceneCentred only those still marked centred.
    void centrePanes(bool respectSceneCentred);
    void zoomIn();
    void zoomOut();
    // Zooms the current pane, keeping the scene point under the item point origin in place.
    void applyZoom(qreal zoomLevel, const QPoint &origin);

    QRect firstPaneVisibleSceneArea() const;
    QRect paneVisibleSceneArea(int index) const;

    // The cursor: the item point, and the scene point under it in the current pane.
    int cursorX() const;
    int cursorY() const;
    int cursorSceneX() const;
    int cursorSceneY() const;
    QPoint cursorScenePos() const;
    QPointF cursorScenePosF() const;
    // Moves the cursor to the item point. The pane under it becomes current unless keepPane (a
    // drag that pans stays in its pane); without mapToScene the scene point is (-1, -1).
    void updateCursorPos(const QPoint &itemPos, bool keepPane, bool mapToScene);

    // Back to one unzoomed pane, the cursor at the origin and no pane current.
    void reset();

signals:
    void currentPaneChanged();
    void splitScreenChanged();
    void animationMarkersVisibleChanged();
    void cursorXChanged();
    void cursorYChanged();
    void cursorSceneXChanged();
    void cursorSceneYChanged();
    void contentPaintRequested(int paneIndex);

private:
    void setCurrentPane(CanvasPane *pane);
    void setCursorX(int cursorX);
    void setCursorY(int cursorY);
    void setCursorScenePos(const QPoint &pos);
    void updateVisibleSceneArea();
    QRect visibleSceneArea(const CanvasPane &pane, int paneWidth) const;
    void onSplitterPositionChanged();

    const Project *mProject = nullptr;
    QSizeF mViewportSize;
    bool mSplitScreen = false;
    bool mAnimationMarkersVisible = true;
    Splitter mSplitter;
    CanvasPane mFirstPane;
    CanvasPane mSecondPane;
    CanvasPane *mCurrentPane = nullptr;
    int mCurrentPaneIndex = 0;
    QRect mFirstPaneVisibleSceneArea;
    QRect mSecondPaneVisibleSceneArea;
    int mCursorX = 0;
    int mCursorY = 0;
    int mCursorSceneX = 0;
    int mCursorSceneY = 0;
    QPointF mCursorScenePosF;
};

#endif // CANVASVIEW_H
