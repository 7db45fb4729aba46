#include "commands/deletelayercommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteLayerCommand, "app.undo.deleteLayerCommand")

DeleteLayerCommand::DeleteLayerCommand(LayeredImageProject *project, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mIndex(index)
    , mLayer(project->layerAt(index))
{
    qCDebug(lcDeleteLayerCommand) << "constructed" << this;
}

DeleteLayerCommand::~DeleteLayerCommand() = default;

void DeleteLayerCommand::undo()
{
    qCDebug(lcDeleteLayerCommand) << "undoing" << this;
    mProject->addLayer(mOwnedLayer.release(), mIndex);
    mProject->setCurrentLayerIndex(mIndex, false);
}

void DeleteLayerCommand::redo()
{
    qCDebug(lcDeleteLayerCommand) << "redoing" << this;
    mOwnedLayer.reset(mProject->takeLayer(mIndex));
}

bool DeleteLayerCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const DeleteLayerCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DeleteLayerCommand(0x0)";

    debug.nospace() << "(DeleteLayerCommand index=" << command->mIndex
                    << " layer=" << static_cast<const QObject *>(command->mLayer) << ")";
    return debug;
}
