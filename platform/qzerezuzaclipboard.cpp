/*
 * Serves pastes from two sources: the QMimeData this program set itself, or a view of what SDL
 * reports for the system clipboard. setMimeData() takes the first and publishes its text through
 * SDL; systemChanged() drops it once another program has changed the clipboard, after which
 * mimeData() falls back to the system view. Each SDL call runs on the SDL thread through call(),
 * and the lambdas fill locals by reference, so the code depends on call() returning after the
 * lambda has run.
 */
#include "qzerezuzaclipboard.h"

#include "qzerezuzaintegration.h"

#include <QMimeData>
#include <QtGui/private/qinternalmimedata_p.h>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

// What another program offers, asked of SDL on its thread only when a paste reads it. The toolkit's
// internal MIME data turns the bytes of an image type into the image that QClipboard::image()
// returns, trying the types that the image reader knows.
class QZerezUzaSystemMimeData : public QInternalMimeData
{
public:
    // Reads the text that SDL reports now, which mimeData() keeps up to date on every call.
    void refreshText()
    {
        QString text;
        QZerezUzaIntegration::instance()->uiThread().call([&] {
            if (SDL_HasClipboardText()) {
                char *sdlText = SDL_GetClipboardText();
                text = QString::fromUtf8(sdlText);
                SDL_free(sdlText);
            }
        });
        mText = text;
    }

protected:
    bool hasFormat_sys(const QString &mimeType) const override
    {
        // Text is answered from the copy that refreshText() took, so the format check and the
        // later read agree.
        if (isText(mimeType))
            return !mText.isEmpty();
        const QByteArray type = mimeType.toUtf8();
        bool has = false;
        QZerezUzaIntegration::instance()->uiThread().call(
                [&] { has = SDL_HasClipboardData(type.constData()); });
        return has;
    }

    QStringList formats_sys() const override
    {
        QStringList formats;
        if (!mText.isEmpty())
            formats.append(textType());
        QZerezUzaIntegration::instance()->uiThread().call([&] {
            size_t count = 0;
            char **types = SDL_GetClipboardMimeTypes(&count);
            // SDL may give null instead of a list; the loop is then skipped and freeing null does
            // nothing.
            for (size_t i = 0; types && i < count; ++i) {
                const QString type = QString::fromUtf8(types[i]);
                // Plain text may already stand first in the list from mText, so a type that SDL
                // names too is not listed twice.
                if (!formats.contains(type))
                    formats.append(type);
            }
            SDL_free(types);
        });
        return formats;
    }

    QVariant retrieveData_sys(const QString &mimeType, QMetaType) const override
    {
        if (isText(mimeType))
            return mText.isEmpty() ? QVariant() : QVariant(mText);
        const QByteArray type = mimeType.toUtf8();
        QByteArray bytes;
        QZerezUzaIntegration::instance()->uiThread().call([&] {
            size_t size = 0;
            void *data = SDL_GetClipboardData(type.constData(), &size);
            // The bytes are copied before SDL's buffer is freed. No data and zero bytes both end
            // up as an invalid QVariant below.
            if (data)
                bytes = QByteArray(static_cast<const char *>(data), qsizetype(size));
            SDL_free(data);
        });
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }

private:
    static QString textType() { return QStringLiteral("text/plain"); }
    // The toolkit asks for UTF-8 text first, then plain text: both are SDL's text.
    static bool isText(const QString &mimeType)
    {
        return mimeType == textType() || mimeType == QLatin1StringView("text/plain;charset=utf-8");
    }

    QString mText;
};

QZerezUzaClipboard::QZerezUzaClipboard() = default;

QZerezUzaClipboard::~QZerezUzaClipboard() = default;

QMimeData *QZerezUzaClipboard::mimeData(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard)
        return nullptr;
    // Own data goes out as the very object that was set, so formats SDL was not told about survive
    // a paste inside the program.
    if (mOwnedData)
        return mOwnedData.get();

    if (!mSystemData)
        mSystemData = std::make_unique<QZerezUzaSystemMimeData>();
    // The system object is reused, so its text must be read afresh on each call or a paste would
    // see an older clipboard.
    mSystemData->refreshText();
    return mSystemData.get();
}

void QZerezUzaClipboard::setMimeData(QMimeData *data, QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard)
        return;
    // The clipboard owns the data. Setting the object it already holds must not reset the pointer,
    // as that would delete the data still in use.
    if (data != mOwnedData.get())
        mOwnedData.reset(data);

    // Null data, or data without text such as a lone image, clears SDL's clipboard instead of
    // leaving the previous text there.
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
    // A change made by this program must leave mOwnedData in place, or its own copy would discard
    // the richer formats at once.
    if (owner)
        return;
    mOwnedData.reset();
    emitChanged(QClipboard::Clipboard);
}

} // namespace QZerezUzaX11
