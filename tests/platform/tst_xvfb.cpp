/*
 * Tests a Qt platform plugin built on SDL by showing real windows on a private X server. Each case
 * checks one of two directions: input from xdotool, another X client or a hand-made SDL event must
 * reach the toolkit, and what the program does must be visible to the server, to SDL or to other
 * clients. Delivery is asynchronous, so results are mostly polled with the QTRY macros after a
 * window is exposed. The helpers at the top run the X clients and build the SDL events. The runner
 * at the bottom starts the server and creates the test object.
 */
#include "buildundertest.h"
#include "qzerezuzabackingstore.h"
#include "qzerezuzaintegration.h"
#include "qzerezuzawindow.h"
#include "testregistry.h"
#include "testwindow.h"
#include "xvfbserver.h"

#include <QBitmap>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <SDL3/SDL.h>

using namespace QZerezUzaX11;

namespace {

// Runs the queued calls that reach an object (one per drained batch of the integration) and
// measures each.
class BatchRecorder : public QObject
{
public:
    // For every queued call, how many window-system events it handed to the toolkit.
    QList<int> batchSizes;

protected:
    // Works only when installed on the integration object. Meta calls are the events that carry
    // queued invocations; other events return false and go their normal way.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall)
            return false;
        // The queue length before and after the call gives the batch size by subtraction, so
        // events that were already waiting are not counted.
        const int before = QWindowSystemInterface::windowSystemEventsQueued();
        // The filter delivers the event itself because it needs to look at the queue right after
        // the call. Returning true then stops Qt from delivering it a second time, which would run
        // the drain twice.
        watched->event(event);
        batchSizes.append(QWindowSystemInterface::windowSystemEventsQueued() - before);
        return true;
    }
};

// The cast is unchecked: it relies on this plugin being the active platform. The window must have
// been created or shown first, since handle() is null until then.
QZerezUzaWindow *platformWindow(QWindow *window)
{
    return static_cast<QZerezUzaWindow *>(window->handle());
}

// This is SDL's own window number, the one that SDL events carry. It differs from winId(), which
// the X clients are given.
quint32 sdlId(QWindow *window)
{
    return platformWindow(window)->sdlId();
}

// Runs an X client on the test's display; true when it succeeded, with what it printed.
bool runClient(const QString &program, const QStringList &arguments, QString *output = nullptr,
        const QByteArray &input = QByteArray())
{
    // The waits below block the calling thread without running its event loop. While a client
    // runs, the toolkit therefore handles nothing, and whatever the client triggers is seen only
    // by a later polling check.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    process.write(input);
    // Closing the channel gives the client end-of-file, so a program that reads its standard input
    // to the end does not wait until the timeout.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(20000);
    if (!finished) {
        // After 20 seconds a hung client is killed and then waited for, so that the QProcess is
        // not destroyed while its child still runs. The result is false in that case even if the
        // client had printed something.
        process.kill();
        process.waitForFinished();
    }
    // Output is handed over even when the client failed; the return value tells whether it can be
    // used.
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (finished && process.exitCode() != 0)
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
    // The exit code means something only after a normal exit, so a crashed client has to be ruled
    // out separately.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString clientOutput(const QString &program, const QStringList &arguments)
{
    // An empty result stands both for a client that failed and for one that printed nothing.
    // Partial output of a failed client is discarded.
    QString output;
    return runClient(program, arguments, &output) ? output : QString();
}

// The position and size of an X window as the X server has it.
QRect xGeometry(WId window)
{
    // Each call starts a new xdotool process. Used inside QTRY_COMPARE, the expression is
    // evaluated again on each try, so the test sees the server's current state and not a first
    // answer.
    return XvfbServer::windowGeometry(clientOutput(QStringLiteral("xdotool"),
            {QStringLiteral("getwindowgeometry"), QString::number(window)}));
}

// Shows a window and gives it the keyboard, as a click would: the server runs no window manager.
bool showWithKeyboard(QWindow *window)
{
    // The order matters: X refuses the input focus to a window that is not yet viewable, so
    // exposure is awaited first. The server's focus alone is not enough either, as the toolkit
    // learns of it later, hence the last wait.
    window->show();
    return QTest::qWaitForWindowExposed(window)
            && runClient(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                            QString::number(window->winId())})
            && QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; });
}

QImage grab(QWindow *window)
{
    // Goes through the platform's own screen grab, so it tests that path as well as the painted
    // content.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Appends the events to SDL's queue in list order; the two zeros are a type range that adding
// ignores. SDL returns how many it stored, so a full queue or an error gives false. Only the event
// structures are copied, not the strings they point to, which is why callers keep their texts in
// static arrays.
bool pushEvents(QList<SDL_Event> events)
{
    return SDL_PeepEvents(events.data(), int(events.size()), SDL_ADDEVENT, 0, 0)
            == int(events.size());
}

SDL_Event keyEvent(Uint32 type, quint32 windowId, SDL_Keycode keycode, SDL_Scancode scancode)
{
    SDL_Event event;
    // Zeroing clears the modifiers, the repeat flag and the timestamp, so a caller that wants
    // Shift held sets key.mod on the returned event.
    SDL_zero(event);
    event.type = type;
    event.key.windowID = windowId;
    event.key.key = keycode;
    event.key.scancode = scancode;
    // The down flag is derived from the type so that the two cannot contradict each other.
    event.key.down = type == SDL_EVENT_KEY_DOWN;
    return event;
}

SDL_Event textEvent(quint32 windowId, const char *text)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_EVENT_TEXT_INPUT;
    event.text.windowID = windowId;
    // Stores the pointer only. The text must stay alive until the event has been taken from SDL's
    // queue, which happens after this function and its caller's push have returned.
    event.text.text = text;
    return event;
}

SDL_Event dropEvent(Uint32 type, quint32 windowId, const char *data = nullptr)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    event.drop.windowID = windowId;
    // Each drop event gets the same fixed position inside the window. The data pointer stays null
    // for the begin and complete events, which carry no content.
    event.drop.x = 10;
    event.drop.y = 12;
    event.drop.data = data;
    return event;
}

