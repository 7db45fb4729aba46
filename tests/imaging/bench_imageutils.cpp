// Times the image operations on large images. Run on demand; see the README.
#include "benchmark.h"
#include "imaging/imageutils.h"
#include "randomimage.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

int main()
{
    // The fills and operations log each call at debug level.
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));
    const QImage sixteenColours = randomImage(4096, 16);
    QImage adjusted;
    benchmark(
            "modifyHsl, 4096x4096, 16 colours", 3,
            [&] {
                // The assignment only shares the pixels. Detaching here makes the deep copy in the
                // untimed set-up; otherwise the first write in modifyHsl() would make it within
                // the measured time.
                adjusted = sixteenColours;
                adjusted.detach();
            },
            [&] {
                ImageUtils::modifyHsl(
                        adjusted, 0.1, 0.1, 0.1, 0.0, AlphaAdjustment::DefaultAlphaAdjustment);
            });
    // With 16,777,216 pixels and up to 1,048,576 colours, a colour recurs about 16 times on
    // average, against about a million times above.
    const QImage manyColours = randomImage(4096, 1 << 20);
    benchmark(
            "modifyHsl, 4096x4096, a million colours", 3,
            [&] {
                adjusted = manyColours;
                adjusted.detach();
            },
            [&] {
                ImageUtils::modifyHsl(
                        adjusted, 0.1, 0.1, 0.1, 0.0, AlphaAdjustment::DefaultAlphaAdjustment);
            });

    const QImage tenThousandColours = randomImage(2048, 10000);
    benchmark("findUniqueColours, 2048x2048, 10,000 colours", 3, [&] {
        // A new list for each run, so that no run starts with the colours of the one before.
        QList<QColor> colours;
        ImageUtils::findUniqueColours(tenThousandColours, 10000, colours);
    });

    // The eight entries share one image's pixels.
    const QList<QImage> layers(8, sixteenColours);
    // Each layer holds 256 x 256 = 65,536 cells, as many as 128 x 512.
    benchmark("rearrangeContentsIntoGrid, 8 layers 4096x4096, 16px cells", 3,
            [&] { ImageUtils::rearrangeContentsIntoGrid(layers, 16, 16, 128, 512); });
    return 0;
}
