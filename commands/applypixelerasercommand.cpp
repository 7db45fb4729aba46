#include "commands/applypixelerasercommand.h"

#include "commands/pixelcanvas.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcApplyPixelEraserCommand, "app.undo.applyPixelEraserCommand")

ApplyPixelEraserCommand::ApplyPixelEraserCommand(PixelCanvas *canvas, int layerIndex,
        const QList<QPoint> &scenePositions, const QList<QColor> &previousColours,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mCanvas(canvas)
    , mLayerIndex(layerIndex)
    , mScenePositions(scenePositions)
    , mPreviousColours(previousColours)
{
    qCDebug(lcApplyPixelEraserCommand) << "constructed" << this;
}

ApplyPixelEraserCommand::~ApplyPixelEraserCommand() = default;

void ApplyPixelEraserCommand::undo()
{
    qCDebug(lcApplyPixelEraserCommand) << "undoing" << this;
    // Last to first: a position recorded twice gets back the colour it had before its first erasure.
    for (qsizetype i = mScenePositions.size() - 1; i >= 0; --i)
        mCanvas->applyPixelPenTool(
                mLayerIndex, mScenePositions.at(i), mPreviousColours.at(i), false);
}

void ApplyPixelEraserCommand::redo()
{
    qCDebug(lcApplyPixelEraserCommand) << "redoing" << this;
    for (const QPoint &scenePosition : std::as_const(mScenePositions))
        mCanvas->applyPixelPenTool(mLayerIndex, scenePosition, Qt::transparent, false);
}

int ApplyPixelEraserCommand::id() const
{
    return 1;
}

bool ApplyPixelEraserCommand::mergeWith(const QUndoCommand *other)
{
    const auto *otherCommand = dynamic_cast<const ApplyPixelEraserCommand *>(other);
    if (!otherCommand)
        return false;

    if (otherCommand->mScenePositions.size() == 1
            && mScenePositions.contains(otherCommand->mScenePositions.first()))
        return true;

    qCDebug(lcApplyPixelEraserCommand).nospace()
            << "\nmerging:\n    " << otherCommand << "\nwith:\n    " << this;
    mScenePositions.append(otherCommand->mScenePositions);
    mPreviousColours.append(otherCommand->mPreviousColours);
    return true;
}

bool ApplyPixelEraserCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ApplyPixelEraserCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ApplyPixelEraserCommand(0x0)";

    debug.nospace() << "(ApplyPixelEraserCommand layerIndex=" << command->mLayerIndex
                    << ", scenePositions=" << command->mScenePositions
                    << ", previousColours=" << command->mPreviousColours << ")";
    return debug;
}
