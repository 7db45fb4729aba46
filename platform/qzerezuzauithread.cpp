#include "qzerezuzauithread.h"

#include "hostsystem.h"
#include "qzerezuzacursor.h"
#include "qzerezuzaevent.h"
#include "qzerezuzaintegration.h"
#include "qzerezuzax11errors.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <SDL3/SDL.h>

#include <condition_variable>
#include <future>
#include <system_error>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace QZerezUzaX11 {

namespace {

// How long the SDL thread waits for events before it looks whether it is to stop, and pumps what
// SDL receives other than X events.
constexpr Sint32 stopCheckMs = 100;

struct StartAnswer
{
    bool started = false;
    QString error;
};

// The descriptor of the X connection SDL's video talks through, or -1 when it drives no X server.
int xConnectionNumber()
{
#ifdef Q_OS_WIN
    return -1;
#else
    if (qstrcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
        return -1;
    // SDL names its connection only through a window's properties.
    SDL_Window *probe = SDL_CreateWindow("", 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_UTILITY);
    if (!probe)
        return -1;
    void *display = SDL_GetPointerProperty(
            SDL_GetWindowProperties(probe), SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
    SDL_DestroyWindow(probe);
    // The X library is loaded already, by SDL; the plugin does not link it.
    void *library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return -1;
    using ConnectionNumber = int (*)(void *);
    const auto connectionNumber = reinterpret_cast<ConnectionNumber>(
            dlsym(library, "XConnectionNumber"));
    const int descriptor = display && connectionNumber ? connectionNumber(display) : -1;
    dlclose(library);
    return descriptor;
#endif
}

void pushWakeUp()
{
    SDL_Event wakeUp;
    SDL_zero(wakeUp);
    wakeUp.type = SDL_EVENT_USER;
    SDL_PushEvent(&wakeUp);
}

SDL_Window *windowFromId(quint32 id)
{
    return id ? SDL_GetWindowFromID(id) : nullptr;
}

} // namespace

// One synchronous call: the calling thread waits on it until the SDL thread has run the function,
// or has ended without running it. Shared, so that neither side depends on the other's stack frame.
struct QZerezUzaUiThread::PendingCall
{
    explicit PendingCall(const std::function<void()> &function)
        : fn(function)
    {}

    // Lets the calling thread go on, whether the function ran or not.
    void finish()
    {
        std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    }

    const std::function<void()> &fn;
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
};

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
    openWakePipe();
    {
        std::lock_guard lock(mCallMutex);
        mTakingCalls = true;
    }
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
            QZerezUzaX11Errors::install();
            mXConnection = mWakeRead >= 0 ? xConnectionNumber() : -1;
            promise.set_value({true, QString()});
            run();
            if (QZerezUzaIntegration *integration = QZerezUzaIntegration::instance())
                integration->cursor()->release();
            SDL_Quit();
        });
    } catch (const std::system_error &exception) {
        *error = QString::fromLocal8Bit(exception.what());
        closeWakePipe();
        return false;
    }

    const StartAnswer started = answer.get();
    if (!started.started) {
        mThread.join();
        closeWakePipe();
        *error = started.error;
        return false;
    }
    return true;
}

void QZerezUzaUiThread::stop()
{
    if (!mThread.joinable())
        return;
    mStop.exchange(true);
    // SDL's own wake-up would name a window that shutting SDL down destroys right after, while
    // the message may still be on its way: without the pipe the thread sees the request within a
    // wait.
    if (mXConnection >= 0)
        wake();
    mThread.join();
    closeWakePipe();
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
    const auto pending = std::make_shared<PendingCall>(fn);
    {
        std::lock_guard lock(mCallMutex);
        if (!mTakingCalls)
            return;
        mCalls.push_back(pending);
    }
    wake();
    std::unique_lock lock(pending->mutex);
    pending->changed.wait(lock, [&] { return pending->done; });
}

void QZerezUzaUiThread::destroyWindow(quint32 id)
{
    call([&] {
        mPresentedWindows.remove(id);
        if (SDL_Window *window = windowFromId(id))
            SDL_DestroyWindow(window);
    });
}

QSet<quint32> &QZerezUzaUiThread::presentedWindows()
{
    return mPresentedWindows;
}

void QZerezUzaUiThread::run()
{
    while (!mStop.load()) {
        // Calls and events until neither has more: a call or the drawing of a frame may have read
        // X events into the X library's queue, where waiting on the connection would not see them.
        const bool calls = runPendingCalls();
        if (!dispatchEvents() && !calls)
            waitForWork();
    }
    // Calls that came too late are let go unrun.
    std::deque<std::shared_ptr<PendingCall>> unrun;
    {
        std::lock_guard lock(mCallMutex);
        mTakingCalls = false;
        unrun.swap(mCalls);
    }
    for (const std::shared_ptr<PendingCall> &pending : unrun)
        pending->finish();
}

bool QZerezUzaUiThread::runPendingCalls()
{
    std::deque<std::shared_ptr<PendingCall>> calls;
    {
        std::lock_guard lock(mCallMutex);
        calls.swap(mCalls);
    }
    for (const std::shared_ptr<PendingCall> &pending : calls) {
        pending->fn();
        pending->finish();
    }
    return !calls.empty();
}

bool QZerezUzaUiThread::dispatchEvents()
{
    SDL_PumpEvents();
    bool any = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_EVENT_FIRST, SDL_EVENT_LAST) == 1) {
        dispatch(event);
        any = true;
    }
    return any;
}

void QZerezUzaUiThread::waitForWork()
{
#ifndef Q_OS_WIN
    if (mXConnection >= 0) {
        pollfd descriptors[] = {{mXConnection, POLLIN, 0}, {mWakeRead, POLLIN, 0}};
        if (poll(descriptors, 2, stopCheckMs) > 0 && (descriptors[1].revents & POLLIN)) {
            char drained[64];
            while (read(mWakeRead, drained, sizeof drained) > 0) {
            }
        }
        return;
    }
#endif
    // Without an X server SDL's own wait serves; its wake-up message cannot outlive a window.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, stopCheckMs))
        dispatch(event);
}

void QZerezUzaUiThread::wake()
{
#ifndef Q_OS_WIN
    if (mXConnection >= 0) {
        const char byte = 1;
        // A full pipe has a wake-up waiting already.
        [[maybe_unused]] const ssize_t written = write(mWakeWrite, &byte, 1);
        return;
    }
#endif
    pushWakeUp();
}

void QZerezUzaUiThread::openWakePipe()
{
#ifndef Q_OS_WIN
    int descriptors[2];
    if (pipe2(descriptors, O_CLOEXEC | O_NONBLOCK) == 0) {
        mWakeRead = descriptors[0];
        mWakeWrite = descriptors[1];
    }
#endif
}

void QZerezUzaUiThread::closeWakePipe()
{
#ifndef Q_OS_WIN
    for (int *descriptor : {&mWakeRead, &mWakeWrite}) {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
#endif
    mXConnection = -1;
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