// What xdotool types for a key combination of an ordinary keyboard; empty for keys that ordinary
// keyboards lack (the dedicated Copy and Paste keys, for example).
QString xdotoolKeys(QKeyCombination combination)
{
    // Ctrl+Shift+S, for example, has the key S and two modifiers: the name becomes "s", the list
    // "ctrl", "shift", "s", and the result "ctrl+shift+s". F4 is three after F1 in Qt's numbering,
    // which gives "F4".
    const int key = combination.key();
    QString name;
    // Letters are lowered because xdotool presses Shift by itself for a capital: "ctrl+Q" would
    // arrive as Ctrl+Shift+Q and miss the shortcut.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = QChar(key).toLower();
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    else if (key == Qt::Key_Plus)
        name = QStringLiteral("plus");
    else if (key == Qt::Key_Minus)
        name = QStringLiteral("minus");
    else if (key == Qt::Key_Delete)
        name = QStringLiteral("Delete");
    else if (key == Qt::Key_Insert)
        name = QStringLiteral("Insert");
    else if (key == Qt::Key_Backspace)
        name = QStringLiteral("BackSpace");
    else
        return QString();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Modifiers come before the key since xdotool presses the parts from left to right; the key
    // has to go down last to be modified.
    QStringList keys;
    if (modifiers & Qt::ControlModifier)
        keys << QStringLiteral("ctrl");
    if (modifiers & Qt::AltModifier)
        keys << QStringLiteral("alt");
    if (modifiers & Qt::ShiftModifier)
        keys << QStringLiteral("shift");
    if (modifiers & Qt::MetaModifier)
        keys << QStringLiteral("super");
    return (keys << name).join(QLatin1Char('+'));
}

} // namespace

// Drives real windows through the platform plugin on a private X server.
class tst_Xvfb : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
    // fills the table for the slot of the same name without the suffix, so the two must be renamed
    // together.
    void startsOnTheSdlPlatform();
    void editorSelectsThePluginByDefault();
    void quickWindowShowsItsPixels();
    void textRendersWithTheFontFolder();
    void defaultSizeMoveAndResize();
    void popupIsPlacedRelativeToItsParent();
    void keyAndItsTextArriveAsOneEvent();
    void loneTextArrivesAsPressAndRelease();
    void burstIsDrainedInOneBatch();
    void dropOfTwoFiles();
    void clickAndTypingReachATextInput();
    void typingGoesOnWhileAPopupIsOpen();
    void lonePressOfAModifierReadsAsHeld();
    void standardKeysMatchTheirShortcuts_data();
    void standardKeysMatchTheirShortcuts();
    void keySchemeOfTheHost();
    void mouseButtonsAndWheel();
    void injectedWindowAndWheelEvents();
    void windowKindsReachSdl();
    void closedDialogGivesTheKeyboardBackAndReopensWhereItWas();
    void backingStoreKeepsItsImageAtTheSameSize();
    void clipboardTextReachesOtherClients();
    void outsideCopyTakesTheClipboard();
    void openUrlRunsTheSystemHandler();
    void cursorShapesAndPosition();
    void windowIcons();
};

void tst_Xvfb::startsOnTheSdlPlatform()
{
    // A wrong platform name here explains failures in the later cases, whose helpers cast to this
    // plugin's window class without checking.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("zerezuza"));
    QVERIFY(QZerezUzaIntegration::instance());
    QCOMPARE(QByteArrayView(QZerezUzaIntegration::instance()->metaObject()->className()),
            BuildUnderTest::integrationClass());
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QScreen *screen = QGuiApplication::primaryScreen();
    // The size has to match the screen that the private server was started with.
    QCOMPARE(screen->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    QVERIFY(screen->refreshRate() > 0);
    QVERIFY(!screen->name().isEmpty());
}

void tst_Xvfb::editorSelectsThePluginByDefault()
{
    // The editor's own entry point, with no platform chosen: the start-up defaults pick the plugin.
    QProcess process;
    // The child would inherit this process's variables, and a platform named there would override
    // the default that the test is about. Only the copy is changed; the test's own environment
    // stays as it is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ZEREZUZA_DEBUG"), QStringLiteral("0"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLATFORM_PROBE), QStringList());
    // Also fails when the program could not be started at all.
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(errors));
    // Exit code 0 alone would not tell which platform ran. The plugin's own log line on standard
    // error proves that it was the one loaded.
    QVERIFY2(errors.contains(QStringLiteral("qt.qpa.zerezuza: display")), qPrintable(errors));
}

void tst_Xvfb::quickWindowShowsItsPixels()
{
    // The engine owns the window it creates and must stay in scope for the whole test; the window
    // goes away with it.
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 200; height: 100; visible: true; color: "#ff0000"
            Rectangle { x: 50; y: 20; width: 10; height: 10; color: "#00ff00" }
        }
    )");
    // The list is empty when the QML failed to load, so this has to come before first().
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The small rectangle covers x 50 to 59 and y 20 to 29, so (55, 25) is near its middle. The
    // check is polled because a window can be exposed before its first frame is on screen.
    QTRY_COMPARE(grab(window).pixel(55, 25), qRgb(0, 255, 0));
    const QImage image = grab(window);
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
    // The last pixel of a 200 by 100 window: the frame has to reach the far corner, not only the
    // origin.
    QCOMPARE(image.pixel(199, 99), qRgb(255, 0, 0));
    // Only the program's own windows can be grabbed.
    QVERIFY(window->screen()->grabWindow(0).isNull());
    // A width and height of -1 mean everything from the offset to the edge: 200 - 40 = 160 and 100
    // - 10 = 90.
    QCOMPARE(window->screen()->grabWindow(window->winId(), 40, 10, -1, -1).size(), QSize(160, 90));
}

void tst_Xvfb::textRendersWithTheFontFolder()
{
    // The family must be known to the font database, otherwise the text below could be drawn with
    // some fallback or not at all.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Roboto")));
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Sans Serif"));
    QCOMPARE(QGuiApplication::font().pointSize(), 9);

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 120; height: 40; visible: true; color: "white"
            Text { anchors.centerIn: parent; text: "Vexlo"; font.pixelSize: 24; color: "black" }
        }
    )");
    // value(0) gives null for an empty list, so a failed load ends in the next check and not in a
    // crash.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Counts pixels with a grey value under 100 out of 255. White background scores 255 and
    // half-blended glyph edges mostly stay above the limit, so the count comes from the strokes of
    // the letters. A null grab has no rows and counts 0, which makes the polling go on.
    const auto darkPixels = [&] {
        const QImage image = grab(window);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 100;
        }
        return count;
    };
    // Only the presence of ink is tested, not the letter shapes, so the check does not depend on
    // hinting or antialiasing.
    QTRY_VERIFY(darkPixels() > 50);
}

