#ifndef APPLYTILEFILLCOMMAND_H
#define APPLYTILEFILLCOMMAND_H

#include "commands/tileidscommand.h"

// A tile fill: every cell of a connected area of one id gets another id.
class ApplyTileFillCommand : public TileIdsCommand
{
public:
    ApplyTileFillCommand(TilesetProject *project, const QList<QPoint> &tilePositions,
            int previousId, int id, UndoCommand *parent = nullptr);

    // An id of its own, but a fill never merges: each is an undo step.
    int id() const override;
};

#endif // APPLYTILEFILLCOMMAND_H
