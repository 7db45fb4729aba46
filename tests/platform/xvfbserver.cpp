#include "xvfbserver.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbServer::~XvfbServer()
{
    if (mPid <= 0)
        return;
    kill(mPid, SIGTERM);
    waitpid(mPid, nullptr, 0);
}

QRect XvfbServer::windowGeometry(const QString &xdotoolOutput)
{
    static const QRegularExpression pattern(
            QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(xdotoolOutput);
    if (!match.hasMatch())
        return QRect();
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt());
}

bool XvfbServer::start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const pid_t parent = getpid();
    mPid = fork();
    if (mPid < 0)
        return false;
    if (mPid == 0) {
        close(pipeFds[0]);
        // The server must not outlive a test that crashed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        char fd[16];
        std::snprintf(fd, sizeof fd, "%d", pipeFds[1]);
        // No auto-repeat: on a busy machine a client typing text can be held up between a key's
        // press and its release for longer than the repeat delay, and the server would then type
        // the key twice.
        execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                "-noreset", "-r", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    // The server writes its display number once it is ready for clients.
    QByteArray number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    close(pipeFds[0]);
    if (number.isEmpty())
        return false;
    mDisplay = ':' + number;
    return true;
}

QByteArray XvfbServer::display() const
{
    return mDisplay;
}

bool XvfbServer::startAsDesktop()
{
    if (!start()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return false;
    }
    qputenv("DISPLAY", mDisplay);
    qputenv("QT_QPA_PLATFORM", "zerezuza");
    return true;
}

int XvfbServer::runTests(
        int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest)
{
    XvfbServer server;
    if (!server.startAsDesktop())
        return 1;
    // Qt Quick must find its software renderer by itself, as it does in the editor.
    qunsetenv("QT_QUICK_BACKEND");
    QGuiApplication application(argc, argv);
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}

int XvfbServer::runEditorTests(
        int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest)
{
    XvfbServer server;
    if (!server.startAsDesktop())
        return 1;
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}
