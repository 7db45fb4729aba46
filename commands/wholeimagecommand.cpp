#include "commands/wholeimagecommand.h"

WholeImageCommand::WholeImageCommand(LoggingCategory category, const char *className,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : WholeImageCommand(
            category, className, QList<QImage>{previousImage}, QList<QImage>{newImage}, parent)
{}

WholeImageCommand::WholeImageCommand(LoggingCategory category, const char *className,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mClassName(className)
    , mPreviousImages(previousImages)
    , mNewImages(newImages)
{}

void WholeImageCommand::logConstructed() const
{
    qCDebug(mCategory) << "constructed" << this;
}

const QImage &WholeImageCommand::previousImage() const
{
    return mPreviousImages.constFirst();
}

const QImage &WholeImageCommand::newImage() const
{
    return mNewImages.constFirst();
}

void WholeImageCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    apply(mPreviousImages);
}

void WholeImageCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    apply(mNewImages);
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
