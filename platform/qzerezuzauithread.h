#ifndef QZEREZUZAUITHREAD_H
#define QZEREZUZAUITHREAD_H

#include <QSet>
#include <QString>

#include <SDL3/SDL_events.h>

#include <atomic>
#include <functional>
#include <thread>

namespace QZerezUzaX11 {

// The one thread that talks to SDL: it initialises SDL's video, waits for SDL's events and hands
// them to the integration's queue, and runs the GUI thread's synchronous calls.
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

    // Runs fn on the SDL thread and returns when it has run. When SDL refuses the call, or the
    // thread does not run, fn does not run: callers initialise what fn would fill in.
    void call(const std::function<void()> &fn);

    // Destroys an SDL window (with the popups SDL destroys along with it) and forgets its frame.
    void destroyWindow(quint32 id);

    // Windows whose surface holds a complete frame. SDL thread only.
    QSet<quint32> &presentedWindows();

private:
    void run();
    void dispatch(SDL_Event &event);

    QSet<quint32> mPresentedWindows;
    // The hidden window SDL wakes its thread through while a window is being destroyed. SDL
    // thread only.
    quint32 mSpareWindowId = 0;
    std::thread mThread;
    std::atomic<bool> mStop{false};
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAUITHREAD_H
