/*
 * Gives the handler interface's virtual destructor its one definition.
 */
#include "canvas/canvasinputhandler.h"

CanvasInputHandler::~CanvasInputHandler() = default;
