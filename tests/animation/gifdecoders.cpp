/*
 * Gives tests two separate ways to turn GIF data into comparable pictures. One parses the blocks
 * into a Stream, unpacks the LZW codes of each image into palette indices, and lets composite()
 * paint those indices frame over frame. The other starts python3 or gif2rgb through run() and
 * loads the files they leave in a work directory. Failures travel as text, empty on success, and
 * must be checked before the output is used. The last functions build a reference picture from a
 * source frame and measure how far two pictures differ.
 */
#include "gifdecoders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>

#include <cstdlib>

namespace {

// Reads bytes of a stream, remembering whether it ran past the end.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &data)
        : mData(data)
    {}

    // Past the end this gives 0 and sets a flag that stays set, so callers can read a whole
    // structure and check pastEnd() once afterwards.
    int byte()
    {
        if (mPosition >= mData.size()) {
            mPastEnd = true;
            return 0;
        }
        return uint8_t(mData.at(mPosition++));
    }
    int word()
    {
        // The low byte comes first: 0x80 0x02 gives 0x0280, or 640. It has a statement of its own
        // because the operands of | have no fixed order of evaluation.
        const int low = byte();
        return low | (byte() << 8);
    }
    QByteArray bytes(int count)
    {
        QByteArray result;
        for (int i = 0; i < count; ++i)
            result.append(char(byte()));
        return result;
    }
    QList<QRgb> table(int entries)
    {
        QList<QRgb> result;
        for (int i = 0; i < entries; ++i) {
            const int red = byte();
            const int green = byte();
            result.append(qRgb(red, green, byte()));
        }
        return result;
    }
    // The data of consecutive sub-blocks up to the terminator.
    QByteArray subBlocks()
    {
        QByteArray result;
        for (int length = byte(); length != 0 && !mPastEnd; length = byte())
            result.append(bytes(length));
        return result;
    }
    bool pastEnd() const { return mPastEnd; }
    bool atEnd() const { return mPosition == mData.size(); }

private:
    const QByteArray &mData;
    qsizetype mPosition = 0;
    bool mPastEnd = false;
};

// Appends to indices, which must come in empty because its size is compared with pixelCount at the
// end. A dictionary string is a chain: suffix holds its last index, prefix the code of the rest
// (-1 for none), and first its first index, kept so that adding an entry needs no walk along the
// chain.
QString decodeLzw(const QByteArray &data, int minimumCodeSize, qsizetype pixelCount,
        QVector<uint8_t> &indices)
{
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return QStringLiteral("bad minimum code size %1").arg(minimumCodeSize);

    // With a minimum code size of 2, the indices are 0 to 3, 4 clears, 5 ends, 6 is the first free
    // entry, and codes start 3 bits wide.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    QVector<int> prefix(4096, -1);
    QVector<uint8_t> suffix(4096);
    QVector<uint8_t> first(4096);
    for (int i = 0; i < clearCode; ++i) {
        suffix[i] = uint8_t(i);
        first[i] = uint8_t(i);
    }

    qsizetype bitPosition = 0;
    // Codes are packed from the lowest bit up and may cross bytes: 0x8C read in 3-bit codes gives
    // 4, then 1, and its top two bits begin the next code. With too few bits left, nothing is
    // consumed.
    const auto readCode = [&](int width, int &code) {
        if (bitPosition + width > data.size() * 8)
            return false;
        code = 0;
        for (int i = 0; i < width; ++i, ++bitPosition)
            code |= ((uint8_t(data.at(bitPosition / 8)) >> (bitPosition % 8)) & 1) << i;
        return true;
    };
    const auto append = [&](int code) {
        QVector<uint8_t> string;
        for (int c = code; c != -1; c = prefix[c])
            string.prepend(suffix[c]);
        indices.append(string);
    };

    int width = minimumCodeSize + 1;
    int nextFree = endCode + 1;
    int previous = -1;
    bool expectClear = true;
    for (;;) {
        int code = 0;
        if (!readCode(width, code))
            return QStringLiteral("the data ends without an end code after %1 pixels").arg(
                    indices.size());
        if (expectClear && code != clearCode)
            return QStringLiteral("the data does not start with a clear code");
        expectClear = false;
        // The tables keep their old entries: nextFree limits which codes are accepted, and an
        // entry is rewritten before it can be used again.
        if (code == clearCode) {
            width = minimumCodeSize + 1;
            nextFree = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        // The first code after a clear has no predecessor, so it adds no entry and must be a plain
        // index.
        if (previous == -1) {
            if (code >= clearCode)
                return QStringLiteral("code %1 where a single index must come").arg(code);
            append(code);
            previous = code;
            continue;
        }
        if (code > nextFree || (code == nextFree && nextFree >= 4096))
            return QStringLiteral("code %1 is not in the dictionary (next free %2)").arg(code).arg(
                    nextFree);
        // The new entry is the previous string plus the first index of the current one. When code
        // names the very entry being made, that index is the previous string's own first: after a
        // clear at size 2, codes 1 and 6 give 1, then 1 1. The entry must therefore be stored
        // before append(). A full table stays unchanged until a clear.
        if (nextFree < 4096) {
            prefix[nextFree] = previous;
            first[nextFree] = first[previous];
            suffix[nextFree] = code == nextFree ? first[previous] : first[code];
            ++nextFree;
            // The width grows once the next free entry no longer fits: at size 2, storing entry 7
            // makes nextFree 8, and the following code is read with 4 bits. Twelve bits are enough
            // for all 4096 entries.
            if (nextFree == (1 << width) && width < 12)
                ++width;
        }
        append(code);
        previous = code;
    }

    if (indices.size() != pixelCount)
        return QStringLiteral("%1 pixels decoded where the image has %2").arg(indices.size()).arg(pixelCount);
    // Only the zero bits that fill the last byte may follow the end code.
    if ((bitPosition + 7) / 8 != data.size())
        return QStringLiteral("%1 bytes follow the end code").arg(
                data.size() - (bitPosition + 7) / 8);
    for (qsizetype bit = bitPosition; bit < data.size() * 8; ++bit) {
        if ((uint8_t(data.at(bit / 8)) >> (bit % 8)) & 1)
            return QStringLiteral("the padding after the end code is not zero");
    }
    return QString();
}

} // namespace

