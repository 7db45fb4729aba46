#include "commands/addlayercommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddLayerCommand, "app.undo.addLayerCommand")

AddLayerCommand::AddLayerCommand(
        LayeredImageProject *project, ImageLayer *layer, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mIndex(index)
    , mLayer(layer)
    , mOwnedLayer(layer)
{
    qCDebug(lcAddLayerCommand) << "constructed" << this;
}

AddLayerCommand::~AddLayerCommand() = default;

void AddLayerCommand::undo()
{
    qCDebug(lcAddLayerCommand) << "undoing" << this;
    mOwnedLayer.reset(mProject->takeLayer(mIndex));
}

void AddLayerCommand::redo()
{
    qCDebug(lcAddLayerCommand) << "redoing" << this;
    mProject->addLayer(mOwnedLayer.release(), mIndex);
}

bool AddLayerCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const AddLayerCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "AddLayerCommand(0x0)";

    debug.nospace() << "(AddLayerCommand index=" << command->mIndex
                    << " layer=" << static_cast<const QObject *>(command->mLayer) << ")";
    return debug;
}
