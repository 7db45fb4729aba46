#ifndef QZEREZUZAUITHREAD_H
#define QZEREZUZAUITHREAD_H

#include <QSet>
#include <QString>

#include <SDL3/SDL_events.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace QZerezUzaX11 {

// The one thread that talks to SDL: it initialises SDL's video, waits for SDL's events and hands
// them to the integration's queue, and runs the GUI thread's synchronous calls.
//
// On X11 the thread waits on the X connection and a pipe of its own, never in SDL's own wait: SDL
// wakes a waiting thread with an X message to one of its windows, sent on a second connection that
// the X server orders freely against the first, so a window destroyed meanwhile made the server
// reject the message, which ends the program.
class QZerezUzaUiThread
{
public:
    QZerezUzaUiThread() = default;
    ~QZerezUzaUiThread();

    QZerezUzaUiThread(const QZerezUzaUiThread &) = delete;
    QZerezUzaUiThread &operator=(const QZerezUzaUiThread &) = delete;

    // Starts the thread and waits until SDL's video has started; false with *error when it did not.
    bool start(QString *error);
    // Ends the thread, which shuts SDL down, and waits for it. Does nothing when it does not run.
    void stop();
    bool isRunning() const;

    // Runs fn on the SDL thread and returns when it has run. When the thread does not run, or has
    // ended meanwhile, fn does not run: callers initialise what fn would fill in.
    void call(const std::function<void()> &fn);

    // Destroys an SDL window (with the popups SDL destroys along with it) and forgets its frame.
    void destroyWindow(quint32 id);

    // Windows whose surface holds a complete frame. SDL thread only.
    QSet<quint32> &presentedWindows();

private:
    struct PendingCall;

    void run();
    // Runs the queued calls; false when there were none.
    bool runPendingCalls();
    // Takes every event SDL has and dispatches it; false when there were none.
    bool dispatchEvents();
    void dispatch(SDL_Event &event);
    // Sleeps until the X connection or the wake-up pipe has something, or the timeout passes.
    void waitForWork();
    void wake();
    void openWakePipe();
    void closeWakePipe();

    QSet<quint32> mPresentedWindows;
    std::mutex mCallMutex;
    std::deque<std::shared_ptr<PendingCall>> mCalls;
    // Whether queued calls will still run; false once the thread has ended. Under mCallMutex.
    bool mTakingCalls = false;
    // The X connection's descriptor, or -1 where SDL drives no X server: SDL's own wait serves
    // there. Set before start() returns.
    int mXConnection = -1;
    int mWakeRead = -1;
    int mWakeWrite = -1;
    std::thread mThread;
    std::atomic<bool> mStop{false};
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAUITHREAD_H
