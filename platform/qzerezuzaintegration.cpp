/*
 * Joins the toolkit on the GUI thread with SDL on a thread of its own. SDL's events enter through
 * enqueue(), wait in a list, and processQueue() passes them on the GUI thread to handleEvent(),
 * which sorts them by type and window id into QWindowSystemInterface calls. Requests the other way
 * go through uiThread().call(). The pending list and its posted flag are guarded by mEventMutex;
 * the windows, screens, mouse buttons, key texts and drop data have no lock and belong to the GUI
 * side.
 */
#include "qzerezuzaintegration.h"

#include "hostsystem.h"
#include "qzerezuzabackingstore.h"
#include "qzerezuzaclipboard.h"
#include "qzerezuzafontdatabase.h"
#include "qzerezuzainputmapping.h"
#include "qzerezuzakeymapper.h"
#include "qzerezuzaloadlibrary.h"
#include "qzerezuzascreen.h"
#include "qzerezuzaservices.h"
#include "qzerezuzasurface.h"
#include "qzerezuzatheme.h"
#include "qzerezuzawindow.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>
#include <QtGui/private/qgenericunixeventdispatcher_p.h>
#include <QtGui/private/qgenericunixthemes_p.h>
#include <QtGui/private/qsimpledrag_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <SDL3/SDL.h>

