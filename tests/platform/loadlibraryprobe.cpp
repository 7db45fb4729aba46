// Provides SDL the way the Windows build does at start-up, once per process, and tells how it went:
// "loaded" with the bound library's version, or the error text, on standard output.
//
// Arguments: "linux" leaves the host as it is (otherwise it counts as Windows); "retry" expects a
// first call to fail, then sets TEMP to the value of PROBE_RETRY_TEMP and calls again.

#include "hostsystem.h"
#include "qsdl_forwarders.h"
#include "windows/qzerezuzawin.h"

#include <QByteArrayList>

#include <cstdio>

int main(int argc, char **argv)
{
    const QByteArrayList arguments(argv + 1, argv + argc);
    if (!arguments.contains("linux"))
        HostSystem::setKindOverride(HostSystem::Kind::Windows);

    QString error;
    bool loaded = QZerezUzaWin::qzerezuzaLoadLibrary(&error);
    if (arguments.contains("retry")) {
        if (loaded) {
            std::printf("the first call succeeded\n");
            return 1;
        }
        qputenv("TEMP", qgetenv("PROBE_RETRY_TEMP"));
        loaded = QZerezUzaWin::qzerezuzaLoadLibrary(&error);
    }
    if (!loaded) {
        std::printf("%s\n", error.toLocal8Bit().constData());
        return 1;
    }

    // Once loaded, a call does nothing and leaves the error text alone.
    error = QStringLiteral("untouched");
    if (!QZerezUzaWin::qzerezuzaLoadLibrary(&error) || error != QStringLiteral("untouched")) {
        std::printf("the second call changed something\n");
        return 1;
    }
    std::printf("loaded %d\n", qsdl_SDL_GetVersion());
    return 0;
}
