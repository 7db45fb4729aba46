#include "commands/rearrangeimagecontentsintogridcommand.h"

Q_LOGGING_CATEGORY(
        lcRearrangeImageContentsIntoGridCommand, "app.undo.rearrangeImageContentsIntoGridCommand")

RearrangeImageContentsIntoGridCommand::RearrangeImageContentsIntoGridCommand(ImageProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(lcRearrangeImageContentsIntoGridCommand,
            "RearrangeImageContentsIntoGridCommand", project, previousImage, newImage, parent)
{}

QDebug operator<<(QDebug debug, const RearrangeImageContentsIntoGridCommand *command)
{
    return writeWholeImageCommand(debug, "RearrangeImageContentsIntoGridCommand", command);
}