namespace QZerezUzaX11 {

Q_LOGGING_CATEGORY(lcZerezUza, "qt.qpa.zerezuza", QtWarningMsg)

QZerezUzaIntegration *QZerezUzaIntegration::s_instance = nullptr;

namespace {

ulong milliseconds(Uint64 nanoseconds)
{
    // A million nanoseconds make a millisecond, and the rest is cut off: 2,500,000 gives 2.
    return ulong(nanoseconds / 1000000);
}

// The SDL window an input or window event belongs to; 0 for events of no window.
quint32 windowIdOf(const SDL_Event &event)
{
    // Window events share one range and one structure; the other types each keep the id in a
    // member of their own, so the type must be known before it is read.
    const Uint32 type = event.type;
    if (type >= SDL_EVENT_WINDOW_FIRST && type <= SDL_EVENT_WINDOW_LAST)
        return event.window.windowID;
    switch (type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP:
        return event.key.windowID;
    case SDL_EVENT_TEXT_INPUT:
        return event.text.windowID;
    case SDL_EVENT_MOUSE_MOTION:
        return event.motion.windowID;
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
        return event.button.windowID;
    case SDL_EVENT_MOUSE_WHEEL:
        return event.wheel.windowID;
    case SDL_EVENT_DROP_FILE:
    case SDL_EVENT_DROP_TEXT:
    case SDL_EVENT_DROP_BEGIN:
    case SDL_EVENT_DROP_COMPLETE:
        return event.drop.windowID;
    default:
        return 0;
    }
}

// Newer SDL reports a change of a display's usable bounds right after the content-scale event;
// SDL 3.2 has no name for it yet.
constexpr Uint32 displayUsableBoundsChanged = SDL_EVENT_DISPLAY_CONTENT_SCALE_CHANGED + 1;

} // namespace

QPlatformIntegration *qzerezuzaCreateIntegration(QString *error)
{
    // The library has to be loaded before the thread starts, because starting it calls SDL. If
    // either step fails the caller gets null and a filled *error, and an integration already built
    // is destroyed on return. On success ownership passes to the caller.
    if (!qzerezuzaLoadLibrary(error))
        return nullptr;
    auto integration = std::make_unique<QZerezUzaIntegration>();
    QString startError;
    if (!integration->uiThread().start(&startError)) {
        *error = QStringLiteral("SDL_Init failed: %1").arg(startError);
        return nullptr;
    }
    return integration.release();
}

QZerezUzaIntegration::QZerezUzaIntegration()
{
    // Set first, since the cursor, clipboard and backing stores find the integration through
    // instance().
    s_instance = this;
    // The variable counts as soon as it exists, whatever its value.
    if (qEnvironmentVariableIsSet("ZEREZUZA_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.zerezuza.debug=true"));
}

QZerezUzaIntegration::~QZerezUzaIntegration()
{
    // The SDL thread is stopped before the objects it may work with are taken down.
    mUiThread.stop();
    // The list is emptied before the screens go: handleScreenRemoved() deletes each one, and
    // screens() or screenFor() must not return a deleted screen meanwhile.
    const QList<QZerezUzaScreen *> screens = std::exchange(mScreens, {});
    for (QZerezUzaScreen *screen : screens)
        QWindowSystemInterface::handleScreenRemoved(screen);
    // From here instance() gives null, so the destructors of the objects reset below must not rely
    // on it.
    s_instance = nullptr;
    mServices.reset();
    mDrag.reset();
    mClipboard.reset();
    mFontDatabase.reset();
}

QZerezUzaIntegration *QZerezUzaIntegration::instance()
{
    return s_instance;
}

void QZerezUzaIntegration::initialize()
{
    // The first screens come from here; later display events repeat the same update.
    updateScreens();
}

bool QZerezUzaIntegration::hasCapability(Capability capability) const
{
    switch (capability) {
    case ThreadedPixmaps:
    case MultipleWindows:
    case NonFullScreenWindows:
    case WindowManagement:
    case WindowActivation:
        return true;
    case RhiBasedRendering:
        // Frames reach the screen only through backing stores: there is no GPU surface, and
        // Qt Quick must choose its software renderer rather than fail to create one.
        return false;
    default:
        return QPlatformIntegration::hasCapability(capability);
    }
}

QPlatformWindow *QZerezUzaIntegration::createPlatformWindow(QWindow *window) const
{
    return new QZerezUzaWindow(window);
}

QPlatformBackingStore *QZerezUzaIntegration::createPlatformBackingStore(QWindow *window) const
{
    return new QZerezUzaBackingStore(window);
}

QAbstractEventDispatcher *QZerezUzaIntegration::createEventDispatcher() const
{
    // SDL events arrive as queued calls on this object, so Qt's own dispatcher will do without a
    // special event source.
    return QtGenericUnixDispatcher::createUnixEventDispatcher();
}

QPlatformFontDatabase *QZerezUzaIntegration::fontDatabase() const
{
    // This accessor and those down to keyMapper() create their object on first use and return the
    // same one afterwards. The integration keeps ownership.
    if (!mFontDatabase)
        mFontDatabase = std::make_unique<QZerezUzaFontDatabase>();
    return mFontDatabase.get();
}

QPlatformClipboard *QZerezUzaIntegration::clipboard() const
{
    if (!mClipboard)
        mClipboard = std::make_unique<QZerezUzaClipboard>();
    return mClipboard.get();
}

QPlatformDrag *QZerezUzaIntegration::drag() const
{
    if (!mDrag)
        mDrag = std::make_unique<QSimpleDrag>();
    return mDrag.get();
}

QPlatformServices *QZerezUzaIntegration::services() const
{
    if (!mServices)
        mServices = std::make_unique<QZerezUzaServices>();
    return mServices.get();
}

QPlatformKeyMapper *QZerezUzaIntegration::keyMapper() const
{
    if (!mKeyMapper)
        mKeyMapper = std::make_unique<QZerezUzaKeyMapper>();
    return mKeyMapper.get();
}

QStringList QZerezUzaIntegration::themeNames() const
{
    // The integration's own theme is named first and so preferred; the desktop themes follow as
    // fallbacks where the host is not Windows.
    QStringList names{QZerezUzaTheme::name()};
    if (!HostSystem::isWindows())
        names += QGenericUnixTheme::themeNames();
    return names;
}

QPlatformTheme *QZerezUzaIntegration::createPlatformTheme(const QString &name) const
{
    if (name == QZerezUzaTheme::name()) {
        // The pointer is remembered so that a later system theme event can refresh this same
        // object.
        mTheme = new QZerezUzaTheme;
        mTheme->refresh();
        return mTheme;
    }
    if (HostSystem::isWindows())
        return QPlatformIntegration::createPlatformTheme(name);
    return QGenericUnixTheme::createUnixTheme(name);
}

QZerezUzaUiThread &QZerezUzaIntegration::uiThread()
{
    return mUiThread;
}

QZerezUzaCursor *QZerezUzaIntegration::cursor()
{
    return &mCursor;
}

void QZerezUzaIntegration::registerWindow(quint32 sdlId, QZerezUzaWindow *window)
{
    mWindows.insert(sdlId, window);
}

void QZerezUzaIntegration::unregisterWindow(quint32 sdlId)
{
    // Events still queued for this id find no window afterwards, and handleEvent() drops them.
    mWindows.remove(sdlId);
}

QZerezUzaWindow *QZerezUzaIntegration::window(quint32 sdlId) const
{
    return mWindows.value(sdlId);
}

QList<QZerezUzaWindow *> QZerezUzaIntegration::windows() const
{
    return mWindows.values();
}

bool QZerezUzaIntegration::hasOpenPopup(const QZerezUzaWindow *parent) const
{
    // Only a visible popup that names `parent` directly counts; one whose popupParent() is another
    // popup does not.
    return std::any_of(mWindows.cbegin(), mWindows.cend(), [&](const QZerezUzaWindow *window) {
        return window->isPopup() && window->window()->isVisible()
                && window->popupParent() == parent;
    });
}

QList<QZerezUzaScreen *> QZerezUzaIntegration::screens() const
{
    return mScreens;
}

QZerezUzaScreen *QZerezUzaIntegration::screenFor(quint32 displayId) const
{
    for (QZerezUzaScreen *screen : mScreens) {
        if (screen->display().id == displayId)
            return screen;
    }
    // An unknown id falls back to the first screen, or to null while there are none.
    return mScreens.value(0);
}

void QZerezUzaIntegration::updateScreens()
{
    QList<QZerezUzaDisplay> displays;
    quint32 primaryId = 0;
    // All displays are read in a single trip to the SDL thread, and the names are copied into
    // QStrings there.
    mUiThread.call([&] {
        primaryId = SDL_GetPrimaryDisplay();
        int count = 0;
        SDL_DisplayID *ids = SDL_GetDisplays(&count);
        for (int i = 0; ids && i < count; ++i) {
            QZerezUzaDisplay display;
            display.id = ids[i];
            display.name = QString::fromUtf8(SDL_GetDisplayName(ids[i]));
            SDL_Rect rect;
            if (SDL_GetDisplayBounds(ids[i], &rect))
                display.bounds = QRect(rect.x, rect.y, rect.w, rect.h);
            // When SDL cannot tell the usable area, the full bounds stand in for it.
            display.usableBounds = SDL_GetDisplayUsableBounds(ids[i], &rect)
                    ? QRect(rect.x, rect.y, rect.w, rect.h)
                    : display.bounds;
            display.scale = QZerezUzaDisplay::scaleOrDefault(SDL_GetDisplayContentScale(ids[i]));
            const SDL_DisplayMode *mode = SDL_GetCurrentDisplayMode(ids[i]);
            display.refreshRate = QZerezUzaDisplay::refreshRateOrDefault(
                    mode ? mode->refresh_rate : 0.0f);
            displays.append(display);
        }
        SDL_free(ids);
    });
    // The screens are changed here, back on the calling thread, since that notifies the toolkit.
    reconcileScreens(displays, primaryId);
}

void QZerezUzaIntegration::reconcileScreens(QList<QZerezUzaDisplay> displays, quint32 primaryId)
{
    if (displays.isEmpty())
        displays.append(QZerezUzaDisplay::fallback());

    // Starts with every known screen and loses each one that is still reported. With screens 1 and
    // 2 and displays 2 and 3, screen 2 is updated, 3 is added and 1 is left over for removal.
    QList<QZerezUzaScreen *> unmatched = mScreens;
    for (const QZerezUzaDisplay &display : std::as_const(displays)) {
        qCDebug(lcZerezUza) << "display" << display.id << display.name << display.bounds
                            << display.usableBounds << "scale" << display.scale << "Hz"
                            << display.refreshRate;
        const auto found = std::find_if(mScreens.cbegin(), mScreens.cend(),
                [&](QZerezUzaScreen *screen) { return screen->display().id == display.id; });
        if (found == mScreens.cend()) {
            auto *screen = new QZerezUzaScreen(display);
            mScreens.append(screen);
            QWindowSystemInterface::handleScreenAdded(screen, display.id == primaryId);
            continue;
        }

        QZerezUzaScreen *screen = *found;
        unmatched.removeOne(screen);
        // The old values are copied before setDisplay() replaces them, and the screen is updated
        // before the notifications, so that handlers asking the screen already get the new values.
        const QZerezUzaDisplay old = screen->display();
        screen->setDisplay(display);
        if (old.bounds != display.bounds || old.usableBounds != display.usableBounds)
            QWindowSystemInterface::handleScreenGeometryChange(
                    screen->screen(), display.bounds, display.usableBounds);
        if (old.scale != display.scale) {
            // A scale of 1 stands for 96 dpi, so 1.5 gives 144.
            const qreal dpi = 96.0 * display.scale;
            QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(
                    screen->screen(), dpi, dpi);
        }
        if (old.refreshRate != display.refreshRate)
            QWindowSystemInterface::handleScreenRefreshRateChange(
                    screen->screen(), display.refreshRate);
        if (display.id == primaryId && QGuiApplication::primaryScreen() != screen->screen())
            QWindowSystemInterface::handlePrimaryScreenChanged(screen);
    }
    // Removal comes last, so new screens are already there when an old one goes and its windows
    // can move to them.
    for (QZerezUzaScreen *screen : std::as_const(unmatched)) {
        mScreens.removeOne(screen);
        QWindowSystemInterface::handleScreenRemoved(screen);
    }
}

void QZerezUzaIntegration::enqueue(QZerezUzaEvent &&record)
{
    std::lock_guard lock(mEventMutex);
    mPendingEvents.push_back(std::move(record));
    // One queued call serves a whole batch: a hundred mouse moves arriving before the GUI thread
    // wakes post processQueue() once. The queued connection makes it run on this object's thread,
    // not the caller's.
    if (!mDrainPosted) {
        mDrainPosted = true;
        QMetaObject::invokeMethod(this, &QZerezUzaIntegration::processQueue, Qt::QueuedConnection);
    }
}

void QZerezUzaIntegration::processQueue()
{
    std::vector<QZerezUzaEvent> batch;
    {
        std::lock_guard lock(mEventMutex);
        // The batch is taken out under the lock but handled after it is released. Handlers wait
        // for the SDL thread through call(), and that thread could itself be waiting for the lock
        // in enqueue().
        batch.swap(mPendingEvents);
        // Cleared together with the swap, so an event arriving while the batch is handled posts a
        // new call and is not left behind.
        mDrainPosted = false;
    }
    for (const QZerezUzaEvent &record : batch)
        handleEvent(record);
}

void QZerezUzaIntegration::handleEvent(const QZerezUzaEvent &record)
{
    const SDL_Event &event = record.event;
    const Uint32 type = event.type;

    switch (type) {
    case SDL_EVENT_SYSTEM_THEME_CHANGED:
        // The toolkit is told only when refresh() returns true.
        if (mTheme && mTheme->refresh())
            QWindowSystemInterface::handleThemeChange();
        return;
    case SDL_EVENT_DISPLAY_ORIENTATION:
    case SDL_EVENT_DISPLAY_ADDED:
    case SDL_EVENT_DISPLAY_REMOVED:
    case SDL_EVENT_DISPLAY_MOVED:
    case SDL_EVENT_DISPLAY_CURRENT_MODE_CHANGED:
    case SDL_EVENT_DISPLAY_CONTENT_SCALE_CHANGED:
    case displayUsableBoundsChanged:
        updateScreens();
        return;
    case SDL_EVENT_CLIPBOARD_UPDATE:
        // Until the toolkit asks for the clipboard there is no object and nothing to bring up to
        // date.
        if (mClipboard)
            mClipboard->systemChanged(event.clipboard.owner);
        return;
    default:
        break;
    }

    const quint32 windowId = windowIdOf(event);
    // Looked up for each event, as an earlier one in the same batch may have closed the window.
    QZerezUzaWindow *window = windowId ? mWindows.value(windowId) : nullptr;
    if (!window)
        return;

    if (type >= SDL_EVENT_WINDOW_FIRST && type <= SDL_EVENT_WINDOW_LAST) {
        handleWindowEvent(window, event.window);
        return;
    }
    switch (type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP:
        handleKey(window, record);
        break;
    case SDL_EVENT_TEXT_INPUT:
        handleText(window, record);
        break;
    case SDL_EVENT_MOUSE_MOTION:
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
    case SDL_EVENT_MOUSE_WHEEL:
        handleMouse(window, record);
        break;
    case SDL_EVENT_DROP_FILE:
    case SDL_EVENT_DROP_TEXT:
    case SDL_EVENT_DROP_BEGIN:
    case SDL_EVENT_DROP_COMPLETE:
        handleDrop(window, record);
        break;
    default:
        break;
    }
}

void QZerezUzaIntegration::handleWindowEvent(QZerezUzaWindow *window, const SDL_WindowEvent &event)
{
    QWindow *qtWindow = window->window();
    // Expose regions are relative to the window, so the rectangle starts at (0, 0) whatever the
    // window's position.
    const QRect local(QPoint(), window->geometry().size());
    qCDebug(lcZerezUza).nospace() << "window event 0x" << Qt::hex << event.type << Qt::dec << ' '
                                  << event.data1 << ' ' << event.data2 << ' ' << qtWindow;

    switch (event.type) {
    case SDL_EVENT_WINDOW_SHOWN:
        window->updateFrameMargins();
        QWindowSystemInterface::handleExposeEvent(qtWindow, QRegion(local));
        break;
    case SDL_EVENT_WINDOW_HIDDEN:
        // An empty region tells the toolkit that nothing of the window is visible any more.
        QWindowSystemInterface::handleExposeEvent(qtWindow, QRegion());
        break;
    case SDL_EVENT_WINDOW_EXPOSED:
        QWindowSystemInterface::handleExposeEvent(qtWindow, QRegion(local));
        break;
    case SDL_EVENT_WINDOW_MOVED:
        window->updatePosition(QPoint(event.data1, event.data2));
        break;
    case SDL_EVENT_WINDOW_RESIZED:
        window->updateSize(QSize(event.data1, event.data2));
        break;
    case SDL_EVENT_WINDOW_MINIMIZED:
        // The -1 here and below lets the toolkit take the state it has on record as the old one.
        QWindowSystemInterface::handleWindowStateChanged(qtWindow, Qt::WindowMinimized, -1);
        break;
    case SDL_EVENT_WINDOW_MAXIMIZED:
        QWindowSystemInterface::handleWindowStateChanged(qtWindow, Qt::WindowMaximized, -1);
        break;
    case SDL_EVENT_WINDOW_RESTORED:
    case SDL_EVENT_WINDOW_LEAVE_FULLSCREEN:
        QWindowSystemInterface::handleWindowStateChanged(qtWindow, Qt::WindowNoState, -1);
        break;
    case SDL_EVENT_WINDOW_ENTER_FULLSCREEN:
        QWindowSystemInterface::handleWindowStateChanged(qtWindow, Qt::WindowFullScreen, -1);
        break;
    case SDL_EVENT_WINDOW_MOUSE_ENTER:
        QWindowSystemInterface::handleEnterEvent(qtWindow, QPointF(), QPointF());
        break;
    case SDL_EVENT_WINDOW_MOUSE_LEAVE:
        QWindowSystemInterface::handleLeaveEvent(qtWindow);
        break;
    case SDL_EVENT_WINDOW_FOCUS_GAINED:
        if (!window->isPopup())
            QWindowSystemInterface::handleFocusWindowChanged(qtWindow, Qt::ActiveWindowFocusReason);
        break;
    // Focus is cleared only if this window still holds it: when another window's gain was handled
    // first, this late loss must not take the focus away from that window.
    case SDL_EVENT_WINDOW_FOCUS_LOST:
        // SDL hands the keyboard to a menu popup while it is open; for the toolkit the focus stays
        // with the popup's parent, or it would close the popup at once.
        if (!window->isPopup() && QGuiApplication::focusWindow() == qtWindow
                && !hasOpenPopup(window))
            QWindowSystemInterface::handleFocusWindowChanged(nullptr, Qt::ActiveWindowFocusReason);
        break;
    case SDL_EVENT_WINDOW_CLOSE_REQUESTED:
        QWindowSystemInterface::handleCloseEvent(qtWindow);
        break;
    case SDL_EVENT_WINDOW_DISPLAY_CHANGED:
        if (QZerezUzaScreen *screen = screenFor(quint32(event.data1)))
            QWindowSystemInterface::handleWindowScreenChanged(qtWindow, screen->screen());
        break;
    case SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED:
        window->updatePixelDensity();
        break;
    default:
        break;
    }
}

void QZerezUzaIntegration::handleMouse(QZerezUzaWindow *window, const QZerezUzaEvent &record)
{
    const SDL_Event &event = record.event;
    // Taken from the record, not asked of SDL now, because the keys may have changed since the
    // event was dispatched.
    const Qt::KeyboardModifiers modifiers = QZerezUzaInputMapping::modifiers(record.modifiers);
    const ulong timestamp = milliseconds(event.common.timestamp);
    // Local positions are the global one minus this corner: with the window at (100, 50), global
    // (130, 70) is local (30, 20).
    const QPointF topLeft = window->geometry().topLeft();
    QWindow *qtWindow = window->window();

    if (event.type == SDL_EVENT_MOUSE_WHEEL) {
        const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
        const QPoint angleDelta = QZerezUzaInputMapping::wheelAngleDelta(
                event.wheel.x, event.wheel.y, flipped);
        const QPointF global = window->mapToGlobal(event.wheel.mouse_x, event.wheel.mouse_y);
        // The pixel delta stays empty, so scrolling goes by the angle. wheelAngleDelta() has
        // already undone a flipped direction; the flag just reports it.
        QWindowSystemInterface::handleWheelEvent(qtWindow, timestamp, global - topLeft, global,
                QPoint(), angleDelta, modifiers, Qt::NoScrollPhase, Qt::MouseEventNotSynthesized,
                flipped);
        return;
    }

    QPointF global;
    Qt::MouseButton button = Qt::NoButton;
    QEvent::Type type = QEvent::MouseMove;
    if (event.type == SDL_EVENT_MOUSE_MOTION) {
        global = window->mapToGlobal(event.motion.x, event.motion.y);
        // A motion event carries the complete button state, which also corrects mMouseButtons
        // after a press or release that reached no known window.
        mMouseButtons = QZerezUzaInputMapping::buttons(event.motion.state);
    } else {
        global = window->mapToGlobal(event.button.x, event.button.y);
        button = QZerezUzaInputMapping::button(event.button.button);
        if (event.type == SDL_EVENT_MOUSE_BUTTON_DOWN) {
            // The toolkit wants the buttons as they are after the event. With left held, pressing
            // right gives left and right, and releasing it gives left alone. An unmapped button is
            // NoButton and changes nothing.
            mMouseButtons |= button;
            type = QEvent::MouseButtonPress;
        } else {
            mMouseButtons &= ~Qt::MouseButtons(button);
            type = QEvent::MouseButtonRelease;
        }
    }
    QWindowSystemInterface::handleMouseEvent(
            qtWindow, timestamp, global - topLeft, global, mMouseButtons, button, type, modifiers);
}

void QZerezUzaIntegration::handleText(QZerezUzaWindow *window, const QZerezUzaEvent &record)
{
    if (record.text.isEmpty())
        return;
    // A lone control character gives 0 and is dropped; several characters at once give Key_unknown
    // and still go through with their text.
    const int key = QZerezUzaInputMapping::qtKeyForText(record.text);
    if (!key)
        return;
    const Qt::KeyboardModifiers modifiers = QZerezUzaInputMapping::modifiers(record.modifiers);
    const ulong timestamp = milliseconds(record.event.common.timestamp);
    // Text input has no release of its own, so a press and a release are sent together with the
    // same time.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleKeyEvent(
                window->window(), timestamp, type, key, modifiers, record.text, false, 1);
    }
}

