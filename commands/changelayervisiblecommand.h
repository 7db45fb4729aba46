#ifndef CHANGELAYERVISIBLECOMMAND_H
#define CHANGELAYERVISIBLECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class LayeredImageProject;

// Shows or hides a layer.
class ChangeLayerVisibleCommand : public UndoCommand
{
public:
    ChangeLayerVisibleCommand(LayeredImageProject *project, int layerIndex, bool previousVisible,
            bool newVisible, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    friend QDebug operator<<(QDebug debug, const ChangeLayerVisibleCommand *command);

    LayeredImageProject *mProject = nullptr;
    int mLayerIndex = 0;
    bool mPreviousVisible = false;
    bool mNewVisible = false;
};

QDebug operator<<(QDebug debug, const ChangeLayerVisibleCommand *command);

#endif // CHANGELAYERVISIBLECOMMAND_H
