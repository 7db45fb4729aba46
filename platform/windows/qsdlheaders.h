#ifndef QSDLHEADERS_H
#define QSDLHEADERS_H

// Every header that declares SDL's exported functions. SDL.h leaves out the entry point and
// Vulkan headers; the program keeps its own main function.
#define SDL_MAIN_HANDLED
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>
#include <SDL3/SDL_vulkan.h>

#endif // QSDLHEADERS_H
