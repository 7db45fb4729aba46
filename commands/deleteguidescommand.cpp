#include "commands/deleteguidescommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteGuidesCommand, "app.undo.deleteGuidesCommand")

namespace {

const DeleteGuidesCommand::Kind deleteGuidesKind{lcDeleteGuidesCommand, "DeleteGuidesCommand",
        &Project::removeGuides, &Project::restoreGuides};

} // namespace

DeleteGuidesCommand::DeleteGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : ProjectItemCommand(deleteGuidesKind, project, guides, parent)
{}

QDebug operator<<(QDebug debug, const DeleteGuidesCommand *command)
{
    return DeleteGuidesCommand::writeDebugForm(debug, "DeleteGuidesCommand", command);
}
