#ifndef HOSTSYSTEM_H
#define HOSTSYSTEM_H

#include <QString>

#include <optional>

// What the program runs on, and where its read-only archive of fonts lives. Everything that
// branches by host asks here, so that tests can take the other branch on this machine.
class HostSystem
{
public:
    enum class Kind {
        Linux,
        Windows,
    };

    static Kind kind();
    static bool isWindows();

    // Makes kind() report the given host until it is reset with std::nullopt. For tests only.
    static void setKindOverride(std::optional<Kind> kind);

    // The folder "archive" beside the executable: the program's own read-only files ("fonts/").
    static QString archiveFolder();
    static QString archiveFontsFolder();
};

#endif // HOSTSYSTEM_H
