#ifndef QZEREZUZACURSOR_H
#define QZEREZUZACURSOR_H

#include <QHash>
#include <QImage>
#include <qpa/qplatformcursor.h>

struct SDL_Cursor;

namespace QZerezUzaX11 {

// The one mouse cursor of the integration, shared by every screen and window (SDL has a single
// active cursor). SDL cursors are made and freed on the SDL thread only.
class QZerezUzaCursor : public QPlatformCursor
{
public:
    QZerezUzaCursor() = default;
    ~QZerezUzaCursor() override;

    void changeCursor(QCursor *cursor, QWindow *window) override;
    QPoint pos() const override;
    void setPos(const QPoint &pos) override;

    // Frees every SDL cursor; SDL thread, before SDL shuts down.
    void release();

    // The SDL system cursor (SDL_SystemCursor) for a toolkit shape other than the blank and
    // bitmap cursors.
    static int systemCursorFor(Qt::CursorShape shape);
    // The colour image of a cursor given as bitmap and mask: transparent where the mask is clear,
    // black where bitmap and mask are set, white where only the mask is set.
    static QImage bitmapCursorImage(const QImage &bitmap, const QImage &mask);

private:
    QHash<int, SDL_Cursor *> mSystemCursors;
    SDL_Cursor *mCustomCursor = nullptr;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZACURSOR_H
