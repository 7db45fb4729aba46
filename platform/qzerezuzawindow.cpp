/*
 * Maps a Qt window onto an SDL window, remembered by its number rather than its pointer. Requests
 * from Qt are gathered into plain values on the calling thread, then applied by a function that
 * the SDL thread runs while the caller waits, with the number looked up afresh. News from SDL
 * comes back through the update methods, which store position, size, margins or density and,
 * except for margins, tell Qt. Qt's positions are global while SDL's are relative to the parent
 * for popups that have one, so both directions convert.
 */
#include "qzerezuzawindow.h"

#include "qzerezuzaintegration.h"
#include "qzerezuzasurface.h"
#include "qzerezuzax11focus.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

namespace {

// The order matters: setWindowIcon() makes the first size the icon can supply the main image and
// attaches the others to it as alternates.
constexpr int iconSizes[] = {32, 16, 24, 48, 64, 128, 256};
// SDL's limit for a window's size: larger maxima mean "no limit", which SDL spells 0 x 0.
constexpr int largestSdlSize = 32767;

// The surface that clears a window's icon: SDL 3.2 refuses a null icon.
SDL_Surface *transparentIcon()
{
    // Null when SDL cannot create it, which the caller has to check; otherwise the caller destroys
    // it.
    SDL_Surface *surface = SDL_CreateSurface(1, 1, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        SDL_ClearSurface(surface, 0, 0, 0, 0);
    return surface;
}

} // namespace

QZerezUzaWindow::QZerezUzaWindow(QWindow *window)
    : QPlatformWindow(window)
{
    // The qualified call only stores the rectangle, which create() reads back through geometry().
    // The last two numbers are the default width and height offered to initialGeometry().
    QPlatformWindow::setGeometry(initialGeometry(window, window->geometry(), 400, 300));
    create();
}

// Makes the SDL window hidden, then records its number, native number and pixel density. When that
// fails the number stays 0, which turns withSdlWindow() and the destructor into no-ops.
void QZerezUzaWindow::create()
{
    QWindow *qtWindow = window();
    const bool popup = isPopup();
    QZerezUzaWindow *parentPopup = nullptr;
    if (popup) {
        // The search has to come before the number is stored: once mPopupParentId is set,
        // popupParent() only looks that number up.
        parentPopup = popupParent();
        mPopupParentId = parentPopup ? parentPopup->sdlId() : 0;
    }

    const quint32 parentId = popup ? 0 : transientParentId();
    const bool modal = qtWindow->modality() != Qt::NonModal;
    const bool fixedSize = qtWindow->minimumSize() == qtWindow->maximumSize();
    const Qt::WindowFlags flags = qtWindow->flags();
    const bool borderless = qtWindow->type() == Qt::SplashScreen || popup
            || flags.testFlag(Qt::FramelessWindowHint);
    const bool alwaysOnTop = popup || flags.testFlag(Qt::WindowStaysOnTopHint);
    const bool utility = popup || qtWindow->type() == Qt::Tool;
    const bool tooltip = qtWindow->type() == Qt::ToolTip;
    const QByteArray title = qtWindow->title().toUtf8();
    const QRect rect = geometry();
    // SDL places a popup relative to its parent: a menu at (130, 250) over a parent at (100, 200)
    // is created at (30, 50).
    QPoint position = rect.topLeft();
    if (parentPopup)
        position -= parentPopup->geometry().topLeft();

    QString error;
    // The function may use this method's locals by reference because call() does not return before
    // it has run or been dropped.
    integrationUiThread().call([&] {
        const SDL_PropertiesID properties = SDL_CreateProperties();
        SDL_SetStringProperty(properties, SDL_PROP_WINDOW_CREATE_TITLE_STRING, title.constData());
        SDL_SetNumberProperty(properties, SDL_PROP_WINDOW_CREATE_X_NUMBER, position.x());
        SDL_SetNumberProperty(properties, SDL_PROP_WINDOW_CREATE_Y_NUMBER, position.y());
        SDL_SetNumberProperty(properties, SDL_PROP_WINDOW_CREATE_WIDTH_NUMBER, rect.width());
        SDL_SetNumberProperty(properties, SDL_PROP_WINDOW_CREATE_HEIGHT_NUMBER, rect.height());
        // Hidden until setVisible(), which sets the parent, modality and state before the window
        // first appears.
        SDL_SetBooleanProperty(properties, SDL_PROP_WINDOW_CREATE_HIDDEN_BOOLEAN, true);
        SDL_Window *parent = mPopupParentId ? SDL_GetWindowFromID(mPopupParentId) : nullptr;
        if (parent) {
            SDL_SetPointerProperty(properties, SDL_PROP_WINDOW_CREATE_PARENT_POINTER, parent);
            SDL_SetBooleanProperty(properties,
                    tooltip ? SDL_PROP_WINDOW_CREATE_TOOLTIP_BOOLEAN
                            : SDL_PROP_WINDOW_CREATE_MENU_BOOLEAN,
                    true);
            // Newer SDL keeps popups inside the display unless told not to; SDL 3.2 ignores the name.
            SDL_SetBooleanProperty(properties, "SDL.window.create.constrain_popup", false);
            SDL_SetBooleanProperty(properties, SDL_PROP_WINDOW_CREATE_FOCUSABLE_BOOLEAN, false);
        } else {
            // Without an SDL parent a popup is imitated by an ordinary window that is borderless,
            // on top, of the utility kind and, below, unable to take focus.
            SDL_SetBooleanProperty(
                    properties, SDL_PROP_WINDOW_CREATE_BORDERLESS_BOOLEAN, borderless);
            SDL_SetBooleanProperty(properties, SDL_PROP_WINDOW_CREATE_RESIZABLE_BOOLEAN,
                    !fixedSize && !borderless);
            SDL_SetBooleanProperty(
                    properties, SDL_PROP_WINDOW_CREATE_ALWAYS_ON_TOP_BOOLEAN, alwaysOnTop);
            SDL_SetBooleanProperty(properties, SDL_PROP_WINDOW_CREATE_UTILITY_BOOLEAN, utility);
            if (popup)
                SDL_SetBooleanProperty(properties, SDL_PROP_WINDOW_CREATE_FOCUSABLE_BOOLEAN, false);
        }
        SDL_Window *sdlWindow = SDL_CreateWindowWithProperties(properties);
        SDL_DestroyProperties(properties);
        if (!sdlWindow) {
            // SDL keeps its error text per thread, so it is copied here, before the calling thread
            // goes on.
            error = QString::fromUtf8(SDL_GetError());
            return;
        }
        mSdlId = SDL_GetWindowID(sdlWindow);
        if (parentId)
            parentTo(sdlWindow, parentId, modal);
        // SDL hands the keyboard to an open menu popup, such as a completion list under a text
        // field: typing goes on there and needs its text too.
        if (!tooltip)
            SDL_StartTextInput(sdlWindow);
        // Where a property is missing its default of null or 0 leads on to the next choice, ending
        // with SDL's own number, so a created window does not report a native number of 0.
        const SDL_PropertiesID windowProperties = SDL_GetWindowProperties(sdlWindow);
        if (void *hwnd = SDL_GetPointerProperty(
                    windowProperties, SDL_PROP_WINDOW_WIN32_HWND_POINTER, nullptr))
            mNativeId = WId(hwnd);
        else if (const Sint64 x11 = SDL_GetNumberProperty(
                         windowProperties, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0))
            mNativeId = WId(x11);
        else
            mNativeId = WId(mSdlId);
        mDevicePixelRatio = SDL_GetWindowPixelDensity(sdlWindow);
    });

    if (!mSdlId) {
        qWarning("zerezuza: cannot create window: %s", error.toUtf8().constData());
        return;
    }
    qCDebug(lcZerezUza) << "created" << qtWindow << qtWindow->type() << rect << "SDL id" << mSdlId
                        << "popup parent" << mPopupParentId << "transient parent" << parentId;
    // Possible only now that the number exists; a popup opened over this window finds this object
    // through it.
    QZerezUzaIntegration::instance()->registerWindow(mSdlId, this);
    // What Qt set before the SDL window existed could not reach SDL then, so limits, icon and
    // opacity are applied now.
    propagateSizeHints();
    if (!qtWindow->icon().isNull())
        setWindowIcon(qtWindow->icon());
    if (qtWindow->opacity() < 1.0)
        setOpacity(qtWindow->opacity());
}

QZerezUzaWindow::~QZerezUzaWindow()
{
    if (!mSdlId)
        return;
    QZerezUzaIntegration *integration = QZerezUzaIntegration::instance();
    // Unregistered first: destroyWindow() blocks, and meanwhile the number must not lead to an
    // object that is being destroyed.
    integration->unregisterWindow(mSdlId);
    integration->uiThread().destroyWindow(mSdlId);
}

quint32 QZerezUzaWindow::sdlId() const
{
    return mSdlId;
}

bool QZerezUzaWindow::isPopup() const
{
    const Qt::WindowType type = window()->type();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// Before creation this searches for a parent, with the focus window standing in when Qt names
// none. Afterwards it looks up the stored number, so a later change of focus does not change the
// parent.
QZerezUzaWindow *QZerezUzaWindow::popupParent() const
{
    if (mPopupParentId)
        return QZerezUzaIntegration::instance()->window(mPopupParentId);

    QWindow *candidate = window()->transientParent();
    if (!candidate)
        candidate = QGuiApplication::focusWindow();
    // Climbs out of nested popups: from a submenu's parent menu to the main window that menu
    // belongs to. A popup without a transient parent of its own ends the climb and is used as the
    // parent.
    while (candidate && candidate->handle()
            && (candidate->type() == Qt::Popup || candidate->type() == Qt::ToolTip)
            && candidate->transientParent()) {
        candidate = candidate->transientParent();
    }
    if (!candidate || candidate == window())
        return nullptr;
    // Null when the candidate has no platform window yet, so callers check the result.
    return static_cast<QZerezUzaWindow *>(candidate->handle());
}

// Skips fn when there is no SDL window, when the number no longer resolves or when the SDL thread
// does not run. Callers therefore give any result a starting value, and fn must keep to what may
// be touched on the SDL thread.
void QZerezUzaWindow::withSdlWindow(const std::function<void(SDL_Window *)> &fn) const
{
    if (!mSdlId)
        return;
    const quint32 id = mSdlId;
    integrationUiThread().call([&] {
        if (SDL_Window *sdlWindow = SDL_GetWindowFromID(id))
            fn(sdlWindow);
    });
}

QPoint QZerezUzaWindow::toSdlPosition(const QPoint &position) const
{
    // The inverse of the conversion in updatePosition(). When the parent cannot be found the
    // position stays global.
    if (mPopupParentId) {
        if (QZerezUzaWindow *parent = popupParent())
            return position - parent->geometry().topLeft();
    }
    return position;
}

QPointF QZerezUzaWindow::mapToGlobal(float x, float y) const
{
    // Keeps fractions: (5.5, 7) in a window at (100, 200) gives (105.5, 207).
    return QPointF(x, y) + geometry().topLeft();
}

void QZerezUzaWindow::setGeometry(const QRect &rect)
{
    // Stored at once, even when there is no SDL window to move.
    QPlatformWindow::setGeometry(rect);
    const QPoint position = toSdlPosition(rect.topLeft());
    withSdlWindow([&](SDL_Window *sdlWindow) {
        SDL_SetWindowPosition(sdlWindow, position.x(), position.y());
        SDL_SetWindowSize(sdlWindow, rect.width(), rect.height());
    });
}

QMargins QZerezUzaWindow::frameMargins() const
{
    return mFrameMargins;
}

// Gives 0 for no transient parent, for one without a platform window yet and for one whose SDL
// window could not be made.
quint32 QZerezUzaWindow::transientParentId() const
{
    const QWindow *transientParent = window()->transientParent();
    const auto *platform = transientParent
            ? static_cast<const QZerezUzaWindow *>(transientParent->handle())
            : nullptr;
    return platform ? platform->sdlId() : 0;
}

void QZerezUzaWindow::setVisible(bool visible)
{
    // Qt's properties are read here, on the calling thread, because the function below runs on the
    // SDL thread.
    const Qt::WindowStates states = window()->windowStates();
    // The toolkit may name a dialog's parent only after the window was made.
    const bool popup = isPopup();
    const quint32 parentId = popup ? 0 : transientParentId();
    const bool modal = window()->modality() != Qt::NonModal;
    qCDebug(lcZerezUza) << "setVisible" << window() << visible << states << geometry()
                        << "transient parent" << parentId;
    withSdlWindow([&](SDL_Window *sdlWindow) {
        if (!visible) {
            // Asked before hiding, since a hidden window loses the keyboard. Only a window that
            // had it passes it on, so closing one in the background does not pull the focus to its
            // parent.
            const bool focused = SDL_GetKeyboardFocus() == sdlWindow;
            SDL_HideWindow(sdlWindow);
            if (focused)
                activateParent(sdlWindow);
            return;
        }
        if (!popup)
            parentTo(sdlWindow, parentId, modal);
        // Full screen wins when both states are set. Either is requested before the window is
        // shown, minimizing only afterwards.
        if (states & Qt::WindowFullScreen)
            SDL_SetWindowFullscreen(sdlWindow, true);
        else if (states & Qt::WindowMaximized)
            SDL_MaximizeWindow(sdlWindow);
        SDL_ShowWindow(sdlWindow);
        if (states & Qt::WindowMinimized)
            SDL_MinimizeWindow(sdlWindow);
    });
    // Expose regions count from the window's own corner, hence the rectangle at (0, 0); an empty
    // one tells Qt to stop painting. Asynchronous delivery queues the event, so painting does not
    // start inside this call.
    const QRegion exposed = visible ? QRegion(QRect(QPoint(), geometry().size())) : QRegion();
    QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window(), exposed);
}

void QZerezUzaWindow::setWindowState(Qt::WindowStates state)
{
    // A hidden window can wait: setVisible() reads the states again when it shows it.
    if (!window()->isVisible())
        return;
    withSdlWindow([&](SDL_Window *sdlWindow) {
        // States can be combined, and the first match wins: minimized together with maximized only
        // minimizes.
        if (state & Qt::WindowMinimized) {
            SDL_MinimizeWindow(sdlWindow);
        } else if (state & Qt::WindowFullScreen) {
            SDL_SetWindowFullscreen(sdlWindow, true);
        } else {
            // Full screen is left first, so that maximizing or restoring acts on an ordinary
            // window.
            SDL_SetWindowFullscreen(sdlWindow, false);
            if (state & Qt::WindowMaximized)
                SDL_MaximizeWindow(sdlWindow);
            else
                SDL_RestoreWindow(sdlWindow);
        }
    });
}

WId QZerezUzaWindow::winId() const
{
    return mNativeId;
}

void QZerezUzaWindow::setWindowTitle(const QString &title)
{
    const QByteArray text = title.toUtf8();
    withSdlWindow([&](SDL_Window *sdlWindow) { SDL_SetWindowTitle(sdlWindow, text.constData()); });
}

void QZerezUzaWindow::setWindowIcon(const QIcon &icon)
{
    QList<QImage> images;
    for (const int size : iconSizes) {
        // An icon may return a smaller pixmap than asked for, but not a larger one. With 48-pixel
        // art alone, 32 is scaled down and kept, while 64 comes back as 48 and is skipped.
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0, QIcon::Normal, QIcon::Off);
        if (!pixmap.isNull() && pixmap.width() == size)
            images.append(pixmap.toImage().convertToFormat(QImage::Format_ARGB32));
    }
    withSdlWindow([&](SDL_Window *sdlWindow) {
        // Borrowed surfaces point into the images, so the list must stay alive and unchanged until
        // the main surface is destroyed below.
        SDL_Surface *main = images.isEmpty() ? transparentIcon()
                                             : QZerezUzaSurface::borrow(images.first());
        if (!main)
            return;
        for (qsizetype i = 1; i < images.size(); ++i) {
            if (SDL_Surface *alternative = QZerezUzaSurface::borrow(images[i])) {
                SDL_AddSurfaceAlternateImage(main, alternative);
                // The main surface holds its own reference to the alternate, so this one can be
                // dropped.
                SDL_DestroySurface(alternative);
            }
        }
        SDL_SetWindowIcon(sdlWindow, main);
        SDL_DestroySurface(main);
    });
}

