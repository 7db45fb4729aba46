#include "qzerezuzaclipboard.h"

#include "qzerezuzaintegration.h"

#include <QMimeData>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

QZerezUzaClipboard::QZerezUzaClipboard() = default;

QZerezUzaClipboard::~QZerezUzaClipboard() = default;

QMimeData *QZerezUzaClipboard::mimeData(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard)
        return nullptr;
    if (mOwnedData)
        return mOwnedData.get();

    bool hasText = false;
    QString text;
    QZerezUzaIntegration::instance()->uiThread().call([&] {
        hasText = SDL_HasClipboardText();
        if (hasText) {
            char *sdlText = SDL_GetClipboardText();
            text = QString::fromUtf8(sdlText);
            SDL_free(sdlText);
        }
    });

    if (!mSystemData)
        mSystemData = std::make_unique<QMimeData>();
    if (!hasText)
        mSystemData->clear();
    else if (!mSystemData->hasText() || mSystemData->text() != text)
        mSystemData->setText(text);
    return mSystemData.get();
}

void QZerezUzaClipboard::setMimeData(QMimeData *data, QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard)
        return;
    if (data != mOwnedData.get())
        mOwnedData.reset(data);

    const bool hasText = data && data->hasText();
    const QByteArray text = hasText ? data->text().toUtf8() : QByteArray();
    QZerezUzaIntegration::instance()->uiThread().call([&] {
        if (hasText)
            SDL_SetClipboardText(text.constData());
        else
            SDL_ClearClipboardData();
    });
    emitChanged(QClipboard::Clipboard);
}

bool QZerezUzaClipboard::supportsMode(QClipboard::Mode mode) const
{
    return mode == QClipboard::Clipboard;
}

bool QZerezUzaClipboard::ownsMode(QClipboard::Mode mode) const
{
    return mode == QClipboard::Clipboard && mOwnedData;
}

void QZerezUzaClipboard::systemChanged(bool owner)
{
    if (owner)
        return;
    mOwnedData.reset();
    emitChanged(QClipboard::Clipboard);
}

} // namespace QZerezUzaX11