void QZerezUzaIntegration::handleDrop(QZerezUzaWindow *window, const QZerezUzaEvent &record)
{
    const SDL_DropEvent &event = record.event.drop;
    // A drop comes in pieces: the begin event clears what is left of an earlier one, files and
    // texts are collected, and the complete event goes on below, where the toolkit first hears of
    // it.
    switch (event.type) {
    case SDL_EVENT_DROP_BEGIN:
        mDropUrls.clear();
        mDropText.clear();
        return;
    case SDL_EVENT_DROP_FILE:
        mDropUrls.append(QUrl::fromLocalFile(record.text));
        return;
    case SDL_EVENT_DROP_TEXT:
        mDropText += record.text;
        return;
    default:
        break;
    }

    // The toolkit reads the data only while the drag and drop calls run; it stays ours.
    QMimeData mimeData;
    if (!mDropUrls.isEmpty())
        mimeData.setUrls(mDropUrls);
    if (!mDropText.isEmpty())
        mimeData.setText(mDropText);
    const QPoint position = QZerezUzaSurface::roundedPoint(
            window->mapToGlobal(event.x, event.y) - window->geometry().topLeft());
    const Qt::KeyboardModifiers modifiers = QZerezUzaInputMapping::modifiers(record.modifiers);
    QWindow *qtWindow = window->window();

    // The toolkit expects a drag over the window before a drop, and its answer decides. If
    // refused, a drag with null data tells it that the drag has left, so no target stays
    // highlighted.
    const QPlatformDragQtResponse response = QWindowSystemInterface::handleDrag(
            qtWindow, &mimeData, position, Qt::CopyAction, mMouseButtons, modifiers);
    if (response.isAccepted())
        QWindowSystemInterface::handleDrop(
                qtWindow, &mimeData, position, Qt::CopyAction, mMouseButtons, modifiers);
    else
        QWindowSystemInterface::handleDrag(
                qtWindow, nullptr, position, Qt::IgnoreAction, mMouseButtons, modifiers);
    mDropUrls.clear();
    mDropText.clear();
}

