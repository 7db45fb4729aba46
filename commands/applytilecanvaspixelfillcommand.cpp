/*
 * Recolours a recorded set of scene pixels, with one colour for undo and another for redo. Both go
 * through setPixels(), which looks up the tile under each position anew on every run, so the cells
 * must show the same tiles as when the fill was made.
 */
#include "commands/applytilecanvaspixelfillcommand.h"

#include "projects/tilesetproject.h"

ApplyTileCanvasPixelFillCommand::ApplyTileCanvasPixelFillCommand(TilesetProject *project,
        const QList<QPoint> &scenePositions, const QColor &previousColour, const QColor &colour,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, -1)
    , mScenePositions(scenePositions)
    , mPreviousColour(previousColour)
    , mColour(colour)
{
    logConstructed();
}

void ApplyTileCanvasPixelFillCommand::undo()
{
    logUndoing();
    setPixels(mPreviousColour);
}

void ApplyTileCanvasPixelFillCommand::redo()
{
    logRedoing();
    setPixels(mColour);
}

void ApplyTileCanvasPixelFillCommand::setPixels(const QColor &colour) const
{
    QImage *image = mTarget.image();
    QRect area;
    for (const QPoint &scenePosition : mScenePositions) {
        // The undo stack's order gives each cell the tile it showed when the fill was made.
        LayerImage::Placement placement;
        // Positions without a placement are skipped and stay out of the announced area.
        if (!image || !mTarget.placementAt(scenePosition, placement))
            continue;
        // For example, scene pixel (35, 3) with offset (-32, 0) is image pixel (3, 3).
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

void ApplyTileCanvasPixelFillCommand::writeFields(QDebug &debug) const
{
    debug << " scenePositions=" << mScenePositions << ", previousColours=" << mPreviousColour
          << ", colour=" << mColour;
}
