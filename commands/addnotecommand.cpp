#include "commands/addnotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddNoteCommand, "app.undo.addNoteCommand")

AddNoteCommand::AddNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mNote(note)
{
    qCDebug(lcAddNoteCommand) << "constructed" << this;
}

void AddNoteCommand::undo()
{
    qCDebug(lcAddNoteCommand) << "undoing" << this;
    mProject->removeNote(mNote);
}

void AddNoteCommand::redo()
{
    qCDebug(lcAddNoteCommand) << "redoing" << this;
    mProject->addNote(mNote);
}

QDebug operator<<(QDebug debug, const AddNoteCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "AddNoteCommand(0x0)";

    debug.nospace() << "(AddNoteCommand note.position=" << command->mNote.position()
                    << " note.text=" << command->mNote.text() << ")";
    return debug;
}
