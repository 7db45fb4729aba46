#include "commands/addnotecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddNoteCommand, "app.undo.addNoteCommand")

namespace {

const AddNoteCommand::Kind addNoteKind{
        lcAddNoteCommand, "AddNoteCommand", &Project::addNote, &Project::removeNote};

} // namespace

AddNoteCommand::AddNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : ProjectItemCommand(addNoteKind, project, note, parent)
{}

QDebug operator<<(QDebug debug, const AddNoteCommand *command)
{
    return AddNoteCommand::writeDebugForm(debug, "AddNoteCommand", command);
}
