/*
 * Binds the shared add and remove command to the project's functions for one note.
 */
#include "commands/addnotecommand.h"

#include "projects/project.h"

AddNoteCommand::AddNoteCommand(Project *project, const Note &note, UndoCommand *parent)
    : ProjectItemCommand(&Project::addNote, &Project::removeNote, project, note, parent)
{
    logConstructed();
}
