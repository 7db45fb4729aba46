/*
 * Outlines the canvas's selection over one pane. Signals from the canvas and the pane drive it:
 * the first show or hide the item and repaint it when the area changes, the second repaint it when
 * the view changes. paint() reads the selection afresh and keeps no copy of it.
 */
#include "canvas/selectionitem.h"

#include "canvas/panedrawinghelper.h"
#include "imaging/imageutils.h"

#include <QPainter>

SelectionItem::SelectionItem(QQuickItem *parent)
    : PaneOverlayItem(parent)
{
    setObjectName(QStringLiteral("SelectionItem"));
    setVisible(false);
}

void SelectionItem::connectToCanvas(ImageCanvas *canvas)
{
    connect(canvas, &ImageCanvas::hasSelectionChanged, this,
            [this, canvas] { setVisible(canvas->hasSelection()); });
    connect(canvas, &ImageCanvas::selectionAreaChanged, this, [this] { update(); });
}

void SelectionItem::connectToPane(CanvasPane *pane)
{
    // Each of these changes where the outline falls in the pane although the selection itself
    // stays the same.
    for (auto signal : {&CanvasPane::zoomLevelChanged, &CanvasPane::integerOffsetChanged,
                 &CanvasPane::sizeChanged})
        connect(pane, signal, this, [this] { update(); });
}

void SelectionItem::paint(QPainter *painter)
{
    ImageCanvas *canvas = this->canvas();
    if (!canvas || !pane() || !canvas->hasSelection())
        return;

    const PaneDrawingHelper helper(painter, pane(), paneSize());
    const QRect area = canvas->selectionArea();
    // The area is in scene pixels, so both its corner and its size are scaled: a corner at (3, 2)
    // goes to (12, 8) at zoom 4.
    const int zoom = pane()->integerZoomLevel();
    ImageUtils::strokeRectWithDashes(
            painter, QRect(area.topLeft() * zoom, pane()->zoomedSize(area.size())));
}
