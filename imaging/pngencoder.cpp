#include "imaging/pngencoder.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Compressed data goes into IDAT chunks of this size.
constexpr qsizetype chunkSize = 256 * 1024;
// PNG bytes are turned into text once this many have gathered (a multiple of three: no padding).
constexpr qsizetype textBatch = 48 * 1024;
// How much input an RGBA image's deflate sees between two looks at how well it compresses; the
// share of its size that a stretch keeps when deflate finds it noise, whose bytes repeat too
// little for matches to pay; and how many stretches are then only entropy coded before matching
// is tried again. On noise, entropy coding alone (Z_HUFFMAN_ONLY) compresses as well as level 1 in
// a third of the time; on pixel art, matching does many times better.
constexpr uLong probeInput = 1024 * 1024;
constexpr double noiseRatio = 0.8;
constexpr int entropyCodedProbes = 8;
// RGBA rows are converted from the image a band at a time: small enough to stay in the caches.
constexpr int bandRows = 16;

constexpr char base64Alphabet[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum Filter : uchar {
    None = 0,
    Sub = 1,
    Up = 2,
    Average = 3,
    Paeth = 4
};

uchar paethPredictor(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return uchar(left);
    return uchar(toAbove <= toAboveLeft ? above : aboveLeft);
}

// Writes the row filtered with the filter given (filter byte first) to out and returns the sum
// of the filtered bytes taken as signed: the smaller, the better deflate tends to do with it.
template<Filter filter>
quint64 filterRow(const uchar *row, const uchar *above, qsizetype length, uchar *out)
{
    constexpr int bytesPerPixel = 4;
    out[0] = filter;
    uchar *filtered = out + 1;
    quint64 cost = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const int left = i >= bytesPerPixel ? row[i - bytesPerPixel] : 0;
        int predicted = 0;
        if constexpr (filter == Sub) {
            predicted = left;
        } else if constexpr (filter == Up) {
            predicted = above[i];
        } else if constexpr (filter == Average) {
            predicted = (left + above[i]) / 2;
        } else if constexpr (filter == Paeth) {
            predicted = paethPredictor(
                    left, above[i], i >= bytesPerPixel ? above[i - bytesPerPixel] : 0);
        }
        const uchar value = uchar(row[i] - predicted);
        filtered[i] = value;
        cost += value < 128 ? value : 256 - value;
    }
    return cost;
}

using RowFilter = quint64 (*)(const uchar *, const uchar *, qsizetype, uchar *);
constexpr std::array<RowFilter, 5> rowFilters = {
        filterRow<None>, filterRow<Sub>, filterRow<Up>, filterRow<Average>, filterRow<Paeth>};

} // namespace

QByteArray PngEncoder::toBase64(const QImage &image, int level)
{
    if (image.isNull())
        return QByteArray();
    const bool palette = image.format() == QImage::Format_Indexed8 && image.colorCount() > 0
            && image.colorCount() <= 256;
    const bool argb = image.format() == QImage::Format_ARGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage converted = palette || argb ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (converted.isNull())
        return QByteArray();
    PngEncoder encoder(converted, std::clamp(level, 0, 9));
    if (!encoder.encode())
        return QByteArray();
    return std::move(encoder.mText);
}

PngEncoder::PngEncoder(const QImage &image, int level)
    : mImage(image)
    , mIndexed(image.format() == QImage::Format_Indexed8)
    , mLevel(level)
{
    if (mIndexed) {
        const int colours = image.colorCount();
        mBitsPerPixel = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
    }
}

PngEncoder::~PngEncoder()
{
    if (mStreamReady)
        deflateEnd(&mStream);
}

bool PngEncoder::encode()
{
    mStreamReady = deflateInit(&mStream, mLevel) == Z_OK;
    if (!mStreamReady)
        return false;
    const qsizetype rowBytes = (qsizetype(mImage.width()) * (mIndexed ? mBitsPerPixel : 32) + 7)
            / 8;
    const qsizetype rawSize = (rowBytes + 1) * mImage.height();
    // Enough for the text of the largest PNG deflate can make of the rows; only the pages that
    // the text fills are ever touched.
    const qsizetype pngBound = qsizetype(deflateBound(&mStream, uLong(rawSize)))
            + (rawSize / chunkSize + 1) * 12 + 2048;
    mText.reserve((pngBound + 2) / 3 * 4);
    mCompressed.resize(chunkSize);
    mStream.next_out = reinterpret_cast<Bytef *>(mCompressed.data());
    mStream.avail_out = uInt(chunkSize);
    mPending.reserve(textBatch + chunkSize + 64);

    static constexpr uchar signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    append(QByteArrayView(signature, sizeof signature));
    writeHeader();
    if (mIndexed)
        writePalette();
    if (!writePixels())
        return false;
    writeChunk("IEND", {});
    appendBase64(true);
    return true;
}

