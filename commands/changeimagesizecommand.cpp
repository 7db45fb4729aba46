#include "commands/changeimagesizecommand.h"

Q_LOGGING_CATEGORY(lcChangeImageSizeCommand, "app.undo.ChangeImageSizeCommand")

ChangeImageSizeCommand::ChangeImageSizeCommand(ImageProject *project, const QImage &previousImage,
        const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(lcChangeImageSizeCommand, "ChangeImageSizeCommand", project,
            previousImage, newImage, parent)
{}

QDebug operator<<(QDebug debug, const ChangeImageSizeCommand *command)
{
    return writeWholeImageCommand(debug, "ChangeImageSizeCommand", command);
}
