/*
 * Loads a shared library and looks up its symbols, passing a failure back as a null handle or
 * address plus a text in error, which is written only then and must not be null.
 */
#include "nativelibrary.h"

#include <dlfcn.h>

namespace {

QString lastError()
{
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

NativeLibrary::NativeLibrary(void *handle)
    : mHandle(handle)
{}

NativeLibrary NativeLibrary::load(const QString &path, QString *error)
{
    // RTLD_NOW makes a library with unresolved functions fail here rather than at a later call.
    void *handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        *error = lastError();
    return NativeLibrary(handle);
}

bool NativeLibrary::isValid() const
{
    return mHandle != nullptr;
}

void *NativeLibrary::resolve(const char *symbol, QString *error) const
{
    if (!mHandle) {
        *error = QStringLiteral("library not loaded");
        return nullptr;
    }
    // Clears any older error, so that an empty text after dlsym() means the symbol was found but
    // its address is null.
    dlerror();
    void *address = dlsym(mHandle, symbol);
    if (!address) {
        const QString text = lastError();
        *error = text.isEmpty() ? QStringLiteral("%1: null symbol").arg(QLatin1StringView(symbol))
                                : text;
    }
    return address;
}