void PngEncoder::writeHeader()
{
    std::array<uchar, 13> header{};
    qToBigEndian<quint32>(quint32(mImage.width()), header.data());
    qToBigEndian<quint32>(quint32(mImage.height()), header.data() + 4);
    header[8] = uchar(mBitsPerPixel);
    // Colour type: 3 is indexed, 6 is RGBA. Compression, filter and interlace methods stay 0.
    header[9] = mIndexed ? 3 : 6;
    writeChunk("IHDR", QByteArrayView(header.data(), header.size()));
}

void PngEncoder::writePalette()
{
    const QList<QRgb> colours = mImage.colorTable();
    QByteArray rgb;
    QByteArray alpha;
    for (const QRgb colour : colours) {
        rgb.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        alpha.append(char(qAlpha(colour)));
    }
    writeChunk("PLTE", rgb);
    // Colours after the last transparent one are opaque without saying so.
    while (!alpha.isEmpty() && uchar(alpha.back()) == 255)
        alpha.chop(1);
    if (!alpha.isEmpty())
        writeChunk("tRNS", alpha);
}

bool PngEncoder::writePixels()
{
    const int width = mImage.width();
    const int height = mImage.height();
    if (mIndexed) {
        // Palette images compress best unfiltered.
        QByteArray row(1 + (qsizetype(width) * mBitsPerPixel + 7) / 8, Qt::Uninitialized);
        const int pixelsPerByte = 8 / mBitsPerPixel;
        for (int y = 0; y < height; ++y) {
            const uchar *indices = mImage.constScanLine(y);
            uchar *packed = reinterpret_cast<uchar *>(row.data());
            packed[0] = None;
            if (mBitsPerPixel == 8) {
                std::copy(indices, indices + width, packed + 1);
            } else {
                std::fill(packed + 1, packed + row.size(), 0);
                for (int x = 0; x < width; ++x) {
                    const int shift = 8 - mBitsPerPixel * (x % pixelsPerByte + 1);
                    packed[1 + x / pixelsPerByte] |= uchar(indices[x] << shift);
                }
            }
            const bool last = y + 1 == height;
            if (!deflateRow(row, last ? Z_FINISH : Z_NO_FLUSH))
                return false;
            if (!last && mLevel > 0)
                adaptStrategy();
        }
        return true;
    }

    // Each row goes through the filter that leaves the smallest bytes, as PNG writers commonly
    // choose; the first row has zeros above it.
    const qsizetype rowBytes = qsizetype(width) * 4;
    QByteArray aboveRow(rowBytes, 0);
    std::array<QByteArray, 5> candidates;
    for (QByteArray &candidate : candidates)
        candidate.resize(rowBytes + 1);
    for (int bandTop = 0; bandTop < height; bandTop += bandRows) {
        const int rows = std::min(bandRows, height - bandTop);
        // The toolkit converts premultiplied pixels to the PNG's byte order, exactly as when it
        // writes a PNG itself.
        const QImage band = QImage(
                mImage.constScanLine(bandTop), width, rows, mImage.bytesPerLine(), mImage.format())
                                    .convertToFormat(QImage::Format_RGBA8888);
        if (band.isNull())
            return false;
        for (int y = 0; y < rows; ++y) {
            const uchar *row = band.constScanLine(y);
            const uchar *above = reinterpret_cast<const uchar *>(aboveRow.constData());
            int best = 0;
            quint64 bestCost = ~quint64(0);
            for (int filter = None; filter <= Paeth; ++filter) {
                const quint64 cost = rowFilters[filter](
                        row, above, rowBytes, reinterpret_cast<uchar *>(candidates[filter].data()));
                if (cost < bestCost) {
                    bestCost = cost;
                    best = filter;
                }
            }
            const bool last = bandTop + y + 1 == height;
            if (!deflateRow(candidates[best], last ? Z_FINISH : Z_NO_FLUSH))
                return false;
            std::copy(row, row + rowBytes, aboveRow.data());
            if (!last && mLevel > 0)
                adaptStrategy();
        }
    }
    return true;
}

