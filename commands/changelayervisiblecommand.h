/*
 * Fixes the value type of the shared property command to bool; the constructor is all that this
 * class adds.
 */
#ifndef CHANGELAYERVISIBLECOMMAND_H
#define CHANGELAYERVISIBLECOMMAND_H

#include "commands/changelayerpropertycommand.h"

#include <QDebug>

// Shows or hides a layer.
class ChangeLayerVisibleCommand : public ChangeLayerPropertyCommand<bool>
{
public:
    ChangeLayerVisibleCommand(LayeredImageProject *project, int layerIndex, bool previousVisible,
            bool newVisible, UndoCommand *parent = nullptr);
};

#endif // CHANGELAYERVISIBLECOMMAND_H
