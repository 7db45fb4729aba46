#include "commands/changelayerordercommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerOrderCommand, "app.undo.changeLayerOrderCommand")

ChangeLayerOrderCommand::ChangeLayerOrderCommand(
        LayeredImageProject *project, int previousIndex, int newIndex, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mPreviousIndex(previousIndex)
    , mNewIndex(newIndex)
{
    qCDebug(lcChangeLayerOrderCommand) << "constructed" << this;
}

void ChangeLayerOrderCommand::undo()
{
    qCDebug(lcChangeLayerOrderCommand) << "undoing" << this;
    mProject->moveLayer(mNewIndex, mPreviousIndex);
}

void ChangeLayerOrderCommand::redo()
{
    qCDebug(lcChangeLayerOrderCommand) << "redoing" << this;
    mProject->moveLayer(mPreviousIndex, mNewIndex);
}

QDebug operator<<(QDebug debug, const ChangeLayerOrderCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeLayerOrderCommand(0x0)";

    debug.nospace() << "(ChangeLayerOrderCommand newIndex=" << command->mNewIndex
                    << "previousIndex=" << command->mPreviousIndex << ")";
    return debug;
}
