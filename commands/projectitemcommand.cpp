#include "commands/projectitemcommand.h"

#include "projects/guide.h"
#include "projects/note.h"
#include "projects/project.h"

namespace {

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
ProjectItemCommand<Items>::ProjectItemCommand(
        const Kind &kind, Project *project, const Items &items, UndoCommand *parent)
    : UndoCommand(parent)
    , mKind(kind)
    , mProject(project)
    , mItems(items)
{
    qCDebug(mKind.category) << "constructed" << this;
}

template<typename Items>
void ProjectItemCommand<Items>::undo()
{
    qCDebug(mKind.category) << "undoing" << this;
    (mProject->*mKind.undo)(mItems);
}

template<typename Items>
void ProjectItemCommand<Items>::redo()
{
    qCDebug(mKind.category) << "redoing" << this;
    (mProject->*mKind.redo)(mItems);
}

template<typename Items>
QDebug ProjectItemCommand<Items>::writeDebugForm(
        QDebug debug, const char *className, const ProjectItemCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << className << "(0x0)";

    debug.nospace() << "(" << className;
    writeItems(debug, command->mItems);
    debug << ")";
    return debug;
}

template class ProjectItemCommand<Note>;
template class ProjectItemCommand<QList<Guide>>;
