#include "commands/changelayeropacitycommand.h"

#include "projects/imagelayer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerOpacityCommand, "app.undo.changeLayerOpacityCommand")

namespace {

const ChangeLayerOpacityCommand::Property opacityProperty{lcChangeLayerOpacityCommand,
        "ChangeLayerOpacityCommand", "Opacity",
        [](ImageLayer &layer, const qreal &opacity) { layer.setOpacity(opacity); }, true};

} // namespace

ChangeLayerOpacityCommand::ChangeLayerOpacityCommand(LayeredImageProject *project, int layerIndex,
        qreal previousOpacity, qreal newOpacity, UndoCommand *parent)
    : ChangeLayerPropertyCommand(
            opacityProperty, project, layerIndex, previousOpacity, newOpacity, parent)
{}

QDebug operator<<(QDebug debug, const ChangeLayerOpacityCommand *command)
{
    return ChangeLayerOpacityCommand::writeDebugForm(debug, "ChangeLayerOpacityCommand", command);
}
