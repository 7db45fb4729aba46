#ifndef STARTUPDEFAULTS_H
#define STARTUPDEFAULTS_H

#include <QString>

// The environment defaults that point the toolkit at the platform plugin and at the program's own
// fonts. They must be applied before the toolkit's application object is constructed.
class StartupDefaults
{
public:
    enum class Outcome {
        Ready,
        // No platform was chosen and no X11 display is there: the program must not start.
        NoDisplay,
    };

    // Sets QT_QPA_FONTDIR and QT_QPA_PLATFORM where the user has not set them (an empty value counts
    // as set, except for DISPLAY, where an empty value names no display). Never selects the VNC
    // server by itself: it serves without a password on every network interface.
    static Outcome apply();
    static QString noDisplayMessage();

    // The key of the first platform named by QT_QPA_PLATFORM, in lower case and without options.
    static QString chosenPlatformKey();

    // Registers the toolkit's VNC platform plugin, which exists only as a shared module here, as a
    // static plugin, so that it is found wherever the executable runs.
    static bool registerVncPlugin(QString *error);
};

#endif // STARTUPDEFAULTS_H
