#ifndef PANEDRAWINGHELPER_H
#define PANEDRAWINGHELPER_H

#include <QSize>

class CanvasPane;
class QPainter;

// Sets up a painter for one pane for as long as it lives: image pixel (0, 0) at the painter's
// origin and drawing clipped to the pane's own area. The painter's state is restored on
// destruction, so every pane painter creates one on the stack for the duration of its paint.
class PaneDrawingHelper
{
public:
    // paneSize is the pane's size as the canvas lays the panes out.
    PaneDrawingHelper(QPainter *painter, const CanvasPane *pane, const QSize &paneSize);
    ~PaneDrawingHelper();

    PaneDrawingHelper(const PaneDrawingHelper &) = delete;
    PaneDrawingHelper &operator=(const PaneDrawingHelper &) = delete;

    QPainter *painter() const;
    const CanvasPane *pane() const;

private:
    QPainter *mPainter = nullptr;
    const CanvasPane *mPane = nullptr;
};

#endif // PANEDRAWINGHELPER_H
