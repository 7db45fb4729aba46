/*
 * Answers Qt's questions about a screen from the stored display record, so plain queries need no
 * SDL call. Siblings and the cursor come from the running integration, which must therefore exist.
 * Only grabbing a window goes to SDL, through a synchronous call on its thread.
 */
#include "qzerezuzascreen.h"

#include "qzerezuzaintegration.h"
#include "qzerezuzawindow.h"

#include <QPixmap>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

namespace {

constexpr qreal baseDpi = 96.0;

} // namespace

QZerezUzaScreen::QZerezUzaScreen(const QZerezUzaDisplay &display)
    : mDisplay(display)
{}

QPixmap QZerezUzaScreen::grabWindow(WId window, int x, int y, int width, int height) const
{
    QZerezUzaIntegration *integration = QZerezUzaIntegration::instance();
    quint32 id = 0;
    for (const QZerezUzaWindow *candidate : integration->windows()) {
        if (candidate->winId() == window) {
            id = candidate->sdlId();
            break;
        }
    }
    // SDL never gives a window the ID 0, so 0 means that no window matched.
    if (!id)
        return QPixmap();

    QImage image;
    integration->uiThread().call([&] {
        SDL_Window *sdlWindow = SDL_GetWindowFromID(id);
        SDL_Surface *surface = sdlWindow ? SDL_GetWindowSurface(sdlWindow) : nullptr;
        SDL_Surface *converted = surface ? SDL_ConvertSurface(surface, SDL_PIXELFORMAT_XRGB8888)
                                         : nullptr;
        if (!converted)
            return;
        // The QImage constructor only wraps the surface's pixels, so the deep copy must happen
        // before the surface is destroyed.
        image = QImage(static_cast<const uchar *>(converted->pixels), converted->w, converted->h,
                converted->pitch, QImage::Format_RGB32)
                        .copy();
        SDL_DestroySurface(converted);
    });
    // A negative size means up to the edge: an 800 pixel wide image with x = 100 yields 700. If
    // the grab failed, the image is null and so is the resulting pixmap.
    if (width < 0)
        width = image.width() - x;
    if (height < 0)
        height = image.height() - y;
    return QPixmap::fromImage(image.copy(x, y, width, height));
}

QRect QZerezUzaScreen::geometry() const
{
    return mDisplay.bounds;
}

QRect QZerezUzaScreen::availableGeometry() const
{
    return mDisplay.usableBounds;
}

int QZerezUzaScreen::depth() const
{
    return 32;
}

QImage::Format QZerezUzaScreen::format() const
{
    return QImage::Format_RGB32;
}

QSizeF QZerezUzaScreen::physicalSize() const
{
    // Derived from the scale, not measured: 1920 pixels at scale 1 give 1920 * 25.4 / 96 = 508 mm,
    // as do 3840 at scale 2.
    return QSizeF(mDisplay.bounds.size()) * 25.4 / (baseDpi * mDisplay.scale);
}

QDpi QZerezUzaScreen::logicalDpi() const
{
    // Qt scales by the ratio to the base DPI: scale 1.5 gives 144 against 96.
    const qreal dpi = baseDpi * mDisplay.scale;
    return QDpi(dpi, dpi);
}

QDpi QZerezUzaScreen::logicalBaseDpi() const
{
    return QDpi(baseDpi, baseDpi);
}

qreal QZerezUzaScreen::refreshRate() const
{
    return mDisplay.refreshRate;
}

QList<QPlatformScreen *> QZerezUzaScreen::virtualSiblings() const
{
    QList<QPlatformScreen *> siblings;
    for (QZerezUzaScreen *screen : QZerezUzaIntegration::instance()->screens())
        siblings.append(screen);
    return siblings;
}

QString QZerezUzaScreen::name() const
{
    return mDisplay.name;
}

QPlatformCursor *QZerezUzaScreen::cursor() const
{
    return QZerezUzaIntegration::instance()->cursor();
}

const QZerezUzaDisplay &QZerezUzaScreen::display() const
{
    return mDisplay;
}

void QZerezUzaScreen::setDisplay(const QZerezUzaDisplay &display)
{
    mDisplay = display;
}

} // namespace QZerezUzaX11
