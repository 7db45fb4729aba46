#include "commands/changeimagesizecommand.h"

// The one command category whose name keeps the class name's capital.
Q_LOGGING_CATEGORY(lcChangeImageSizeCommand, "app.undo.ChangeImageSizeCommand")

ChangeImageSizeCommand::ChangeImageSizeCommand(ImageProject *project, const QImage &previousImage,
        const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(project, previousImage, newImage, parent)
{
    logConstructed();
}

const QLoggingCategory &ChangeImageSizeCommand::loggingCategory() const
{
    return lcChangeImageSizeCommand();
}
