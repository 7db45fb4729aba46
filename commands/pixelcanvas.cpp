/*
 * Defines the virtual destructor through which implementations can be deleted as a PixelCanvas.
 */
#include "commands/pixelcanvas.h"

PixelCanvas::~PixelCanvas() = default;
