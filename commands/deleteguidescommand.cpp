#include "commands/deleteguidescommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteGuidesCommand, "app.undo.deleteGuidesCommand")

DeleteGuidesCommand::DeleteGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mGuides(guides)
{
    qCDebug(lcDeleteGuidesCommand) << "constructed" << this;
}

void DeleteGuidesCommand::undo()
{
    qCDebug(lcDeleteGuidesCommand) << "undoing" << this;
    mProject->restoreGuides(mGuides);
}

void DeleteGuidesCommand::redo()
{
    qCDebug(lcDeleteGuidesCommand) << "redoing" << this;
    mProject->removeGuides(mGuides);
}

QDebug operator<<(QDebug debug, const DeleteGuidesCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DeleteGuidesCommand(0x0)";

    debug.nospace() << "(DeleteGuidesCommand guides=" << command->mGuides << ")";
    return debug;
}
