/*
 * Hands the shared item command the two project methods that remove and restore the guides.
 */
#include "commands/deleteguidescommand.h"

#include "projects/project.h"

DeleteGuidesCommand::DeleteGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : ProjectItemCommand(&Project::removeGuides, &Project::restoreGuides, project, guides, parent)
{
    logConstructed();
}