namespace GifDecoders {

// Gathers one image at a time in frame: a graphic control extension fills the control fields, the
// image block adds the rest, then the frame is appended and reset. Control values thus apply to
// one image and stay -1 without an extension. After a failure, stream still holds what was read
// before it.
QString readStrictly(const QByteArray &data, Stream &stream)
{
    ByteReader reader(data);
    if (reader.bytes(6) != "GIF89a")
        return QStringLiteral("no GIF89a signature");
    const int width = reader.word();
    stream.size = QSize(width, reader.word());
    stream.globalFlags = reader.byte();
    reader.byte();
    reader.byte();
    // The low three bits give the table size, from 2 entries for 0 to 256 for 7. The colours are
    // dropped; reading them moves on to the first block.
    if (stream.globalFlags & 0x80)
        reader.table(2 << (stream.globalFlags & 7));

    Frame frame;
    for (;;) {
        const int introducer = reader.byte();
        // Without this check, the 0 that byte() gives past the end would be reported as an unknown
        // block.
        if (reader.pastEnd())
            return QStringLiteral("the stream ends without a trailer");
        if (introducer == 0x3B)
            break;
        if (introducer == 0x21) {
            const int label = reader.byte();
            const QByteArray payload = reader.subBlocks();
            if (label == 0xF9) {
                if (payload.size() != 4)
                    return QStringLiteral("graphic control extension of %1 bytes").arg(
                            payload.size());
                frame.controlFlags = uint8_t(payload.at(0));
                frame.delay = uint8_t(payload.at(1)) | (uint8_t(payload.at(2)) << 8);
                frame.transparentIndex = uint8_t(payload.at(3));
            } else if (label == 0xFF) {
                stream.loops = payload.startsWith("NETSCAPE2.0");
            }
            continue;
        }
        if (introducer != 0x2C)
            return QStringLiteral("unknown block 0x%1").arg(introducer, 2, 16, QLatin1Char('0'));

        const int left = reader.word();
        const int top = reader.word();
        const int frameWidth = reader.word();
        frame.rect = QRect(left, top, frameWidth, reader.word());
        const int flags = reader.byte();
        if (flags & 0x40)
            return QStringLiteral("interlaced image");
        if (flags & 0x80)
            frame.palette = reader.table(2 << (flags & 7));
        const int minimumCodeSize = reader.byte();
        const QByteArray lzw = reader.subBlocks();
        if (reader.pastEnd())
            return QStringLiteral("image %1 is cut short").arg(stream.frames.size());
        frame.dataBytes = int(lzw.size());
        const QString failure = decodeLzw(lzw, minimumCodeSize,
                qsizetype(frame.rect.width()) * frame.rect.height(), frame.indices);
        if (!failure.isEmpty())
            return QStringLiteral("image %1: %2").arg(stream.frames.size()).arg(failure);
        stream.frames.append(frame);
        frame = Frame();
    }
    if (!reader.atEnd())
        return QStringLiteral("bytes follow the trailer");
    return QString();
}

// Needs a stream that readStrictly() accepted, which ensures one index for each pixel of a frame.
// The disposal bits of the control flags are not looked at, so the screen is carried over
// unchanged from frame to frame.
QList<QImage> composite(const Stream &stream)
{
    QList<QImage> pictures;
    QImage screen(stream.size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (const Frame &frame : stream.frames) {
        for (int y = 0; y < frame.rect.height(); ++y) {
            for (int x = 0; x < frame.rect.width(); ++x) {
                const int index = frame.indices.at(y * frame.rect.width() + x);
                // A frame without a control extension has -1 in both fields: the bit test passes,
                // but no index equals -1, so each pixel is drawn.
                if ((frame.controlFlags & 1) && index == frame.transparentIndex)
                    continue;
                screen.setPixel(frame.rect.x() + x, frame.rect.y() + y, frame.palette.value(index));
            }
        }
        pictures.append(screen.copy());
    }
    return pictures;
}

// Blocks for up to two minutes. Success shows in failure being left untouched, so it must come in
// empty; output is returned after a bad exit status too.
QString run(const QString &program, const QStringList &arguments, QString &failure)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        failure = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return QString();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failure = QStringLiteral("%1 %2 failed with status %3: %4%5")
                        .arg(program, arguments.join(QLatin1Char(' ')))
                        .arg(process.exitCode())
                        .arg(QString::fromUtf8(process.readAllStandardError()), output);
    }
    return output;
}

