#include "commands/addguidescommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddGuidesCommand, "app.undo.addGuidesCommand")

AddGuidesCommand::AddGuidesCommand(
        Project *project, const QList<Guide> &guides, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mGuides(guides)
{
    qCDebug(lcAddGuidesCommand) << "constructed" << this;
}

void AddGuidesCommand::undo()
{
    qCDebug(lcAddGuidesCommand) << "undoing" << this;
    mProject->removeGuides(mGuides);
}

void AddGuidesCommand::redo()
{
    qCDebug(lcAddGuidesCommand) << "redoing" << this;
    mProject->addGuides(mGuides);
}

QDebug operator<<(QDebug debug, const AddGuidesCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "AddGuidesCommand(0x0)";

    debug.nospace() << "(AddGuidesCommand guides=" << command->mGuides << ")";
    return debug;
}