void tst_Xvfb::defaultSizeMoveAndResize()
{
    TestWindow window;
    // Creates the platform window without showing it. No size has been set on it here, so the
    // geometry read next is the default.
    window.create();
    QCOMPARE(window.geometry().size(), QSize(400, 300));
    // Set while the window is still hidden, so it also tests that a position given before showing
    // survives the mapping.
    window.setPosition(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(xGeometry(window.winId()), QRect(100, 80, 400, 300));
    QTRY_COMPARE(grab(&window).size(), QSize(400, 300));

    window.resize(500, 350);
    QTRY_COMPARE(xGeometry(window.winId()).size(), QSize(500, 350));
    QTRY_COMPARE(grab(&window).size(), QSize(500, 350));
    // (450, 300) lies outside the former 400 by 300 area. Blue there means that the window
    // repainted after growing and did not just stretch its frame.
    QTRY_COMPARE(grab(&window).pixel(450, 300), qRgb(0, 0, 255));

    // A move made outside the program reaches the toolkit.
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QString::number(window.winId()),
                    QStringLiteral("220"), QStringLiteral("140")}));
    // Polled because the server reports the move to the program asynchronously, after xdotool has
    // already ended.
    QTRY_COMPARE(window.position(), QPoint(220, 140));
}

void tst_Xvfb::popupIsPlacedRelativeToItsParent()
{
    // Declared before the popup so that it is destroyed after it; the popup refers to it as its
    // transient parent.
    TestWindow parent;
    parent.setGeometry(100, 100, 300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The parent must really have the focus before the popup opens, or the later check that it
    // keeps the focus would prove nothing.
    QTRY_COMPARE(QGuiApplication::focusWindow(), &parent);

    TestWindow popup(Qt::yellow);
    popup.setFlags(Qt::Popup);
    popup.setTransientParent(&parent);
    // Toolkit coordinates are global while SDL places a popup relative to its parent. With the
    // parent at (100, 100), the popup at (130, 150) is an offset of (30, 50); a missed or doubled
    // conversion would show up as (230, 250) or (30, 50) on the server.
    popup.setGeometry(130, 150, 80, 60);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(platformWindow(&popup)->popupParent(), platformWindow(&parent));
    QTRY_COMPARE(xGeometry(popup.winId()), QRect(130, 150, 80, 60));
    QCOMPARE(popup.geometry(), QRect(130, 150, 80, 60));
    // SDL gives the keyboard to the popup; for the toolkit the parent keeps the focus and the popup
    // stays open.
    QCOMPARE(QGuiApplication::focusWindow(), &parent);
    QVERIFY(popup.isVisible());

    // Moving the popup moves it relative to the parent too.
    popup.setPosition(160, 170);
    // Now the offset is (60, 70). Both the server's and the toolkit's view are compared, since the
    // conversion is made once in each direction.
    QTRY_COMPARE(xGeometry(popup.winId()).topLeft(), QPoint(160, 170));
    QTRY_COMPARE(popup.position(), QPoint(160, 170));
}

void tst_Xvfb::keyAndItsTextArriveAsOneEvent()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = sdlId(&window);

    // Static because the pushed event holds only a pointer to the text.
    static const char exclamation[] = "!";
    SDL_Event press = keyEvent(SDL_EVENT_KEY_DOWN, id, SDLK_1, SDL_SCANCODE_1);
    // The keycode stays that of the unshifted key, 1, with Shift in the modifiers. The expected
    // key, Qt::Key_Exclam, can therefore only come from the text that follows.
    press.key.mod = SDL_KMOD_LSHIFT;
    SDL_Event release = keyEvent(SDL_EVENT_KEY_UP, id, SDLK_1, SDL_SCANCODE_1);
    release.key.mod = SDL_KMOD_LSHIFT;
    QVERIFY(pushEvents({press, textEvent(id, exclamation), release}));
    // Three SDL events become two toolkit events: the text is merged into the press and not
    // delivered as a key of its own.
    QTRY_COMPARE(window.keys.size(), 2);
    QCOMPARE(window.keys[0].type, QEvent::KeyPress);
    QCOMPARE(window.keys[0].key, int(Qt::Key_Exclam));
    QCOMPARE(window.keys[0].text, QStringLiteral("!"));
    QCOMPARE(window.keys[0].modifiers, Qt::ShiftModifier);
    // The release carries the text of its press.
    QCOMPARE(window.keys[1].type, QEvent::KeyRelease);
    QCOMPARE(window.keys[1].key, int(Qt::Key_Exclam));
    QCOMPARE(window.keys[1].text, QStringLiteral("!"));

    // A text for another window is not taken by the key press; it belongs to no window of ours.
    window.keys.clear();
    static const char b[] = "b";
    // id + 1000 is a number that no window here has. Without a matching text the press still
    // arrives, its key B taken from the keycode, and both press and release have empty text.
    QVERIFY(pushEvents({keyEvent(SDL_EVENT_KEY_DOWN, id, SDLK_B, SDL_SCANCODE_B),
            textEvent(id + 1000, b), keyEvent(SDL_EVENT_KEY_UP, id, SDLK_B, SDL_SCANCODE_B)}));
    QTRY_COMPARE(window.keys.size(), 2);
    QCOMPARE(window.keys[0].key, int(Qt::Key_B));
    QCOMPARE(window.keys[0].text, QString());
    QCOMPARE(window.keys[1].text, QString());
}

