/*
 * Keeps a table of harness functions by name and gives them what they run on: a GUI application, a
 * folder of tileset images and the input as a file. The table fills during static initialisation,
 * before main() looks a harness up. The application and the image folder are made on first use and
 * then shared by all later inputs of the process, while each input file gets a folder of its own.
 */
#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <map>
#include <string>

#include <sys/stat.h>

namespace FuzzTargets {

namespace {

// A local static is constructed on the first call, so harnesses in other source files can register
// whatever order their static initialisers run in.
std::map<std::string, Harness> &harnesses()
{
    static std::map<std::string, Harness> registered;
    return registered;
}

} // namespace

bool add(const char *name, Harness harness)
{
    // A second harness of the same name replaces the first.
    harnesses()[name] = harness;
    return true;
}

Harness find(const QString &name)
{
    const auto it = harnesses().find(name.toStdString());
    return it == harnesses().end() ? nullptr : it->second;
}

Harness only()
{
    // Null both for an empty table and for two or more harnesses.
    return harnesses().size() == 1 ? harnesses().begin()->second : nullptr;
}

void prepareEnvironment()
{
    // A variable that is set but empty counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false;*.debug=false");
}

void ensureApplication()
{
    // The replay test makes its own application in main(), and Qt allows only one at a time.
    if (QCoreApplication::instance())
        return;

    prepareEnvironment();
    // It lives until the fuzzer ends the process.
    static int argc = 1;
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static char name[] = "vexlo-fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
}

void enterTilesetFolder()
{
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        QImage tileset(32, 16, QImage::Format_ARGB32);
        for (int y = 0; y < tileset.height(); ++y) {
            // Each channel stays below 256: the last pixel, (31, 15), gets red 248, green 240,
            // blue (3 + 1) * 60 = 240 and alpha 250.
            for (int x = 0; x < tileset.width(); ++x)
                tileset.setPixel(x, y, qRgba(x * 8, y * 16, (x / 8 + y / 8) * 60, 64 + x * 6));
        }
        tileset.save(folder.filePath(QStringLiteral("tileset.png")));
        tileset.copy(0, 0, 24, 8)
                .convertToFormat(QImage::Format_RGB888)
                .save(folder.filePath(QStringLiteral("opaque.bmp")));
        tileset.copy(0, 0, 16, 16)
                .convertToFormat(QImage::Format_Grayscale8)
                .save(folder.filePath(QStringLiteral("grey.png")));
        // The image header declares 60000 x 60000 pixels; the data holds a few rows.
        static const unsigned char claimsHugeSize[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a,
                0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0xea, 0x60, 0x00,
                0x00, 0xea, 0x60, 0x08, 0x06, 0x00, 0x00, 0x00, 0x80, 0xd2, 0x75, 0x42, 0x00, 0x00,
                0x00, 0x1b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xc1, 0x31, 0x01, 0x00, 0x00,
                0x00, 0xc2, 0xa0, 0xf5, 0x4f, 0x6d, 0x0c, 0x1f, 0xa0, 0x00, 0x00, 0x00, 0x80, 0xb7,
                0x01, 0x0f, 0xa0, 0x00, 0x01, 0x54, 0xa5, 0x38, 0x5e, 0x00, 0x00, 0x00, 0x00, 0x49,
                0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        QFile huge(folder.filePath(QStringLiteral("claims-60000x60000.png")));
        if (huge.open(QIODevice::WriteOnly))
            huge.write(reinterpret_cast<const char *>(claimsHugeSize), sizeof claimsHugeSize);
        // A named pipe that no one writes to: reading it as an image would wait forever.
        mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.png"))).constData(), 0600);
    }
    // Done on every call, not just the first, so relative paths resolve here even if the working
    // folder has changed since.
    QDir::setCurrent(folder.path());
}

// mDir is declared before mPath and so exists when the path is built from it; the folder goes when
// the object does.
InputFile::InputFile(const std::uint8_t *data, std::size_t size, const QString &fileName)
    : mPath(mDir.filePath(fileName))
{
    QFile file(mPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

QUrl InputFile::url() const
{
    return QUrl::fromLocalFile(mPath);
}

} // namespace FuzzTargets
