#include "hostsystem.h"

#include <QByteArray>

#include <atomic>
#include <unistd.h>

namespace {

// -1 means "no override"; otherwise the value of the overriding Kind.
std::atomic<int> kindOverride{-1};

// The executable's own folder, read from the kernel: this is needed before the toolkit's
// application object exists, so QCoreApplication::applicationDirPath() cannot be used.
QString executableFolder()
{
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || length >= path.size())
        return QString();
    path.truncate(length);
    const QString file = QString::fromLocal8Bit(path);
    return file.left(file.lastIndexOf(QLatin1Char('/')));
}

} // namespace

HostSystem::Kind HostSystem::kind()
{
    const int overridden = kindOverride.load();
    if (overridden >= 0)
        return static_cast<Kind>(overridden);
#ifdef Q_OS_WIN
    return Kind::Windows;
#else
    return Kind::Linux;
#endif
}

bool HostSystem::isWindows()
{
    return kind() == Kind::Windows;
}

void HostSystem::setKindOverride(std::optional<Kind> kind)
{
    kindOverride.store(kind ? static_cast<int>(*kind) : -1);
}

QString HostSystem::archiveFolder()
{
    return executableFolder() + QStringLiteral("/archive");
}

QString HostSystem::archiveFontsFolder()
{
    return archiveFolder() + QStringLiteral("/fonts");
}
