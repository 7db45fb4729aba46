#include "projects/undocommand.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>

namespace {

// A category made at run time, with the storage of its name, which the category only points to.
struct CommandCategory
{
    explicit CommandCategory(const QByteArray &categoryName)
        : name(categoryName)
        , category(name.constData())
    {}

    const QByteArray name;
    const QLoggingCategory category;
};

// The category of a command class, made the first time the class logs. Categories stay until the
// program ends, as those declared in the code do.
const QLoggingCategory &categoryOf(const std::type_info &type)
{
    static QMutex mutex;
    static std::map<std::type_index, std::unique_ptr<CommandCategory>> categories;

    const QMutexLocker locker(&mutex);
    std::unique_ptr<CommandCategory> &entry = categories[std::type_index(type)];
    if (!entry) {
        const QByteArray name = UndoCommand::className(type);
        entry = std::make_unique<CommandCategory>(
                "app.undo." + name.first(1).toLower() + name.sliced(1));
    }
    return entry->category;
}

} // namespace

UndoCommand::UndoCommand(QUndoCommand *parent)
    : QUndoCommand(parent)
{}

UndoCommand::~UndoCommand() = default;

bool UndoCommand::modifiesContents() const
{
    return false;
}

QByteArray UndoCommand::className(const std::type_info &type)
{
    // The toolkit names only QObject classes; the type information names every class, and so keeps
    // the printed name and the class name one.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? QByteArray(name.get()) : QByteArray(type.name());
}

void UndoCommand::writeDebugForm(QDebug &debug) const
{
    debug << "(" << className(typeid(*this)).constData();
    writeFields(debug);
    debug << ")";
}

QString UndoCommand::debugForm() const
{
    QString text;
    QDebug debug(&text);
    debug.nospace();
    writeDebugForm(debug);
    return text;
}

void UndoCommand::writeNullForm(QDebug &debug, const QByteArray &className)
{
    debug << className.constData() << "(0x0)";
}

const QLoggingCategory &UndoCommand::loggingCategory() const
{
    return categoryOf(typeid(*this));
}

void UndoCommand::writeFields(QDebug &) const {}

void UndoCommand::logConstructed() const
{
    log("constructed");
}

void UndoCommand::logConstructing() const
{
    log("constructing");
}

void UndoCommand::logRedoing() const
{
    log("redoing");
}

void UndoCommand::logUndoing() const
{
    log("undoing");
}

void UndoCommand::logDestructed() const
{
    log("destructed");
}

void UndoCommand::logMerging(const UndoCommand *other) const
{
    qCDebug(loggingCategory()).nospace().noquote()
            << "\nmerging:\n    " << other->debugForm() << "\nwith:\n    " << debugForm();
}

void UndoCommand::log(const char *what) const
{
    qCDebug(loggingCategory()).noquote() << what << debugForm();
}

QDebug operator<<(QDebug debug, const UndoCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "QUndoCommand(0x0)";

    debug.nospace() << "(QUndoCommand id=" << command->id() << " text=" << command->text() << ")";
    return debug;
}
