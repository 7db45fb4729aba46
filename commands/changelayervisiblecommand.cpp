#include "commands/changelayervisiblecommand.h"

#include "projects/imagelayer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeLayerVisibleCommand, "app.undo.changeLayerVisibleCommand")

namespace {

const ChangeLayerVisibleCommand::Property visibleProperty{lcChangeLayerVisibleCommand,
        "ChangeLayerVisibleCommand", "Visible",
        [](ImageLayer &layer, const bool &visible) { layer.setVisible(visible); }, true};

} // namespace

ChangeLayerVisibleCommand::ChangeLayerVisibleCommand(LayeredImageProject *project, int layerIndex,
        bool previousVisible, bool newVisible, UndoCommand *parent)
    : ChangeLayerPropertyCommand(
            visibleProperty, project, layerIndex, previousVisible, newVisible, parent)
{}

QDebug operator<<(QDebug debug, const ChangeLayerVisibleCommand *command)
{
    return ChangeLayerVisibleCommand::writeDebugForm(debug, "ChangeLayerVisibleCommand", command);
}
