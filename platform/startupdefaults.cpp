/*
 * Fills in the environment variables that the toolkit reads at start-up and reads back the
 * platform they select. apply() has to run first, since chosenPlatformKey() looks at the variable
 * that apply() may just have written. When that key is "vnc", the start-up code calls
 * registerVncPlugin() as well.
 */
#include "startupdefaults.h"

#include "hostsystem.h"
#include "nativelibrary.h"

#include <QLibraryInfo>
#include <QtPlugin>

namespace {

const char fontDirVariable[] = "QT_QPA_FONTDIR";
const char platformVariable[] = "QT_QPA_PLATFORM";

} // namespace

StartupDefaults::Outcome StartupDefaults::apply()
{
    if (!qEnvironmentVariableIsSet(fontDirVariable))
        qputenv(fontDirVariable, HostSystem::archiveFontsFolder().toLocal8Bit());

    if (qEnvironmentVariableIsSet(platformVariable))
        return Outcome::Ready;
    // DISPLAY is not consulted on Windows. Elsewhere an unset or empty one ends in NoDisplay, with
    // QT_QPA_PLATFORM still unset.
    if (HostSystem::isWindows() || !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv(platformVariable, "zerezuza");
        return Outcome::Ready;
    }
    return Outcome::NoDisplay;
}

QString StartupDefaults::noDisplayMessage()
{
    return QStringLiteral(
        "zerezuza: no X11 display: DISPLAY is not set, so there is nowhere to open the editor's window.\n"
        "Set DISPLAY to an X11 display (for example DISPLAY=:0).\n"
        "To serve the editor through the toolkit's VNC server instead, choose it knowingly with "
        "QT_QPA_PLATFORM=vnc: that server asks for no password and listens on every network interface, "
        "so anyone who can reach this machine can watch and control the editor and its file dialogs.");
}

QString StartupDefaults::chosenPlatformKey()
{
    const QString platforms = qEnvironmentVariable(platformVariable);
    // "VNC:size=800x600;xcb" is cut to "VNC:size=800x600", then to "VNC", and comes out as "vnc".
    // An unset variable gives an empty key.
    const QString first = platforms.section(QLatin1Char(';'), 0, 0);
    return first.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
}

bool StartupDefaults::registerVncPlugin(QString *error)
{
    const QString path = QLibraryInfo::path(QLibraryInfo::PluginsPath)
            + QStringLiteral("/platforms/libqvnc.so");
    const NativeLibrary library = NativeLibrary::load(path, error);
    if (!library.isValid())
        return false;
    auto instance = reinterpret_cast<QtPluginInstanceFunction>(
            library.resolve("qt_plugin_instance", error));
    auto metaData = reinterpret_cast<QtPluginMetaDataFunction>(
            library.resolve("qt_plugin_query_metadata_v2", error));
    // A static plugin needs both functions, so nothing is registered when either is null.
    if (!instance || !metaData)
        return false;
    qRegisterStaticPluginFunction(QStaticPlugin(instance, metaData));
    return true;
}
