/*
 * Keeps the colour scheme last read from SDL and answers theme hints, some of them by host. The
 * getter returns the stored value without asking SDL, so the scheme is Unknown until refresh() has
 * run and changes only there.
 */
#include "qzerezuzatheme.h"

#include "hostsystem.h"
#include "qzerezuzaintegration.h"

#include <QVariant>

#include <SDL3/SDL_video.h>

namespace QZerezUzaX11 {

QZerezUzaTheme::QZerezUzaTheme() = default;

QZerezUzaTheme::~QZerezUzaTheme() = default;

QString QZerezUzaTheme::name()
{
    return QStringLiteral("zerezuza");
}

Qt::ColorScheme QZerezUzaTheme::colorSchemeFor(int sdlSystemTheme)
{
    switch (sdlSystemTheme) {
    case SDL_SYSTEM_THEME_LIGHT:
        return Qt::ColorScheme::Light;
    case SDL_SYSTEM_THEME_DARK:
        return Qt::ColorScheme::Dark;
    default:
        return Qt::ColorScheme::Unknown;
    }
}

Qt::ColorScheme QZerezUzaTheme::colorScheme() const
{
    return mColorScheme;
}

QVariant QZerezUzaTheme::themeHint(ThemeHint hint) const
{
    switch (hint) {
    case StyleNames:
        return QStringList{QStringLiteral("Fusion"), QStringLiteral("Windows")};
    case DialogButtonBoxLayout:
        if (HostSystem::isWindows())
            return 0;
        // Other hosts leave the switch here and get the base class's answer.
        break;
    case KeyboardScheme:
        // The toolkit's own default is the Windows scheme everywhere; on X11 its own integration
        // uses the desktop's (X11) scheme, with Ctrl+Q to quit and Ctrl+W to close.
        return int(HostSystem::isWindows() ? WindowsKeyboardScheme : X11KeyboardScheme);
    default:
        break;
    }
    return QPlatformTheme::themeHint(hint);
}

bool QZerezUzaTheme::refresh()
{
    // Keeps this value when the call does not run. With Dark stored, reading light returns true
    // once, and reading light again returns false.
    int systemTheme = SDL_SYSTEM_THEME_UNKNOWN;
    QZerezUzaIntegration::instance()->uiThread().call([&] { systemTheme = SDL_GetSystemTheme(); });
    const Qt::ColorScheme scheme = colorSchemeFor(systemTheme);
    if (scheme == mColorScheme)
        return false;
    mColorScheme = scheme;
    return true;
}

} // namespace QZerezUzaX11
