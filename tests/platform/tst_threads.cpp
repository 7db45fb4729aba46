#include "buildundertest.h"
#include "qzerezuzaintegration.h"
#include "qzerezuzawindow.h"
#include "testregistry.h"
#include "testwindow.h"
#include "xvfbserver.h"

#include <QTest>

#include <SDL3/SDL.h>

#include <memory>
#include <thread>
#include <utility>

using namespace QZerezUzaX11;

// The two ways between the GUI thread and the SDL thread: synchronous calls one way, the event
// queue the other. Also built with ThreadSanitizer (scripts/tsan.sh).
class tst_Threads : public QObject
{
    Q_OBJECT

private slots:
    void callsRunOnTheSdlThreadAndAreWaitedFor();
    void sdlEventsFromAnotherThreadArriveInOrder();
    void recordsQueuedFromManyThreadsKeepTheirOrder();
    void windowsDestroyedWhileTheSdlThreadIsBusy();
    void parentDestroyedBeforeItsPopup();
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

void tst_Threads::windowsDestroyedWhileTheSdlThreadIsBusy()
{
    // Each new window is the one SDL names in the X message that wakes its thread, and showing
    // windows keeps that thread busy with X events. Were a window destroyed while such a message
    // is still on its way, the X server would reject the message and the program would end here.
    TestWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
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
    QVERIFY(main.handle());
}

void tst_Threads::parentDestroyedBeforeItsPopup()
{
    QZerezUzaUiThread &uiThread = QZerezUzaIntegration::instance()->uiThread();
    const auto newestSdlWindow = [&] {
        quint32 id = 0;
        SDL_WindowFlags flags = 0;
        uiThread.call([&] {
            int count = 0;
            SDL_Window **windows = SDL_GetWindows(&count);
            if (windows && count > 0) {
                id = SDL_GetWindowID(windows[0]);
                flags = SDL_GetWindowFlags(windows[0]);
            }
            SDL_free(windows);
        });
        return std::pair(id, flags);
    };
    const auto sdlWindowExists = [&](quint32 id) {
        bool exists = false;
        uiThread.call([&] { exists = SDL_GetWindowFromID(id); });
        return exists;
    };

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
    // The popup is the window SDL wakes its thread through.
    QCOMPARE(newestSdlWindow().first, menuId);

    // SDL destroys the popup with its parent; a hidden window takes over the waking.
    parent.reset();
    QVERIFY(!sdlWindowExists(parentId));
    QVERIFY(!sdlWindowExists(menuId));
    const auto [spareId, spareFlags] = newestSdlWindow();
    QVERIFY(spareId != 0);
    QVERIFY(spareFlags & SDL_WINDOW_HIDDEN);
    QVERIFY(!QZerezUzaIntegration::instance()->window(spareId));

    // The popup's own destruction finds nothing left to do.
    menu.destroy();
    QVERIFY(!menu.handle());
    QCOMPARE(newestSdlWindow().first, spareId);
}

static int runThreadTestsOnXvfb(int argc, char **argv)
{
    BuildUnderTest::takeItsHost();
    return XvfbServer::runTests(argc, argv, [] { return std::make_unique<tst_Threads>(); });
}

VEXLO_TEST_CUSTOM_MAIN(tst_Threads, runThreadTestsOnXvfb)

#include "tst_threads.moc"
