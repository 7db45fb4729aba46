/*
 * Keeps a pasted image with the pixels of the area it covers, and paints the one or puts back the
 * other on the target layer. The first redo only sets a flag.
 */
#include "commands/pasteimagecanvascommand.h"

#include <QLoggingCategory>

// mPreviousImage is copied through mTarget and mArea, so both must stay declared before it in the
// class.
PasteImageCanvasCommand::PasteImageCanvasCommand(Project *project, int layerIndex,
        const QImage &image, const QPoint &position, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mNewImage(image)
    , mArea(position, image.size())
    , mPreviousImage(mTarget.copy(mArea))
{
    logConstructed();
}

PasteImageCanvasCommand::~PasteImageCanvasCommand() = default;

void PasteImageCanvasCommand::undo()
{
    logUndoing();
    mTarget.replace(mArea, mPreviousImage);
}

void PasteImageCanvasCommand::redo()
{
    // exchange() returns the old flag while setting it: false on the first call, which returns
    // early, and true on later ones, which paint.
    if (!std::exchange(mRedone, true)) {
        qCDebug(loggingCategory())
                << "skipping redo of " << this << ", as the canvas does it for us the first time";
        return;
    }

    logRedoing();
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

void PasteImageCanvasCommand::writeFields(QDebug &debug) const
{
    debug << " area=" << mArea;
}
