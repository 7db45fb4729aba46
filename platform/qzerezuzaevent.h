#ifndef QZEREZUZAEVENT_H
#define QZEREZUZAEVENT_H

#include <QString>

#include <SDL3/SDL_events.h>

namespace QZerezUzaX11 {

// One SDL event on its way from the SDL thread to the GUI thread. SDL's text pointers are valid
// only on the SDL thread, so their text is copied into `text` there.
struct QZerezUzaEvent
{
    SDL_Event event;
    QString text;
    // The keyboard modifiers (SDL_Keymod) when the event was dispatched.
    quint16 modifiers = 0;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAEVENT_H
