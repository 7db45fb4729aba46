/*
 * Turns a press inside the project's image into a request for a note, and reports an error for one
 * outside.
 */
#include "canvas/noteplacementtool.h"

#include "projects/project.h"

void NotePlacementTool::apply(const CanvasInput &input)
{
    const QRect bounds(0, 0, project()->widthInPixels(), project()->heightInPixels());
    if (!bounds.contains(input.scenePixel)) {
        emit errorOccurred(tr("Notes must be within the image boundaries."));
        return;
    }
    emit noteCreationRequested();
}