void tst_Xvfb::loneTextArrivesAsPressAndRelease()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = sdlId(&window);

    // UTF-8 for é followed by x, such as an input method may send as one piece. The toolkit text
    // is two characters long, which no single key describes, hence Key_unknown below.
    static const char composed[] = "\xc3\xa9x";
    static const char control[] = "\x01z";
    // The text that begins with a control character goes first. If it were delivered, it would
    // take the place of keys[0] and the text comparison below would fail; so the two events must
    // both belong to the composed text.
    QVERIFY(pushEvents({textEvent(id, control), textEvent(id, composed)}));
    QTRY_COMPARE(window.keys.size(), 2);
    QCOMPARE(window.keys[0].type, QEvent::KeyPress);
    QCOMPARE(window.keys[0].key, int(Qt::Key_unknown));
    QCOMPARE(window.keys[0].text, QStringLiteral("\u00e9x"));
    QCOMPARE(window.keys[1].type, QEvent::KeyRelease);
    QCOMPARE(window.keys[1].text, QStringLiteral("\u00e9x"));
}

void tst_Xvfb::burstIsDrainedInOneBatch()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Handles what showing the window left behind, so that fewer unrelated events mix with the
    // burst.
    QCoreApplication::processEvents();
    const quint32 id = sdlId(&window);

    QZerezUzaIntegration *integration = QZerezUzaIntegration::instance();
    BatchRecorder recorder;
    // The recorder sees only calls queued to the integration. It stays installed just for the
    // burst and is taken off before the results are read.
    integration->installEventFilter(&recorder);
    // Records queued as the SDL thread queues them, before the GUI thread gets to run.
    for (int i = 0; i < 1000; ++i) {
        // Runs through a to z again and again. SDL's keycodes for letters are their lower-case
        // ASCII values and the scancodes A to Z are consecutive, so i = 27 gives keycode b and
        // scancode B.
        const char letter = char('a' + i % 26);
        const SDL_Event event = keyEvent(
                SDL_EVENT_KEY_DOWN, id, SDL_Keycode(letter), SDL_Scancode(SDL_SCANCODE_A + i % 26));
        integration->enqueue(QZerezUzaEvent{event, QString(QLatin1Char(letter)), 0});
    }
    // The event loop first gets to run here, when all 1000 records are already waiting.
    QTRY_COMPARE(window.keys.size(), 1000);
    integration->removeEventFilter(&recorder);
    // Other events of the window may come in batches of their own; the burst is one whole batch
    // (more only when one of those joined it).
    QVERIFY2(std::any_of(recorder.batchSizes.cbegin(), recorder.batchSizes.cend(),
                     [](int size) { return size >= 1000; }),
            qPrintable(QDebug::toString(recorder.batchSizes)));
    // Checks the order and that nothing was lost or doubled: record 27 must be Key_A + 1, which is
    // B.
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(window.keys[i].key, int(Qt::Key_A + i % 26));
}

void tst_Xvfb::dropOfTwoFiles()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = sdlId(&window);

    // Two paths, one with a space, so that the conversion to URLs is tested on a name that needs
    // escaping.
    static const char first[] = "/tmp/one.png";
    static const char second[] = "/tmp/two files/two.png";
    // The files between begin and complete belong to one drop. The toolkit must see a single drop
    // with both URLs in the order sent, not one drop for each file.
    QVERIFY(pushEvents({dropEvent(SDL_EVENT_DROP_BEGIN, id),
            dropEvent(SDL_EVENT_DROP_FILE, id, first), dropEvent(SDL_EVENT_DROP_FILE, id, second),
            dropEvent(SDL_EVENT_DROP_COMPLETE, id)}));
    QTRY_COMPARE(window.droppedUrls.size(), 1);
    QCOMPARE(window.droppedUrls[0],
            (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/one.png")),
                    QUrl::fromLocalFile(QStringLiteral("/tmp/two files/two.png"))}));
    QCOMPARE(window.droppedFormats[0], QStringList{QStringLiteral("text/uri-list")});

    // A drop that brought nothing delivers empty data; the earlier files are gone.
    QVERIFY(pushEvents(
            {dropEvent(SDL_EVENT_DROP_BEGIN, id), dropEvent(SDL_EVENT_DROP_COMPLETE, id)}));
    // Counts the drops received so far, so this waits for the second one. Running it after the
    // file drop is what makes a leftover from the first visible.
    QTRY_COMPARE(window.droppedUrls.size(), 2);
    QVERIFY(window.droppedUrls[1].isEmpty());
    QVERIFY(window.droppedFormats[1].isEmpty());

    static const char text[] = "dropped words";
    QVERIFY(pushEvents({dropEvent(SDL_EVENT_DROP_BEGIN, id),
            dropEvent(SDL_EVENT_DROP_TEXT, id, text), dropEvent(SDL_EVENT_DROP_COMPLETE, id)}));
    // Text dropped after the files must offer plain text alone, with no URL list.
    QTRY_COMPARE(window.droppedUrls.size(), 3);
    QVERIFY(window.droppedUrls[2].isEmpty());
    QCOMPARE(window.droppedFormats[2], QStringList{QStringLiteral("text/plain")});
}

void tst_Xvfb::clickAndTypingReachATextInput()
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 300; height: 80; visible: true; title: "typing"
            Rectangle { width: 10; height: 10; color: "black"; focus: true }
            TextInput { objectName: "input"; x: 20; y: 20; width: 260; height: 40; font.pixelSize: 20 }
        }
    )");
    // The black rectangle asks for the focus in the QML, so the text input starts without it and
    // can gain it only from the click below.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Read through properties because the C++ type behind a TextInput is private to Qt Quick.
    QObject *input = window->findChild<QObject *>(QStringLiteral("input"));
    QVERIFY(input);
    QVERIFY(!input->property("activeFocus").toBool());

    const QString id = QString::number(window->winId());
    // Without a window manager the X server gives the keyboard to whoever asks.
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
    QTRY_COMPARE(QGuiApplication::focusWindow(), window);
    // The input covers x 20 to 280 and y 20 to 60 of the window, so a click at (60, 40) falls
    // inside it.
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"),
                    QStringLiteral("--window"), id,
                            QStringLiteral("60"),
                                    QStringLiteral("40"),
                                            QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(input->property("activeFocus").toBool());
    // No window is named, so the keys go to whichever has the server's focus, as from a real
    // keyboard. The capital H and the exclamation mark bring Shift into play; the delay is in
    // milliseconds between keys.
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("type"),
                    QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Hi there!")}));
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("Hi there!"));
}

