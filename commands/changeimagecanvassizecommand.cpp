#include "commands/changeimagecanvassizecommand.h"

Q_LOGGING_CATEGORY(lcChangeImageCanvasSizeCommand, "app.undo.changeImageCanvasSizeCommand")

ChangeImageCanvasSizeCommand::ChangeImageCanvasSizeCommand(ImageProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(lcChangeImageCanvasSizeCommand, "ChangeImageCanvasSizeCommand",
            project, previousImage, newImage, parent)
{}

QDebug operator<<(QDebug debug, const ChangeImageCanvasSizeCommand *command)
{
    return writeWholeImageCommand(debug, "ChangeImageCanvasSizeCommand", command);
}
