// Times saving, loading and flattening a large layered project. Run on demand; see the README.
#include "benchmark.h"
#include "imaging/base64png.h"
#include "projects/layeredimageproject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace {

// A size x size image of opaque pixels at random, drawn from the palette unless it is empty.
QImage randomImage(int size, const QList<QRgb> &palette, QRandomGenerator &random)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            line[x] = palette.isEmpty() ? random.generate() | 0xff000000
                                        : palette.at(random.bounded(int(palette.size())));
        }
    }
    return image;
}

// A size x size image of the palette's colours, each pixel a little lighter or darker at random,
// each channel on its own: shaded pixel art, of many more colours than an indexed image holds
// (up to 7 x 7 x 7 shades of each palette colour), that still compresses.
QImage shadedImage(int size, const QList<QRgb> &palette, QRandomGenerator &random)
{
    QImage image = randomImage(size, palette, random);
    const auto shaded = [&random](int channel) {
        return qBound(0, channel + random.bounded(-3, 4), 255);
    };
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = qRgb(shaded(qRed(line[x])), shaded(qGreen(line[x])), shaded(qBlue(line[x])));
    }
    if (!Base64Png::indexed(image).isNull())
        qFatal("The shaded image has no more colours than an indexed image holds");
    return image;
}

// Times encoding one layer at every zlib level and prints the size of the text.
void benchmarkLevels(const QByteArray &description, const QImage &image,
        const std::function<QByteArray(const QImage &, int)> &encode)
{
    for (int level = 0; level <= 9; ++level) {
        qsizetype encodedSize = 0;
        benchmark("encode one 2048x2048 layer of " + description + " at zlib level "
                        + QByteArray::number(level),
                3, [&] { encodedSize = encode(image, level).size(); });
        QTextStream(stdout) << "    Base64 size " << encodedSize / 1024 << " KiB" << Qt::endl;
    }
}

// Saves and loads the project, then flattens it.
void benchmarkProject(LayeredImageProject &project, const QByteArray &description)
{
    QTemporaryDir directory;
    const QUrl url = QUrl::fromLocalFile(directory.filePath(QStringLiteral("bench.vlp")));
    benchmark("save, " + description, 3, [&] { project.saveAs(url); });
    const qint64 documentSize = QFileInfo(url.toLocalFile()).size();
    const qint64 peak = memoryPeak([&] { project.saveAs(url); });
    QTextStream(stdout) << "document size " << documentSize / (1024 * 1024)
                        << " MiB; memory a save takes at its peak " << peak / (1024 * 1024)
                        << " MiB (" << QString::number(double(peak) / documentSize, 'f', 2)
                        << " times the document)" << Qt::endl;

    LayeredImageProject loaded;
    benchmark("load, " + description, 3, [&] { loaded.load(url); });
    if (loaded.layerCount() != project.layerCount())
        qFatal("The project did not load");
    benchmark("flatten, " + description, 5, [&] { project.exportedImage(); });
    benchmark("flatten export groups, " + description, 5, [&] { project.flattenedImages(); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));
    constexpr int layerCount = 16;
    constexpr int size = 2048;

    QRandomGenerator random(3);
    QList<QRgb> sixteenColours;
    for (int i = 0; i < 16; ++i)
        sixteenColours.append(random.generate() | 0xff000000);

    // The zlib levels: size and time of one layer at each level. RGBA for an image of random
    // pixels and one of shaded pixel art; indexed for an image of 16 colours.
    const auto rgba = [](const QImage &image, int level) {
        return Base64Png::encode(image, level, Base64Png::indexedCompressionLevel);
    };
    const auto indexed = [](const QImage &image, int level) {
        return Base64Png::encode(image, Base64Png::rgbaCompressionLevel, level);
    };
    benchmarkLevels("random pixels (RGBA)", randomImage(size, {}, random), rgba);
    benchmarkLevels("shaded pixel art, >256 colours (RGBA)",
            shadedImage(size, sixteenColours, random), rgba);
    benchmarkLevels("16 colours (indexed)", randomImage(size, sixteenColours, random), indexed);

    LayeredImageProject project;
    project.createNew(size, size, true);
    for (int i = 1; i < layerCount; ++i)
        project.addLayer(new ImageLayer(nullptr, QImage()), 0);

    // Random pixels are the worst case for the PNG encoder; pixel art has few colours.
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = randomImage(size, {}, random);
    benchmarkProject(project, "16 layers 2048x2048, random pixels");
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = randomImage(size, sixteenColours, random);
    benchmarkProject(project, "16 layers 2048x2048, 16 colours");
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = shadedImage(size, sixteenColours, random);
    benchmarkProject(project, "16 layers 2048x2048, shaded, >256 colours");
    return 0;
}
