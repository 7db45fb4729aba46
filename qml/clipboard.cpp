/*
 * Keeps one Clipboard for the process, made on first use of instance(), and copies the system
 * clipboard's image into mImage at construction and on each change signal.
 */
#include "qml/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>

namespace {

// The constructor of Clipboard is protected; this derived type gives the global static one it can
// call.
struct ProcessClipboard : Clipboard
{};

Q_GLOBAL_STATIC(ProcessClipboard, globalClipboard)

QImage systemClipboardImage()
{
    return QGuiApplication::clipboard()->image(QClipboard::Clipboard);
}

} // namespace

Clipboard::Clipboard()
    : mImage(new ClipboardImage(systemClipboardImage(), this))
{
    // The object is a static, so the QML engine must not take ownership and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this] { mImage->setImage(systemClipboardImage()); });
}

Clipboard *Clipboard::instance()
{
    return globalClipboard.isDestroyed() ? nullptr : globalClipboard();
}

Clipboard *Clipboard::create(QQmlEngine *, QJSEngine *)
{
    return instance();
}

ClipboardImage *Clipboard::image() const
{
    return mImage;
}

int Clipboard::copiedLayerCount() const
{
    return mCopiedLayerImages.size();
}

QList<QImage> Clipboard::copiedLayerImages() const
{
    return mCopiedLayerImages;
}

void Clipboard::setCopiedLayerImages(const QList<QImage> &images)
{
    mCopiedLayerImages = images;
    emit copiedLayersChanged();
}
