#ifndef SPRITEIMAGEPROVIDER_H
#define SPRITEIMAGEPROVIDER_H

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

// Serves single frames of sprite sheets kept among the program's resources. An id is the sheet's
// resource path without the leading ":/", optionally followed by a frame index ("sheet.png,3",
// frames of 64 x 64) or by a frame width, height and index ("sheet.png,32,16,5"). Each sheet is
// loaded once and kept.
class SpriteImageProvider : public QQuickImageProvider
{
public:
    SpriteImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    int parseFrameIndex(const QString &text) const;
    int parseFrameWidth(const QString &text) const;
    int parseFrameHeight(const QString &text) const;

private:
    QImage sheet(const QString &path);

    QHash<QString, QImage> mImageCache;
};

#endif // SPRITEIMAGEPROVIDER_H
