#include "qzerezuzauithread.h"

#include "hostsystem.h"
#include "qzerezuzacursor.h"
#include "qzerezuzaevent.h"
#include "qzerezuzaintegration.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <SDL3/SDL.h>

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>

namespace QZerezUzaX11 {

namespace {

// How long the SDL thread waits for events before it looks whether it is to stop.
constexpr Sint32 stopCheckMs = 100;

struct StartAnswer
{
    bool started = false;
    QString error;
};

// One synchronous call: the GUI thread waits on it until the SDL thread has run the function.
// Shared, so that neither side depends on the other's stack frame.
struct PendingCall
{
    explicit PendingCall(const std::function<void()> &function)
        : fn(function)
    {}

    const std::function<void()> &fn;
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool done = false;
};

void SDLCALL runFunction(void *data)
{
    const std::unique_ptr<std::shared_ptr<PendingCall>> call(
            static_cast<std::shared_ptr<PendingCall> *>(data));
    PendingCall &pending = **call;
    {
        std::unique_lock lock(pending.mutex);
        pending.changed.wait(lock, [&] { return pending.released; });
    }
    pending.fn();
    std::lock_guard lock(pending.mutex);
    pending.done = true;
    pending.changed.notify_all();
}

void pushWakeUp()
{
    SDL_Event wakeUp;
    SDL_zero(wakeUp);
    wakeUp.type = SDL_EVENT_USER;
    SDL_PushEvent(&wakeUp);
}

// Whether SDL wakes its thread through window, or through a popup SDL would destroy with it:
// SDL names its newest window in the X message that wakes the waiting thread.
bool isWakeTarget(SDL_Window *window)
{
    int count = 0;
    SDL_Window **windows = SDL_GetWindows(&count);
    SDL_Window *newest = windows && count > 0 ? windows[0] : nullptr;
    SDL_free(windows);
    for (SDL_Window *candidate = newest; candidate; candidate = SDL_GetWindowParent(candidate)) {
        if (candidate == window)
            return true;
    }
    return false;
}

SDL_Window *windowFromId(quint32 id)
{
    return id ? SDL_GetWindowFromID(id) : nullptr;
}

} // namespace

QZerezUzaUiThread::~QZerezUzaUiThread()
{
    stop();
}

bool QZerezUzaUiThread::start(QString *error)
{
    std::promise<StartAnswer> promise;
    std::future<StartAnswer> answer = promise.get_future();

    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    const QByteArray version = QCoreApplication::applicationVersion().toUtf8();
    const QString desktopFileName = QGuiApplication::desktopFileName();
    const QByteArray identifier = (desktopFileName.isEmpty() ? QCoreApplication::applicationName()
                                                             : desktopFileName)
                                          .toUtf8();

    mStop.store(false);
    try {
        mThread = std::thread([this, name, version, identifier,
                                      promise = std::move(promise)]() mutable {
            SDL_SetAppMetadata(name.constData(), version.constData(), identifier.constData());
            // On Unix hosts the plugin drives X11 only; without this a Wayland session would get
            // another back end. A Windows host has its own, which a forced "x11" would refuse.
            if (!HostSystem::isWindows())
                SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "x11");
            SDL_SetHint("SDL_APP_ID", identifier.constData());
            SDL_SetHint("SDL_NO_SIGNAL_HANDLERS", "1");
            SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
            SDL_SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
            SDL_SetHint("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1");
            // Window surfaces go straight to X11. An accelerated surface would make SDL re-create
            // the window for a GL renderer, under a new native window number.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (!SDL_Init(SDL_INIT_VIDEO)) {
                // SDL's error text belongs to this thread, so it is read here. Shutting down
                // frees the hints and metadata set above, for a later start in the same process.
                const QString error = QString::fromUtf8(SDL_GetError());
                SDL_Quit();
                promise.set_value({false, error});
                return;
            }
            promise.set_value({true, QString()});
            run();
            if (QZerezUzaIntegration *integration = QZerezUzaIntegration::instance())
                integration->cursor()->release();
            SDL_Quit();
        });
    } catch (const std::system_error &exception) {
        *error = QString::fromLocal8Bit(exception.what());
        return false;
    }

    const StartAnswer started = answer.get();
    if (!started.started) {
        mThread.join();
        *error = started.error;
        return false;
    }
    return true;
}

void QZerezUzaUiThread::stop()
{
    if (!mThread.joinable())
        return;
    // No wake-up here: SDL's would name a window that shutting SDL down destroys right after,
    // while the message may still be on its way. The thread sees the request within a wait.
    mStop.exchange(true);
    mThread.join();
}

