#include "commands/changenotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeNoteCommand, "app.undo.changeNoteCommand")

ChangeNoteCommand::ChangeNoteCommand(Project *project, int noteIndex, const Note &oldNote,
        const Note &newNote, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mNoteIndex(noteIndex)
    , mOldNote(oldNote)
    , mNewNote(newNote)
{
    qCDebug(lcChangeNoteCommand) << "constructed" << this;
}

void ChangeNoteCommand::undo()
{
    qCDebug(lcChangeNoteCommand) << "undoing" << this;
    replace(mNewNote, mOldNote);
}

void ChangeNoteCommand::redo()
{
    qCDebug(lcChangeNoteCommand) << "redoing" << this;
    replace(mOldNote, mNewNote);
}

void ChangeNoteCommand::replace(const Note &from, const Note &to)
{
    const QList<Note> notes = mProject->notes();
    if (mProject->isValidNoteIndex(mNoteIndex) && notes.at(mNoteIndex) == from) {
        mProject->modifyNote(mNoteIndex, to);
        return;
    }

    const qsizetype index = notes.indexOf(from);
    mProject->modifyNote(index != -1 ? int(index) : mNoteIndex, to);
}

QDebug operator<<(QDebug debug, const ChangeNoteCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeNoteCommand(0x0)";

    debug.nospace() << "(ChangeNoteCommand"
                    << " note index=" << command->mNoteIndex << " old note=" << command->mOldNote
                    << " new note" << command->mNewNote << ")";
    return debug;
}
