#ifndef APPLYTILECANVASPIXELFILLCOMMAND_H
#define APPLYTILECANVASPIXELFILLCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QColor>
#include <QDebug>
#include <QList>
#include <QPoint>

class TilesetProject;

// A fill inside one tile on the tile canvas: the scene pixels that it reached, all of one colour
// before, get the new colour in the tile that their cell shows, and so in every cell that shows
// the tile. Only those pixels are kept, not images; fills never merge.
class ApplyTileCanvasPixelFillCommand : public UndoCommand
{
public:
    ApplyTileCanvasPixelFillCommand(TilesetProject *project, const QList<QPoint> &scenePositions,
            const QColor &previousColour, const QColor &colour, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    // Gives every recorded pixel the colour.
    void setPixels(const QColor &colour) const;

    LayerImage mTarget;
    QList<QPoint> mScenePositions;
    QColor mPreviousColour;
    QColor mColour;
};

#endif // APPLYTILECANVASPIXELFILLCOMMAND_H
