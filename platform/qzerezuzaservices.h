#ifndef QZEREZUZASERVICES_H
#define QZEREZUZASERVICES_H

#include <qpa/qplatformservices.h>

namespace QZerezUzaX11 {

// Opens web addresses and documents with the system's handler, through SDL.
class QZerezUzaServices : public QPlatformServices
{
public:
    QZerezUzaServices();
    ~QZerezUzaServices() override;

    bool openUrl(const QUrl &url) override;
    bool openDocument(const QUrl &url) override;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZASERVICES_H
