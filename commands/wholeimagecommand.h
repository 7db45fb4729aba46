#ifndef WHOLEIMAGECOMMAND_H
#define WHOLEIMAGECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QList>

// What the commands that swap whole images share: the edit's result exists before the command
// does, so the command keeps the images from before the edit and the ones after it (implicitly
// shared, so constructing one copies no pixels), and redo and undo put one set or the other in
// place. A command swaps one image (an image project's, or one layer's) or one image per layer,
// top layer first. The kinds differ in where the images go and in their debug forms.
class WholeImageCommand : public UndoCommand
{
public:
    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    WholeImageCommand(const QImage &previousImage, const QImage &newImage, UndoCommand *parent);
    WholeImageCommand(const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent);

    // The first (for a command of one image, the only) image from before and after the edit.
    const QImage &previousImage() const;
    const QImage &newImage() const;

    // Puts the images in place: the new ones on redo, the previous ones on undo.
    virtual void apply(const QList<QImage> &images) = 0;

private:
    const QList<QImage> mPreviousImages;
    const QList<QImage> mNewImages;
};

#endif // WHOLEIMAGECOMMAND_H
