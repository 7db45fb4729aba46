#ifndef IMAGEREPLACEMENTCOMMAND_H
#define IMAGEREPLACEMENTCOMMAND_H

#include "undocommand.h"

#include <QDebug>
#include <QImage>
#include <QLoggingCategory>

class ImageProject;

// What the commands that replace an image project's whole image share: they keep the image from
// before the edit and the one after it (implicitly shared, so constructing one copies no pixels),
// and redo and undo hand one or the other to the project. The kinds differ in their creators,
// their logging categories and their debug forms.
class ImageReplacementCommand : public UndoCommand
{
public:
    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    using LoggingCategory = const QLoggingCategory &(*)();

    ImageReplacementCommand(LoggingCategory category, const char *className, ImageProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent);

    // Logs the construction; the kinds call it at the end of their constructors.
    void logConstructed() const;

private:
    friend QDebug writeImageReplacementCommand(QDebug debug, const char *className,
        const ImageReplacementCommand *command);
    friend QDebug operator<<(QDebug debug, const ImageReplacementCommand *command);

    LoggingCategory mCategory;
    const char *mClassName;
    ImageProject *mProject = nullptr;
    const QImage mPreviousImage;
    const QImage mNewImage;
};

QDebug operator<<(QDebug debug, const ImageReplacementCommand *command);

// The debug form of every kind: the class name, then the new and the previous size.
QDebug writeImageReplacementCommand(QDebug debug, const char *className, const ImageReplacementCommand *command);

#endif // IMAGEREPLACEMENTCOMMAND_H
