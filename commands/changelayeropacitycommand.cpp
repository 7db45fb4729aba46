/*
 * Ties the shared property command to a layer's opacity, so that undo and redo go through the
 * layer's own setter.
 */
#include "commands/changelayeropacitycommand.h"

#include "projects/imagelayer.h"

namespace {

// The final true marks an opacity change as one of contents, unlike a rename.
const ChangeLayerOpacityCommand::Property opacityProperty{"Opacity",
        [](ImageLayer &layer, const qreal &opacity) { layer.setOpacity(opacity); }, true};

} // namespace

ChangeLayerOpacityCommand::ChangeLayerOpacityCommand(LayeredImageProject *project, int layerIndex,
        qreal previousOpacity, qreal newOpacity, UndoCommand *parent)
    : ChangeLayerPropertyCommand(
            opacityProperty, project, layerIndex, previousOpacity, newOpacity, parent)
{
    logConstructed();
}
