#ifndef PASTEIMAGECANVASCOMMAND_H
#define PASTEIMAGECANVASCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QRect>

class Project;

// A paste onto an image: the pasted image, where it went and the pixels it covered. The canvas
// shows a fresh paste as a floating selection and paints it in itself when the paste is confirmed
// unchanged, so the first redo does nothing; later redos paint the image. Undo puts the covered
// pixels back exactly.
class PasteImageCanvasCommand : public UndoCommand
{
public:
    PasteImageCanvasCommand(Project *project, int layerIndex, const QImage &image,
            const QPoint &position, UndoCommand *parent = nullptr);
    ~PasteImageCanvasCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    LayerImage mTarget;
    QImage mNewImage;
    QRect mArea;
    QImage mPreviousImage;
    bool mRedone = false;
};

#endif // PASTEIMAGECANVASCOMMAND_H
