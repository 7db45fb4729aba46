#ifndef CHANGELAYEROPACITYCOMMAND_H
#define CHANGELAYEROPACITYCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class LayeredImageProject;

// Changes a layer's opacity. A value that the layer takes as equal to its own changes nothing.
class ChangeLayerOpacityCommand : public UndoCommand
{
public:
    ChangeLayerOpacityCommand(LayeredImageProject *project, int layerIndex, double previousOpacity,
            double newOpacity, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    friend QDebug operator<<(QDebug debug, const ChangeLayerOpacityCommand *command);

    LayeredImageProject *mProject = nullptr;
    int mLayerIndex = 0;
    double mPreviousOpacity = 0.0;
    double mNewOpacity = 0.0;
};

QDebug operator<<(QDebug debug, const ChangeLayerOpacityCommand *command);

#endif // CHANGELAYEROPACITYCOMMAND_H
