#include "commands/deletenotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteNoteCommand, "app.undo.deleteNoteCommand")

DeleteNoteCommand::DeleteNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mNote(note)
{
    qCDebug(lcDeleteNoteCommand) << "constructed" << this;
}

void DeleteNoteCommand::undo()
{
    qCDebug(lcDeleteNoteCommand) << "undoing" << this;
    mProject->addNote(mNote);
}

void DeleteNoteCommand::redo()
{
    qCDebug(lcDeleteNoteCommand) << "redoing" << this;
    mProject->removeNote(mNote);
}

QDebug operator<<(QDebug debug, const DeleteNoteCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DeleteNoteCommand(0x0)";

    debug.nospace() << "(DeleteNoteCommand note.position=" << command->mNote.position()
                    << " note.text=" << command->mNote.text() << ")";
    return debug;
}
