#ifndef CHANGENOTECOMMAND_H
#define CHANGENOTECOMMAND_H

#include "projects/note.h"
#include "projects/undocommand.h"

#include <QDebug>

class Project;

// Replaces a note's position and text. The note is addressed by its index, but undoing a deletion
// appends the deleted note at the end of the list and so moves the notes after it; when the note
// at the index is not the one this command expects there, the note is looked up by value.
class ChangeNoteCommand : public UndoCommand
{
public:
    ChangeNoteCommand(Project *project, int noteIndex, const Note &oldNote, const Note &newNote,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    // Replaces the note that equals `from` with `to`.
    void replace(const Note &from, const Note &to);

    Project *mProject = nullptr;
    int mNoteIndex = -1;
    Note mOldNote;
    Note mNewNote;
};

#endif // CHANGENOTECOMMAND_H
