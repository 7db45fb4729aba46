/*
 * Passes addresses to SDL's opener on the SDL thread and waits for its answer; documents take the
 * same path, and a call that does not run counts as not opened.
 */
#include "qzerezuzaservices.h"

#include "qzerezuzaintegration.h"

#include <QUrl>

#include <SDL3/SDL_misc.h>

namespace QZerezUzaX11 {

QZerezUzaServices::QZerezUzaServices() = default;

QZerezUzaServices::~QZerezUzaServices() = default;

bool QZerezUzaServices::openUrl(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
    bool opened = false;
    QZerezUzaIntegration::instance()->uiThread().call(
            [&] { opened = SDL_OpenURL(encoded.constData()); });
    return opened;
}

bool QZerezUzaServices::openDocument(const QUrl &url)
{
    return openUrl(url);
}

} // namespace QZerezUzaX11