bool QZerezUzaUiThread::isRunning() const
{
    return mThread.joinable() && !mStop.load();
}

void QZerezUzaUiThread::call(const std::function<void()> &fn)
{
    // After the thread has ended SDL has shut down, and a waiting call would never return.
    if (!isRunning())
        return;
    // SDL's own waiting gives up after a while and leaves the call queued, to run later on a
    // function that no longer exists; so this thread does the waiting, for as long as it takes.
    const auto pending = std::make_shared<PendingCall>(fn);
    auto *handle = new std::shared_ptr<PendingCall>(pending);
    if (!SDL_RunOnMainThread(runFunction, handle, false)) {
        delete handle;
        qWarning("zerezuza: SDL_RunOnMainThread: %s", SDL_GetError());
        return;
    }
    // SDL runs queued calls when it looks for events; an event makes sure it looks now, even when
    // the call was queued just as the thread went to sleep.
    pushWakeUp();
    // Waking the SDL thread makes SDL, on this thread, read one of its windows and send an X
    // message naming it, after the call is queued. Should the SDL thread be awake already, the
    // call could change or free that window meanwhile; so the call runs only once the waking is
    // done, and what it sends to the X server goes out after the message.
    std::unique_lock lock(pending->mutex);
    pending->released = true;
    pending->changed.notify_all();
    pending->changed.wait(lock, [&] { return pending->done; });
}

void QZerezUzaUiThread::destroyWindow(quint32 id)
{
    // A waking message may still be on its way to the X server on SDL's other connection when
    // the window it names is destroyed; the server then rejects it, which ends the program. So
    // a window SDL wakes through first hands that role to a new hidden window, and is destroyed
    // one call later, once SDL has gone back to waiting on the new one.
    quint32 retired = 0;
    call([&] {
        mPresentedWindows.remove(id);
        SDL_Window *window = windowFromId(id);
        if (!window || !isWakeTarget(window))
            return;
        if (SDL_Window *spare = SDL_CreateWindow(
                    "", 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_UTILITY | SDL_WINDOW_NOT_FOCUSABLE)) {
            retired = mSpareWindowId;
            mSpareWindowId = SDL_GetWindowID(spare);
        }
    });
    call([&] {
        for (const quint32 gone : {id, retired}) {
            if (SDL_Window *window = windowFromId(gone))
                SDL_DestroyWindow(window);
        }
    });
}

QSet<quint32> &QZerezUzaUiThread::presentedWindows()
{
    return mPresentedWindows;
}

void QZerezUzaUiThread::run()
{
    while (!mStop.load()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, stopCheckMs))
            dispatch(event);
    }
}

void QZerezUzaUiThread::dispatch(SDL_Event &event)
{
    QZerezUzaIntegration *integration = QZerezUzaIntegration::instance();
    if (!integration)
        return;

    QZerezUzaEvent record{event, QString(), quint16(SDL_GetModState())};
    switch (event.type) {
    case SDL_EVENT_TEXT_EDITING:
    case SDL_EVENT_USER:
        return;
    case SDL_EVENT_KEY_DOWN: {
        // The text a key press produced follows it as its own event: travel together.
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, 0, 0xFFFF) == 1
                && next.type == SDL_EVENT_TEXT_INPUT && next.text.windowID == event.key.windowID
                && SDL_PeepEvents(
                           &next, 1, SDL_GETEVENT, SDL_EVENT_TEXT_INPUT, SDL_EVENT_TEXT_INPUT)
                        == 1) {
            record.text = QString::fromUtf8(next.text.text);
        }
        break;
    }
    case SDL_EVENT_TEXT_INPUT:
        record.text = QString::fromUtf8(event.text.text);
        break;
    case SDL_EVENT_DROP_FILE:
    case SDL_EVENT_DROP_TEXT:
        record.text = QString::fromUtf8(event.drop.data);
        break;
    case SDL_EVENT_WINDOW_EXPOSED:
        // The surface still holds the last frame: show it again without waking the GUI thread.
        if (mPresentedWindows.contains(event.window.windowID)) {
            if (SDL_Window *window = SDL_GetWindowFromID(event.window.windowID)) {
                SDL_UpdateWindowSurface(window);
                return;
            }
        }
        break;
    case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED:
        mPresentedWindows.remove(event.window.windowID);
        break;
    default:
        break;
    }
    integration->enqueue(std::move(record));
}

} // namespace QZerezUzaX11
