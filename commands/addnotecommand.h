#ifndef ADDNOTECOMMAND_H
#define ADDNOTECOMMAND_H

#include "projects/note.h"
#include "projects/undocommand.h"

#include <QDebug>

class Project;

// Adds a note to a project; undo removes it, redo appends it again.
class AddNoteCommand : public UndoCommand
{
public:
    AddNoteCommand(Project *project, const Note &note, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    friend QDebug operator<<(QDebug debug, const AddNoteCommand *command);

    Project *mProject = nullptr;
    Note mNote;
};

QDebug operator<<(QDebug debug, const AddNoteCommand *command);

#endif // ADDNOTECOMMAND_H
