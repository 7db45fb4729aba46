#ifndef NATIVELIBRARY_H
#define NATIVELIBRARY_H

#include <QString>

// A native shared library loaded with every symbol bound at once, and looked up by symbol name.
// A loaded library stays loaded for the life of the process: plugin objects and callbacks that it
// handed out may be used until the very end.
class NativeLibrary
{
public:
    // Loads the library; on failure returns an invalid object and fills *error.
    static NativeLibrary load(const QString &path, QString *error);

    bool isValid() const;
    // The address of the symbol, or null with *error filled.
    void *resolve(const char *symbol, QString *error) const;

private:
    explicit NativeLibrary(void *handle);

    void *mHandle = nullptr;
};

#endif // NATIVELIBRARY_H
