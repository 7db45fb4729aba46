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
    friend QDebug operator<<(QDebug debug, const ChangeLayerOrderCommand *command);

    LayeredImageProject *mProject = nullptr;
    int mPreviousIndex = 0;
    int mNewIndex = 0;
};

QDebug operator<<(QDebug debug, const ChangeLayerOrderCommand *command);

#endif // CHANGELAYERORDERCOMMAND_H
