#include "endtoendfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace EndToEnd;

std::pair<int, int> EndToEnd::longestRun(
        const QImage &image, QPoint from, QPoint step, QRgb colour)
{
    std::pair<int, int> best(0, -1);
    int start = -1;
    int index = 0;
    for (QPoint point = from; image.rect().contains(point); point += step, ++index) {
        if (image.pixel(point) == colour) {
            if (start < 0)
                start = index;
            if (index - start > best.second - best.first)
                best = {start, index};
        } else {
            start = -1;
        }
    }
    return best;
}

int EndToEnd::runLength(const QImage &image, QPoint from, QPoint step, QRgb colour)
{
    int length = 0;
    for (QPoint point = from; image.rect().contains(point) && image.pixel(point) == colour;
            point += step)
        ++length;
    return length;
}

int EndToEnd::widestRun(const QImage &image, QRgb colour)
{
    int widest = 0;
    for (int y = 0; y < image.height(); y += 4) {
        const std::pair<int, int> run = longestRun(image, QPoint(0, y), QPoint(1, 0), colour);
        widest = std::max(widest, run.second - run.first + 1);
    }
    return widest;
}

// The widest white run along the row, and the tallest white run down its centre.
QRect EndToEnd::whiteImageOnScreen(const QImage &screen, int row)
{
    const std::pair<int, int> columns = longestRun(screen, QPoint(0, row), QPoint(1, 0), white);
    const int centreX = (columns.first + columns.second) / 2;
    const std::pair<int, int> rows = longestRun(screen, QPoint(centreX, 0), QPoint(0, 1), white);
    return QRect(QPoint(columns.first, rows.first), QPoint(columns.second, rows.second));
}

QRect EndToEnd::whiteThumbnailOnScreen(const QImage &screen, const QRect &imageOnScreen)
{
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = imageOnScreen.right() + 1; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != white || screen.pixel(x - 1, y) == white)
                continue;
            const int width = runLength(screen, QPoint(x, y), QPoint(1, 0), white);
            const int height = runLength(screen, QPoint(x, y), QPoint(0, 1), white);
            if (width == height && width >= 24 && width <= 64)
                return QRect(x, y, width, height);
        }
    }
    return QRect();
}

