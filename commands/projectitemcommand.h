#ifndef PROJECTITEMCOMMAND_H
#define PROJECTITEMCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class Project;

// What the commands that add items to a project's list or remove them share: redo runs one of the
// project's list operations with the items, undo the operation that reverses it. The kinds differ
// in the items (a note, or guides), the two operations and their names. Made for Note and
// QList<Guide>.
template<typename Items>
class ProjectItemCommand : public UndoCommand
{
public:
    using Operation = void (Project::*)(const Items &items);

    void undo() override;
    void redo() override;

protected:
    ProjectItemCommand(Operation redoOperation, Operation undoOperation, Project *project,
            const Items &items, UndoCommand *parent);

    // The items.
    void writeFields(QDebug &debug) const override;

private:
    Operation mRedoOperation = nullptr;
    Operation mUndoOperation = nullptr;
    Project *mProject = nullptr;
    Items mItems;
};

#endif // PROJECTITEMCOMMAND_H
