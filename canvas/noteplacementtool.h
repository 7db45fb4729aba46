#ifndef NOTEPLACEMENTTOOL_H
#define NOTEPLACEMENTTOOL_H

#include "canvas/canvastool.h"

// Asks for a note where the image is pressed; the user interface that listens creates it.
class NotePlacementTool : public CanvasTool
{
    Q_OBJECT

public:
    using CanvasTool::CanvasTool;

signals:
    void noteCreationRequested();

protected:
    void apply(const CanvasInput &input) override;
};

#endif // NOTEPLACEMENTTOOL_H
