#ifndef CHANGEORDERCOMMAND_H
#define CHANGEORDERCOMMAND_H

#include "projects/undocommand.h"

#include <functional>

// What the commands that move an item of a list to another index share: redo moves the item from
// the previous index to the new one, undo moves it back. The kinds differ in the list (a layered
// project's layers, the animations) and their debug forms.
class ChangeOrderCommand : public UndoCommand
{
public:
    // Moves the item at one index to the other.
    using Move = std::function<void(int fromIndex, int toIndex)>;

    void undo() override;
    void redo() override;

protected:
    ChangeOrderCommand(Move move, int previousIndex, int newIndex, UndoCommand *parent);

    int previousIndex() const { return mPreviousIndex; }
    int newIndex() const { return mNewIndex; }

private:
    Move mMove;
    int mPreviousIndex = -1;
    int mNewIndex = -1;
};

#endif // CHANGEORDERCOMMAND_H
