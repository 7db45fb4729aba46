#ifndef GIFDECODERS_H
#define GIFDECODERS_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector>

// Reads the GIF files that the tests write: with the decoders of other programs (gifsicle,
// giflib's tools, the Python imaging library) and with a strict reader of the stream's blocks.
namespace GifDecoders {

// One image of a stream as the strict reader found it.
struct Frame
{
    int delay = -1;
    int controlFlags = -1;
    int transparentIndex = -1;
    QRect rect;
    QList<QRgb> palette;
    // One table index per pixel, rows top to bottom.
    QVector<uint8_t> indices;
    // The number of LZW data bytes, sub-block lengths and terminator left out.
    int dataBytes = 0;
};

struct Stream
{
    QSize size;
    int globalFlags = -1;
    bool loops = false;
    QList<Frame> frames;
};

// Reads every block of data strictly: the codes must keep to the widths a decoder uses, every
// image must end with the end code right after its last pixel, and nothing may follow the
// trailer. Returns an empty string on success, else what was wrong.
QString readStrictly(const QByteArray &data, Stream &stream);

// The pictures that a player shows for each frame of a strictly read stream: each frame drawn
// over the last, its transparent pixels leaving what was there.
QList<QImage> composite(const Stream &stream);

// Runs a program and returns its standard output; fails the calling test (through the message)
// when it does not exit with status 0.
QString run(const QString &program, const QStringList &arguments, QString &failure);

// Every frame as the Python imaging library composites it, with the frame durations in
// milliseconds and the loop count (-1 without a looping extension).
struct PilResult
{
    QSize size;
    int loop = -1;
    QList<int> durations;
    QList<QImage> frames;
};
QString decodeWithPil(const QString &gifPath, const QString &workDirectory, PilResult &result);

// The single image of a one-frame file as giflib's gif2rgb converts it.
QString decodeWithGif2rgb(
        const QString &gifPath, const QString &workDirectory, const QSize &size, QImage &image);

// What the writer makes of a source frame before mapping it: alpha multiplied in and dropped,
// stretched to the canvas.
QImage expectedPicture(const QImage &frame, const QSize &canvas);

// The largest and the mean difference of one channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b);
double meanDifference(const QImage &a, const QImage &b);

} // namespace GifDecoders

#endif // GIFDECODERS_H
