#ifndef IMAGEREPLACEMENTCOMMAND_H
#define IMAGEREPLACEMENTCOMMAND_H

#include "commands/wholeimagecommand.h"

class ImageProject;

// What the commands that replace an image project's whole image share: they hand the image from
// before or after the edit to the project.
class ImageReplacementCommand : public WholeImageCommand
{
protected:
    ImageReplacementCommand(ImageProject *project, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent);

    void apply(const QList<QImage> &images) override;
    // The new and the previous size.
    void writeFields(QDebug &debug) const override;

private:
    ImageProject *mProject = nullptr;
};

#endif // IMAGEREPLACEMENTCOMMAND_H
