/*
 * Moves an item through a stored callable; undo swaps the indices, which works because the target
 * is the item's final index: 0 to 2 is reversed by 2 to 0.
 */
#include "commands/changeordercommand.h"

#include <utility>

ChangeOrderCommand::ChangeOrderCommand(
        Move move, int previousIndex, int newIndex, UndoCommand *parent)
    : UndoCommand(parent)
    , mMove(std::move(move))
    , mPreviousIndex(previousIndex)
    , mNewIndex(newIndex)
{}

void ChangeOrderCommand::undo()
{
    logUndoing();
    mMove(mNewIndex, mPreviousIndex);
}

void ChangeOrderCommand::redo()
{
    logRedoing();
    mMove(mPreviousIndex, mNewIndex);
}
