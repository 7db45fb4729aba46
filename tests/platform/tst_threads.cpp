#include "buildundertest.h"
#include "qzerezuzaintegration.h"
#include "qzerezuzawindow.h"
#include "testregistry.h"
#include "testwindow.h"
#include "xvfbserver.h"

#include <QRegularExpression>
#include <QTest>

#include <SDL3/SDL.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

// Last: the X library's macros would change the names of the toolkit's headers.
#include <X11/Xlib.h>

using namespace QZerezUzaX11;

namespace {

// The X messages SDL's own wake-up sends to its windows, counted as the SDL thread receives them.
// Such a message travels on a connection of its own, which the X server orders freely against the
// one that destroys windows.
class WakeUpMessages
{
public:
    // The hook is set and cleared on the SDL thread, which reads it.
    explicit WakeUpMessages(const QByteArray &display)
    {
        if (Display *connection = XOpenDisplay(display.constData())) {
            mAtom = XInternAtom(connection, "_SDL_WAKEUP", False);
            XCloseDisplay(connection);
        }
        uiThread().call([this] { SDL_SetX11EventHook(&WakeUpMessages::count, this); });
    }
    ~WakeUpMessages()
    {
        uiThread().call([] { SDL_SetX11EventHook(nullptr, nullptr); });
    }

    bool isWatching() const { return mAtom != 0; }
    int received() const { return mReceived.load(); }

private:
    static QZerezUzaUiThread &uiThread() { return QZerezUzaIntegration::instance()->uiThread(); }

    static bool SDLCALL count(void *userdata, XEvent *event)
    {
        auto *self = static_cast<WakeUpMessages *>(userdata);
        if (event->type == ClientMessage && event->xclient.message_type == self->mAtom)
            self->mReceived.fetch_add(1);
        return true;
    }

    Atom mAtom = 0;
    std::atomic<int> mReceived{0};
};

// The X errors of this process's connections, counted instead of ending the process.
std::atomic<int> xErrors{0};

int countXError(Display *, XErrorEvent *)
{
    xErrors.fetch_add(1);
    return 0;
}

} // namespace

// The two ways between the GUI thread and the SDL thread: synchronous calls one way, the event
// queue the other. Also built with ThreadSanitizer (scripts/tsan.sh).
class tst_Threads : public QObject
{
    Q_OBJECT

private slots:
    void callsRunOnTheSdlThreadAndAreWaitedFor();
    void sdlEventsFromAnotherThreadArriveInOrder();
    void recordsQueuedFromManyThreadsKeepTheirOrder();
    void callsWakeTheSdlThreadWithoutXMessages();
    void windowsDestroyedWhileTheSdlThreadIsBusy();
    void parentDestroyedBeforeItsPopup();
    void requestAboutAGoneWindowIsLoggedAndSkipped();
};

void tst_Threads::callsRunOnTheSdlThreadAndAreWaitedFor()
{
    QZerezUzaUiThread &uiThread = QZerezUzaIntegration::instance()->uiThread();
    // Plain data, handed over only by the calls themselves.
    int counter = 0;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 1000; ++i) {
        uiThread.call([&] {
            ++counter;
            threads.push_back(std::this_thread::get_id());
        });
        QCOMPARE(counter, i + 1);
    }
    QCOMPARE(threads.size(), size_t(1000));
    QVERIFY(threads.front() != std::this_thread::get_id());
    QVERIFY(std::all_of(threads.cbegin(), threads.cend(),
            [&](std::thread::id id) { return id == threads.front(); }));
}

void tst_Threads::sdlEventsFromAnotherThreadArriveInOrder()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = static_cast<QZerezUzaWindow *>(window.handle())->sdlId();

    constexpr int count = 2000;
    std::thread producer([id] {
        for (int i = 0; i < count; ++i) {
            SDL_Event event;
            SDL_zero(event);
            event.type = SDL_EVENT_KEY_DOWN;
            event.key.windowID = id;
            event.key.key = SDL_Keycode('a' + i % 26);
            event.key.scancode = SDL_Scancode(SDL_SCANCODE_A + i % 26);
            event.key.down = true;
            while (!SDL_PushEvent(&event))
                std::this_thread::yield();
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(window.keys.size(), count, 30000);
    producer.join();
    for (int i = 0; i < count; ++i)
        QCOMPARE(window.keys[i].key, int(Qt::Key_A + i % 26));
}

void tst_Threads::recordsQueuedFromManyThreadsKeepTheirOrder()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = static_cast<QZerezUzaWindow *>(window.handle())->sdlId();

    QZerezUzaIntegration *integration = QZerezUzaIntegration::instance();
    constexpr int perThread = 500;
    std::vector<std::thread> producers;
    // Each thread presses its own letter and counts in the timestamps.
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([=] {
            for (int i = 0; i < perThread; ++i) {
                SDL_Event event;
                SDL_zero(event);
                event.type = SDL_EVENT_KEY_DOWN;
                event.key.windowID = id;
                event.key.key = SDL_Keycode('a' + t);
                event.key.scancode = SDL_Scancode(SDL_SCANCODE_A + t);
                event.key.timestamp = Uint64(i) * 1000000;
                integration->enqueue(QZerezUzaEvent{event, QString(), 0});
            }
        });
    }
    QTRY_COMPARE(window.keys.size(), 4 * perThread);
    for (std::thread &producer : producers)
        producer.join();
    QList<int> next(4, 0);
    for (const TestWindow::Key &key : std::as_const(window.keys)) {
        const int t = key.key - Qt::Key_A;
        QVERIFY(t >= 0 && t < 4);
        QCOMPARE(key.timestamp, quint64(next[t]));
        ++next[t];
    }
    QCOMPARE(next, QList<int>(4, perThread));
}

