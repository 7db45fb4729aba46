#ifndef IMAGEFILLCOMMAND_H
#define IMAGEFILLCOMMAND_H

#include "commands/layerimage.h"
#include "commands/wholeimagecommand.h"

class Project;

// What the commands of the image canvas's fills share: they put the layer's whole image from
// before or after the fill back into the document. Fills never merge: each is an undo step of its
// own.
class ImageFillCommand : public WholeImageCommand
{
protected:
    ImageFillCommand(Project *project, int layerIndex, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent);

    void apply(const QList<QImage> &images) override;
    void writeFields(QDebug &debug) const override;

private:
    LayerImage mTarget;
};

#endif // IMAGEFILLCOMMAND_H
