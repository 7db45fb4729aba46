#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>

namespace {

constexpr int startTimeout = 60000;
constexpr int stepTimeout = 30000;

const QRgb white = qRgb(255, 255, 255);

// The longest run of one colour along a line of the image: its first and last position.
std::pair<int, int> longestRun(const QImage &image, QPoint from, QPoint step, QRgb colour)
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

// How many pixels of one colour follow each other from a point on.
int runLength(const QImage &image, QPoint from, QPoint step, QRgb colour)
{
    int length = 0;
    for (QPoint point = from; image.rect().contains(point) && image.pixel(point) == colour;
            point += step)
        ++length;
    return length;
}

// Where the canvas shows an opaque white image, found through a row that crosses it: the widest
// white run along that row, and the tallest white run down its centre. Shaded by a dialog's
// overlay, the image is not white.
QRect whiteImageOnScreen(const QImage &screen, int row)
{
    const std::pair<int, int> columns = longestRun(screen, QPoint(0, row), QPoint(1, 0), white);
    const int centreX = (columns.first + columns.second) / 2;
    const std::pair<int, int> rows = longestRun(screen, QPoint(centreX, 0), QPoint(0, 1), white);
    return QRect(QPoint(columns.first, rows.first), QPoint(columns.second, rows.second));
}

// The thumbnail of a layer whose image is opaque white: a white square of thumbnail size, right
// of the canvas image.
QRect whiteThumbnailOnScreen(const QImage &screen, const QRect &imageOnScreen)
{
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = imageOnScreen.right() + 1; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != white || (x > 0 && screen.pixel(x - 1, y) == white))
                continue;
            const int width = runLength(screen, QPoint(x, y), QPoint(1, 0), white);
            const int height = runLength(screen, QPoint(x, y), QPoint(0, 1), white);
            if (width == height && width >= 24 && width <= 64)
                return QRect(x, y, width, height);
        }
    }
    return QRect();
}

// The centre of the first "+" sign drawn in the area, left to right: a bright cross on a dark
// ground, such as the layer panel's button that adds a layer.
QPoint plusSignIn(const QImage &screen, const QRect &area)
{
    const auto bright = [&](int x, int y) {
        return qGray(screen.pixel(x, y)) > 150;
    };
    const auto dark = [&](int x, int y) {
        return qGray(screen.pixel(x, y)) < 110;
    };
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

} // namespace

// Sessions with the real editor, from outside: the executable runs on a private X server with a
// settings store of its own and is driven through the X server's test input. Each test class is a
// session of its own, with its own server and store.
class EndToEndSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Ends an editor that a failed case left running, and shows what it said.
    void cleanup();

protected:
    QProcessEnvironment x11Environment() const;
    bool runClient(const QStringList &arguments, QString *output = nullptr) const;
    QString clientOutput(const QStringList &arguments) const;
    QString windowName() const;
    QString focusedWindow() const;
    QImage windowImage() const;
    QString settingsFile() const;
    bool startEditor();
    void waitForEditorWindow();
    // Finds the new project's opaque white image on the canvas and its layer's white thumbnail
    // in the layer panel.
    void findNewProjectOnScreen();
    bool clickAt(QPoint point, int clicks = 1) const;
    bool pressKeys(const QString &keys) const;
    bool typeText(const QString &text) const;
    void saveAsInWorkingDirectory(const QString &fileName);
    bool requestClose() const;
    void quitEditor();

    XvfbServer mServer;
    // The test's own connection to the server, for screenshots and close requests.
    Display *mDisplay = nullptr;
    QTemporaryDir mHome;
    QString mWorkingDirectory;
    std::unique_ptr<QProcess> mEditor;
    QString mWindow;
    // Where a new project shows; the top layer's row stays where its thumbnail was found.
    QRect mImageOnScreen;
    QRect mTopLayerThumbnail;
};

// A newcomer's first session: drawing, adding a layer and saving.
class tst_EndToEnd : public EndToEndSession
{
    Q_OBJECT

private slots:
    void firstRunDrawsAddsALayerAndSaves();
    void savedFileHoldsTheStrokeAndTheNewLayer();
    void savedFileIsTheMostRecent();

private:
    // What the first run leaves for the later ones.
    QString mSavedPath;
    QPoint mStrokeStart;
    QPoint mStrokeEnd;
    QRgb mStrokeColour = 0;
};

