#ifndef PIXELFILLTOOL_H
#define PIXELFILLTOOL_H

#include "canvas/canvastool.h"

#include <QImage>

// The fill and the textured fill: a press fills from the pixel under it with the pen colour (with
// Shift, every pixel of that colour), each press an undo step of its own.
class PixelFillTool : public CanvasTool
{
    Q_OBJECT

public:
    PixelFillTool(ToolOptions *options, bool textured);

    // The current image after a fill from the pixel with the button's colour, or a null image when
    // the fill is refused (the pixel outside the image).
    QImage filledImage(const QPoint &scenePixel, Qt::MouseButton button, bool greedy) const;

protected:
    void apply(const CanvasInput &input) override;

private:
    // The image after a fill from the pixel, which lies inside it.
    QImage filledPart(
            const QImage &image, const QPoint &pixel, Qt::MouseButton button, bool greedy) const;

    bool mTextured = false;
};

#endif // PIXELFILLTOOL_H
