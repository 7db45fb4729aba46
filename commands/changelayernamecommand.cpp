#include "commands/changelayernamecommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerNameCommand, "app.undo.changeLayerNameCommand")

ChangeLayerNameCommand::ChangeLayerNameCommand(LayeredImageProject *project, int layerIndex,
        const QString &previousName, const QString &newName, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mLayerIndex(layerIndex)
    , mPreviousName(previousName)
    , mNewName(newName)
{
    qCDebug(lcChangeLayerNameCommand) << "constructed" << this;
}

void ChangeLayerNameCommand::undo()
{
    qCDebug(lcChangeLayerNameCommand) << "undoing" << this;
    mProject->layerAt(mLayerIndex)->setName(mPreviousName);
}

void ChangeLayerNameCommand::redo()
{
    qCDebug(lcChangeLayerNameCommand) << "redoing" << this;
    mProject->layerAt(mLayerIndex)->setName(mNewName);
}

QDebug operator<<(QDebug debug, const ChangeLayerNameCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeLayerNameCommand(0x0)";

    debug.nospace() << "(ChangeLayerNameCommand layerIndex=" << command->mLayerIndex
                    << " previousName=" << command->mPreviousName
                    << " newName=" << command->mNewName << ")";
    return debug;
}