void tst_Xvfb::typingGoesOnWhileAPopupIsOpen()
{
    TestWindow parent;
    parent.setGeometry(100, 100, 300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"),
                    QStringLiteral("--sync"), QString::number(parent.winId())}));
    QTRY_COMPARE(QGuiApplication::focusWindow(), &parent);

    // A list of completions opens under a text field while the user types.
    TestWindow popup(Qt::yellow);
    popup.setFlags(Qt::Popup);
    popup.setTransientParent(&parent);
    popup.setGeometry(120, 150, 80, 60);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Typing must wait until the server has moved the keyboard to the popup, or the first
    // characters could still go to the parent.
    QTRY_COMPARE(
            clientOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed(),
                    QString::number(popup.winId()));

    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("type"),
                    QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("a/")}));
    // Joins the texts of the presses only. A release carries the text of its press too, so
    // counting both would give "aa//" for "a/".
    const auto pressedTexts = [&] {
        QString texts;
        for (const TestWindow::Key &key : std::as_const(popup.keys)) {
            if (key.type == QEvent::KeyPress)
                texts += key.text;
        }
        return texts;
    };
    // The popup's own record is read: the toolkit hands it the keys while it is open, and none may
    // be lost.
    QTRY_COMPARE(pressedTexts(), QStringLiteral("a/"));
}

// The canvas reads a lone Shift or Alt from its key event: the press must tell the modifier held,
// the release let go, as with the toolkit's own X11 integration.
void tst_Xvfb::lonePressOfAModifierReadsAsHeld()
{
    TestWindow window;
    QVERIFY(showWithKeyboard(&window));

    // xdotool presses and releases each listed key before the next, which makes four events: Shift
    // down, Shift up, Alt down, Alt up.
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("shift"), QStringLiteral("alt")}));
    QTRY_COMPARE(window.keys.size(), 4);
    // Pairs of key and modifiers, with presses at even places and releases at odd ones; the loop
    // takes the event type from the index.
    const QList<std::pair<int, Qt::KeyboardModifiers>> expected{
            {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Shift, Qt::NoModifier},
            {Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Alt, Qt::NoModifier}};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(window.keys[i].type, i % 2 ? QEvent::KeyRelease : QEvent::KeyPress);
        QCOMPARE(Qt::Key(window.keys[i].key), Qt::Key(expected[i].first));
        QCOMPARE(window.keys[i].modifiers, expected[i].second);
    }
}

// Every binding of the standard keys that the editor uses, typed on the server's US layout, reaches
// the shortcut: Ctrl++ is typed as Ctrl, Shift and "=".
void tst_Xvfb::standardKeysMatchTheirShortcuts_data()
{
    // Stored as a number, since a plain int needs no registration with the test table; the test
    // casts it back.
    QTest::addColumn<int>("standardKey");
    QTest::addColumn<QString>("keys");

    const QList<std::pair<QKeySequence::StandardKey, const char *>> standardKeys{
            {QKeySequence::New, "New"}, {QKeySequence::Open, "Open"},
            {QKeySequence::Save, "Save"}, {QKeySequence::SaveAs, "SaveAs"},
            {QKeySequence::Close, "Close"}, {QKeySequence::Quit, "Quit"},
            {QKeySequence::Undo, "Undo"}, {QKeySequence::Redo, "Redo"},
            {QKeySequence::ZoomIn, "ZoomIn"}, {QKeySequence::ZoomOut, "ZoomOut"},
            {QKeySequence::Copy, "Copy"}, {QKeySequence::Paste, "Paste"},
            {QKeySequence::SelectAll, "SelectAll"}, {QKeySequence::Delete, "Delete"}};
    for (const auto &[standardKey, name] : standardKeys) {
        // (The Windows scheme has no key to quit.)
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(standardKey);
        // One row for each typable binding, so a failure names the exact combination. Undo, for
        // instance, can have more than one.
        for (const QKeySequence &binding : bindings) {
            // Only the first combination of a sequence is used. An empty name means the key cannot
            // be typed, and such a binding gets no row.
            const QString keys = xdotoolKeys(binding[0]);
            if (!keys.isEmpty())
                QTest::addRow("%s %s", name, qPrintable(keys)) << int(standardKey) << keys;
        }
    }
}

void tst_Xvfb::standardKeysMatchTheirShortcuts()
{
    QFETCH(int, standardKey);
    QFETCH(QString, keys);

    TestWindow window;
    QVERIFY(showWithKeyboard(&window));
    // Declared after the window on purpose: it is a child of the window but lives on the stack. It
    // is destroyed first and leaves its parent; in the other order the window would delete an
    // object it does not own.
    QShortcut shortcut(QKeySequence::StandardKey(standardKey), &window);
    QSignalSpy activated(&shortcut, &QShortcut::activated);

    QVERIFY(runClient(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}));
    // Exactly one activation is expected. A second could mean that the same key press was
    // delivered twice.
    QTRY_COMPARE(activated.size(), 1);
}

// The desktop's key bindings on X11 (Ctrl+Q quits, Ctrl+W closes); the Windows ones on Windows.
void tst_Xvfb::keySchemeOfTheHost()
{
    // Read once for both branches, as an empty list is the expected answer in one of them.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    if (BuildUnderTest::isWindows()) {
        QCOMPARE(QKeySequence(QKeySequence::Close), QKeySequence(QStringLiteral("Ctrl+F4")));
        QVERIFY(quit.isEmpty());
    } else {
        QCOMPARE(QKeySequence(QKeySequence::Close), QKeySequence(QStringLiteral("Ctrl+W")));
        // value(0) turns a missing binding into an empty sequence, which fails the comparison and
        // does not read past the end of the list.
        QCOMPARE(quit.value(0), QKeySequence(QStringLiteral("Ctrl+Q")));
    }
}

