#include "commands/addguidescommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddGuidesCommand, "app.undo.addGuidesCommand")

namespace {

const AddGuidesCommand::Kind addGuidesKind{
        lcAddGuidesCommand, "AddGuidesCommand", &Project::addGuides, &Project::removeGuides};

} // namespace

AddGuidesCommand::AddGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : ProjectItemCommand(addGuidesKind, project, guides, parent)
{}

QDebug operator<<(QDebug debug, const AddGuidesCommand *command)
{
    return AddGuidesCommand::writeDebugForm(debug, "AddGuidesCommand", command);
}
