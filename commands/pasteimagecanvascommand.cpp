#include "commands/pasteimagecanvascommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPasteImageCanvasCommand, "app.undo.pasteImageCanvasCommand")

PasteImageCanvasCommand::PasteImageCanvasCommand(Project *project, int layerIndex,
        const QImage &image, const QPoint &position, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mNewImage(image)
    , mArea(position, image.size())
    , mPreviousImage(mTarget.copy(mArea))
{
    qCDebug(lcPasteImageCanvasCommand) << "constructed" << this;
}

PasteImageCanvasCommand::~PasteImageCanvasCommand() = default;

void PasteImageCanvasCommand::undo()
{
    qCDebug(lcPasteImageCanvasCommand) << "undoing" << this;
    mTarget.replace(mArea, mPreviousImage);
}

void PasteImageCanvasCommand::redo()
{
    if (!std::exchange(mRedone, true)) {
        qCDebug(lcPasteImageCanvasCommand)
                << "skipping redo of " << this << ", as the canvas does it for us the first time";
        return;
    }

    qCDebug(lcPasteImageCanvasCommand) << "redoing" << this;
    mTarget.paint(mArea, mNewImage);
}

int PasteImageCanvasCommand::id() const
{
    return -1;
}

bool PasteImageCanvasCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const PasteImageCanvasCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "PasteImageCanvasCommand(0x0)";
    return debug.nospace() << "(PasteImageCanvasCommand area=" << command->mArea << ")";
}
