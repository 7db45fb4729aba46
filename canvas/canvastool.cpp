/*
 * Gives the canvas's tools their shared handling: a press and each move run the same apply() step,
 * and release does nothing unless a tool overrides it.
 */
#include "canvas/canvastool.h"

#include "projects/project.h"

CanvasTool::CanvasTool(ToolOptions *options)
    : mOptions(options)
{}

Project *CanvasTool::project() const
{
    return mProject;
}

void CanvasTool::setProject(Project *project)
{
    mProject = project;
}

bool CanvasTool::press(const CanvasInput &input)
{
    apply(input);
    return true;
}

void CanvasTool::move(const CanvasInput &input)
{
    apply(input);
}

void CanvasTool::release(const CanvasInput &) {}

Qt::CursorShape CanvasTool::cursorShape() const
{
    return Qt::BlankCursor;
}

// Needs a project to be set, since the layer index is read from it.
LayerImage CanvasTool::currentImage() const
{
    return LayerImage(mProject, mProject->currentLayerIndex());
}

QColor CanvasTool::currentImagePixel(const QPoint &scenePixel) const
{
    const LayerImage target = currentImage();
    LayerImage::Placement placement;
    if (!target.placementAt(scenePixel, placement))
        return QColor();
    // The offset turns the scene pixel into the image's own coordinates.
    return target.image()->pixelColor(scenePixel + placement.offset);
}
