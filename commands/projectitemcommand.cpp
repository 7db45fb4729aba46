/*
 * Runs one of two stored project member functions on the same stored items, one for redo and the
 * other for undo. The template bodies live in this source file, so the explicit instantiations at
 * its end provide the code that other source files link to.
 */
#include "commands/projectitemcommand.h"

#include "projects/guide.h"
#include "projects/note.h"
#include "projects/project.h"

namespace {

// The overloads let the template's writeFields() pick the output by item type.
void writeItems(QDebug &debug, const Note &note)
{
    debug << " note.position=" << note.position() << " note.text=" << note.text();
}

void writeItems(QDebug &debug, const QList<Guide> &guides)
{
    debug << " guides=" << guides;
}

} // namespace

template<typename Items>
ProjectItemCommand<Items>::ProjectItemCommand(Operation redoOperation, Operation undoOperation,
        Project *project, const Items &items, UndoCommand *parent)
    : UndoCommand(parent)
    , mRedoOperation(redoOperation)
    , mUndoOperation(undoOperation)
    , mProject(project)
    , mItems(items)
{}

template<typename Items>
void ProjectItemCommand<Items>::undo()
{
    logUndoing();
    (mProject->*mUndoOperation)(mItems);
}

template<typename Items>
void ProjectItemCommand<Items>::redo()
{
    logRedoing();
    (mProject->*mRedoOperation)(mItems);
}

template<typename Items>
void ProjectItemCommand<Items>::writeFields(QDebug &debug) const
{
    writeItems(debug, mItems);
}

// A further item type needs a writeItems() overload above and an instantiation here, or its users
// fail to link.
template class ProjectItemCommand<Note>;
template class ProjectItemCommand<QList<Guide>>;
