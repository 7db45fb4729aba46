/*
 * Lets the shared order command move layers by binding the project to moveLayer(), which leaves a
 * callable that takes just the two indices.
 */
#include "commands/changelayerordercommand.h"

#include "projects/layeredimageproject.h"

ChangeLayerOrderCommand::ChangeLayerOrderCommand(
        LayeredImageProject *project, int previousIndex, int newIndex, UndoCommand *parent)
    : ChangeOrderCommand(std::bind_front(&LayeredImageProject::moveLayer, project), previousIndex,
            newIndex, parent)
{
    logConstructed();
}

void ChangeLayerOrderCommand::writeFields(QDebug &debug) const
{
    debug << " newIndex=" << newIndex() << "previousIndex=" << previousIndex();
}
