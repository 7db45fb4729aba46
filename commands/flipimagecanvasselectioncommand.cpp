#include "commands/flipimagecanvasselectioncommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFlipImageCanvasSelectionCommand, "app.undo.flipImageCanvasSelectionCommand")

FlipImageCanvasSelectionCommand::FlipImageCanvasSelectionCommand(Project *project, int layerIndex,
        const QRect &area, Qt::Orientation orientation, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mArea(area)
    , mOrientation(orientation)
{
    qCDebug(lcFlipImageCanvasSelectionCommand) << "constructed" << this;
}

FlipImageCanvasSelectionCommand::~FlipImageCanvasSelectionCommand() = default;

void FlipImageCanvasSelectionCommand::undo()
{
    qCDebug(lcFlipImageCanvasSelectionCommand) << "undoing" << this;
    flip();
}

void FlipImageCanvasSelectionCommand::redo()
{
    qCDebug(lcFlipImageCanvasSelectionCommand) << "redoing" << this;
    flip();
}

QImage FlipImageCanvasSelectionCommand::flipped(const QImage &image, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? image.mirrored(true, false)
                                         : image.mirrored(false, true);
}

void FlipImageCanvasSelectionCommand::flip() const
{
    // Replaced rather than painted over, so that transparent pixels of the mirrored copy don't
    // blend with the old ones.
    mTarget.replace(mArea, flipped(mTarget.copy(mArea), mOrientation));
}

int FlipImageCanvasSelectionCommand::id() const
{
    return -1;
}

bool FlipImageCanvasSelectionCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const FlipImageCanvasSelectionCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "FlipImageCanvasSelectionCommand(0x0)";
    return debug.nospace() << "(FlipImageCanvasSelectionCommand area=" << command->mArea
                           << " orientation=" << command->mOrientation << ")";
}
