/*
 * Binds the shared add and remove command to the project's functions for whole lists of guides.
 */
#include "commands/addguidescommand.h"

#include "projects/project.h"

AddGuidesCommand::AddGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : ProjectItemCommand(&Project::addGuides, &Project::removeGuides, project, guides, parent)
{
    logConstructed();
}