void tst_Xvfb::mouseButtonsAndWheel()
{
    TestWindow window;
    window.setGeometry(200, 150, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until the server has placed the window. Before that the global position of a click
    // would be worked out from an old origin.
    QTRY_COMPARE(xGeometry(window.winId()).topLeft(), QPoint(200, 150));

    const QString id = QString::number(window.winId());
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"),
                    QStringLiteral("--window"), id,
                            QStringLiteral("30"),
                                    QStringLiteral("40"),
                                            QStringLiteral("click"), QStringLiteral("3")}));
    // One click makes a press and a release. The release reports no buttons because the state is
    // the one after the event.
    QTRY_COMPARE(window.clicks.size(), 2);
    QCOMPARE(window.clicks[0].type, QEvent::MouseButtonPress);
    QCOMPARE(window.clicks[0].button, Qt::RightButton);
    QCOMPARE(window.clicks[0].buttons, Qt::RightButton);
    QCOMPARE(window.clicks[0].position, QPointF(30, 40));
    // The window's corner plus the position inside it: 200 + 30 = 230 and 150 + 40 = 190.
    QCOMPARE(window.clicks[0].globalPosition, QPointF(230, 190));
    QCOMPARE(window.clicks[1].type, QEvent::MouseButtonRelease);
    QCOMPARE(window.clicks[1].button, Qt::RightButton);
    QCOMPARE(window.clicks[1].buttons, Qt::NoButton);

    // X11 reports the wheel as buttons 4 (up) and 5 (down).
    QVERIFY(runClient(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("4")}));
    QTRY_COMPARE(window.wheelDeltas.size(), 1);
    // One wheel step is 120 units, the toolkit's eighths of a degree for a 15 degree notch. Up is
    // positive.
    QCOMPARE(window.wheelDeltas[0], QPoint(0, 120));
    QVERIFY(runClient(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("5")}));
    QTRY_COMPARE(window.wheelDeltas.size(), 2);
    QCOMPARE(window.wheelDeltas[1], QPoint(0, -120));
    // Still the two from the right click: the wheel's X buttons must not also arrive as mouse
    // buttons.
    QCOMPARE(window.clicks.size(), 2);
}

void tst_Xvfb::injectedWindowAndWheelEvents()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint32 id = sdlId(&window);
    // Builds a window event for the test window. These states are injected because, without a
    // window manager, nothing on the server would maximise or restore the window.
    const auto windowEvent = [id](Uint32 type) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        event.window.windowID = id;
        return event;
    };

    QVERIFY(pushEvents({windowEvent(SDL_EVENT_WINDOW_MAXIMIZED)}));
    QTRY_COMPARE(window.windowStates(), Qt::WindowMaximized);
    QVERIFY(pushEvents({windowEvent(SDL_EVENT_WINDOW_RESTORED)}));
    QTRY_COMPARE(window.windowStates(), Qt::WindowNoState);

    SDL_Event wheel;
    SDL_zero(wheel);
    wheel.type = SDL_EVENT_MOUSE_WHEEL;
    wheel.wheel.windowID = id;
    // Half a step sideways and one full step vertically, with a flipped direction. Vertically 1.0
    // gives 120, and the flip turns it into -120. Sideways SDL counts right as positive and the
    // toolkit left, so 0.5 becomes -60 and the flip makes it 60.
    wheel.wheel.x = 0.5f;
    wheel.wheel.y = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    QVERIFY(pushEvents({wheel}));
    QTRY_VERIFY(!window.wheelDeltas.isEmpty());
    QCOMPARE(window.wheelDeltas.first(), QPoint(60, -120));

    // Events of windows that do not exist, or no longer do, are dropped.
    SDL_Event stranger = windowEvent(SDL_EVENT_WINDOW_CLOSE_REQUESTED);
    stranger.window.windowID = id + 1000;
    QVERIFY(pushEvents({stranger}));

    // The close request is noticed through its effect: a window that accepts it becomes invisible.
    bool closeRequested = false;
    QObject::connect(&window, &QWindow::visibleChanged, &window,
            [&](bool visible) { closeRequested = !visible; });
    QVERIFY(pushEvents({windowEvent(SDL_EVENT_WINDOW_CLOSE_REQUESTED)}));
    QTRY_VERIFY(closeRequested);
}

void tst_Xvfb::windowKindsReachSdl()
{
    struct SdlState
    {
        SDL_WindowFlags flags = 0;
        quint32 parent = 0;
        QSize maximum;
        QString title;
    };
    // Takes a snapshot of what SDL knows about a window. It relies on withSdlWindow having
    // finished the callback on return, since the callback fills a local variable by reference. The
    // result is a copy, so it has to be taken again after each change.
    const auto sdlState = [&](QWindow *window) {
        SdlState state;
        platformWindow(window)->withSdlWindow([&](SDL_Window *sdlWindow) {
            state.flags = SDL_GetWindowFlags(sdlWindow);
            SDL_Window *parent = SDL_GetWindowParent(sdlWindow);
            state.parent = parent ? SDL_GetWindowID(parent) : 0;
            // SDL reports 0 for no limit. Starting at -1 keeps that answer apart from a call that
            // wrote nothing.
            int width = -1, height = -1;
            SDL_GetWindowMaximumSize(sdlWindow, &width, &height);
            state.maximum = QSize(width, height);
            state.title = QString::fromUtf8(SDL_GetWindowTitle(sdlWindow));
        });
        return state;
    };

    // Stays first among the windows: the others name it as their parent and are destroyed before
    // it.
    TestWindow main;
    // The accented letter checks that the title goes through as UTF-8.
    main.setTitle(QStringLiteral("Ébauche"));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    SdlState state = sdlState(&main);
    QVERIFY(state.flags & SDL_WINDOW_RESIZABLE);
    QCOMPARE(state.maximum, QSize(0, 0));
    QCOMPARE(state.title, QStringLiteral("Ébauche"));

    TestWindow fixed;
    // Equal minimum and maximum sizes are the toolkit's way to say that a window cannot be
    // resized; SDL has a flag for it.
    fixed.setMinimumSize(QSize(200, 100));
    fixed.setMaximumSize(QSize(200, 100));
    fixed.create();
    QVERIFY(!(sdlState(&fixed).flags & SDL_WINDOW_RESIZABLE));
    QCOMPARE(sdlState(&fixed).maximum, QSize(200, 100));

    TestWindow frameless;
    frameless.setFlags(Qt::Window | Qt::FramelessWindowHint);
    frameless.create();
    state = sdlState(&frameless);
    QVERIFY(state.flags & SDL_WINDOW_BORDERLESS);
    QVERIFY(!(state.flags & SDL_WINDOW_RESIZABLE));

    TestWindow dialog;
    dialog.setFlags(Qt::Dialog);
    // Parent and modality are known here before the platform window exists, unlike for the next
    // dialog.
    dialog.setTransientParent(&main);
    dialog.setModality(Qt::ApplicationModal);
    dialog.create();
    state = sdlState(&dialog);
    QCOMPARE(state.parent, sdlId(&main));
    QVERIFY(state.flags & SDL_WINDOW_MODAL);

    // The toolkit may name a dialog's parent only after it made the window (file dialogs do).
    TestWindow lateDialog;
    lateDialog.setFlags(Qt::Dialog);
    lateDialog.create();
    // Shows the starting point: a parent set afterwards has to be applied to an SDL window that
    // was made without one.
    QCOMPARE(sdlState(&lateDialog).parent, 0u);
    lateDialog.setTransientParent(&main);
    lateDialog.setModality(Qt::WindowModal);
    lateDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lateDialog));
    state = sdlState(&lateDialog);
    QCOMPARE(state.parent, sdlId(&main));
    QVERIFY(state.flags & SDL_WINDOW_MODAL);
    lateDialog.hide();

    TestWindow tooltip;
    tooltip.setFlags(Qt::ToolTip);
    tooltip.setTransientParent(&main);
    tooltip.create();
    state = sdlState(&tooltip);
    QVERIFY(state.flags & SDL_WINDOW_TOOLTIP);
    QCOMPARE(state.parent, sdlId(&main));

    TestWindow menu;
    menu.setFlags(Qt::Popup);
    menu.setTransientParent(&main);
    menu.create();
    state = sdlState(&menu);
    QVERIFY(state.flags & SDL_WINDOW_POPUP_MENU);
    QVERIFY(state.flags & SDL_WINDOW_NOT_FOCUSABLE);

    // A state set while hidden waits for the window to be shown.
    TestWindow hidden;
    // Created but never shown, so SDL must keep reporting it as hidden and not as minimised.
    hidden.create();
    hidden.setWindowState(Qt::WindowMinimized);
    QVERIFY(!(sdlState(&hidden).flags & SDL_WINDOW_MINIMIZED));
    QVERIFY(sdlState(&hidden).flags & SDL_WINDOW_HIDDEN);
}

