// Times saving, loading and flattening a large layered project. Run on demand; see the README.
#include "benchmark.h"
#include "projects/layeredimageproject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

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

// Saves and loads the project, then flattens it.
void benchmarkProject(LayeredImageProject &project, const QByteArray &description)
{
    QTemporaryDir directory;
    const QUrl url = QUrl::fromLocalFile(directory.filePath(QStringLiteral("bench.vlp")));
    benchmark("save, " + description, 3, [&] { project.saveAs(url); });
    QTextStream(stdout) << "document size " << QFileInfo(url.toLocalFile()).size() / (1024 * 1024)
                        << " MiB" << Qt::endl;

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
    LayeredImageProject project;
    project.createNew(size, size, true);
    for (int i = 1; i < layerCount; ++i)
        project.addLayer(new ImageLayer(nullptr, QImage()), 0);

    // Random pixels are the worst case for the PNG encoder; pixel art has few colours.
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = randomImage(size, {}, random);
    benchmarkProject(project, "16 layers 2048x2048, random pixels");
    QList<QRgb> sixteenColours;
    for (int i = 0; i < 16; ++i)
        sixteenColours.append(random.generate() | 0xff000000);
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = randomImage(size, sixteenColours, random);
    benchmarkProject(project, "16 layers 2048x2048, 16 colours");
    return 0;
}
