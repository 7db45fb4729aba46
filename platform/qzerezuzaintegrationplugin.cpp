#include "qzerezuzaintegrationplugin.h"

#include "qzerezuzaintegration.h"

QPlatformIntegration *QZerezUzaIntegrationPlugin::create(
        const QString &system, const QStringList &options)
{
    Q_UNUSED(options);
    if (system.compare(QLatin1StringView("zerezuza"), Qt::CaseInsensitive) != 0)
        return nullptr;

    QString error;
    if (QPlatformIntegration *integration = QZerezUzaX11::qzerezuzaCreateIntegration(&error))
        return integration;
    qWarning("zerezuza: %s", error.toLocal8Bit().constData());
    return nullptr;
}
