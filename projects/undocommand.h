#ifndef UNDOCOMMAND_H
#define UNDOCOMMAND_H

#include <QDebug>
#include <QLoggingCategory>
#include <QUndoCommand>

#include <concepts>
#include <typeinfo>

// The base of every undoable command. Commands set no text of their own: the text of the macro
// that their creator opens is the undo text.
//
// The base also gives every command its log lines and its debug form, so that they read the same
// everywhere. Both name the command by its class, which must be a named class at namespace scope:
// the debug form is "(" with the class name, the fields that writeFields() writes, and ")"; the
// log lines go to the category "app.undo." followed by the class name with a lower-case first
// letter, unless the class gives another category.
class UndoCommand : public QUndoCommand
{
public:
    explicit UndoCommand(QUndoCommand *parent = nullptr);
    ~UndoCommand() override;

    // Whether the command changes the pixels that the canvas and the previews show; the project
    // then announces contentsModified() when the command is pushed.
    virtual bool modifiesContents() const;

    // The name of a command class, as its debug form and its log lines show it.
    static QByteArray className(const std::type_info &type);

    // Writes the debug form of this command.
    void writeDebugForm(QDebug &debug) const;
    // The debug form of this command.
    QString debugForm() const;
    // Writes what a null pointer of a command class prints: the class name and "(0x0)". A kind of
    // command may hide this with a form of its own.
    static void writeNullForm(QDebug &debug, const QByteArray &className);

protected:
    // The category of the log lines.
    virtual const QLoggingCategory &loggingCategory() const;

    // Writes the fields of the debug form, each with its label, as they follow the class name.
    virtual void writeFields(QDebug &debug) const;

    // The log lines, each followed by the debug form. The most derived constructor logs the
    // construction last, once every field is set, and the destructor of a command that logs its
    // destruction does so first; redo() and undo() log before they change anything.
    void logConstructed() const;
    // The construction line of the animation order and duplication commands, whose wording the
    // readers of their logs know.
    void logConstructing() const;
    void logRedoing() const;
    void logUndoing() const;
    void logDestructed() const;
    // Logs two commands of one stroke as they merge.
    void logMerging(const UndoCommand *other) const;

private:
    void log(const char *what) const;
};

// What the project's log shows of a command that it handles as any command: its id and its text.
QDebug operator<<(QDebug debug, const UndoCommand *command);

// A class of commands, derived from the base.
template<typename Command>
concept CommandClass
        = std::derived_from<Command, UndoCommand> && !std::same_as<Command, UndoCommand>;

// The debug form of a command of a known class, in no-space mode (restored afterwards); for a null
// pointer, that of the pointer's class.
template<CommandClass Command>
QDebug operator<<(QDebug debug, const Command *command)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    if (command)
        command->writeDebugForm(debug);
    else
        Command::writeNullForm(debug, UndoCommand::className(typeid(Command)));
    return debug;
}

#endif // UNDOCOMMAND_H
