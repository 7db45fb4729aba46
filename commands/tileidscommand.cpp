#include "commands/tileidscommand.h"

#include "projects/tilesetproject.h"

TileIdsCommand::TileIdsCommand(LoggingCategory category, TilesetProject *project,
        const QList<QPoint> &tilePositions, const QList<int> &previousIds, int id,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mProject(project)
    , mTilePositions(tilePositions)
    , mPreviousIds(previousIds)
    , mId(id)
{}

void TileIdsCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    for (qsizetype i = mTilePositions.size() - 1; i >= 0; --i)
        mProject->setTileAtPixelPos(mTilePositions.at(i), mPreviousIds.at(i));
}

void TileIdsCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    for (const QPoint &tilePos : std::as_const(mTilePositions))
        mProject->setTileAtPixelPos(tilePos, mId);
}

bool TileIdsCommand::mergeStroke(const TileIdsCommand *other)
{
    if (other->mTilePositions.size() == 1 && mTilePositions.contains(other->mTilePositions.first()))
        return true;

    qCDebug(mCategory).nospace() << "\nmerging:\n    " << other << "\nwith:\n    " << this;
    mTilePositions.append(other->mTilePositions);
    mPreviousIds.append(other->mPreviousIds);
    return true;
}

QDebug writeTileIdsCommand(QDebug debug, const char *className, const TileIdsCommand *command,
        TileIdsCommand::DebugForm form)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << className << "(0x0)";
    debug.nospace() << "(" << className;
    switch (form) {
    case TileIdsCommand::DebugForm::Stroke:
        debug << " tilePositions=" << command->mTilePositions << ", previousIds="
              << command->mPreviousIds << ", id=" << command->mId;
        break;
    case TileIdsCommand::DebugForm::Erasure:
        debug << " tilePositions=" << command->mTilePositions << ", previousIds="
              << command->mPreviousIds;
        break;
    case TileIdsCommand::DebugForm::Fill:
        debug << " scenePositions=" << command->mTilePositions << ", previousTile="
              << command->mPreviousIds.value(0, -1) << ", tile=" << command->mId;
        break;
    }
    return debug << ")";
}
