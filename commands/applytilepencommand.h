#ifndef APPLYTILEPENCOMMAND_H
#define APPLYTILEPENCOMMAND_H

#include "commands/tileidscommand.h"

// A tile pen press or drag step: the pen tile's id (-1 without a pen tile) into one cell.
class ApplyTilePenCommand : public TileIdsCommand
{
public:
    ApplyTilePenCommand(TilesetProject *project, const QPoint &tilePos, int previousId, int id,
            UndoCommand *parent = nullptr);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
};

#endif // APPLYTILEPENCOMMAND_H
