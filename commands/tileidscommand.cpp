/*
 * Writes one id into a list of grid cells and can put the previous ids back. Positions and
 * previous ids are parallel lists matched by index, so they must have equal length and grow
 * together.
 */
#include "commands/tileidscommand.h"

#include "projects/tilesetproject.h"

TileIdsCommand::TileIdsCommand(DebugForm debugForm, TilesetProject *project,
        const QList<QPoint> &tilePositions, const QList<int> &previousIds, int id,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mDebugForm(debugForm)
    , mProject(project)
    , mTilePositions(tilePositions)
    , mPreviousIds(previousIds)
    , mId(id)
{}

void TileIdsCommand::undo()
{
    logUndoing();
    // If a cell is listed twice with previous ids 4 and then 7, walking backwards sets 7 first and
    // 4 last, so the oldest id remains.
    for (qsizetype i = mTilePositions.size() - 1; i >= 0; --i)
        mProject->setTileAtPixelPos(mTilePositions.at(i), mPreviousIds.at(i));
}

void TileIdsCommand::redo()
{
    logRedoing();
    for (const QPoint &tilePos : std::as_const(mTilePositions))
        mProject->setTileAtPixelPos(tilePos, mId);
}

bool TileIdsCommand::mergeStroke(const TileIdsCommand *other)
{
    // A single cell already held adds nothing, as its earliest id is stored. Longer lists are
    // appended even with repeated cells, which the backward walk in undo() resolves.
    if (other->mTilePositions.size() == 1 && mTilePositions.contains(other->mTilePositions.first()))
        return true;

    logMerging(other);
    mTilePositions.append(other->mTilePositions);
    mPreviousIds.append(other->mPreviousIds);
    return true;
}

void TileIdsCommand::writeFields(QDebug &debug) const
{
    switch (mDebugForm) {
    case DebugForm::Stroke:
        debug << " tilePositions=" << mTilePositions << ", previousIds=" << mPreviousIds
              << ", id=" << mId;
        break;
    case DebugForm::Erasure:
        debug << " tilePositions=" << mTilePositions << ", previousIds=" << mPreviousIds;
        break;
    case DebugForm::Fill:
        // value() gives -1 for an empty list, where at(0) would be out of range.
        debug << " scenePositions=" << mTilePositions
              << ", previousTile=" << mPreviousIds.value(0, -1) << ", tile=" << mId;
        break;
    }
}
