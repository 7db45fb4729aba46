// Times saving, loading and flattening a large layered project. Run on demand; see the README.
#include "benchmark.h"
#include "layeredimageproject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QImage randomImage(int size, QRandomGenerator &random)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = random.generate() | 0xff000000;
    }
    return image;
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
    for (int i = 0; i < layerCount; ++i)
        *project.layerAt(i)->image() = randomImage(size, random);

    QTemporaryDir directory;
    const QUrl url = QUrl::fromLocalFile(directory.filePath(QStringLiteral("bench.vlp")));
    benchmark("save, 16 layers 2048x2048, random pixels", 3, [&] {
        project.saveAs(url);
    });
    QTextStream(stdout) << "document size " << QFileInfo(url.toLocalFile()).size() / (1024 * 1024) << " MiB" << Qt::endl;

    LayeredImageProject loaded;
    benchmark("load, 16 layers 2048x2048, random pixels", 3, [&] {
        loaded.load(url);
    });
    benchmark("flatten, 16 layers 2048x2048", 5, [&] {
        project.exportedImage();
    });
    benchmark("flatten export groups, 16 layers 2048x2048", 5, [&] {
        project.flattenedImages();
    });
    return loaded.layerCount() == layerCount ? 0 : 1;
}
