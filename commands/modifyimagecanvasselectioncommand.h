#ifndef MODIFYIMAGECANVASSELECTIONCOMMAND_H
#define MODIFYIMAGECANVASSELECTIONCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QRect>

class Project;

// The commit of a selection that was moved, rotated, flipped or recoloured while it floated: its
// contents leave the area they were lifted from (or, for pasted contents, the paste area) and are
// painted over the area they ended in. Both areas' pixels from before are kept, so undo restores
// them exactly, semi-transparent pixels included.
//
// Pasted contents follow the paste's own command, which stands for the paste painted unchanged at
// the paste area: undo leaves the layer in that state (the pasted image back at the paste area),
// and redo starts from it.
class ModifyImageCanvasSelectionCommand : public UndoCommand
{
public:
    // pasteImage is the image of the paste that the contents came from, or null when they were
    // lifted from the layer.
    ModifyImageCanvasSelectionCommand(Project *project, int layerIndex, int modification,
            const QRect &previousArea, const QImage &previousAreaImage, const QRect &newArea,
            const QImage &newAreaImage, const QImage &contents, const QImage &pasteImage,
            UndoCommand *parent = nullptr);
    ~ModifyImageCanvasSelectionCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool modifiesContents() const override;

    bool isFromPaste() const;

private:
    void writeFields(QDebug &debug) const override;

    LayerImage mTarget;
    int mModification = 0;
    QRect mPreviousArea;
    QImage mPreviousAreaImage;
    QRect mNewArea;
    QImage mNewAreaImage;
    QImage mContents;
    QImage mPasteImage;
};

#endif // MODIFYIMAGECANVASSELECTIONCOMMAND_H
