// SDL for the Windows build: the library comes from the executable's archive as "SDL3.dll" and is
// copied into a per-user cache, where the loader can open it, under a name made from its digest.

#include "qzerezuzaloadlibrary.h"

#include "hostsystem.h"
#include "nativelibrary.h"
#include "qsdl_used.h"
#include "qzerezuzafontdatabase.h"
#include "windows/qsdl.h"
#include "windows/qzerezuzawin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>

// This source belongs to the Windows build only, where the shared headers' namespace is this one.
namespace QZerezUzaWin {

namespace {

// The oldest SDL that has every function the plugin calls with the behaviour it relies on.
constexpr int oldestVersion = SDL_VERSIONNUM(3, 2, 0);

QByteArray digestOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) ? hash.result() : QByteArray();
}

// Moves the temporary copy to the cached name, replacing whatever is there in one step, so that a
// process that opens the name gets either the old file or the whole new one.
bool replaceFile(const QString &temporary, const QString &target)
{
    return std::rename(
                   QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData())
            == 0;
}

// The path of a cached copy of source whose content is the source's, or empty with *error set. A
// copy that is there already is used only when its digest is the source's: a damaged or replaced
// file is written anew.
QString extractLibrary(const QString &source, QString *error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 is missing from the executable").arg(source);
        return QString();
    }
    const QByteArray content = input.readAll();
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);

    QString base = qEnvironmentVariable("LOCALAPPDATA");
    if (base.isEmpty())
        base = qEnvironmentVariable("TEMP");
    if (base.isEmpty()) {
        *error = QStringLiteral("neither LOCALAPPDATA nor TEMP is set");
        return QString();
    }

    const QString cacheFolder = qzerezuzaCosmoPath(base) + QStringLiteral("/trovask");
    const QFileInfo sourceInfo(source);
    const QString digestPrefix = QString::fromLatin1(digest.toHex().left(16));
    const QString cachedPath = QStringLiteral("%1/%2-%3.%4").arg(
            cacheFolder, sourceInfo.completeBaseName(), digestPrefix, sourceInfo.suffix());
    if (QFileInfo::exists(cachedPath) && digestOfFile(cachedPath) == digest)
        return cachedPath;

    if (!QDir().mkpath(cacheFolder)) {
        *error = QStringLiteral("cannot create %1").arg(cacheFolder);
        return QString();
    }

    const QString temporaryPath = qzerezuzaTemporaryPath(
            cachedPath, QRandomGenerator::global()->generate());
    QFile output(temporaryPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || output.write(content) != content.size() || !output.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporaryPath, output.errorString());
        output.remove();
        return QString();
    }
    output.close();

    if (replaceFile(temporaryPath, cachedPath))
        return cachedPath;
    QFile::remove(temporaryPath);
    // Another process may have placed its copy there first, and holds it open.
    if (digestOfFile(cachedPath) == digest)
        return cachedPath;
    *error = QStringLiteral("cannot create %1").arg(cachedPath);
    return QString();
}

void *resolve(void *handle, const char *name)
{
    QString ignored;
    return static_cast<const NativeLibrary *>(handle)->resolve(name, &ignored);
}

bool isBound(const char *name)
{
    for (int i = 0; i < qsdl_count; ++i) {
        if (std::strcmp(qsdl_names[i], name) == 0)
            return qsdl_table[i] != nullptr;
    }
    return false;
}

// The first function the plugin calls that the binding left unbound, or null.
const char *firstMissingUsedFunction()
{
    for (const char *used : qsdl_used_names) {
        if (!isBound(used))
            return used;
    }
    return nullptr;
}

} // namespace

QString qzerezuzaTemporaryPath(const QString &cachedPath, quint32 number)
{
    return cachedPath + QStringLiteral(".%1.tmp").arg(number, 8, 16, QLatin1Char(' '));
}

bool qzerezuzaLoadLibrary(QString *error)
{
    static bool loaded = false;
    if (loaded)
        return true;
    if (!HostSystem::isWindows()) {
        *error = QStringLiteral("only implemented for Windows so far");
        return false;
    }

    QString path = qEnvironmentVariable("ZEREZUZA_LIBRARY");
    if (path.isEmpty()) {
        path = extractLibrary(HostSystem::archiveFolder() + QStringLiteral("/SDL3.dll"), error);
        if (path.isEmpty())
            return false;
    }

    QString loaderError;
    // Never closed: the binding table keeps addresses into it for the life of the process.
    NativeLibrary library = NativeLibrary::load(path, &loaderError);
    if (!library.isValid()) {
        *error = QStringLiteral("cannot load %1: %2").arg(path, loaderError);
        return false;
    }

    const char *firstUnbound = nullptr;
    const int unbound = qsdl_load(&library, resolve, &firstUnbound);
    if (unbound != 0) {
        qWarning("zerezuza: %s lacks %d SDL functions, e.g. %s", path.toLocal8Bit().constData(),
                unbound, firstUnbound);
    }

    // A library without SDL 3's version function is not SDL 3, and calling a function of that
    // name in another SDL could do anything. A missing function would crash on its first call.
    if (!isBound("SDL_GetVersion")) {
        *error = QStringLiteral("%1 is not SDL 3").arg(path);
        return false;
    }
    if (const char *missing = firstMissingUsedFunction()) {
        *error = QStringLiteral("%1 lacks the SDL function %2").arg(
                path, QLatin1StringView(missing));
        return false;
    }
    const int version = SDL_GetVersion();
    if (version < SDL_VERSIONNUM(3, 0, 0) || version > SDL_VERSIONNUM(3, 999, 999)) {
        *error = QStringLiteral("%1 is not SDL 3").arg(path);
        return false;
    }
    if (version < oldestVersion) {
        *error = QStringLiteral("%1 is SDL %2.%3.%4, older than 3.2.0")
                        .arg(path)
                        .arg(SDL_VERSIONNUM_MAJOR(version))
                        .arg(SDL_VERSIONNUM_MINOR(version))
                        .arg(SDL_VERSIONNUM_MICRO(version));
        return false;
    }
    loaded = true;
    return true;
}

} // namespace QZerezUzaWin
