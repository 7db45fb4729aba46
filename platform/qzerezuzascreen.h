/*
 * Holds a copy of one display's description and serves it to Qt through the platform screen
 * interface. The integration's screen list supplies the siblings, and one cursor object is shared
 * by all screens. Replacing the description changes what later queries return, while the screen
 * object stays the same.
 */
#ifndef QZEREZUZASCREEN_H
#define QZEREZUZASCREEN_H

#include "qzerezuzadisplay.h"

#include <qpa/qplatformscreen.h>

namespace QZerezUzaX11 {

// One SDL display as the toolkit's screen. All displays form one virtual desktop.
class QZerezUzaScreen : public QPlatformScreen
{
public:
    explicit QZerezUzaScreen(const QZerezUzaDisplay &display);

    QPixmap grabWindow(WId window, int x, int y, int width, int height) const override;
    QRect geometry() const override;
    QRect availableGeometry() const override;
    int depth() const override;
    QImage::Format format() const override;
    QSizeF physicalSize() const override;
    QDpi logicalDpi() const override;
    QDpi logicalBaseDpi() const override;
    qreal refreshRate() const override;
    QList<QPlatformScreen *> virtualSiblings() const override;
    QString name() const override;
    QPlatformCursor *cursor() const override;

    const QZerezUzaDisplay &display() const;
    // Only replaces the stored copy; it sends Qt no change notification.
    void setDisplay(const QZerezUzaDisplay &display);

private:
    QZerezUzaDisplay mDisplay;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZASCREEN_H
