#ifndef IMAGEFILLCOMMAND_H
#define IMAGEFILLCOMMAND_H

#include "undocommand.h"

#include <QDebug>
#include <QImage>
#include <QLoggingCategory>

class ImageCanvas;

// What the commands of the image canvas's fills share: a fill's result exists before the command
// does, so the command keeps the layer's whole image from before the fill and the filled one
// (implicitly shared, so constructing one copies no pixels), and redo and undo hand one or the
// other back to the canvas. The kinds differ in their creators, their logging categories and
// their debug forms. Fills never merge: each is an undo step of its own.
class ImageFillCommand : public UndoCommand
{
public:
    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    using LoggingCategory = const QLoggingCategory &(*)();

    ImageFillCommand(LoggingCategory category, const char *className, ImageCanvas *canvas, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent);

    // Logs the construction; the kinds call it at the end of their constructors.
    void logConstructed() const;

private:
    friend QDebug writeImageFillCommand(QDebug debug, const char *className, const ImageFillCommand *command);
    friend QDebug operator<<(QDebug debug, const ImageFillCommand *command);

    LoggingCategory mCategory;
    const char *mClassName;
    ImageCanvas *mCanvas = nullptr;
    int mLayerIndex = -1;
    const QImage mPreviousImage;
    const QImage mNewImage;
};

QDebug operator<<(QDebug debug, const ImageFillCommand *command);

// The debug form of every kind: the class name, then the layer index.
QDebug writeImageFillCommand(QDebug debug, const char *className, const ImageFillCommand *command);

#endif // IMAGEFILLCOMMAND_H