// A start-up that reopens the last project, as the user asked.
class tst_EndToEndReopen : public EndToEndSession
{
    Q_OBJECT

private slots:
    void lastProjectReopensOnStartup();
};

// File > New by keyboard, a layer renamed in the layer panel, and saved.
class tst_EndToEndNewImage : public EndToEndSession
{
    Q_OBJECT

private slots:
    void newImageWithARenamedLayerIsSaved();
};

void EndToEndSession::initTestCase()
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

void EndToEndSession::cleanupTestCase()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

void EndToEndSession::cleanup()
{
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

QProcessEnvironment EndToEndSession::x11Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(mServer.display()));
    return environment;
}

bool EndToEndSession::runClient(const QStringList &arguments, QString *output) const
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

QString EndToEndSession::clientOutput(const QStringList &arguments) const
{
    QString output;
    return runClient(arguments, &output) ? output : QString();
}

QString EndToEndSession::windowName() const
{
    return clientOutput({QStringLiteral("xdotool"), QStringLiteral("getwindowname"), mWindow});
}

QString EndToEndSession::focusedWindow() const
{
    return clientOutput({QStringLiteral("xdotool"), QStringLiteral("getwindowfocus")});
}

// What the editor's window shows, as the X server has it.
QImage EndToEndSession::windowImage() const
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

// Starts the editor as the README's command does, with the platform chosen by its start-up
// defaults, a settings store of its own and an empty working folder, where the file dialog opens.
bool EndToEndSession::startEditor()
{
    QProcessEnvironment environment = x11Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("HOME"), mHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), mHome.filePath(QStringLiteral("cache")));
    mEditor = std::make_unique<QProcess>();
    mEditor->setProcessEnvironment(environment);
    mEditor->setWorkingDirectory(mWorkingDirectory);
    mEditor->start(QStringLiteral(EDITOR), QStringList());
    return mEditor->waitForStarted();
}

void EndToEndSession::waitForEditorWindow()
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

// The editor's settings store in the session's home.
QString EndToEndSession::settingsFile() const
{
    return mHome.filePath(QStringLiteral("config/Vexlo/Vexlo.conf"));
}

void EndToEndSession::findNewProjectOnScreen()
{
    const QImage screen = windowImage();
    mImageOnScreen = whiteImageOnScreen(screen, screen.height() / 2);
    QCOMPARE(mImageOnScreen.size(), QSize(256, 256));
    mTopLayerThumbnail = whiteThumbnailOnScreen(screen, mImageOnScreen);
    QVERIFY2(mTopLayerThumbnail.isValid(), "no layer thumbnail on screen");
}

// Clicks (or double-clicks) at a point of the window; the pointer stays there.
bool EndToEndSession::clickAt(QPoint point, int clicks) const
{
    return runClient({QStringLiteral("xdotool"),
            QStringLiteral("mousemove"),
                    QStringLiteral("--window"), mWindow, QString::number(point.x()),
                            QString::number(point.y()),
                            QStringLiteral("click"),
                                    QStringLiteral("--repeat"), QString::number(clicks),
                                            QStringLiteral("1")});
}

bool EndToEndSession::pressKeys(const QString &keys) const
{
    return runClient({QStringLiteral("xdotool"), QStringLiteral("key"), keys});
}

