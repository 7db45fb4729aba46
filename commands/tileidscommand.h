#ifndef TILEIDSCOMMAND_H
#define TILEIDSCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QList>
#include <QPoint>

class TilesetProject;

// What the tile commands share: they put one tile id into cells of a tileset project's grid
// (column, row) and keep each cell's previous id. Undo gives the cells their ids back, last cell
// first, so that a cell painted twice ends with the id it had before the first time. Tile ids are
// the grid's own state, not pixels: the commands do not modify contents.
class TileIdsCommand : public UndoCommand
{
public:
    // Which fields the debug form shows, by kind.
    enum class DebugForm {
        // The cells, their previous ids and the id.
        Stroke,
        // The cells and their previous ids: the id is always the empty one.
        Erasure,
        // The cells, the one id they had and the id they get.
        Fill
    };

    void undo() override;
    void redo() override;

protected:
    TileIdsCommand(DebugForm debugForm, TilesetProject *project, const QList<QPoint> &tilePositions,
            const QList<int> &previousIds, int id, UndoCommand *parent);

    int tileId() const { return mId; }
    // Takes the cells of a later command of the same stroke: a cell that this command already
    // holds keeps the id it had before the stroke. Always true: the stroke is one command.
    bool mergeStroke(const TileIdsCommand *other);

    // The fields that the kind's debug form names.
    void writeFields(QDebug &debug) const override;

private:
    DebugForm mDebugForm;
    TilesetProject *mProject = nullptr;
    QList<QPoint> mTilePositions;
    QList<int> mPreviousIds;
    int mId = -1;
};

#endif // TILEIDSCOMMAND_H
