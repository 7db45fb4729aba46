#ifndef PROJECTITEMCOMMAND_H
#define PROJECTITEMCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QLoggingCategory>

class Project;

// What the commands that add items to a project's list or remove them share: redo runs one of the
// project's list operations with the items, undo the operation that reverses it. The kinds differ
// in the items (a note, or guides), the two operations, their names and their logging categories.
// Made for Note and QList<Guide>.
template<typename Items>
class ProjectItemCommand : public UndoCommand
{
public:
    using Operation = void (Project::*)(const Items &items);

    // What a kind tells about its operations.
    struct Kind
    {
        const QLoggingCategory &(*category)();
        const char *className;
        Operation redo;
        Operation undo;
    };

    void undo() override;
    void redo() override;

    // The debug form of every kind: the class name and the items.
    static QDebug writeDebugForm(
            QDebug debug, const char *className, const ProjectItemCommand *command);

protected:
    ProjectItemCommand(const Kind &kind, Project *project, const Items &items, UndoCommand *parent);

private:
    // The form that the log lines show, with the kind's class name.
    friend QDebug operator<<(QDebug debug, const ProjectItemCommand *command)
    {
        return writeDebugForm(debug, command->mKind.className, command);
    }

    const Kind &mKind;
    Project *mProject = nullptr;
    Items mItems;
};

#endif // PROJECTITEMCOMMAND_H