// A bright cross on a dark ground, such as the layer panel's button that adds a layer.
QPoint EndToEnd::plusSignIn(const QImage &screen, const QRect &area)
{
    const auto bright = [&](int x, int y) { return qGray(screen.pixel(x, y)) > 150; };
    const auto dark = [&](int x, int y) { return qGray(screen.pixel(x, y)) < 110; };
    const QRect searched = area.intersected(screen.rect().adjusted(2, 2, -2, -2));
    for (int x = searched.left(); x <= searched.right(); ++x) {
        for (int y = searched.top(); y <= searched.bottom(); ++y) {
            if (bright(x, y) && bright(x, y - 2) && bright(x, y + 2) && bright(x - 2, y)
                    && bright(x + 2, y) && dark(x - 2, y - 2) && dark(x + 2, y - 2)
                    && dark(x - 2, y + 2) && dark(x + 2, y + 2))
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

QStringList EndToEnd::position(QPoint point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

void EndToEndFixture::initTestCase()
{
    QVERIFY2(mServer.start(), "cannot start Xvfb: the editor needs an X server to run on");
    mDisplay = XOpenDisplay(mServer.display().constData());
    QVERIFY(mDisplay);
    // A request about a window that has just gone away fails that request, not the test.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    QVERIFY(mHome.isValid());
    mWorkingDirectory = mHome.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(mWorkingDirectory));
    QVERIFY(QDir().mkpath(mHome.filePath(QStringLiteral("config"))));
}

void EndToEndFixture::cleanupTestCase()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

void EndToEndFixture::cleanup()
{
    if (mWindowManager) {
        mWindowManager->kill();
        mWindowManager->waitForFinished();
        mWindowManager.reset();
    }
    if (!mEditor)
        return;
    // A case that failed half-way must not leave its editor running.
    if (mEditor->state() != QProcess::NotRunning) {
        mEditor->kill();
        mEditor->waitForFinished();
    }
    if (QTest::currentTestFailed())
        qWarning().noquote() << "editor output:\n"
                             << QString::fromLocal8Bit(mEditor->readAllStandardError());
    mEditor.reset();
}

QProcessEnvironment EndToEndFixture::x11Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(mServer.display()));
    return environment;
}

bool EndToEndFixture::runClient(const QStringList &arguments, QString *output) const
{
    QProcess process;
    process.setProcessEnvironment(x11Environment());
    process.start(arguments.first(), arguments.mid(1));
    const bool finished = process.waitForFinished(stepTimeout);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString EndToEndFixture::clientOutput(const QStringList &arguments) const
{
    QString output;
    return runClient(arguments, &output) ? output : QString();
}

QString EndToEndFixture::windowName() const
{
    return clientOutput({QStringLiteral("xdotool"), QStringLiteral("getwindowname"), mWindow});
}

QString EndToEndFixture::focusedWindow() const
{
    return clientOutput({QStringLiteral("xdotool"), QStringLiteral("getwindowfocus")});
}

// What the editor's window shows, as the X server has it.
QImage EndToEndFixture::windowImage() const
{
    XWindowAttributes attributes;
    const Window window = mWindow.toULong();
    if (!XGetWindowAttributes(mDisplay, window, &attributes))
        return QImage();
    XImage *pixels = XGetImage(mDisplay, window, 0, 0, uint(attributes.width),
            uint(attributes.height), AllPlanes, ZPixmap);
    if (!pixels)
        return QImage();
    QImage image;
    // The layout of the server's 24-bit screen.
    if (pixels->red_mask == 0xff0000 && pixels->green_mask == 0xff00 && pixels->blue_mask == 0xff) {
        image = QImage(pixels->width, pixels->height, QImage::Format_RGB32);
        for (int y = 0; y < pixels->height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < pixels->width; ++x)
                line[x] = QRgb(0xff000000 | XGetPixel(pixels, x, y));
        }
    }
    XDestroyImage(pixels);
    return image;
}

// The editor's settings store in the fixture's home.
QString EndToEndFixture::settingsFile() const
{
    return mHome.filePath(QStringLiteral("config/Vexlo/Vexlo.conf"));
}

// Starts the editor as the README's command does, with the platform chosen by its start-up
// defaults, the settings store of a home folder and its empty working folder "work", where the file
// dialog opens.
bool EndToEndFixture::startEditor(const QString &home)
{
    const QDir homeDirectory(home);
    QProcessEnvironment environment = x11Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), homeDirectory.filePath(QStringLiteral("config")));
    environment.insert(
            QStringLiteral("XDG_CACHE_HOME"), homeDirectory.filePath(QStringLiteral("cache")));
    mEditor = std::make_unique<QProcess>();
    mEditor->setProcessEnvironment(environment);
    mEditor->setWorkingDirectory(homeDirectory.filePath(QStringLiteral("work")));
    mEditor->start(QStringLiteral(EDITOR), QStringList());
    return mEditor->waitForStarted();
}

// An editor with settings of its own starts on a new layered image, as on its first run.
void EndToEndFixture::startEditorOnANewProject()
{
    mNewHome = std::make_unique<QTemporaryDir>();
    QVERIFY(mNewHome->isValid());
    QVERIFY(QDir().mkpath(mNewHome->filePath(QStringLiteral("work"))));
    QVERIFY(QDir().mkpath(mNewHome->filePath(QStringLiteral("config"))));
    QVERIFY(startEditor(mNewHome->path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));
}

