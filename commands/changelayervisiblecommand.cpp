/*
 * Ties the shared property command to a layer's visibility, with undo and redo going through the
 * layer's own setter.
 */
#include "commands/changelayervisiblecommand.h"

#include "projects/imagelayer.h"

namespace {

// Shared by all these commands by reference; the final true marks a change of contents.
const ChangeLayerVisibleCommand::Property visibleProperty{
        "Visible", [](ImageLayer &layer, const bool &visible) { layer.setVisible(visible); }, true};

} // namespace

ChangeLayerVisibleCommand::ChangeLayerVisibleCommand(LayeredImageProject *project, int layerIndex,
        bool previousVisible, bool newVisible, UndoCommand *parent)
    : ChangeLayerPropertyCommand(
            visibleProperty, project, layerIndex, previousVisible, newVisible, parent)
{
    logConstructed();
}
