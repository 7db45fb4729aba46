#ifndef APPLYTILEERASERCOMMAND_H
#define APPLYTILEERASERCOMMAND_H

#include "commands/tileidscommand.h"

// A tile eraser press or drag step: one cell emptied.
class ApplyTileEraserCommand : public TileIdsCommand
{
public:
    ApplyTileEraserCommand(TilesetProject *project, const QPoint &tilePos, int previousId,
            UndoCommand *parent = nullptr);
};

QDebug operator<<(QDebug debug, const ApplyTileEraserCommand *command);

#endif // APPLYTILEERASERCOMMAND_H
