#ifndef CHANGELAYERORDERCOMMAND_H
#define CHANGELAYERORDERCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class LayeredImageProject;

// Moves a layer to another index; the current layer stays current wherever it goes.
class ChangeLayerOrderCommand : public UndoCommand
{
public:
    ChangeLayerOrderCommand(LayeredImageProject *project, int previousIndex, int newIndex,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    LayeredImageProject *mProject = nullptr;
    int mPreviousIndex = 0;
    int mNewIndex = 0;
};

#endif // CHANGELAYERORDERCOMMAND_H
