#ifndef DELETENOTECOMMAND_H
#define DELETENOTECOMMAND_H

#include "commands/projectitemcommand.h"
#include "projects/note.h"

#include <QDebug>

// Removes a note from a project; undo appends it again at the end of the note list.
class DeleteNoteCommand : public ProjectItemCommand<Note>
{
public:
    DeleteNoteCommand(Project *project, const Note &note, UndoCommand *parent = nullptr);
};

#endif // DELETENOTECOMMAND_H
