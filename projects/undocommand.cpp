#include "projects/undocommand.h"

UndoCommand::UndoCommand(QUndoCommand *parent)
    : QUndoCommand(parent)
{}

UndoCommand::~UndoCommand() = default;

bool UndoCommand::modifiesContents() const
{
    return false;
}

QDebug operator<<(QDebug debug, const UndoCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "QUndoCommand(0x0)";

    debug.nospace() << "(QUndoCommand id=" << command->id() << " text=" << command->text() << ")";
    return debug;
}
