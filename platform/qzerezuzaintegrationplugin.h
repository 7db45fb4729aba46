#ifndef QZEREZUZAINTEGRATIONPLUGIN_H
#define QZEREZUZAINTEGRATIONPLUGIN_H

#include <qpa/qplatformintegrationplugin.h>

// The factory of the platform plugin "zerezuza", linked into the executable as a static plugin.
class QZerezUzaIntegrationPlugin : public QPlatformIntegrationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "zerezuza.json")

public:
    // Accepts the key in any letter case; the options are not used. Null when SDL cannot start.
    QPlatformIntegration *create(const QString &system, const QStringList &options) override;
};

#endif // QZEREZUZAINTEGRATIONPLUGIN_H
