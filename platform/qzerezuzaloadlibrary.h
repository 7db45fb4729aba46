#ifndef QZEREZUZALOADLIBRARY_H
#define QZEREZUZALOADLIBRARY_H

#include <QString>

namespace QZerezUzaX11 {

// Makes SDL usable before the integration is constructed: true when it is, false with *error set
// when it is not. The X11 build links SDL into the executable; the Windows build loads and binds it
// at run time.
bool qzerezuzaLoadLibrary(QString *error);

} // namespace QZerezUzaX11

#endif // QZEREZUZALOADLIBRARY_H
