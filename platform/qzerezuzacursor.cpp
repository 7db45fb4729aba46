/*
 * Translates the toolkit's cursor requests into SDL cursors. changeCursor() prepares the picture
 * and hot spot on the calling thread, then creates and activates the cursor on the SDL thread.
 * System cursors are cached by their SDL number and reused, while one custom cursor is held at a
 * time and replaced by the next. release() frees both kinds and must run while SDL is still up.
 */
#include "qzerezuzacursor.h"

#include "qzerezuzaintegration.h"
#include "qzerezuzasurface.h"

#include <QBitmap>
#include <QCursor>

#include <SDL3/SDL.h>

#include <array>

namespace QZerezUzaX11 {

namespace {

// SDL's system cursors for the toolkit's shapes 2 (cross) to 20 (drag move).
constexpr std::array<SDL_SystemCursor, 19> shapeCursors = {
        SDL_SYSTEM_CURSOR_CROSSHAIR, // CrossCursor
        SDL_SYSTEM_CURSOR_WAIT, // WaitCursor
        SDL_SYSTEM_CURSOR_TEXT, // IBeamCursor
        SDL_SYSTEM_CURSOR_NS_RESIZE, // SizeVerCursor
        SDL_SYSTEM_CURSOR_EW_RESIZE, // SizeHorCursor
        SDL_SYSTEM_CURSOR_NESW_RESIZE, // SizeBDiagCursor
        SDL_SYSTEM_CURSOR_NWSE_RESIZE, // SizeFDiagCursor
        SDL_SYSTEM_CURSOR_MOVE, // SizeAllCursor
        SDL_SYSTEM_CURSOR_DEFAULT, // BlankCursor, hidden instead
        SDL_SYSTEM_CURSOR_NS_RESIZE, // SplitVCursor
        SDL_SYSTEM_CURSOR_EW_RESIZE, // SplitHCursor
        SDL_SYSTEM_CURSOR_POINTER, // PointingHandCursor
        SDL_SYSTEM_CURSOR_NOT_ALLOWED, // ForbiddenCursor
        SDL_SYSTEM_CURSOR_DEFAULT, // WhatsThisCursor
        SDL_SYSTEM_CURSOR_PROGRESS, // BusyCursor
        SDL_SYSTEM_CURSOR_MOVE, // OpenHandCursor
        SDL_SYSTEM_CURSOR_MOVE, // ClosedHandCursor
        SDL_SYSTEM_CURSOR_DEFAULT, // DragCopyCursor
        SDL_SYSTEM_CURSOR_MOVE, // DragMoveCursor
};

} // namespace

QZerezUzaCursor::~QZerezUzaCursor() = default;

int QZerezUzaCursor::systemCursorFor(Qt::CursorShape shape)
{
    // The table starts at CrossCursor (2), so WaitCursor (3) gives index 1. ArrowCursor (0) and
    // UpArrowCursor (1) come out negative, and BitmapCursor (24) lies past the end; all of them
    // take the default cursor.
    const int index = int(shape) - Qt::CrossCursor;
    if (index < 0 || index >= int(shapeCursors.size()))
        return SDL_SYSTEM_CURSOR_DEFAULT;
    return shapeCursors[size_t(index)];
}

QImage QZerezUzaCursor::bitmapCursorImage(const QImage &bitmap, const QImage &mask)
{
    const QImage bits = bitmap.convertToFormat(QImage::Format_Mono);
    const QImage maskBits = mask.convertToFormat(QImage::Format_Mono);
    QImage image(bits.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A mask that is null or smaller than the bitmap counts as clear outside its area,
            // which leaves those pixels transparent.
            const bool masked = maskBits.valid(x, y) && maskBits.pixelIndex(x, y) == 1;
            const bool set = bits.pixelIndex(x, y) == 1;
            image.setPixel(x, y, !masked ? 0x00000000u : set ? 0xFF000000u : 0xFFFFFFFFu);
        }
    }
    return image;
}

void QZerezUzaCursor::changeCursor(QCursor *cursor, QWindow *window)
{
    Q_UNUSED(window);
    // A null cursor means the window has none of its own and gets the arrow.
    const Qt::CursorShape shape = cursor ? cursor->shape() : Qt::ArrowCursor;
    QImage image;
    QPoint hotSpot;
    if (shape == Qt::BitmapCursor) {
        hotSpot = cursor->hotSpot();
        const QPixmap pixmap = cursor->pixmap();
        // A pixmap carries its own colours and transparency and is used as it is; the two-colour
        // bitmap and mask are combined only when there is none.
        if (!pixmap.isNull())
            image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        else if (!cursor->bitmap().isNull())
            image = bitmapCursorImage(cursor->bitmap().toImage(), cursor->mask().toImage());
    }

    integrationUiThread().call([&] {
        if (shape == Qt::BlankCursor) {
            SDL_HideCursor();
            return;
        }
        // An earlier blank cursor may have hidden the pointer, so it is shown again before any
        // other shape is set.
        SDL_ShowCursor();
        // A bitmap cursor without a picture fails this test and goes on to systemCursorFor(),
        // which gives the default cursor.
        if (shape == Qt::BitmapCursor && !image.isNull()) {
            SDL_Surface *surface = QZerezUzaSurface::borrow(image);
            SDL_Cursor *created = surface ? SDL_CreateColorCursor(surface, hotSpot.x(), hotSpot.y())
                                          : nullptr;
            SDL_DestroySurface(surface);
            // When SDL cannot make the cursor, the one in use stays active and mCustomCursor keeps
            // its value.
            if (!created)
                return;
            // The new cursor is made active before the old one is destroyed, so that the active
            // cursor is not the one being freed.
            SDL_SetCursor(created);
            if (mCustomCursor)
                SDL_DestroyCursor(mCustomCursor);
            mCustomCursor = created;
            return;
        }
        const int systemCursor = systemCursorFor(shape);
        SDL_Cursor *sdlCursor = mSystemCursors.value(systemCursor);
        if (!sdlCursor) {
            sdlCursor = SDL_CreateSystemCursor(SDL_SystemCursor(systemCursor));
            // A failed creation is not cached, so the next request for this shape tries again.
            if (sdlCursor)
                mSystemCursors.insert(systemCursor, sdlCursor);
        }
        if (sdlCursor)
            SDL_SetCursor(sdlCursor);
    });
}

QPoint QZerezUzaCursor::pos() const
{
    QPointF position;
    integrationUiThread().call([&] {
        float x = 0;
        float y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        position = QPointF(x, y);
    });
    return QZerezUzaSurface::roundedPoint(position);
}

void QZerezUzaCursor::setPos(const QPoint &pos)
{
    integrationUiThread().call([&] { SDL_WarpMouseGlobal(float(pos.x()), float(pos.y())); });
}

void QZerezUzaCursor::release()
{
    for (SDL_Cursor *sdlCursor : std::as_const(mSystemCursors))
        SDL_DestroyCursor(sdlCursor);
    // Emptying the hash and nulling the custom cursor leaves no freed pointers behind; a second
    // call finds nothing to free.
    mSystemCursors.clear();
    if (mCustomCursor) {
        SDL_DestroyCursor(mCustomCursor);
        mCustomCursor = nullptr;
    }
}

} // namespace QZerezUzaX11
