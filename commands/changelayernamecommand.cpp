#include "commands/changelayernamecommand.h"

#include "projects/imagelayer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerNameCommand, "app.undo.changeLayerNameCommand")

namespace {

const ChangeLayerNameCommand::Property nameProperty{lcChangeLayerNameCommand,
        "ChangeLayerNameCommand", "Name",
        [](ImageLayer &layer, const QString &name) { layer.setName(name); }, false};

} // namespace

ChangeLayerNameCommand::ChangeLayerNameCommand(LayeredImageProject *project, int layerIndex,
        const QString &previousName, const QString &newName, UndoCommand *parent)
    : ChangeLayerPropertyCommand(nameProperty, project, layerIndex, previousName, newName, parent)
{}

QDebug operator<<(QDebug debug, const ChangeLayerNameCommand *command)
{
    return ChangeLayerNameCommand::writeDebugForm(debug, "ChangeLayerNameCommand", command);
}