bool EndToEndSession::typeText(const QString &text) const
{
    return runClient({QStringLiteral("xdotool"),
            QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

// Saves the untitled project: the save dialog takes the keyboard focus and gets the file name.
void EndToEndSession::saveAsInWorkingDirectory(const QString &fileName)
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
bool EndToEndSession::requestClose() const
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
void EndToEndSession::quitEditor()
{
    QVERIFY(requestClose());
    QVERIFY2(mEditor->waitForFinished(stepTimeout), "the editor did not quit on a close request");
    const QString errors = QString::fromLocal8Bit(mEditor->readAllStandardError());
    QCOMPARE(mEditor->exitStatus(), QProcess::NormalExit);
    QVERIFY2(mEditor->exitCode() == 0, qPrintable(errors));
}

void tst_EndToEnd::firstRunDrawsAddsALayerAndSaves()
{
    QVERIFY(startEditor());
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));

    findNewProjectOnScreen();
    if (QTest::currentTestFailed())
        return;
    // The panel's buttons lie below its rows, the one that adds a layer first.
    const QImage screen = windowImage();
    const QPoint newLayerButton = plusSignIn(screen,
            QRect(0, mTopLayerThumbnail.bottom() + 1, screen.width(),
                    screen.height() - mTopLayerThumbnail.bottom() - 1));
    QVERIFY2(screen.rect().contains(newLayerButton), "no button that adds a layer on screen");

    // A horizontal stroke with the pen, the tool a new project starts with.
    const QPoint centre = mImageOnScreen.center();
    mStrokeStart = centre - QPoint(40, 0);
    mStrokeEnd = centre + QPoint(40, 0);
    const auto position = [](QPoint point) {
        return QStringList{QString::number(point.x()), QString::number(point.y())};
    };
    QStringList stroke = QStringList{QStringLiteral("xdotool"),
            QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                    + position(mStrokeStart)
                    + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int x = mStrokeStart.x() + 20; x <= mStrokeEnd.x(); x += 20)
        stroke += QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                + position(QPoint(x, centre.y()));
    // The pointer leaves the image afterwards: the canvas draws a cursor where it is.
    stroke += QStringList{QStringLiteral("mouseup"),
            QStringLiteral("1"),
                    QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                            + position(mImageOnScreen.bottomRight() + QPoint(100, 0));
    QVERIFY(runClient(stroke));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled*"), stepTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(windowImage().pixel(mStrokeStart) != white, stepTimeout);
    mStrokeColour = windowImage().pixel(mStrokeStart);
    // Every pixel between the points the pointer passed is painted.
    const auto strokeOnScreen = [&] {
        const QImage image = windowImage();
        QString row;
        for (int x = mStrokeStart.x() - 1; x <= mStrokeEnd.x() + 1; ++x)
            row += image.pixel(x, centre.y()) == mStrokeColour ? QLatin1Char('#')
                                                               : QLatin1Char('.');
        return row;
    };
    const QString paintedRow = QLatin1Char('.')
            + QString(mStrokeEnd.x() - mStrokeStart.x() + 1, QLatin1Char('#')) + QLatin1Char('.');
    QTRY_COMPARE_WITH_TIMEOUT(strokeOnScreen(), paintedRow, stepTimeout);
    QCOMPARE(windowImage().pixel(centre + QPoint(0, 5)), white);

    // The layer panel's "+" adds a layer. The editor handles the input in order, so the saved file
    // shows whether the click reached the button.
    QVERIFY(clickAt(newLayerButton));
    QVERIFY(runClient({QStringLiteral("xdotool"),
            QStringLiteral("mousemove"),
                    QStringLiteral("--window"), mWindow,
                            QString::number(mImageOnScreen.right() + 100),
                            QString::number(mImageOnScreen.bottom())}));

    saveAsInWorkingDirectory(QStringLiteral("first.vlp"));
    mSavedPath = QDir(mWorkingDirectory).filePath(QStringLiteral("first.vlp"));

    quitEditor();
}

void tst_EndToEnd::savedFileHoldsTheStrokeAndTheNewLayer()
{
    QVERIFY(!mSavedPath.isEmpty());
    LayeredImageProject project;
    project.load(QUrl::fromLocalFile(mSavedPath));
    QVERIFY(project.hasLoaded());
    QCOMPARE(project.size(), QSize(256, 256));
    QCOMPARE(project.layerCount(), 2);

    // The pixels under the stroke took the colour shown on screen; the others stayed white.
    const QImage image = project.flattenedImage();
    const QPoint offset = mImageOnScreen.topLeft();
    for (int x = mStrokeStart.x(); x <= mStrokeEnd.x(); ++x)
        QCOMPARE(image.pixel(QPoint(x, mStrokeStart.y()) - offset), mStrokeColour);
    QCOMPARE(image.pixel(mStrokeStart - offset - QPoint(1, 0)), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(mStrokeStart - offset + QPoint(0, 1)), qRgb(255, 255, 255));
}

void tst_EndToEnd::savedFileIsTheMostRecent()
{
    QVERIFY(!mSavedPath.isEmpty());
    QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList().value(0),
            QUrl::fromLocalFile(mSavedPath).toString());
}

void tst_EndToEndReopen::lastProjectReopensOnStartup()
{
    // A white image with a black line in its lower left part, clear of its middle row and
    // column, listed as the most recent file.
    const QString path = QDir(mWorkingDirectory).filePath(QStringLiteral("last.vlp"));
    const QRect line(10, 200, 80, 1);
    {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        for (int x = line.left(); x <= line.right(); ++x)
            image.setPixel(x, line.top(), qRgb(0, 0, 0));
        LayeredImageProject project;
        project.createNew(256, 256, false);
        project.setLayerImage(0, image);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(path)));
    }
    {
        QSettings store(settingsFile(), QSettings::IniFormat);
        store.setValue(
                QStringLiteral("recentFiles"), QStringList{QUrl::fromLocalFile(path).toString()});
        store.setValue(QStringLiteral("loadLastOnStartup"), true);
    }

    QVERIFY(startEditor());
    waitForEditorWindow();
    QCOMPARE(windowName(), path);
    // The image is on screen, the line on it.
    const auto lineShows = [&] {
        const QImage screen = windowImage();
        const QRect shown = whiteImageOnScreen(screen, screen.height() / 2);
        if (shown.size() != QSize(256, 256))
            return false;
        for (int x = line.left(); x <= line.right(); ++x) {
            if (screen.pixel(shown.topLeft() + QPoint(x, line.top())) != qRgb(0, 0, 0))
                return false;
        }
        return screen.pixel(shown.topLeft() + line.topLeft() + QPoint(0, 1)) == white;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lineShows(), stepTimeout);

    quitEditor();
}