// Without a window manager SDL gives a window the keyboard only when it maps it: once a dialog is
// closed its window takes the keyboard back at once. Closing destroys the dialog's platform window;
// made again, it opens where it was placed.
void tst_Xvfb::closedDialogGivesTheKeyboardBackAndReopensWhereItWas()
{
    // Asks the server who has the keyboard, apart from what the toolkit believes. Both are
    // compared below, because the toolkit may consider a window focused while keys go elsewhere.
    const auto focusedWindow = [] {
        return clientOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                .trimmed();
    };
    TestWindow main;
    main.setGeometry(50, 50, 600, 400);
    QVERIFY(showWithKeyboard(&main));

    TestWindow dialog(Qt::yellow);
    dialog.setFlags(Qt::Dialog);
    dialog.resize(200, 100);
    dialog.create();
    // Named after create() on purpose, so the first opening also covers a parent that arrives
    // late.
    dialog.setTransientParent(&main);
    // Placed once made, as a widget dialog centres itself.
    dialog.setPosition(250, 200);
    // The first pass tests a window placed by the program, the second one made again after close()
    // destroyed it. winId() is read anew in each pass because the identifier changes with the
    // platform window.
    for (int opening = 0; opening < 2; ++opening) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(QGuiApplication::focusWindow(), &dialog);
        QTRY_COMPARE(xGeometry(dialog.winId()).topLeft(), QPoint(250, 200));

        dialog.close();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &main);
        QTRY_COMPARE(focusedWindow(), QString::number(main.winId()));
        // Forgets the keys of the previous pass, so that the count of two below means this press
        // and release.
        main.keys.clear();
        QVERIFY(runClient(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("x")}));
        QTRY_COMPARE(main.keys.size(), 2);
    }
}

void tst_Xvfb::backingStoreKeepsItsImageAtTheSameSize()
{
    TestWindow window;
    // The backing store is used directly, without showing or painting the window, so nothing else
    // writes to its image.
    window.create();
    QZerezUzaBackingStore store(&window);
    // There is no image before the first resize.
    QVERIFY(store.toImage().isNull());
    store.resize(QSize(10, 8), QRegion());
    QCOMPARE(store.toImage().size(), QSize(10, 8));
    QCOMPARE(store.toImage().format(), QImage::Format_RGB32);
    // The cast relies on the store painting straight into a QImage. Writing through it marks the
    // content to be found again.
    static_cast<QImage *>(store.paintDevice())->fill(Qt::green);
    // The toolkit may ask for the size it already has and then repaint only the changed parts, so
    // the old pixels must stay. (9, 7) is the last pixel of the 10 by 8 image.
    store.resize(QSize(10, 8), QRegion());
    QCOMPARE(store.toImage().pixel(9, 7), qRgb(0, 255, 0));
    store.resize(QSize(12, 8), QRegion());
    QCOMPARE(store.toImage().size(), QSize(12, 8));
}

void tst_Xvfb::clipboardTextReachesOtherClients()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied in the editor \u00e9"));
    QVERIFY(clipboard->ownsClipboard());
    // The GUI thread is blocked while xclip waits for its answer, so the text has to be served
    // without the toolkit's event loop; otherwise the two would wait for each other until the
    // timeout.
    QCOMPARE(clientOutput(QStringLiteral("xclip"),
            {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}),
            QStringLiteral("copied in the editor \u00e9"));

    // Data without text stays inside the program, whole; other programs see none.
    auto *data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
    data->setData(QStringLiteral("application/x-vexlo-test"), "own format");
    // The clipboard takes ownership of the data. The pointer stays valid below only as long as the
    // clipboard still holds it, so ownership is checked before the pointer is used.
    clipboard->setMimeData(data);
    // What the X server reports about the emptied system clipboard reaches the program before a
    // later move of one of its windows by another program.
    TestWindow marker;
    marker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker));
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QString::number(marker.winId()),
                    QStringLiteral("321"), QStringLiteral("123")}));
    QTRY_COMPARE(marker.position(), QPoint(321, 123));
    QVERIFY(clipboard->ownsClipboard());
    // The same object, not a rebuilt copy: formats that exist only inside the program must
    // survive.
    QCOMPARE(clipboard->mimeData(), data);
    QCOMPARE(clipboard->mimeData()->data(QStringLiteral("application/x-vexlo-test")),
            QByteArray("own format"));
    QVERIFY(clientOutput(QStringLiteral("xclip"),
                                 {QStringLiteral("-o"),
                                         QStringLiteral("-selection"), QStringLiteral("clipboard")})
                                                 .isEmpty());
}

