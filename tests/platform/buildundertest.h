#ifndef BUILDUNDERTEST_H
#define BUILDUNDERTEST_H

#include "hostsystem.h"

#include <QByteArrayView>

// The build of the plugin that a test is compiled against, named by its integration class
// (INTEGRATION_CLASS): the X11 build, or the Windows build with SDL bound at run time.
class BuildUnderTest
{
public:
    static constexpr QByteArrayView integrationClass() { return INTEGRATION_CLASS; }
    static bool isWindows() { return integrationClass().startsWith("QZerezUzaWin::"); }

    // The factory chooses the Windows build only where the host reports Windows.
    static void takeItsHost()
    {
        if (isWindows())
            HostSystem::setKindOverride(HostSystem::Kind::Windows);
    }
};

#endif // BUILDUNDERTEST_H
