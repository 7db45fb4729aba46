#ifndef IMAGEFILLCOMMAND_H
#define IMAGEFILLCOMMAND_H

#include "commands/wholeimagecommand.h"

class PixelCanvas;

// What the commands of the image canvas's fills share: they hand the layer's whole image from
// before or after the fill back to the canvas. Fills never merge: each is an undo step of its own.
class ImageFillCommand : public WholeImageCommand
{
protected:
    ImageFillCommand(LoggingCategory category, const char *className, PixelCanvas *canvas,
            int layerIndex, const QImage &previousImage, const QImage &newImage,
            UndoCommand *parent);

    void apply(const QList<QImage> &images) override;
    void writeFields(QDebug &debug) const override;

private:
    PixelCanvas *mCanvas = nullptr;
    int mLayerIndex = -1;
};

#endif // IMAGEFILLCOMMAND_H