void EndToEndFixture::waitForEditorWindow()
{
    mWindow.clear();
    QTRY_VERIFY_WITH_TIMEOUT(
            !(mWindow = clientOutput({QStringLiteral("xdotool"),
                      QStringLiteral("search"),
                              QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--classname"), QStringLiteral("^vexlo$")}))
                              .isEmpty()
                      || mEditor->state() == QProcess::NotRunning,
                      startTimeout);
    QCOMPARE(mEditor->state(), QProcess::Running);
    QVERIFY2(!mWindow.contains(QLatin1Char('\n')), qPrintable(mWindow));
    // The window is visible before its first frame is drawn.
    const auto drawn = [this] {
        const QImage image = windowImage();
        return !image.isNull()
                && image.pixel(image.width() / 2, image.height() / 2) != qRgb(0, 0, 0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), stepTimeout);
}

// Where the new project's opaque white image lies on screen, in the middle of the canvas.
QRect EndToEndFixture::imageOnScreen() const
{
    const QImage screen = windowImage();
    return whiteImageOnScreen(screen, screen.height() / 2);
}

// The position and size of a window on the screen, as the X server has them.
QRect EndToEndFixture::windowGeometry(const QString &window) const
{
    return XvfbServer::windowGeometry(clientOutput(
            {QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), window}));
}

// Starts a small window manager of the distribution on the test's display; it has taken charge of
// the screen once it names itself on the root window.
bool EndToEndFixture::startWindowManager()
{
    mWindowManager = std::make_unique<QProcess>();
    QProcessEnvironment environment = x11Environment();
    environment.insert(QStringLiteral("HOME"), mHome.path());
    mWindowManager->setProcessEnvironment(environment);
    mWindowManager->start(QStringLiteral("openbox"), QStringList());
    if (!mWindowManager->waitForStarted())
        return false;
    return QTest::qWaitFor(
            [this] {
                return clientOutput({QStringLiteral("xprop"),
                               QStringLiteral("-root"),
                                       QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                        .contains(QLatin1String("window id"));
            },
            startTimeout);
}

// Clicks (or double-clicks) at a point of the window; the pointer stays there.
bool EndToEndFixture::clickAt(QPoint point, int clicks) const
{
    return runClient({QStringLiteral("xdotool"),
            QStringLiteral("mousemove"),
                    QStringLiteral("--window"), mWindow, QString::number(point.x()),
                            QString::number(point.y()),
                            QStringLiteral("click"),
                                    QStringLiteral("--repeat"), QString::number(clicks),
                                            QStringLiteral("1")});
}

bool EndToEndFixture::pressKeys(const QString &keys) const
{
    return runClient({QStringLiteral("xdotool"), QStringLiteral("key"), keys});
}

bool EndToEndFixture::xdotool(const QStringList &arguments) const
{
    return runClient(QStringList{QStringLiteral("xdotool")} + arguments);
}

bool EndToEndFixture::typeText(const QString &text) const
{
    return runClient({QStringLiteral("xdotool"),
            QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

// Saves the untitled project: the save dialog takes the keyboard focus and gets the file name.
void EndToEndFixture::saveAsInWorkingDirectory(const QString &fileName)
{
    QVERIFY(pressKeys(QStringLiteral("ctrl+s")));
    QTRY_VERIFY_WITH_TIMEOUT(!focusedWindow().isEmpty() && focusedWindow() != mWindow, stepTimeout);
    QVERIFY(typeText(fileName));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    const QString path = QDir(mWorkingDirectory).filePath(fileName);
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), path, stepTimeout);
    QVERIFY(QFile::exists(path));
}

// What a window manager sends when the user closes the window.
bool EndToEndFixture::requestClose() const
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = mWindow.toULong();
    event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(mDisplay, event.xclient.window, False, NoEventMask, &event);
    XFlush(mDisplay);
    return sent != 0;
}

// Closes the window as a user would; with nothing unsaved the editor quits at once.
void EndToEndFixture::quitEditor()
{
    QVERIFY(requestClose());
    QVERIFY2(mEditor->waitForFinished(stepTimeout), "the editor did not quit on a close request");
    const QString errors = QString::fromLocal8Bit(mEditor->readAllStandardError());
    QCOMPARE(mEditor->exitStatus(), QProcess::NormalExit);
    QVERIFY2(mEditor->exitCode() == 0, qPrintable(errors));
}
