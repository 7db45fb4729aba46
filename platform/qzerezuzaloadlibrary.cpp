/*
 * Reports success unconditionally and leaves *error untouched; nothing is loaded here.
 */
#include "qzerezuzaloadlibrary.h"

namespace QZerezUzaX11 {

bool qzerezuzaLoadLibrary(QString *error)
{
    Q_UNUSED(error);
    return true;
}

} // namespace QZerezUzaX11
