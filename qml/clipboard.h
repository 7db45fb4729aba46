#ifndef CLIPBOARD_H
#define CLIPBOARD_H

#include "projects/layerclipboard.h"
#include "qml/clipboardimage.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The process-wide holder of the images of the last copy across layers, which outlive any one
// project, and of a mirror of the system clipboard's image. Shared by QML and native code.
class Clipboard : public QObject, public LayerClipboard
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int copiedLayerCount READ copiedLayerCount NOTIFY copiedLayersChanged)

public:
    // Null once the process's static destructors have run.
    static Clipboard *instance();
    static Clipboard *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE ClipboardImage *image() const;

    int copiedLayerCount() const;
    QList<QImage> copiedLayerImages() const override;
    void setCopiedLayerImages(const QList<QImage> &images) override;

signals:
    void copiedLayersChanged();

protected:
    // Only the process-wide instance exists; QML reaches it through create().
    Clipboard();

private:
    ClipboardImage *mImage;
    QList<QImage> mCopiedLayerImages;
};

#endif // CLIPBOARD_H
