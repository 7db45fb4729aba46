// Times the pixel fills on large images. Run on demand; see the README.
#include "benchmark.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/probabilityswatch.h"
#include "imaging/texturedfillparameters.h"
#include "referencefills.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

namespace {

QImage uniformImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Walls on every other row, each open at alternate ends: one corridor a pixel wide that winds
// through the whole image.
QImage serpentineImage(int size)
{
    QImage image = uniformImage(size);
    for (int y = 1; y < size; y += 2) {
        for (int x = 0; x < size; ++x) {
            const bool gap = (y / 2) % 2 ? x == 0 : x == size - 1;
            if (!gap)
                image.setPixelColor(x, y, Qt::black);
        }
    }
    return image;
}

// Half of the pixels white, at random, the rest black.
QImage halfMatchingImage(int size)
{
    QImage image = uniformImage(size);
    QRandomGenerator random(1);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            if (random.bounded(2))
                line[x] = 0xff000000;
        }
    }
    return image;
}

void benchmarkFills(int size, int runs)
{
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const FillColourProvider plain;
    const QByteArray prefix = QByteArray::number(size) + "x" + QByteArray::number(size) + " ";

    const QImage uniform = uniformImage(size);
    // Every fill returns a new image: this is the least that any of them can take.
    benchmark(prefix + "QImage::copy() alone", runs, [&] {
        const QImage copy = uniform.copy();
        Q_UNUSED(copy);
    });
    benchmark(prefix + "flood fill, uniform", runs,
            [&] { imagePixelFloodFill(&uniform, QPoint(size / 2, size / 2), white, red, plain); });
    const QImage serpentine = serpentineImage(size);
    benchmark(prefix + "flood fill, one-pixel serpentine", runs,
            [&] { imagePixelFloodFill(&serpentine, QPoint(0, 0), white, red, plain); });
    const QImage half = halfMatchingImage(size);
    benchmark(prefix + "greedy fill, half of the pixels", runs,
            [&] { imageGreedyPixelFill(&half, QPoint(0, 0), half.pixelColor(0, 0), red, plain); });

    TexturedFillParameters parameters;
    parameters.lightness()->setEnabled(true);
    parameters.lightness()->setVarianceLowerBound(-0.2);
    parameters.lightness()->setVarianceUpperBound(0.2);
    benchmark(prefix + "textured flood fill, uniform, lightness", runs,
            [&] { texturedFill(&uniform, QPoint(0, 0), white, red, parameters); });
    for (TexturedFillVarianceParameter *parameter : {parameters.hue(), parameters.saturation()}) {
        parameter->setEnabled(true);
        parameter->setVarianceLowerBound(-0.2);
        parameter->setVarianceUpperBound(0.2);
    }
    benchmark(prefix + "textured flood fill, uniform, all three", runs,
            [&] { texturedFill(&uniform, QPoint(0, 0), white, red, parameters); });
    benchmark(prefix + "textured greedy fill, half, all three", runs, [&] {
        greedyTexturedFill(&half, QPoint(0, 0), half.pixelColor(0, 0), red, parameters);
    });

    // A swatch as large as the one gathered from a selection can get, with uneven weights, so
    // that the walk through the chances goes deep.
    QList<QColor> colours;
    QList<double> probabilities;
    for (int i = 0; i < 100; ++i) {
        colours.append(QColor::fromHsv(i * 3, 200, 100 + i));
        probabilities.append(1 + i % 7);
    }
    parameters.setType(TexturedFillParameters::SwatchFillType);
    parameters.swatch()->addColoursWithProbabilities(colours, probabilities);
    benchmark(prefix + "textured flood fill, uniform, 100-colour swatch", runs,
            [&] { texturedFill(&uniform, QPoint(0, 0), white, red, parameters); });
    benchmark(prefix + "textured greedy fill, half, 100-colour swatch", runs, [&] {
        greedyTexturedFill(&half, QPoint(0, 0), half.pixelColor(0, 0), red, parameters);
    });

    // The plain pixel-by-pixel fills, once each: what the fast fills are measured against.
    benchmark(prefix + "reference flood fill, uniform", 1,
            [&] { referenceFloodFill(uniform, QPoint(size / 2, size / 2), white, red, plain); });
    benchmark(prefix + "reference flood fill, one-pixel serpentine", 1,
            [&] { referenceFloodFill(serpentine, QPoint(0, 0), white, red, plain); });
    benchmark(prefix + "reference greedy fill, half of the pixels", 1,
            [&] { referenceGreedyFill(half, QPoint(0, 0), half.pixelColor(0, 0), red, plain); });
}

} // namespace

int main()
{
    // The fills and operations log each call at debug level.
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));
    benchmarkFills(1024, 7);
    benchmarkFills(4096, 3);
    return 0;
}