bool PngEncoder::deflateRow(QByteArrayView row, int flush)
{
    mStream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.data()));
    mStream.avail_in = uInt(row.size());
    for (;;) {
        const int result = deflate(&mStream, flush);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;
        const bool outputFull = mStream.avail_out == 0;
        if (outputFull || result == Z_STREAM_END)
            writeCompressed();
        if (result == Z_STREAM_END)
            return true;
        if (!outputFull && mStream.avail_in == 0 && flush != Z_FINISH)
            return true;
    }
}

void PngEncoder::adaptStrategy()
{
    const uLong input = mStream.total_in - mProbeIn;
    if (input < probeInput)
        return;
    const uLong output = mStream.total_out - mProbeOut;
    int strategy = mStrategy;
    if (mStrategy == Z_HUFFMAN_ONLY) {
        if (input >= probeInput * entropyCodedProbes)
            strategy = Z_DEFAULT_STRATEGY;
    } else if (double(output) >= double(input) * noiseRatio) {
        strategy = Z_HUFFMAN_ONLY;
    }
    if (strategy != mStrategy) {
        // Changing the strategy compresses what deflate holds with the old one first, which needs
        // room in the output. Should it fail with the output empty, the strategy stays.
        int result = deflateParams(&mStream, mLevel, strategy);
        while (result == Z_BUF_ERROR && mStream.avail_out < uInt(chunkSize)) {
            writeCompressed();
            result = deflateParams(&mStream, mLevel, strategy);
        }
        if (result == Z_OK)
            mStrategy = strategy;
    }
    mProbeIn = mStream.total_in;
    mProbeOut = mStream.total_out;
}

void PngEncoder::writeCompressed()
{
    writeChunk("IDAT", QByteArrayView(mCompressed).first(chunkSize - mStream.avail_out));
    mStream.next_out = reinterpret_cast<Bytef *>(mCompressed.data());
    mStream.avail_out = uInt(chunkSize);
}

void PngEncoder::writeChunk(const char (&type)[5], QByteArrayView data)
{
    std::array<uchar, 8> header{};
    qToBigEndian<quint32>(quint32(data.size()), header.data());
    std::copy(type, type + 4, header.begin() + 4);
    append(QByteArrayView(header.data(), header.size()));
    append(data);
    uLong crc = crc32(0, header.data() + 4, 4);
    // zlib takes a null buffer as a request for the initial value.
    if (!data.isEmpty())
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data.data()), size_t(data.size()));
    std::array<uchar, 4> checksum{};
    qToBigEndian<quint32>(quint32(crc), checksum.data());
    append(QByteArrayView(checksum.data(), checksum.size()));
}

void PngEncoder::append(QByteArrayView bytes)
{
    mPending.append(bytes);
    if (mPending.size() >= textBatch)
        appendBase64(false);
}

void PngEncoder::appendBase64(bool final)
{
    const qsizetype whole = final ? mPending.size() : mPending.size() / 3 * 3;
    const uchar *bytes = reinterpret_cast<const uchar *>(mPending.constData());
    const qsizetype start = mText.size();
    mText.resize(start + (whole + 2) / 3 * 4);
    char *text = mText.data() + start;
    qsizetype i = 0;
    for (; i + 3 <= whole; i += 3) {
        const quint32 triple = quint32(bytes[i]) << 16 | quint32(bytes[i + 1]) << 8 | bytes[i + 2];
        *text++ = base64Alphabet[triple >> 18];
        *text++ = base64Alphabet[(triple >> 12) & 63];
        *text++ = base64Alphabet[(triple >> 6) & 63];
        *text++ = base64Alphabet[triple & 63];
    }
    if (i < whole) {
        // The end of the text: one or two bytes left, padded.
        const quint32 triple = quint32(bytes[i]) << 16
                | (i + 1 < whole ? quint32(bytes[i + 1]) << 8 : 0);
        *text++ = base64Alphabet[triple >> 18];
        *text++ = base64Alphabet[(triple >> 12) & 63];
        *text++ = i + 1 < whole ? base64Alphabet[(triple >> 6) & 63] : '=';
        *text++ = '=';
    }
    mPending.remove(0, whole);
}
