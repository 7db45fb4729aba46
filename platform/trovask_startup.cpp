// Runs before main: registers the platform plugin and sets the defaults that select it, so that
// the toolkit's application object finds them when it is constructed.

#include "startupdefaults.h"

#include <QtPlugin>

#include <cstdio>
#include <cstdlib>

extern const QStaticPlugin qt_static_plugin_QZerezUzaIntegrationPlugin();

namespace {

int applyStartupDefaults()
{
    qRegisterStaticPluginFunction(qt_static_plugin_QZerezUzaIntegrationPlugin());

    if (StartupDefaults::apply() == StartupDefaults::Outcome::NoDisplay) {
        std::fprintf(stderr, "%s\n", StartupDefaults::noDisplayMessage().toLocal8Bit().constData());
        std::exit(2);
    }

    if (StartupDefaults::chosenPlatformKey() == QLatin1StringView("vnc")) {
        QString error;
        // Without it the toolkit still looks in its own plugin folder.
        if (!StartupDefaults::registerVncPlugin(&error))
            std::fprintf(stderr, "zerezuza: cannot load the VNC platform plugin: %s\n",
                    error.toLocal8Bit().constData());
    }
    return 0;
}

[[maybe_unused]] const int startupDefaultsApplied = applyStartupDefaults();

} // namespace
