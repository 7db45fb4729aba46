#ifndef QZEREZUZABACKINGSTORE_H
#define QZEREZUZABACKINGSTORE_H

#include <QImage>
#include <qpa/qplatformbackingstore.h>

namespace QZerezUzaX11 {

// The raster image a window is rendered into; flushing copies its flushed parts into the SDL
// window's surface and presents them.
class QZerezUzaBackingStore : public QPlatformBackingStore
{
public:
    explicit QZerezUzaBackingStore(QWindow *window);
    ~QZerezUzaBackingStore() override;

    QPaintDevice *paintDevice() override;
    void flush(QWindow *window, const QRegion &region, const QPoint &offset) override;
    QImage toImage() const override;
    void resize(const QSize &size, const QRegion &staticContents) override;

private:
    QImage mImage;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZABACKINGSTORE_H
