/*
 * Computes a filled copy of the current image and records it as an undoable change. filledImage()
 * alters nothing itself: it finds the area the fill may cover, has filledPart() run one of four
 * fills on it and puts the result back into a copy. apply() calls it and wraps the outcome in a
 * command.
 */
#include "canvas/pixelfilltool.h"

#include "canvas/tooloptions.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/probabilityswatch.h"
#include "projects/project.h"

#include <QPainter>

PixelFillTool::PixelFillTool(ToolOptions *options, bool textured)
    : CanvasTool(options)
    , mTextured(textured)
{}

QImage PixelFillTool::filledImage(
        const QPoint &scenePixel, Qt::MouseButton button, bool greedy) const
{
    const LayerImage target = currentImage();
    const QImage *image = target.image();
    LayerImage::Placement placement;
    if (!image || !target.placementAt(scenePixel, placement))
        return QImage();

    // The fill stays inside the part of the image that shows the pixel: the whole image, or on a
    // tile canvas the tile under the pixel.
    const bool wholeImage = placement.area == image->rect();
    const QImage part = wholeImage ? *image : image->copy(placement.area);
    // Adding the offset turns the scene pixel into an image pixel, and subtracting the area's
    // corner makes it relative to the part. With offset (32, 0) and an area starting at (32, 0),
    // scene pixel (5, 3) is image pixel (37, 3) and part pixel (5, 3).
    const QImage result = filledPart(
            part, scenePixel + placement.offset - placement.area.topLeft(), button, greedy);
    if (wholeImage || result.isNull())
        return result;

    QImage filled = *image;
    QPainter painter(&filled);
    // Transparent pixels in the result have to replace the old ones instead of letting them show
    // through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(placement.area.topLeft(), result);
    return filled;
}

QImage PixelFillTool::filledPart(
        const QImage &image, const QPoint &pixel, Qt::MouseButton button, bool greedy) const
{
    const QColor target = image.pixelColor(pixel);
    const QColor replacement = mOptions->penColour(button);
    // Dereferenced for the plain fill too, so the options must always provide these parameters.
    const TexturedFillParameters &parameters = *mOptions->texturedFillParameters();
    if (mTextured) {
        return greedy ? greedyTexturedFill(&image, pixel, target, replacement, parameters)
                      : texturedFill(&image, pixel, target, replacement, parameters);
    }
    return greedy ? imageGreedyPixelFill(&image, pixel, target, replacement, FillColourProvider())
                  : imagePixelFloodFill(&image, pixel, target, replacement, FillColourProvider());
}

void PixelFillTool::apply(const CanvasInput &input)
{
    const TexturedFillParameters *parameters = mOptions->texturedFillParameters();
    if (mTextured && parameters->type() == TexturedFillParameters::SwatchFillType
            && !parameters->swatch()->hasNonZeroProbabilitySum()) {
        emit errorOccurred(
                tr("Cannot use textured swatch fill without swatch colours or at least one "
                   "non-zero swatch colour probability"));
        return;
    }

    const QImage filled = filledImage(input.scenePixel, input.button, input.shift);
    // A refused fill would be an undo step that changes nothing.
    if (filled.isNull())
        return;

    const LayerImage target = currentImage();
    // Kept for the command, which takes the image from before the fill as well as the one after
    // it.
    const QImage previousImage = *target.image();
    QString macroText = mTextured ? QStringLiteral("PixelTexturedFillTool")
                                  : QStringLiteral("PixelFillTool");
    // A textured fill with Shift is named GreedyPixelTexturedFillTool.
    if (input.shift)
        macroText.prepend(QStringLiteral("Greedy"));
    project()->beginMacro(macroText);
    if (input.shift)
        project()->addChange(new ApplyGreedyPixelFillCommand(
                project(), target.layerIndex(), previousImage, filled));
    else
        project()->addChange(
                new ApplyPixelFillCommand(project(), target.layerIndex(), previousImage, filled));
    project()->endMacro();
}
