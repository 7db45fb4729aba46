#ifndef DELETENOTECOMMAND_H
#define DELETENOTECOMMAND_H

#include "projects/note.h"
#include "projects/undocommand.h"

#include <QDebug>

class Project;

// Removes a note from a project; undo appends it again at the end of the note list.
class DeleteNoteCommand : public UndoCommand
{
public:
    DeleteNoteCommand(Project *project, const Note &note, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    friend QDebug operator<<(QDebug debug, const DeleteNoteCommand *command);

    Project *mProject = nullptr;
    Note mNote;
};

QDebug operator<<(QDebug debug, const DeleteNoteCommand *command);

#endif // DELETENOTECOMMAND_H
