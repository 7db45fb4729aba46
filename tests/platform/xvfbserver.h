#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QByteArray>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <sys/types.h>

// A private X server for one test process, on a display number the server picks itself. It ends
// with this object, and with the test process should that die first.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts the server and waits until it accepts clients; false when it could not start.
    bool start();
    // The display name, for example ":3".
    QByteArray display() const;

    // The position and size of a window on the screen in what `xdotool getwindowgeometry` printed
    // for it; null when the output names none.
    static QRect windowGeometry(const QString &xdotoolOutput);

    // The main function of a test that drives windows through the platform plugin: starts a
    // server, runs the toolkit's application on the plugin and runs the test object in it.
    static int runTests(
            int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest);
    // The same for a test whose objects make the application object themselves, as the editor
    // does, on the platform of the desktop it runs on.
    static int runEditorTests(
            int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest);

private:
    // Starts the server and names it and the plugin as the desktop the test process runs on.
    bool startAsDesktop();

    pid_t mPid = -1;
    QByteArray mDisplay;
};

#endif // XVFBSERVER_H
