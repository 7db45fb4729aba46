#ifndef FLIPIMAGECANVASSELECTIONCOMMAND_H
#define FLIPIMAGECANVASSELECTIONCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QRect>

class Project;

// Mirrors an area of an image in place. Mirroring twice is the identity, so undo mirrors again, in
// the image that redo mirrored, whichever layer is current by then.
class FlipImageCanvasSelectionCommand : public UndoCommand
{
public:
    FlipImageCanvasSelectionCommand(Project *project, int layerIndex, const QRect &area,
            Qt::Orientation orientation, UndoCommand *parent = nullptr);
    ~FlipImageCanvasSelectionCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool modifiesContents() const override;

    // The area's pixels mirrored: left to right for Qt::Horizontal, top to bottom for Qt::Vertical.
    static QImage flipped(const QImage &image, Qt::Orientation orientation);

private:
    void writeFields(QDebug &debug) const override;

    void flip() const;

    LayerImage mTarget;
    QRect mArea;
    Qt::Orientation mOrientation;
};

#endif // FLIPIMAGECANVASSELECTIONCOMMAND_H
