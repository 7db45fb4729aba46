#ifndef QZEREZUZAX11ERRORS_H
#define QZEREZUZAX11ERRORS_H

namespace QZerezUzaX11 {

// Keeps a failed X request from ending the program. X reports errors after the fact, and a request
// about a window that has just gone away (a dialog closed while a window manager still reports on
// it) fails through no fault of the editor; SDL's handler hands every error on to the X library's
// default one, which exits. The handler installed here logs the error and goes on, as the toolkit's
// own X11 integration does. On other video drivers this does nothing. SDL thread only, after SDL's
// video has started.
class QZerezUzaX11Errors
{
public:
    static void install();
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAX11ERRORS_H
