/*
 * Holds what it takes to clear an area of one image and restore it: the image named by project and
 * layer index, the area and its old pixels.
 */
#ifndef DELETEIMAGECANVASSELECTIONCOMMAND_H
#define DELETEIMAGECANVASSELECTIONCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QRect>

class Project;

// Makes an area of an image transparent; undo puts the old pixels back exactly.
class DeleteImageCanvasSelectionCommand : public UndoCommand
{
public:
    DeleteImageCanvasSelectionCommand(
            Project *project, int layerIndex, const QRect &area, UndoCommand *parent = nullptr);
    ~DeleteImageCanvasSelectionCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    // Must stay declared before mPreviousImage, whose initialiser copies from it; members are
    // initialised in order of declaration.
    LayerImage mTarget;
    QRect mArea;
    QImage mPreviousImage;
};

#endif // DELETEIMAGECANVASSELECTIONCOMMAND_H
