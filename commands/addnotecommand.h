#ifndef ADDNOTECOMMAND_H
#define ADDNOTECOMMAND_H

#include "commands/projectitemcommand.h"
#include "projects/note.h"

#include <QDebug>

// Adds a note to a project; undo removes it, redo appends it again.
class AddNoteCommand : public ProjectItemCommand<Note>
{
public:
    AddNoteCommand(Project *project, const Note &note, UndoCommand *parent = nullptr);
};

#endif // ADDNOTECOMMAND_H
