#ifndef WHOLEIMAGECOMMAND_H
#define WHOLEIMAGECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QList>
#include <QLoggingCategory>

// What the commands that swap whole images share: the edit's result exists before the command
// does, so the command keeps the images from before the edit and the ones after it (implicitly
// shared, so constructing one copies no pixels), and redo and undo put one set or the other in
// place. A command swaps one image (an image project's, or one layer's) or one image per layer,
// top layer first. The kinds differ in where the images go, their logging categories and their
// debug forms.
class WholeImageCommand : public UndoCommand
{
public:
    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    using LoggingCategory = const QLoggingCategory &(*)();

    WholeImageCommand(LoggingCategory category, const char *className, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent);
    WholeImageCommand(LoggingCategory category, const char *className,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent);

    // Logs the construction; the kinds call it at the end of their constructors.
    void logConstructed() const;

    // The first (for a command of one image, the only) image from before and after the edit.
    const QImage &previousImage() const;
    const QImage &newImage() const;

    // Puts the images in place: the new ones on redo, the previous ones on undo.
    virtual void apply(const QList<QImage> &images) = 0;
    // Writes the fields of the debug form, each as " label=value".
    virtual void writeFields(QDebug &debug) const = 0;

private:
    friend QDebug writeWholeImageCommand(
            QDebug debug, const char *className, const WholeImageCommand *command);
    friend QDebug operator<<(QDebug debug, const WholeImageCommand *command);

    LoggingCategory mCategory;
    const char *mClassName;
    const QList<QImage> mPreviousImages;
    const QList<QImage> mNewImages;
};

QDebug operator<<(QDebug debug, const WholeImageCommand *command);

// The debug form of every kind: the class name, then its fields.
QDebug writeWholeImageCommand(
        QDebug debug, const char *className, const WholeImageCommand *command);

#endif // WHOLEIMAGECOMMAND_H
