#include "commands/changelayervisiblecommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerVisibleCommand, "app.undo.changeLayerVisibleCommand")

ChangeLayerVisibleCommand::ChangeLayerVisibleCommand(LayeredImageProject *project, int layerIndex,
        bool previousVisible, bool newVisible, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mLayerIndex(layerIndex)
    , mPreviousVisible(previousVisible)
    , mNewVisible(newVisible)
{
    qCDebug(lcChangeLayerVisibleCommand) << "constructed" << this;
}

void ChangeLayerVisibleCommand::undo()
{
    qCDebug(lcChangeLayerVisibleCommand) << "undoing" << this;
    mProject->layerAt(mLayerIndex)->setVisible(mPreviousVisible);
}

void ChangeLayerVisibleCommand::redo()
{
    qCDebug(lcChangeLayerVisibleCommand) << "redoing" << this;
    mProject->layerAt(mLayerIndex)->setVisible(mNewVisible);
}

bool ChangeLayerVisibleCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ChangeLayerVisibleCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeLayerVisibleCommand(0x0)";

    debug.nospace() << "(ChangeLayerVisibleCommand layerIndex=" << command->mLayerIndex
                    << " previousVisible=" << command->mPreviousVisible
                    << " newVisible=" << command->mNewVisible << ")";
    return debug;
}
