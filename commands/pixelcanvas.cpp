#include "pixelcanvas.h"

PixelCanvas::~PixelCanvas() = default;
