#include "qzerezuzakeymapper.h"

#include "qzerezuzaintegration.h"
#include "qzerezuzainputmapping.h"

#include <QKeyEvent>

#include <SDL3/SDL_keyboard.h>

namespace QZerezUzaX11 {

QList<QKeyCombination> QZerezUzaKeyMapper::possibleKeyCombinations(const QKeyEvent *event) const
{
    // Events that SDL did not report (lone text, synthetic events) carry no scancode.
    const auto scancode = SDL_Scancode(event->nativeScanCode());
    if (scancode == SDL_SCANCODE_UNKNOWN)
        return QPlatformKeyMapper::possibleKeyCombinations(event);

    SDL_Keycode base = SDLK_UNKNOWN;
    SDL_Keycode shifted = SDLK_UNKNOWN;
    // SDL's keyboard layout is read on its own thread.
    integrationUiThread().call([&] {
        base = SDL_GetKeyFromScancode(scancode, SDL_KMOD_NONE, false);
        shifted = SDL_GetKeyFromScancode(scancode, SDL_KMOD_SHIFT, false);
    });
    return QZerezUzaInputMapping::possibleKeyCombinations(event->keyCombination(), base, shifted);
}

} // namespace QZerezUzaX11
