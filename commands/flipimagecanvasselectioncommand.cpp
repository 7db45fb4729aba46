/*
 * Mirrors an area of an image and undoes that by mirroring it again, so no old pixels need to be
 * saved.
 */
#include "commands/flipimagecanvasselectioncommand.h"

FlipImageCanvasSelectionCommand::FlipImageCanvasSelectionCommand(Project *project, int layerIndex,
        const QRect &area, Qt::Orientation orientation, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mArea(area)
    , mOrientation(orientation)
{
    logConstructed();
}

FlipImageCanvasSelectionCommand::~FlipImageCanvasSelectionCommand() = default;

void FlipImageCanvasSelectionCommand::undo()
{
    logUndoing();
    flip();
}

void FlipImageCanvasSelectionCommand::redo()
{
    logRedoing();
    flip();
}

QImage FlipImageCanvasSelectionCommand::flipped(const QImage &image, Qt::Orientation orientation)
{
    // The first flag reverses columns, the second rows: in a copy 4 pixels wide, Qt::Horizontal
    // takes column 0 to column 3.
    return orientation == Qt::Horizontal ? image.mirrored(true, false)
                                         : image.mirrored(false, true);
}

// Serves both directions. The second flip restores the first exactly when the area lies inside the
// image, since copy() gives transparent pixels for a part outside.
void FlipImageCanvasSelectionCommand::flip() const
{
    // Replaced rather than painted over, so that transparent pixels of the mirrored copy don't
    // blend with the old ones.
    mTarget.replace(mArea, flipped(mTarget.copy(mArea), mOrientation));
}

int FlipImageCanvasSelectionCommand::id() const
{
    // By Qt's convention, -1 marks a command that doesn't merge with others.
    return -1;
}

bool FlipImageCanvasSelectionCommand::modifiesContents() const
{
    return true;
}

void FlipImageCanvasSelectionCommand::writeFields(QDebug &debug) const
{
    debug << " area=" << mArea << " orientation=" << mOrientation;
}
