#include "commands/changelayeropacitycommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerOpacityCommand, "app.undo.changeLayerOpacityCommand")

ChangeLayerOpacityCommand::ChangeLayerOpacityCommand(LayeredImageProject *project, int layerIndex,
        double previousOpacity, double newOpacity, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mLayerIndex(layerIndex)
    , mPreviousOpacity(previousOpacity)
    , mNewOpacity(newOpacity)
{
    qCDebug(lcChangeLayerOpacityCommand) << "constructed" << this;
}

void ChangeLayerOpacityCommand::undo()
{
    qCDebug(lcChangeLayerOpacityCommand) << "undoing" << this;
    mProject->layerAt(mLayerIndex)->setOpacity(mPreviousOpacity);
}

void ChangeLayerOpacityCommand::redo()
{
    qCDebug(lcChangeLayerOpacityCommand) << "redoing" << this;
    mProject->layerAt(mLayerIndex)->setOpacity(mNewOpacity);
}

bool ChangeLayerOpacityCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ChangeLayerOpacityCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeLayerOpacityCommand(0x0)";

    debug.nospace() << "(ChangeLayerOpacityCommand layerIndex=" << command->mLayerIndex
                    << " previousOpacity=" << command->mPreviousOpacity
                    << " newOpacity=" << command->mNewOpacity << ")";
    return debug;
}
