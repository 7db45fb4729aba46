#ifndef QZEREZUZAWIN_H
#define QZEREZUZAWIN_H

#include <QString>

class QPlatformIntegration;

// The Windows build of the plugin: the same sources as the X11 build, in their own namespace, with
// every SDL call going through the run-time binding.
namespace QZerezUzaWin {

// Provides SDL: the library named by ZEREZUZA_LIBRARY, else a cached copy of the archive's
// "SDL3.dll"; loads it, binds it and checks that it is SDL 3.2 or newer with every function the
// plugin calls. Once it has succeeded, later calls return true at once.
bool qzerezuzaLoadLibrary(QString *error);

// Provides and binds SDL, then builds an integration with a running SDL thread; null with *error
// set otherwise.
QPlatformIntegration *qzerezuzaCreateIntegration(QString *error);

// The temporary file that a copy of the library is written to before it takes the cached name:
// the number in lowercase hexadecimal, right-aligned in 8 characters and padded with blanks.
QString qzerezuzaTemporaryPath(const QString &cachedPath, quint32 number);

} // namespace QZerezUzaWin

#endif // QZEREZUZAWIN_H
