#include "qzerezuzax11focus.h"

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

namespace {

// The X library's calls, with its types spelt as the X protocol defines them.
using XSetInputFocusFunction = int (*)(void *display, unsigned long window, int revertTo,
        unsigned long time);
using XFlushFunction = int (*)(void *display);
constexpr int revertToParent = 2;
constexpr unsigned long currentTime = 0;

struct XLibrary
{
    XSetInputFocusFunction setInputFocus = nullptr;
    XFlushFunction flush = nullptr;
};

// The X library that SDL's X11 driver has loaded; it stays loaded for the life of the process.
const XLibrary &xLibrary()
{
    static const XLibrary library = [] {
        XLibrary functions;
        if (SDL_SharedObject *object = SDL_LoadObject("libX11.so.6")) {
            functions.setInputFocus = reinterpret_cast<XSetInputFocusFunction>(
                    SDL_LoadFunction(object, "XSetInputFocus"));
            functions.flush
                    = reinterpret_cast<XFlushFunction>(SDL_LoadFunction(object, "XFlush"));
        }
        return functions;
    }();
    return library;
}

} // namespace

void QZerezUzaX11Focus::give(SDL_Window *window)
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0)
        return;
    const SDL_PropertiesID properties = SDL_GetWindowProperties(window);
    void *display = SDL_GetPointerProperty(properties, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
    const auto xWindow = static_cast<unsigned long>(
            SDL_GetNumberProperty(properties, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
    const XLibrary &library = xLibrary();
    if (!display || !xWindow || !library.setInputFocus || !library.flush)
        return;
    // Should this window go, the focus goes to its parent, the screen's root, as with the
    // toolkit's own X11 integration.
    library.setInputFocus(display, xWindow, revertToParent, currentTime);
    library.flush(display);
}

} // namespace QZerezUzaX11
