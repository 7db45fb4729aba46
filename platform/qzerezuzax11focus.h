#ifndef QZEREZUZAX11FOCUS_H
#define QZEREZUZAX11FOCUS_H

struct SDL_Window;

namespace QZerezUzaX11 {

// Gives the keyboard focus to a shown window on an X11 display. SDL sets the X focus itself only
// when it maps a window while no window manager runs, and then so that it goes to no window once
// that window is unmapped: a closed dialog would leave the window beneath it without keys. The X
// library is the one SDL loaded; on other video drivers this does nothing. SDL thread only.
class QZerezUzaX11Focus
{
public:
    static void give(SDL_Window *window);
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAX11FOCUS_H