void QZerezUzaIntegration::handleKey(QZerezUzaWindow *window, const QZerezUzaEvent &record)
{
    const SDL_KeyboardEvent &event = record.event.key;
    const bool press = event.type == SDL_EVENT_KEY_DOWN;
    QString text;
    if (press) {
        text = record.text;
        // A press without text also removes what an earlier press of the same key left behind if
        // its release never came.
        if (text.isEmpty())
            mKeyTexts.remove(event.scancode);
        else
            mKeyTexts.insert(event.scancode, text);
    } else {
        // The release reuses the text of its press so that both give the same key. If Shift+1
        // typed "!" and Shift is let go first, the release still reports Key_Exclam and not Key_1.
        text = mKeyTexts.take(event.scancode);
    }

    // The key event's own modifiers are used here: translateKey() needs the state right after this
    // key.
    const std::optional<QZerezUzaInputMapping::Key> key = QZerezUzaInputMapping::translateKey(
            event.key, event.scancode, event.mod, text);
    if (!key)
        return;

    // Checked first because the name costs a trip to the SDL thread, which would otherwise be paid
    // on each key.
    if (lcZerezUza().isDebugEnabled()) {
        // SDL's key names are made on its own thread.
        QByteArray name;
        mUiThread.call([&] { name = SDL_GetKeyName(event.key); });
        qCDebug(lcZerezUza) << (press ? "key press" : "key release") << Qt::hex << key->key
                            << Qt::dec << key->modifiers << key->text << "SDL" << name;
    }

    // SDL's scancode, keycode and modifiers travel along untranslated as the native values, for
    // code that needs the physical key.
    QWindowSystemInterface::handleExtendedKeyEvent(window->window(), milliseconds(event.timestamp),
            press ? QEvent::KeyPress : QEvent::KeyRelease, key->key, key->modifiers,
            quint32(event.scancode), quint32(event.key), quint32(event.mod), key->text,
            event.repeat, 1);
}

} // namespace QZerezUzaX11
