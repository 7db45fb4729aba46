#ifndef FUZZTARGETS_H
#define FUZZTARGETS_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>

// The fuzz harnesses linked into one executable, by name. A harness hands its input to a reader of
// the editor in the way the editor does (through the project manager, the project's swatch import,
// the clipboard), and returns 0. The same harness source is linked into the libFuzzer executable of
// its name (scripts/fuzz.sh) and into the corpus replay test that CI runs.
namespace FuzzTargets {

using Harness = int (*)(const std::uint8_t *data, std::size_t size);

// Called by VEXLO_FUZZ_TARGET while the executable starts; returns true.
bool add(const char *name, Harness harness);
// The harness of that name; null when there is none.
Harness find(const QString &name);
// The one harness of a libFuzzer executable.
Harness only();

// Chooses the offscreen platform unless another is asked for, and silences the warnings that
// hostile input makes the readers print on nearly every run. Called before the application object
// is made.
void prepareEnvironment();
// Makes the application object that the readers need, a GUI one, unless there is one.
void ensureApplication();

// Makes, once, a folder of tileset images for the tileset documents of the seeds to name by
// relative path, and makes it the working folder: "tileset.png" (32 x 16, semi-transparent),
// "opaque.bmp" (24 x 8), "grey.png" (16 x 16 greyscale), "claims-60000x60000.png" (a small PNG
// whose header declares that size) and "fifo.png" (a named pipe that no one writes to).
void enterTilesetFolder();

// The input as a file of the given name in a folder of its own, for readers that take a URL.
class InputFile
{
public:
    InputFile(const std::uint8_t *data, std::size_t size, const QString &fileName);

    QUrl url() const;

private:
    QTemporaryDir mDir;
    QString mPath;
};

} // namespace FuzzTargets

// Defines the harness of the given name: VEXLO_FUZZ_TARGET(vlp) { ...data, size... return 0; }
#define VEXLO_FUZZ_TARGET(name)                                                                    \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size);                            \
    namespace {                                                                                    \
    const bool registered_##name = FuzzTargets::add(#name, fuzz_##name);                           \
    }                                                                                              \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size)

#endif // FUZZTARGETS_H