// File > New by keyboard: the kind chooser, the layered image's size typed into its dialog; then
// the top layer renamed in the layer panel by a double click and typing; saved as the most
// recent file.
void tst_EndToEndNewImage::newImageWithARenamedLayerIsSaved()
{
    QVERIFY(startEditor());
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));
    findNewProjectOnScreen();
    if (QTest::currentTestFailed())
        return;

    // The chooser focuses its last kind; the layered image is two kinds up.
    QVERIFY(pressKeys(QStringLiteral("ctrl+n")));
    const QImage before = windowImage();
    QTRY_VERIFY_WITH_TIMEOUT(windowImage() != before, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("shift+Tab")));
    QVERIFY(pressKeys(QStringLiteral("shift+Tab")));
    QVERIFY(pressKeys(QStringLiteral("space")));
    // The size dialog opens with the width's text selected.
    QVERIFY(typeText(QStringLiteral("64")));
    QVERIFY(pressKeys(QStringLiteral("Tab")));
    QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    QVERIFY(typeText(QStringLiteral("32")));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled"), stepTimeout);
    // The size dialog's shade lies over the window until the dialog has gone: then the new image,
    // twice as wide as high, shows in white in the middle of the canvas, and a click reaches the
    // panel under it.
    const auto newImageShows = [this] {
        const QRect shown = whiteImageOnScreen(windowImage(), mImageOnScreen.center().y());
        return shown.width() >= 64 && shown.width() == 2 * shown.height();
    };
    QTRY_VERIFY_WITH_TIMEOUT(newImageShows(), stepTimeout);

    // A double click on the top layer's row opens its name for editing, which shows in the row.
    const QRect row(mTopLayerThumbnail.left(), mTopLayerThumbnail.top(),
            windowImage().width() - mTopLayerThumbnail.left(), mTopLayerThumbnail.height());
    const QImage closedName = windowImage().copy(row);
    QVERIFY(clickAt(mTopLayerThumbnail.center(), 2));
    QTRY_VERIFY_WITH_TIMEOUT(windowImage().copy(row) != closedName, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    QVERIFY(typeText(QStringLiteral("Sky")));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled*"), stepTimeout);
    saveAsInWorkingDirectory(QStringLiteral("second.vlp"));
    const QString path = QDir(mWorkingDirectory).filePath(QStringLiteral("second.vlp"));
    quitEditor();

    LayeredImageProject project;
    project.load(QUrl::fromLocalFile(path));
    QVERIFY(project.hasLoaded());
    QCOMPARE(project.size(), QSize(64, 32));
    QCOMPARE(project.layerCount(), 1);
    QCOMPARE(project.layerAt(0)->name(), QStringLiteral("Sky"));
    // It is the project a start-up reopens (see tst_EndToEndReopen).
    const QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList().value(0),
            QUrl::fromLocalFile(path).toString());
}

VEXLO_TEST_MAIN(tst_EndToEnd)
VEXLO_TEST_MAIN(tst_EndToEndReopen)
VEXLO_TEST_MAIN(tst_EndToEndNewImage)
#include "tst_endtoend.moc"
