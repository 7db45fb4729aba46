#include "commands/addnotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddNoteCommand, "app.undo.addNoteCommand")

namespace {

const AddNoteCommand::Kind kind{
        lcAddNoteCommand, "AddNoteCommand", &Project::addNote, &Project::removeNote};

} // namespace

AddNoteCommand::AddNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : ProjectItemCommand(kind, project, note, parent)
{}

QDebug operator<<(QDebug debug, const AddNoteCommand *command)
{
    return AddNoteCommand::writeDebugForm(debug, "AddNoteCommand", command);
}
