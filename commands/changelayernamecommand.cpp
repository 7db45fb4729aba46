/*
 * Supplies the name setter to the shared property command, whose undo and redo then do all the
 * work.
 */
#include "commands/changelayernamecommand.h"

#include "projects/imagelayer.h"

namespace {

// A namespace-scope constant, since commands keep only a reference to it.
const ChangeLayerNameCommand::Property nameProperty{
        "Name", [](ImageLayer &layer, const QString &name) { layer.setName(name); }, false};

} // namespace

ChangeLayerNameCommand::ChangeLayerNameCommand(LayeredImageProject *project, int layerIndex,
        const QString &previousName, const QString &newName, UndoCommand *parent)
    : ChangeLayerPropertyCommand(nameProperty, project, layerIndex, previousName, newName, parent)
{
    logConstructed();
}
