#include "commands/duplicatelayercommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDuplicateLayerCommand, "app.undo.duplicateLayerCommand")

DuplicateLayerCommand::DuplicateLayerCommand(
        LayeredImageProject *project, int index, ImageLayer *duplicate, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mSourceIndex(index)
    , mLayer(duplicate)
    , mOwnedLayer(duplicate)
    , mPreviousCurrentLayerIndex(project->currentLayerIndex())
{
    qCDebug(lcDuplicateLayerCommand) << "constructed" << this;
}

DuplicateLayerCommand::~DuplicateLayerCommand() = default;

void DuplicateLayerCommand::undo()
{
    qCDebug(lcDuplicateLayerCommand) << "undoing" << this;
    mOwnedLayer.reset(mProject->takeLayer(mSourceIndex));
    mProject->setCurrentLayerIndex(mPreviousCurrentLayerIndex, false);
}

void DuplicateLayerCommand::redo()
{
    qCDebug(lcDuplicateLayerCommand) << "redoing" << this;
    mProject->addLayer(mOwnedLayer.release(), mSourceIndex);
    mProject->setCurrentLayerIndex(mSourceIndex, false);
}

bool DuplicateLayerCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const DuplicateLayerCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DuplicateLayerCommand(0x0)";

    debug.nospace() << "(DuplicateLayerCommand sourceIndex=" << command->mSourceIndex
                    << " layer=" << static_cast<const QObject *>(command->mLayer) << ")";
    return debug;
}
