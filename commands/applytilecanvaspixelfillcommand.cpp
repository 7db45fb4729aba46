#include "commands/applytilecanvaspixelfillcommand.h"

#include "projects/tilesetproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcApplyTileCanvasPixelFillCommand, "app.undo.applyTileCanvasPixelFillCommand")

ApplyTileCanvasPixelFillCommand::ApplyTileCanvasPixelFillCommand(TilesetProject *project,
        const QList<QPoint> &scenePositions, const QColor &previousColour, const QColor &colour,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, -1)
    , mScenePositions(scenePositions)
    , mPreviousColour(previousColour)
    , mColour(colour)
{
    qCDebug(lcApplyTileCanvasPixelFillCommand) << "constructed" << this;
}

void ApplyTileCanvasPixelFillCommand::undo()
{
    qCDebug(lcApplyTileCanvasPixelFillCommand) << "undoing" << this;
    setPixels(mPreviousColour);
}

void ApplyTileCanvasPixelFillCommand::redo()
{
    qCDebug(lcApplyTileCanvasPixelFillCommand) << "redoing" << this;
    setPixels(mColour);
}

void ApplyTileCanvasPixelFillCommand::setPixels(const QColor &colour) const
{
    QImage *image = mTarget.image();
    QRect area;
    for (const QPoint &scenePosition : mScenePositions) {
        // The undo stack's order gives each cell the tile it showed when the fill was made.
        LayerImage::Placement placement;
        if (!image || !mTarget.placementAt(scenePosition, placement))
            continue;
        const QPoint pixel = scenePosition + placement.offset;
        image->setPixelColor(pixel, colour);
        area |= QRect(pixel, QSize(1, 1));
    }
    mTarget.announceChanged(area);
}

bool ApplyTileCanvasPixelFillCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ApplyTileCanvasPixelFillCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ApplyTileCanvasPixelFillCommand(0x0)";

    debug.nospace() << "(ApplyTileCanvasPixelFillCommand scenePositions="
                    << command->mScenePositions << ", previousColours=" << command->mPreviousColour
                    << ", colour=" << command->mColour << ")";
    return debug;
}