// The script saves a frame as PNG before printing its duration line, so each such line means one
// file is ready to load. The result must come in empty, because the length of its frame list forms
// the file name, which has to match the script's numbering from 0.
QString decodeWithPil(const QString &gifPath, const QString &workDirectory, PilResult &result)
{
    static const char script[]
            = "import sys\n"
              "from PIL import Image, ImageSequence\n"
              "im = Image.open(sys.argv[1])\n"
              "print('size', im.width, im.height)\n"
              "print('loop', im.info.get('loop', -1))\n"
              "for i, frame in enumerate(ImageSequence.Iterator(im)):\n"
              "    frame.convert('RGB').save('%s/pil-frame%d.png' % (sys.argv[2], i))\n"
              "    print('duration', frame.info.get('duration', -1))\n";

    QString failure;
    const QString output = run(QStringLiteral("python3"),
            {QStringLiteral("-c"), QString::fromLatin1(script), gifPath, workDirectory}, failure);
    if (!failure.isEmpty())
        return failure;

    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("size")) {
            result.size = QSize(words.value(1).toInt(), words.value(2).toInt());
        } else if (words.first() == QLatin1String("loop")) {
            result.loop = words.value(1).toInt();
        } else if (words.first() == QLatin1String("duration")) {
            const QString framePath = QDir(workDirectory)
                                              .filePath(QStringLiteral("pil-frame%1.png").arg(
                                                      result.frames.size()));
            result.frames.append(QImage(framePath).convertToFormat(QImage::Format_RGB32));
            result.durations.append(words.value(1).toInt());
            QFile::remove(framePath);
        }
    }
    return QString();
}

// The raw file carries no dimensions, so the caller gives them and the length is checked: 4 x 2
// pixels must make 24 bytes.
QString decodeWithGif2rgb(
        const QString &gifPath, const QString &workDirectory, const QSize &size, QImage &image)
{
    const QString rgbPath = QDir(workDirectory).filePath(QStringLiteral("gif2rgb.rgb"));
    QString failure;
    run(QStringLiteral("gif2rgb"),
            {QStringLiteral("-1"), QStringLiteral("-o"), rgbPath, gifPath}, failure);
    if (!failure.isEmpty())
        return failure;

    QFile file(rgbPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("gif2rgb wrote no file");
    // Read and removed before the length check, so that a wrong-sized file does not stay behind
    // for a later call.
    const QByteArray rgb = file.readAll();
    file.close();
    file.remove();
    if (rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return QStringLiteral("gif2rgb wrote %1 bytes").arg(rgb.size());

    image = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const char *pixel = rgb.constData() + (qsizetype(y) * size.width() + x) * 3;
            image.setPixel(x, y, qRgb(uint8_t(pixel[0]), uint8_t(pixel[1]), uint8_t(pixel[2])));
        }
    }
    return QString();
}

// Multiplying in alpha turns a fully transparent pixel black and takes 200 at alpha 128 to about
// 100. The fast scaling picks existing pixels and mixes no colours.
QImage expectedPicture(const QImage &frame, const QSize &canvas)
{
    const QImage premultiplied = frame.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                                         .scaled(canvas, Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation);
    QImage picture(canvas, QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        const uint8_t *source = premultiplied.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            picture.setPixel(x, y, qRgb(source[4 * x], source[4 * x + 1], source[4 * x + 2]));
    }
    return picture;
}

namespace {

// Calls visit three times per pixel, each time with 0 to 255. The bounds come from a alone, so
// callers must compare the sizes first.
template<typename Visit>
void visitDifferences(const QImage &a, const QImage &b, Visit visit)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            visit(std::abs(qRed(pa) - qRed(pb)));
            visit(std::abs(qGreen(pa) - qGreen(pb)));
            visit(std::abs(qBlue(pa) - qBlue(pb)));
        }
    }
}

} // namespace

int largestDifference(const QImage &a, const QImage &b)
{
    // Channels differ by 255 at most, so 256 fails any tolerance within that range.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    visitDifferences(a, b, [&](int difference) { largest = std::max(largest, difference); });
    return largest;
}

// Averages over channels, not pixels: one channel off by 30 in a picture of 10 pixels gives 30 /
// 30 = 1. Null pictures give 256 instead of a division by zero.
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 256;
    qint64 sum = 0;
    visitDifferences(a, b, [&](int difference) { sum += difference; });
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace GifDecoders
