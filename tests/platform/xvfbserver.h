#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QByteArray>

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

private:
    pid_t mPid = -1;
    QByteArray mDisplay;
};

#endif // XVFBSERVER_H
