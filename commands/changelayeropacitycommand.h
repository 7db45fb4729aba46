#ifndef CHANGELAYEROPACITYCOMMAND_H
#define CHANGELAYEROPACITYCOMMAND_H

#include "commands/changelayerpropertycommand.h"

#include <QDebug>

// Changes a layer's opacity. A value that the layer takes as equal to its own changes nothing.
class ChangeLayerOpacityCommand : public ChangeLayerPropertyCommand<qreal>
{
public:
    ChangeLayerOpacityCommand(LayeredImageProject *project, int layerIndex, qreal previousOpacity,
            qreal newOpacity, UndoCommand *parent = nullptr);
};

#endif // CHANGELAYEROPACITYCOMMAND_H
