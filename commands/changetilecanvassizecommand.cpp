#include "commands/changetilecanvassizecommand.h"

#include "projects/tilesetproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeTileCanvasSizeCommand, "app.undo.changeTileCanvasSizeCommand")

ChangeTileCanvasSizeCommand::ChangeTileCanvasSizeCommand(
        TilesetProject *project, const QSize &previousSize, const QSize &size, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mPreviousTiles(project->tiles())
    , mPreviousSize(previousSize)
    , mSize(size)
{
    qCDebug(lcChangeTileCanvasSizeCommand) << "constructed" << this;
}

void ChangeTileCanvasSizeCommand::undo()
{
    qCDebug(lcChangeTileCanvasSizeCommand) << "undoing" << this;
    mProject->changeSize(mPreviousSize, mPreviousTiles);
}

void ChangeTileCanvasSizeCommand::redo()
{
    qCDebug(lcChangeTileCanvasSizeCommand) << "redoing" << this;
    mProject->changeSize(mSize, {});
}

QDebug operator<<(QDebug debug, const ChangeTileCanvasSizeCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeTileCanvasSizeCommand(0x0)";
    debug.nospace() << "(ChangeTileCanvasSizeCommand size=" << command->mSize
                    << "previousSize=" << command->mPreviousSize << ")";
    return debug;
}