void tst_Xvfb::outsideCopyTakesTheClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Starts from a clipboard that is known to be ours, so that losing it is a visible change.
    clipboard->setText(QStringLiteral("ours"));
    QVERIFY(clipboard->ownsClipboard());
    // Created after our own setText(), so a signal emitted during that call is not counted.
    QSignalSpy changed(clipboard, &QClipboard::dataChanged);

    // Another program takes the clipboard and serves it until it is ended.
    QProcess other;
    // With -quiet xclip stays in the foreground. It would otherwise fork and end its first
    // process, and the guard below could no longer stop the one that holds the clipboard.
    other.start(QStringLiteral("xclip"),
            {QStringLiteral("-quiet"),
                    QStringLiteral("-i"),
                            QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(other.waitForStarted());
    other.write("copied elsewhere");
    other.closeWriteChannel();
    // Runs on each way out, also when a check fails and returns early, so no client is left
    // holding the clipboard for the next test.
    const auto stopOther = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    QTRY_VERIFY(!clipboard->ownsClipboard());
    // At least one, as a single change of owner may be announced more than once.
    QVERIFY(changed.size() >= 1);
    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
    // Reading again without a change gives the same data object and text.
    const QMimeData *first = clipboard->mimeData();
    // Callers may hold on to the returned pointer while they read several formats, so a second
    // call must not replace the object.
    QCOMPARE(clipboard->mimeData(), first);
    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
}

void tst_Xvfb::openUrlRunsTheSystemHandler()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString record = bin.filePath(QStringLiteral("opened"));
    QFile handler(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(handler.open(QIODevice::WriteOnly));
    // The script writes its argument to a side file and then renames it. The record therefore
    // appears complete or not at all, and waiting for it to exist is enough before reading it.
    handler.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                    .arg(record)
                    .toLocal8Bit());
    // Closing flushes the script to disk and is needed before it runs, as a file still open for
    // writing cannot be executed.
    handler.close();
    QVERIFY(handler.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    const bool opened = QDesktopServices::openUrl(
            QUrl(QStringLiteral("https://example.org/docs/a b?topic=layers")));
    // PATH is put back before the result is checked: a failing check returns at once and would
    // leave the changed value to the tests after this one.
    qputenv("PATH", path);
    QVERIFY(opened);
    // The handler runs as a separate process, so its record appears some time after openUrl()
    // returned.
    QTRY_VERIFY(QFile::exists(record));
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // The space in the path must arrive as %20, in one argument, with the query untouched.
    QCOMPARE(recorded.readAll(), QByteArray("https://example.org/docs/a%20b?topic=layers"));
}

void tst_Xvfb::cursorShapesAndPosition()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Sets the cursor kinds one after another: system shapes, the blank one, two pixmaps of
    // different size and hot spot, then a bitmap with its mask, and at last none. Each call
    // replaces the cursor before it, so releasing the old one is exercised too.
    for (const Qt::CursorShape shape : {Qt::OpenHandCursor, Qt::ClosedHandCursor, Qt::SizeAllCursor,
                 Qt::BlankCursor, Qt::ArrowCursor, Qt::IBeamCursor}) {
        window.setCursor(shape);
    }
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    window.setCursor(QCursor(pixmap, 3, 5));
    QPixmap other(16, 16);
    other.fill(Qt::green);
    window.setCursor(QCursor(other, 1, 1));
    QBitmap bitmap(16, 16);
    bitmap.fill(Qt::color1);
    QBitmap mask(16, 16);
    mask.fill(Qt::color0);
    window.setCursor(QCursor(bitmap, mask, 2, 2));
    window.unsetCursor();

    QCursor::setPos(300, 200);
    // The toolkit's answer and the server's are both compared, since the first could merely repeat
    // the requested position.
    QTRY_COMPARE(QCursor::pos(), QPoint(300, 200));
    // xdotool prints x, y, screen and window separated by spaces; the section from 0 to 1 keeps
    // the first two.
    QTRY_COMPARE(clientOutput(
            QStringLiteral("xdotool"),
                    {QStringLiteral("getmouselocation")}).section(QLatin1Char(' '), 0, 1),
            QStringLiteral("x:300 y:200"));
    QVERIFY(runClient(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("480")}));
    // The pointer was moved by another program here, so the position cannot come from the
    // program's own last setPos().
    QTRY_COMPARE(QCursor::pos(), QPoint(640, 480));
}

void tst_Xvfb::windowIcons()
{
    TestWindow window;
    QPixmap icon(64, 64);
    icon.fill(Qt::magenta);
    window.setIcon(QIcon(icon));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString id = QString::number(window.winId());
    // Reads the window property that X clients use for icons, as xprop prints it. It runs on each
    // try, and once more for the failure message.
    const auto iconProperty = [&] {
        return clientOutput(QStringLiteral("xprop"),
                {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ICON")});
    };
    // The icon scales down to the first size tried, which becomes the main image.
    QTRY_VERIFY2(
            iconProperty().contains(QStringLiteral("Icon (32 x 32)")), qPrintable(iconProperty()));

    // Clearing the icon leaves a single transparent pixel.
    window.setIcon(QIcon());
    QTRY_VERIFY2(iconProperty().contains(QStringLiteral("1 x 1")), qPrintable(iconProperty()));
    // Checked after the small image has arrived, so the old icon must be replaced and not kept
    // next to the new one.
    QVERIFY(!iconProperty().contains(QStringLiteral("32 x 32")));
}

static int runWindowTestsOnXvfb(int argc, char **argv)
{
    // Comes before the runner, so the host is settled when the toolkit and the tests start.
    BuildUnderTest::takeItsHost();
    // The test object is passed as a factory and not as an instance, which leaves the moment of
    // its creation to the runner.
    return XvfbServer::runTests(argc, argv, [] { return std::make_unique<tst_Xvfb>(); });
}

VEXLO_TEST_CUSTOM_MAIN(tst_Xvfb, runWindowTestsOnXvfb)

#include "tst_xvfb.moc"
