#ifndef CHANGETILECANVASSIZECOMMAND_H
#define CHANGETILECANVASSIZECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QList>
#include <QSize>

class TilesetProject;

// A change of a tileset project's canvas size in tiles. Redo lets the project keep the ids of the
// cells inside both sizes; undo gives back the whole id list from before.
class ChangeTileCanvasSizeCommand : public UndoCommand
{
public:
    ChangeTileCanvasSizeCommand(TilesetProject *project, const QSize &previousSize,
            const QSize &size, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    TilesetProject *mProject = nullptr;
    QList<int> mPreviousTiles;
    QSize mPreviousSize;
    QSize mSize;
};

#endif // CHANGETILECANVASSIZECOMMAND_H
