/*
 * Keeps a window's pixels in one QImage and copies the flushed parts to the screen through SDL.
 * resize() gives the image its size, paintDevice() hands that same image to the painter, and
 * flush() goes over to the SDL thread to blit and present it. flush() does nothing while the
 * window has no SDL id or the image is still null.
 */
#include "qzerezuzabackingstore.h"

#include "qzerezuzaintegration.h"
#include "qzerezuzasurface.h"
#include "qzerezuzawindow.h"

#include <QWindow>

#include <SDL3/SDL.h>

#include <vector>

namespace QZerezUzaX11 {

QZerezUzaBackingStore::QZerezUzaBackingStore(QWindow *window)
    : QPlatformBackingStore(window)
{}

QZerezUzaBackingStore::~QZerezUzaBackingStore() = default;

QPaintDevice *QZerezUzaBackingStore::paintDevice()
{
    return &mImage;
}

void QZerezUzaBackingStore::flush(QWindow *window, const QRegion &region, const QPoint &offset)
{
    const auto *platformWindow = static_cast<QZerezUzaWindow *>(window->handle());
    if (!platformWindow || !platformWindow->sdlId() || mImage.isNull())
        return;
    const quint32 id = platformWindow->sdlId();
    QZerezUzaUiThread &uiThread = QZerezUzaIntegration::instance()->uiThread();
    uiThread.call([&] {
        // Looked up again by id on the SDL thread: a window destroyed in the meantime gives null
        // and the flush is dropped.
        SDL_Window *sdlWindow = SDL_GetWindowFromID(id);
        SDL_Surface *target = sdlWindow ? SDL_GetWindowSurface(sdlWindow) : nullptr;
        if (!target)
            return;
        SDL_Surface *source = QZerezUzaSurface::borrow(mImage);
        if (!source)
            return;
        std::vector<SDL_Rect> presented;
        presented.reserve(size_t(region.rectCount()));
        for (const QRect &rect : region) {
            // The offset leads from window to image coordinates: with offset (5, 5), window
            // position (10, 20) is read from (15, 25).
            const QRect from = rect.translated(offset);
            SDL_Rect sourceRect{from.x(), from.y(), from.width(), from.height()};
            SDL_Rect targetRect{rect.x(), rect.y(), rect.width(), rect.height()};
            SDL_BlitSurface(source, &sourceRect, target, &targetRect);
            presented.push_back(targetRect);
        }
        SDL_DestroySurface(source);
        SDL_UpdateWindowSurfaceRects(sdlWindow, presented.data(), int(presented.size()));
        uiThread.presentedWindows().insert(id);
    });
}

QImage QZerezUzaBackingStore::toImage() const
{
    return mImage;
}

void QZerezUzaBackingStore::resize(const QSize &size, const QRegion &staticContents)
{
    Q_UNUSED(staticContents);
    // An unchanged size keeps the pixels; a new one starts with uninitialised pixels that must be
    // painted before a flush.
    if (mImage.size() != size)
        mImage = QImage(size, QImage::Format_RGB32);
}

} // namespace QZerezUzaX11
