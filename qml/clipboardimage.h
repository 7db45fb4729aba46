#ifndef CLIPBOARDIMAGE_H
#define CLIPBOARDIMAGE_H

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML's read-only view of the image on the system clipboard. The image is refreshed in place
// without a signal; readers take the size when they read it.
class ClipboardImage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    ClipboardImage(const QImage &image, QObject *parent);

    int width() const;
    int height() const;
    void setImage(const QImage &image);

private:
    QImage mImage;
};

#endif // CLIPBOARDIMAGE_H
