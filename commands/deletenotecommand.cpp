/*
 * Pairs removing a note with adding it, as the two directions of the shared item command.
 */
#include "commands/deletenotecommand.h"

#include "projects/project.h"

DeleteNoteCommand::DeleteNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : ProjectItemCommand(&Project::removeNote, &Project::addNote, project, note, parent)
{
    logConstructed();
}