// A call wakes the SDL thread on a channel of the plugin's own: no X message names a window that
// may be destroyed before the X server has delivered it.
void tst_Threads::callsWakeTheSdlThreadWithoutXMessages()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QZerezUzaUiThread &uiThread = QZerezUzaIntegration::instance()->uiThread();
    const WakeUpMessages messages(qgetenv("DISPLAY"));
    QVERIFY(messages.isWatching());

    for (int i = 0; i < 200; ++i) {
        bool ran = false;
        uiThread.call([&] { ran = true; });
        QVERIFY(ran);
        std::this_thread::yield();
    }
    QCOMPARE(messages.received(), 0);
}

void tst_Threads::windowsDestroyedWhileTheSdlThreadIsBusy()
{
    // Showing windows keeps the SDL thread busy with X events, and another thread pushes SDL
    // events all along, as fast as SDL takes them. No X request may fail meanwhile: a message to a
    // window that is already gone would, and the X library's default handler ends the program.
    XErrorHandler previous = XSetErrorHandler(countXError);
    xErrors.store(0);
    TestWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const quint32 mainId = static_cast<QZerezUzaWindow *>(main.handle())->sdlId();
    std::atomic<bool> pushing{true};
    std::thread producer([&] {
        SDL_Event event;
        SDL_zero(event);
        event.type = SDL_EVENT_USER;
        event.user.windowID = mainId;
        while (pushing.load()) {
            SDL_PushEvent(&event);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 300; ++i) {
        TestWindow menu;
        menu.setFlags(Qt::Popup);
        menu.setTransientParent(&main);
        menu.setGeometry(QRect(main.geometry().topLeft() + QPoint(10, 10), QSize(40, 30)));
        menu.show();
        TestWindow tooltip;
        tooltip.setFlags(Qt::ToolTip);
        tooltip.setTransientParent(&main);
        tooltip.setGeometry(QRect(main.geometry().topLeft() + QPoint(20, 20), QSize(40, 20)));
        tooltip.show();
        TestWindow dialog;
        dialog.setFlags(Qt::Dialog);
        dialog.setTransientParent(&main);
        dialog.setModality(Qt::ApplicationModal);
        dialog.show();
        QCoreApplication::processEvents();
    }
    pushing.store(false);
    producer.join();
    // Whatever the X server answered is in once a call has made a round trip.
    QZerezUzaIntegration::instance()->uiThread().call(
            [] { SDL_GetGlobalMouseState(nullptr, nullptr); });
    XSetErrorHandler(previous);
    QVERIFY(main.handle());
    QCOMPARE(xErrors.load(), 0);
}

void tst_Threads::parentDestroyedBeforeItsPopup()
{
    QZerezUzaUiThread &uiThread = QZerezUzaIntegration::instance()->uiThread();
    const auto sdlWindowCount = [&] {
        int count = 0;
        uiThread.call([&] { SDL_free(SDL_GetWindows(&count)); });
        return count;
    };
    const auto sdlWindowExists = [&](quint32 id) {
        bool exists = false;
        uiThread.call([&] { exists = SDL_GetWindowFromID(id); });
        return exists;
    };

    const int before = sdlWindowCount();
    auto parent = std::make_unique<TestWindow>();
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    TestWindow menu;
    menu.setFlags(Qt::Popup);
    menu.setTransientParent(parent.get());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const quint32 parentId = static_cast<QZerezUzaWindow *>(parent->handle())->sdlId();
    const quint32 menuId = static_cast<QZerezUzaWindow *>(menu.handle())->sdlId();
    QCOMPARE(sdlWindowCount(), before + 2);

    // SDL destroys the popup with its parent.
    parent.reset();
    QVERIFY(!sdlWindowExists(parentId));
    QVERIFY(!sdlWindowExists(menuId));
    QCOMPARE(sdlWindowCount(), before);

    // The popup's own destruction finds nothing left to do.
    menu.destroy();
    QVERIFY(!menu.handle());
    QCOMPARE(sdlWindowCount(), before);
}

// With a window manager, SDL asks about windows that may have gone a moment before, such as a
// closed dialog; the X server fails that request, and the X library's default handler would end
// the editor.
void tst_Threads::requestAboutAGoneWindowIsLoggedAndSkipped()
{
    unsigned long goneWindow = 0;
    {
        Display *connection = XOpenDisplay(qgetenv("DISPLAY").constData());
        QVERIFY(connection);
        goneWindow = XCreateSimpleWindow(
                connection, DefaultRootWindow(connection), 0, 0, 10, 10, 0, 0, 0);
        XDestroyWindow(connection, goneWindow);
        XSync(connection, False);
        XCloseDisplay(connection);
    }
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = static_cast<QZerezUzaWindow *>(window.handle())->sdlId();

    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("X request failed and was skipped: .* resource 0x%1$")
                            .arg(goneWindow, 0, 16)));
    bool asked = false;
    QZerezUzaIntegration::instance()->uiThread().call([&] {
        auto *display = static_cast<Display *>(SDL_GetPointerProperty(
                SDL_GetWindowProperties(SDL_GetWindowFromID(id)),
                SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr));
        if (!display)
            return;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, goneWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        XSync(display, False);
        asked = true;
    });
    QVERIFY(asked);
    QVERIFY(window.handle());
}

static int runThreadTestsOnXvfb(int argc, char **argv)
{
    BuildUnderTest::takeItsHost();
    return XvfbServer::runTests(argc, argv, [] { return std::make_unique<tst_Threads>(); });
}

VEXLO_TEST_CUSTOM_MAIN(tst_Threads, runThreadTestsOnXvfb)

#include "tst_threads.moc"
