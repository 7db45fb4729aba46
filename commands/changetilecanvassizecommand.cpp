/*
 * Resizes a tileset project's canvas, keeping the earlier tile ids so that cells cut off by
 * shrinking come back on undo.
 */
#include "commands/changetilecanvassizecommand.h"

#include "projects/tilesetproject.h"

// Build this before the resize: the ids are read from the project here, not in redo().
ChangeTileCanvasSizeCommand::ChangeTileCanvasSizeCommand(
        TilesetProject *project, const QSize &previousSize, const QSize &size, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mPreviousTiles(project->tiles())
    , mPreviousSize(previousSize)
    , mSize(size)
{
    logConstructed();
}

void ChangeTileCanvasSizeCommand::undo()
{
    logUndoing();
    mProject->changeSize(mPreviousSize, mPreviousTiles);
}

void ChangeTileCanvasSizeCommand::redo()
{
    logRedoing();
    mProject->changeSize(mSize, {});
}

void ChangeTileCanvasSizeCommand::writeFields(QDebug &debug) const
{
    debug << " size=" << mSize << "previousSize=" << mPreviousSize;
}
