#include "qzerezuzax11errors.h"

#include "qzerezuzaintegration.h"

#include <QLoggingCategory>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

namespace {

// The X library's error report, laid out as the X library defines it.
struct XErrorEvent
{
    int type;
    void *display;
    unsigned long resourceId;
    unsigned long serial;
    unsigned char errorCode;
    unsigned char requestCode;
    unsigned char minorCode;
};

using XErrorHandler = int (*)(void *display, XErrorEvent *event);
using XSetErrorHandlerFunction = XErrorHandler (*)(XErrorHandler handler);

int logError(void *, XErrorEvent *event)
{
    qCWarning(lcZerezUza,
            "X request failed and was skipped: error %d, request %d.%d, resource 0x%lx",
            event->errorCode, event->requestCode, event->minorCode, event->resourceId);
    return 0;
}

} // namespace

void QZerezUzaX11Errors::install()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0)
        return;
    // The X library that SDL's X11 driver has loaded; it stays loaded for the life of the process.
    SDL_SharedObject *library = SDL_LoadObject("libX11.so.6");
    if (!library)
        return;
    const auto setErrorHandler = reinterpret_cast<XSetErrorHandlerFunction>(
            SDL_LoadFunction(library, "XSetErrorHandler"));
    if (setErrorHandler)
        setErrorHandler(logError);
}

} // namespace QZerezUzaX11
