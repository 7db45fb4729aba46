/*
 * Fixes the value type of the shared property command to QString; undo, redo and the debug fields
 * are inherited.
 */
#ifndef CHANGELAYERNAMECOMMAND_H
#define CHANGELAYERNAMECOMMAND_H

#include "commands/changelayerpropertycommand.h"

#include <QDebug>
#include <QString>

// Renames a layer.
class ChangeLayerNameCommand : public ChangeLayerPropertyCommand<QString>
{
public:
    ChangeLayerNameCommand(LayeredImageProject *project, int layerIndex,
            const QString &previousName, const QString &newName, UndoCommand *parent = nullptr);
};

#endif // CHANGELAYERNAMECOMMAND_H
