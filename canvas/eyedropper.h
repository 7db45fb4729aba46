#ifndef EYEDROPPER_H
#define EYEDROPPER_H

#include "canvas/canvastool.h"

// Takes the colour of the pixel under the cursor as a pen colour: the foreground colour, or the
// background colour for the right button.
class EyeDropper : public CanvasTool
{
    Q_OBJECT

public:
    using CanvasTool::CanvasTool;

protected:
    void apply(const CanvasInput &input) override;
};

#endif // EYEDROPPER_H
