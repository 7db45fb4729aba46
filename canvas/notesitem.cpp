/*
 * Draws the project's notes over one pane, skipping labels that fall outside it. Changes to the
 * notes and to the pane's zoom, offset or size each schedule a repaint, and paint() draws nothing
 * until there is a canvas, a pane and a loaded project.
 */
#include "canvas/notesitem.h"

#include "canvas/canvasnotes.h"
#include "canvas/panedrawinghelper.h"
#include "projects/project.h"

#include <QPainter>

NotesItem::NotesItem(QQuickItem *parent)
    : PaneOverlayItem(parent)
{
    setObjectName(QStringLiteral("NotesItem"));
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
}

void NotesItem::connectToCanvas(ImageCanvas *canvas)
{
    connect(canvas, &ImageCanvas::notesChanged, this, [this] { update(); });
}

void NotesItem::connectToPane(CanvasPane *pane)
{
    const auto repaint = [this] {
        update();
    };
    connect(pane, &CanvasPane::zoomLevelChanged, this, repaint);
    connect(pane, &CanvasPane::integerOffsetChanged, this, repaint);
    connect(pane, &CanvasPane::sizeChanged, this, repaint);
}

void NotesItem::paint(QPainter *painter)
{
    if (!canvas() || !pane() || !canvas()->project() || !canvas()->project()->hasLoaded())
        return;

    // The helper sets the clip that is read back just below, and has to live until the last label
    // is drawn.
    PaneDrawingHelper helper(painter, pane(), paneSize());
    // The pane's area, in the painter's coordinates.
    const QRect paneArea = painter->clipBoundingRect().toAlignedRect();
    const int zoom = pane()->integerZoomLevel();
    // Half the pen width, rounded down: 0 for a pen 1 wide, 1 for a pen 3 wide.
    const int penOffset = int(painter->pen().widthF() / 2);
    const QColor labelColour(255, 222, 173);
    const QList<Note> notes = canvas()->project()->notes();
    for (int i = 0; i < notes.size(); ++i) {
        const QPoint position = canvas()->notes()->drawnNotePosition(i);
        // Only the position is scaled: a note at (10, 5) is drawn from (40, 20) at zoom 4 with no
        // pen offset.
        const QRect label(position * zoom + QPoint(penOffset, penOffset), notes.at(i).size());
        // Culled by what is drawn: the label keeps its size on screen whatever the zoom.
        if (!label.intersects(paneArea))
            continue;

        painter->save();
        painter->setPen(labelColour);
        painter->setBrush(labelColour);
        painter->drawRect(label);
        painter->setPen(Qt::black);
        painter->drawText(label, Qt::AlignCenter, notes.at(i).labelText());
        painter->restore();
    }
}
