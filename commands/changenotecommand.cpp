/*
 * Swaps one note for another, undo and redo sharing replace() with the two notes in opposite
 * roles.
 */
#include "commands/changenotecommand.h"

#include "projects/project.h"

ChangeNoteCommand::ChangeNoteCommand(Project *project, int noteIndex, const Note &oldNote,
        const Note &newNote, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mNoteIndex(noteIndex)
    , mOldNote(oldNote)
    , mNewNote(newNote)
{
    logConstructed();
}

void ChangeNoteCommand::undo()
{
    logUndoing();
    replace(mNewNote, mOldNote);
}

void ChangeNoteCommand::redo()
{
    logRedoing();
    replace(mOldNote, mNewNote);
}

void ChangeNoteCommand::replace(const Note &from, const Note &to)
{
    const QList<Note> notes = mProject->notes();
    // A valid index can still name another note: with A, B, C, deleting A and undoing that gives
    // B, C, A, so index 1 now holds C and B is found at 0.
    if (mProject->isValidNoteIndex(mNoteIndex) && notes.at(mNoteIndex) == from) {
        mProject->modifyNote(mNoteIndex, to);
        return;
    }

    // Among equal notes the first is taken.
    const qsizetype index = notes.indexOf(from);
    mProject->modifyNote(index != -1 ? int(index) : mNoteIndex, to);
}

void ChangeNoteCommand::writeFields(QDebug &debug) const
{
    debug << " note index=" << mNoteIndex << " old note=" << mOldNote << " new note" << mNewNote;
}
