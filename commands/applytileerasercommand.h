#ifndef APPLYTILEERASERCOMMAND_H
#define APPLYTILEERASERCOMMAND_H

#include "commands/tileidscommand.h"

// A tile eraser press or drag step: one cell emptied.
class ApplyTileEraserCommand : public TileIdsCommand
{
public:
    ApplyTileEraserCommand(TilesetProject *project, const QPoint &tilePos, int previousId,
            UndoCommand *parent = nullptr);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
};

#endif // APPLYTILEERASERCOMMAND_H
