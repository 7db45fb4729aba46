#include "commands/deletenotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteNoteCommand, "app.undo.deleteNoteCommand")

namespace {

const DeleteNoteCommand::Kind deleteNoteKind{
        lcDeleteNoteCommand, "DeleteNoteCommand", &Project::removeNote, &Project::addNote};

} // namespace

DeleteNoteCommand::DeleteNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : ProjectItemCommand(deleteNoteKind, project, note, parent)
{}

QDebug operator<<(QDebug debug, const DeleteNoteCommand *command)
{
    return DeleteNoteCommand::writeDebugForm(debug, "DeleteNoteCommand", command);
}
