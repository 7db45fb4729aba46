/*
 * Chooses between the Windows and X11 integrations at run time by asking the host system, and
 * turns a failed start into a logged warning and a null result.
 */
#include "qzerezuzaintegrationplugin.h"

#include "hostsystem.h"
#include "qzerezuzaintegration.h"
#include "windows/qzerezuzawin.h"

QPlatformIntegration *QZerezUzaIntegrationPlugin::create(
        const QString &system, const QStringList &options)
{
    Q_UNUSED(options);
    // Another key is not a failure, so nothing is logged.
    if (system.compare(QLatin1StringView("zerezuza"), Qt::CaseInsensitive) != 0)
        return nullptr;

    QString error;
    QPlatformIntegration *integration = HostSystem::isWindows()
            ? QZerezUzaWin::qzerezuzaCreateIntegration(&error)
            : QZerezUzaX11::qzerezuzaCreateIntegration(&error);
    if (integration)
        return integration;
    qWarning("zerezuza: %s", error.toLocal8Bit().constData());
    return nullptr;
}
