/*
 * Samples the image under the cursor and drops the result unless it is a valid colour.
 */
#include "canvas/eyedropper.h"

#include "canvas/tooloptions.h"

void EyeDropper::apply(const CanvasInput &input)
{
    const QColor colour = currentImagePixel(input.scenePixel);
    if (colour.isValid())
        mOptions->setPenColourThroughEyedropper(colour, input.button);
}
