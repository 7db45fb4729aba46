#ifndef WHOLEIMAGECOMMAND_H
#define WHOLEIMAGECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QLoggingCategory>

// What the commands that swap a whole image share: the edit's result exists before the command
// does, so the command keeps the image from before the edit and the one after it (implicitly
// shared, so constructing one copies no pixels), and redo and undo put one or the other in place.
// The kinds differ in where the image goes, their logging categories and their debug forms.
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

    // Logs the construction; the kinds call it at the end of their constructors.
    void logConstructed() const;

    const QImage &previousImage() const;
    const QImage &newImage() const;

    // Puts the image in place: the new one on redo, the previous one on undo.
    virtual void apply(const QImage &image) = 0;
    // Writes the fields of the debug form, each as " label=value".
    virtual void writeFields(QDebug &debug) const = 0;

private:
    friend QDebug writeWholeImageCommand(
            QDebug debug, const char *className, const WholeImageCommand *command);
    friend QDebug operator<<(QDebug debug, const WholeImageCommand *command);

    LoggingCategory mCategory;
    const char *mClassName;
    const QImage mPreviousImage;
    const QImage mNewImage;
};

QDebug operator<<(QDebug debug, const WholeImageCommand *command);

// The debug form of every kind: the class name, then its fields.
QDebug writeWholeImageCommand(
        QDebug debug, const char *className, const WholeImageCommand *command);

#endif // WHOLEIMAGECOMMAND_H
