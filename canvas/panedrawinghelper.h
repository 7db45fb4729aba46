#ifndef PANEDRAWINGHELPER_H
#define PANEDRAWINGHELPER_H

class CanvasPane;
class ImageCanvas;
class QPainter;

// Sets up a painter for one pane for as long as it lives: image pixel (0, 0) at the painter's
// origin and drawing clipped to the pane's own area. The painter's state is restored on
// destruction, so every pane painter creates one on the stack for the duration of its paint.
class PaneDrawingHelper
{
public:
    PaneDrawingHelper(
            const ImageCanvas *canvas, QPainter *painter, const CanvasPane *pane, int paneIndex);
    ~PaneDrawingHelper();

    PaneDrawingHelper(const PaneDrawingHelper &) = delete;
    PaneDrawingHelper &operator=(const PaneDrawingHelper &) = delete;

    const ImageCanvas *canvas() const;
    QPainter *painter() const;
    const CanvasPane *pane() const;
    int paneIndex() const;

private:
    const ImageCanvas *mCanvas = nullptr;
    QPainter *mPainter = nullptr;
    const CanvasPane *mPane = nullptr;
    int mPaneIndex = -1;
};

#endif // PANEDRAWINGHELPER_H
