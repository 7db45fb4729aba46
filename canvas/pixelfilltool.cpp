#include "canvas/pixelfilltool.h"

#include "canvas/tooloptions.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelfillcommand.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/probabilityswatch.h"
#include "projects/project.h"

PixelFillTool::PixelFillTool(ToolOptions *options, bool textured)
    : CanvasTool(options)
    , mTextured(textured)
{}

QImage PixelFillTool::filledImage(
        const QPoint &scenePixel, Qt::MouseButton button, bool greedy) const
{
    const QImage *image = currentImage().image();
    if (!image || !image->rect().contains(scenePixel))
        return QImage();

    const QColor target = image->pixelColor(scenePixel);
    const QColor replacement = mOptions->penColour(button);
    const TexturedFillParameters &parameters = *mOptions->texturedFillParameters();
    if (mTextured) {
        return greedy ? greedyTexturedFill(image, scenePixel, target, replacement, parameters)
                      : texturedFill(image, scenePixel, target, replacement, parameters);
    }
    return greedy
            ? imageGreedyPixelFill(image, scenePixel, target, replacement, FillColourProvider())
            : imagePixelFloodFill(image, scenePixel, target, replacement, FillColourProvider());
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
    const QImage previousImage = *target.image();
    QString macroText = mTextured ? QStringLiteral("PixelTexturedFillTool")
                                  : QStringLiteral("PixelFillTool");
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
