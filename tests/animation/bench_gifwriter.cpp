// Times the GIF writer on a 64-frame animation of 128 x 128 pixels, in two kinds: pixel art (a
// few colours, a sprite moving over a still background) and a photo-like scene (a gradient of
// thousands of colours that shifts every frame). Prints the best time of each over the runs.

#include "animation/gifwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

constexpr int frameCount = 64;
constexpr int side = 128;

QVector<QImage> pixelArtFrames()
{
    const QRgb palette[] = {qRgb(20, 24, 46), qRgb(60, 120, 80), qRgb(230, 200, 120),
            qRgb(200, 60, 60), qRgb(250, 250, 250), qRgb(90, 90, 160), qRgb(0, 0, 0)};
    QVector<QImage> frames;
    for (int n = 0; n < frameCount; ++n) {
        QImage frame(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Background: sky, hills and ground.
                QRgb colour = y < 70 + (x / 16) % 3 * 4 ? palette[0]
                                                        : (y < 100 ? palette[1] : palette[5]);
                // A 24 x 24 sprite walking right, bobbing up and down.
                const int sx = x - n * 2;
                const int sy = y - 60 - (n % 4 == 1 ? 2 : 0);
                if (sx >= 0 && sx < 24 && sy >= 0 && sy < 24)
                    colour = palette[2 + (sx / 4 + sy / 6) % 5];
                frame.setPixel(x, y, colour);
            }
        }
        frames.append(frame);
    }
    return frames;
}

QVector<QImage> photoFrames()
{
    QVector<QImage> frames;
    for (int n = 0; n < frameCount; ++n) {
        QImage frame(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                frame.setPixel(x, y,
                        qRgb((x * 2 + n) % 256, (y * 2 + x / 3) % 256, (x + y + n * 3) % 256));
        }
        frames.append(frame);
    }
    return frames;
}

void measure(
        QTextStream &out, const char *name, const QVector<QImage> &frames, bool dither, int runs)
{
    qint64 best = std::numeric_limits<qint64>::max();
    qsizetype bytes = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        bytes = GifWriter::encode(frames, 4, dither).size();
        best = std::min(best, timer.nsecsElapsed());
    }
    out << name << (dither ? ", dithered: " : ", nearest colour: ") << best / 1000000.0
        << " ms for " << frameCount << " frames (" << best / 1000.0 / frameCount << " us a frame), "
        << bytes << " bytes\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    QTextStream out(stdout);
    const QVector<QImage> pixelArt = pixelArtFrames();
    const QVector<QImage> photo = photoFrames();
    for (bool dither : {true, false}) {
        measure(out, "pixel art", pixelArt, dither, runs);
        measure(out, "photo", photo, dither, runs);
    }
    return 0;
}
