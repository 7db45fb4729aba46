#include "commands/wholeimagecommand.h"

WholeImageCommand::WholeImageCommand(LoggingCategory category, const char *className,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mClassName(className)
    , mPreviousImage(previousImage)
    , mNewImage(newImage)
{}

void WholeImageCommand::logConstructed() const
{
    qCDebug(mCategory) << "constructed" << this;
}

const QImage &WholeImageCommand::previousImage() const
{
    return mPreviousImage;
}

const QImage &WholeImageCommand::newImage() const
{
    return mNewImage;
}

void WholeImageCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    apply(mPreviousImage);
}

void WholeImageCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    apply(mNewImage);
}

bool WholeImageCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const WholeImageCommand *command)
{
    return writeWholeImageCommand(
            debug, command ? command->mClassName : "WholeImageCommand", command);
}

QDebug writeWholeImageCommand(QDebug debug, const char *className, const WholeImageCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace().noquote() << className << "(0x0)";

    debug.nospace().noquote() << "(" << className;
    command->writeFields(debug);
    debug << ")";
    return debug;
}
