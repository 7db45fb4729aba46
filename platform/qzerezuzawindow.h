#ifndef QZEREZUZAWINDOW_H
#define QZEREZUZAWINDOW_H

#include <QMargins>
#include <qpa/qplatformwindow.h>

#include <functional>

struct SDL_Window;

namespace QZerezUzaX11 {

// The toolkit's platform window over one SDL window. It keeps SDL's window identifier, never a
// pointer: every operation looks the SDL window up on the SDL thread, so an operation on a window
// that SDL has already destroyed does nothing.
class QZerezUzaWindow : public QPlatformWindow
{
public:
    explicit QZerezUzaWindow(QWindow *window);
    ~QZerezUzaWindow() override;

    void setGeometry(const QRect &rect) override;
    QMargins frameMargins() const override;
    void setVisible(bool visible) override;
    void setWindowState(Qt::WindowStates state) override;
    WId winId() const override;
    void setWindowTitle(const QString &title) override;
    void setWindowIcon(const QIcon &icon) override;
    void raise() override;
    void lower() override;
    void propagateSizeHints() override;
    void setOpacity(qreal level) override;
    void requestActivateWindow() override;
    qreal devicePixelRatio() const override;
    bool setKeyboardGrabEnabled(bool grab) override;
    bool setMouseGrabEnabled(bool grab) override;

    quint32 sdlId() const;
    bool isPopup() const;
    QZerezUzaWindow *popupParent() const;
    // Runs fn with the SDL window on the SDL thread, when the window still exists.
    void withSdlWindow(const std::function<void(SDL_Window *)> &fn) const;
    QPoint toSdlPosition(const QPoint &position) const;
    QPointF mapToGlobal(float x, float y) const;

    void updatePosition(const QPoint &position);
    void updateSize(const QSize &size);
    void updateFrameMargins();
    void updatePixelDensity();

private:
    void create();
    // The SDL window of the transient parent (a dialog's main window), or 0.
    quint32 transientParentId() const;
    // Makes a dialog the SDL child of its transient parent's window (none for 0), modal when the
    // toolkit's window is. SDL thread only.
    static void parentTo(SDL_Window *sdlWindow, quint32 parentId, bool modal);
    // Gives the keyboard to the SDL parent of a window that is being hidden. SDL thread only.
    static void activateParent(SDL_Window *sdlWindow);
    // Takes a geometry that SDL reports and tells the toolkit.
    void reportGeometry(const QRect &rect);

    quint32 mSdlId = 0;
    quint32 mPopupParentId = 0;
    WId mNativeId = 0;
    QMargins mFrameMargins;
    qreal mDevicePixelRatio = 1.0;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAWINDOW_H
