#ifndef CHANGEIMAGESIZECOMMAND_H
#define CHANGEIMAGESIZECOMMAND_H

#include "commands/imagereplacementcommand.h"

// Replaces an image project's image for a committed resize of the image's contents.
class ChangeImageSizeCommand : public ImageReplacementCommand
{
public:
    ChangeImageSizeCommand(ImageProject *project, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);

protected:
    const QLoggingCategory &loggingCategory() const override;
};

#endif // CHANGEIMAGESIZECOMMAND_H
