#ifndef UNDOCOMMAND_H
#define UNDOCOMMAND_H

#include <QDebug>
#include <QUndoCommand>

// The base of every undoable command. Commands set no text of their own: the text of the macro
// that their creator opens is the undo text.
class UndoCommand : public QUndoCommand
{
public:
    explicit UndoCommand(QUndoCommand *parent = nullptr);
    ~UndoCommand() override;

    // Whether the command changes the pixels that the canvas and the previews show; the project
    // then announces contentsModified() when the command is pushed.
    virtual bool modifiesContents() const;
};

QDebug operator<<(QDebug debug, const UndoCommand *command);

#endif // UNDOCOMMAND_H