void QZerezUzaWindow::raise()
{
    // SDL's raise also asks for the keyboard focus, which a popup must not take.
    // requestActivateWindow() depends on that same effect for other windows.
    if (isPopup())
        return;
    withSdlWindow([](SDL_Window *sdlWindow) { SDL_RaiseWindow(sdlWindow); });
}

void QZerezUzaWindow::lower() {}

void QZerezUzaWindow::parentTo(SDL_Window *sdlWindow, quint32 parentId, bool modal)
{
    // The parent is set first because SDL accepts modality only for a window that has one. A
    // number of 0, or one that no longer resolves, detaches the window and makes it non-modal.
    SDL_Window *parent = parentId ? SDL_GetWindowFromID(parentId) : nullptr;
    SDL_SetWindowParent(sdlWindow, parent);
    SDL_SetWindowModal(sdlWindow, parent && modal);
}

void QZerezUzaWindow::activateParent(SDL_Window *sdlWindow)
{
    // A closed dialog hands the keyboard back to the window it belongs to, at once.
    SDL_Window *parent = SDL_GetWindowParent(sdlWindow);
    // A hidden or minimized parent is not on screen to take the keyboard, so it is left alone.
    if (!parent || (SDL_GetWindowFlags(parent) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
        return;
    SDL_RaiseWindow(parent);
    QZerezUzaX11Focus::give(parent);
}

void QZerezUzaWindow::propagateSizeHints()
{
    const QSize minimum = windowMinimumSize();
    const QSize maximum = windowMaximumSize();
    // Qt's default maximum of 16777215 in each direction exceeds the limit and becomes 0 x 0.
    const QSize sdlMaximum = maximum.width() > largestSdlSize || maximum.height() > largestSdlSize
            ? QSize(0, 0)
            : maximum;
    const bool popup = isPopup();
    // Equal limits mean a fixed size. The comparison uses Qt's maximum, before its translation for
    // SDL, and setting the flag again lets a window become fixed or resizable after it was made.
    const bool resizable = !popup && !window()->flags().testFlag(Qt::FramelessWindowHint)
            && minimum != maximum;
    withSdlWindow([&](SDL_Window *sdlWindow) {
        SDL_SetWindowMinimumSize(sdlWindow, minimum.width(), minimum.height());
        SDL_SetWindowMaximumSize(sdlWindow, sdlMaximum.width(), sdlMaximum.height());
        if (!popup)
            SDL_SetWindowResizable(sdlWindow, resizable);
    });
}

void QZerezUzaWindow::setOpacity(qreal level)
{
    withSdlWindow([&](SDL_Window *sdlWindow) { SDL_SetWindowOpacity(sdlWindow, float(level)); });
}

void QZerezUzaWindow::requestActivateWindow()
{
    raise();
}

qreal QZerezUzaWindow::devicePixelRatio() const
{
    return mDevicePixelRatio;
}

bool QZerezUzaWindow::setKeyboardGrabEnabled(bool grab)
{
    return grab;
}

bool QZerezUzaWindow::setMouseGrabEnabled(bool grab)
{
    return grab;
}

void QZerezUzaWindow::updatePosition(const QPoint &position)
{
    QPoint global = position;
    // A popup's position arrives relative to its parent: (30, 50) under a parent at (100, 200) is
    // reported to Qt as (130, 250).
    if (mPopupParentId) {
        if (QZerezUzaWindow *parent = popupParent())
            global += parent->geometry().topLeft();
    }
    reportGeometry(QRect(global, geometry().size()));
}

void QZerezUzaWindow::updateSize(const QSize &size)
{
    // Compared before reportGeometry() stores the new size, after which the two would be equal. A
    // real change exposes the whole window so that Qt paints it at the new size.
    const bool resized = size != geometry().size();
    reportGeometry(QRect(geometry().topLeft(), size));
    if (resized)
        QWindowSystemInterface::handleExposeEvent(window(), QRegion(QRect(QPoint(), size)));
}

void QZerezUzaWindow::reportGeometry(const QRect &rect)
{
    // Reported even when it is the geometry this window asked for: the toolkit keeps the window's
    // geometry only as reported, and a window made again after closing (a file dialog opened a
    // second time) starts from it.
    QPlatformWindow::setGeometry(rect);
    QWindowSystemInterface::handleGeometryChange(window(), rect);
}

void QZerezUzaWindow::updateFrameMargins()
{
    // Stays zero when SDL cannot tell the borders. SDL gives top, left, bottom, right, while
    // QMargins takes left, top, right, bottom.
    QMargins margins;
    withSdlWindow([&](SDL_Window *sdlWindow) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right))
            margins = QMargins(left, top, right, bottom);
    });
    mFrameMargins = margins;
}

void QZerezUzaWindow::updatePixelDensity()
{
    // Used when the function does not run. SDL answers 0 on failure, which is ignored below, and
    // the fuzzy comparison keeps rounding noise from being announced as a change.
    float density = 1.0f;
    withSdlWindow([&](SDL_Window *sdlWindow) { density = SDL_GetWindowPixelDensity(sdlWindow); });
    if (density > 0 && !qFuzzyCompare(qreal(density), mDevicePixelRatio)) {
        // Stored before Qt is told, so that devicePixelRatio() already gives the new value when Qt
        // asks.
        mDevicePixelRatio = density;
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged(window());
    }
}

} // namespace QZerezUzaX11
