#ifndef CHANGELAYERORDERCOMMAND_H
#define CHANGELAYERORDERCOMMAND_H

#include "commands/changeordercommand.h"

class LayeredImageProject;

// Moves a layer to another index; the current layer stays current wherever it goes.
class ChangeLayerOrderCommand : public ChangeOrderCommand
{
public:
    ChangeLayerOrderCommand(LayeredImageProject *project, int previousIndex, int newIndex,
            UndoCommand *parent = nullptr);

private:
    void writeFields(QDebug &debug) const override;
};

#endif // CHANGELAYERORDERCOMMAND_H
