#include "animation/gifwriter.h"

#include <QBuffer>
#include <QDebug>
#include <QIODevice>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int bytesPerPixel = 4;
constexpr int transparentIndex = 0;
// LZW codes are at most 12 bits wide; the dictionary is cleared before it would need a 13th.
constexpr unsigned largestCode = 4095;
constexpr unsigned dictionaryWidth = 256;

// The pixel copies that the table builder reorders are 32-bit words, so that a pixel moves in one
// step; their bytes are red, green, blue and alpha in memory order.
void swapPixels(uint8_t *pixels, qsizetype a, qsizetype b)
{
    uint32_t *words = reinterpret_cast<uint32_t *>(pixels);
    std::swap(words[a], words[b]);
}

bool sameColour(const uint8_t *a, const uint8_t *b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Quickselect on one channel: afterwards the pixel at neededCentre is in its sorted place, with
// no greater value before it and no smaller one after it. Equal values go alternately to either
// side, so that large areas of one colour do not degrade the selection to quadratic time.
void partitionByMedian(
        uint8_t *pixels, qsizetype left, qsizetype right, int component, qsizetype neededCentre)
{
    while (left < right - 1) {
        const qsizetype pivot = left + (right - left) / 2;
        const uint8_t pivotValue = pixels[pivot * bytesPerPixel + component];
        swapPixels(pixels, pivot, right - 1);

        qsizetype store = left;
        bool toggle = false;
        for (qsizetype i = left; i < right - 1; ++i) {
            const uint8_t value = pixels[i * bytesPerPixel + component];
            if (value < pivotValue) {
                swapPixels(pixels, i, store);
                ++store;
            } else if (value == pivotValue) {
                if (toggle) {
                    swapPixels(pixels, i, store);
                    ++store;
                }
                toggle = !toggle;
            }
        }
        swapPixels(pixels, store, right - 1);

        if (store > neededCentre)
            right = store;
        else if (store < neededCentre)
            left = store + 1;
        else
            break;
    }
}

// When the count pixels hold at most limit different colours, replaces them by one pixel of each
// colour and returns how many there are; otherwise leaves them alone and returns count. Median cut
// splits by pixel count, so a colour covering much of the frame would otherwise take many table
// entries and leave too few for the rest, whose colours would then be averaged although the table
// has room for every one of them.
qsizetype reduceToDistinctColours(uint8_t *pixels, qsizetype count, int limit)
{
    // An open-addressing set of 24-bit colours, kept at most a quarter full.
    constexpr int slotBits = 10;
    constexpr uint32_t emptySlot = 0xFFFFFFFF;
    std::array<uint32_t, 1 << slotBits> table;
    table.fill(emptySlot);
    std::vector<uint32_t> distinct;
    distinct.reserve(limit);

    for (qsizetype i = 0; i < count; ++i) {
        const uint8_t *pixel = pixels + i * bytesPerPixel;
        const uint32_t colour = pixel[0] | (pixel[1] << 8) | (pixel[2] << 16);
        uint32_t slot = (colour * 2654435761u) >> (32 - slotBits);
        while (table[slot] != emptySlot && table[slot] != colour)
            slot = (slot + 1) & ((1 << slotBits) - 1);
        if (table[slot] == colour)
            continue;
        if (int(distinct.size()) == limit)
            return count;
        table[slot] = colour;
        distinct.push_back(colour);
    }

    for (qsizetype i = 0; i < qsizetype(distinct.size()); ++i) {
        uint8_t *pixel = pixels + i * bytesPerPixel;
        pixel[0] = distinct[i] & 0xFF;
        pixel[1] = (distinct[i] >> 8) & 0xFF;
        pixel[2] = (distinct[i] >> 16) & 0xFF;
        pixel[3] = 0xFF;
    }
    return qsizetype(distinct.size());
}

QSize usableCanvasSize(const QSize &size)
{
    return QSize(std::clamp(size.width(), 1, GifWriter::maximumSide),
            std::clamp(size.height(), 1, GifWriter::maximumSide));
}

} // namespace

GifWriter::Palette::Palette(const QImage &previous, const QImage &next, bool buildForDither)
    : mBuildForDither(buildForDither)
{
    const int tableSize = 1 << mBitDepth;
    const qsizetype pixelCount = qsizetype(next.width()) * next.height();
    // The builder reorders the pixels, so it works on a copy. Rows of 4-byte pixels have no
    // padding, so the image's bytes are the pixels one after the other.
    std::vector<uint32_t> words(pixelCount);
    std::memcpy(words.data(), next.constBits(), pixelCount * bytesPerPixel);
    uint8_t *pixels = reinterpret_cast<uint8_t *>(words.data());

    qsizetype count = pixelCount;
    if (!previous.isNull()) {
        const uint8_t *old = previous.constBits();
        count = 0;
        for (qsizetype i = 0; i < pixelCount; ++i) {
            if (sameColour(old + i * bytesPerPixel, pixels + i * bytesPerPixel))
                continue;
            words[count++] = words[i];
        }
    }
    count = reduceToDistinctColours(pixels, count, tableSize - 1);

    split(pixels, count, 1, tableSize, tableSize / 2, tableSize / 4, 1);

    // Node tableSize / 2 is the parent of the leaves for indices 0 and 1; splitting it at red 0
    // sends every search to index 1 first. Index 0 is the transparent one and stays black.
    mSplitComponents[tableSize / 2] = 0;
    mSplitValues[tableSize / 2] = 0;
    mColours[transparentIndex] = {0, 0, 0};
}

void GifWriter::Palette::split(uint8_t *pixels, qsizetype count, int firstIndex, int lastIndex,
        int splitIndex, int splitDistance, int treeNode)
{
    if (lastIndex <= firstIndex || count == 0)
        return;

    if (lastIndex == firstIndex + 1) {
        std::array<int, 3> &entry = mColours[firstIndex];
        if (mBuildForDither && firstIndex == 1) {
            // The darkest corner of the colours, so that dithering can reach it.
            entry = {255, 255, 255};
            for (qsizetype i = 0; i < count; ++i) {
                for (int c = 0; c < 3; ++c)
                    entry[c] = std::min<int>(entry[c], pixels[i * bytesPerPixel + c]);
            }
        } else if (mBuildForDither && firstIndex == (1 << mBitDepth) - 1) {
            // And the brightest.
            entry = {0, 0, 0};
            for (qsizetype i = 0; i < count; ++i) {
                for (int c = 0; c < 3; ++c)
                    entry[c] = std::max<int>(entry[c], pixels[i * bytesPerPixel + c]);
            }
        } else {
            std::array<qint64, 3> sums{};
            for (qsizetype i = 0; i < count; ++i) {
                for (int c = 0; c < 3; ++c)
                    sums[c] += pixels[i * bytesPerPixel + c];
            }
            for (int c = 0; c < 3; ++c)
                entry[c] = int((sums[c] + count / 2) / count);
        }
        return;
    }

    std::array<int, 3> minimum = {255, 255, 255};
    std::array<int, 3> maximum = {0, 0, 0};
    for (qsizetype i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            const int value = pixels[i * bytesPerPixel + c];
            minimum[c] = std::min(minimum[c], value);
            maximum[c] = std::max(maximum[c], value);
        }
    }
    const int redRange = maximum[0] - minimum[0];
    const int greenRange = maximum[1] - minimum[1];
    const int blueRange = maximum[2] - minimum[2];
    int component = 2;
    if (redRange > greenRange && redRange > blueRange)
        component = 0;
    else if (greenRange >= blueRange)
        component = 1;

    const qsizetype countLow = count * (splitIndex - firstIndex) / (lastIndex - firstIndex);
    partitionByMedian(pixels, 0, count, component, countLow);
    mSplitComponents[treeNode] = uint8_t(component);
    mSplitValues[treeNode] = pixels[countLow * bytesPerPixel + component];

    split(pixels, countLow, firstIndex, splitIndex, splitIndex - splitDistance, splitDistance / 2,
            treeNode * 2);
    split(pixels + countLow * bytesPerPixel, count - countLow, splitIndex, lastIndex,
            splitIndex + splitDistance, splitDistance / 2, treeNode * 2 + 1);
}

QByteArray GifWriter::encode(const QVector<QImage> &frames, int delay, bool dither)
{
    QByteArray result;
    if (frames.isEmpty())
        return result;

    const QSize size = frames.first().size();
    if (size.isEmpty() || usableCanvasSize(size) != size)
        return result;

    QBuffer buffer(&result);
    buffer.open(QIODevice::WriteOnly);
    {
        GifWriter writer(size, delay, buffer);
        writer.setDither(dither);
        for (const QImage &frame : frames)
            writer.writeFrame(frame);
    }
    buffer.close();
    return result;
}

GifWriter::GifWriter(const QSize &size, int delay, QIODevice &device)
    : mSize(usableCanvasSize(size))
    , mDelay(std::clamp(delay, 0, 0xFFFF))
    , mDevice(&device)
    , mPreviousOutput(mSize, QImage::Format_RGBA8888_Premultiplied)
{
    if (mSize != size)
        qWarning() << "GIF canvas size" << size << "is out of range; writing" << mSize;
    mPreviousOutput.fill(0);

    putText("GIF89a");
    putShort(mSize.width());
    putShort(mSize.height());
    // A global table of two black entries, colour resolution 8 bits; every frame has its own table.
    putByte(0xF0);
    putByte(0);
    putByte(0);
    for (int i = 0; i < 6; ++i)
        putByte(0);

    if (mDelay != 0) {
        // Loop forever.
        putByte(0x21);
        putByte(0xFF);
        putByte(0x0B);
        putText("NETSCAPE2.0");
        putByte(0x03);
        putByte(0x01);
        putByte(0x00);
        putByte(0x00);
        putByte(0x00);
    }
    flush();
}

GifWriter::~GifWriter()
{
    putByte(0x3B);
    flush();
}

void GifWriter::setDither(bool dither)
{
    mDither = dither;
}

void GifWriter::writeFrame(QImage frame)
{
    if (frame.isNull()) {
        frame = QImage(mSize, QImage::Format_RGBA8888_Premultiplied);
        frame.fill(0);
    }
    frame = frame.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                    .scaled(mSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (frame.isNull()) {
        qWarning() << "Out of memory preparing a GIF frame of" << mSize << "- writing it black";
        frame = QImage(mSize, QImage::Format_RGBA8888_Premultiplied);
        frame.fill(0);
    }

    uint8_t *output = mPreviousOutput.bits();
    const uint8_t *previous = mFirstFrame ? nullptr : output;
    // Dithered frames take their table from the whole frame, since error diffusion can move any
    // pixel away from the previous colour; otherwise only the changed pixels need entries.
    const Palette palette(mDither || mFirstFrame ? QImage() : mPreviousOutput, frame, mDither);
    if (mDither)
        ditherImage(previous, frame.constBits(), output, palette);
    else
        thresholdImage(previous, frame.constBits(), output, palette);

    writeLzwImage(palette);
    mFirstFrame = false;
}

void GifWriter::writeLzwImage(const Palette &palette)
{
    // Graphic control extension: leave the frame in place, index 0 transparent.
    putByte(0x21);
    putByte(0xF9);
    putByte(0x04);
    putByte(0x05);
    putShort(mDelay);
    putByte(transparentIndex);
    putByte(0);

    // Image descriptor for the whole canvas with a local table.
    putByte(0x2C);
    putShort(0);
    putShort(0);
    putShort(mSize.width());
    putShort(mSize.height());
    putByte(uint8_t(0x80 + palette.mBitDepth - 1));
    writePalette(palette);

    const unsigned minCodeSize = unsigned(palette.mBitDepth);
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    putByte(uint8_t(minCodeSize));

    mLzwChildren.resize((largestCode + 1) * dictionaryWidth);
    // Only codes up to maxCode ever get children, so only their rows need clearing.
    const auto clearDictionary = [this](unsigned maxCode) {
        std::fill_n(mLzwChildren.begin(), (maxCode + 1) * dictionaryWidth, uint16_t(0));
    };

    BitStatus stat;
    unsigned codeSize = minCodeSize + 1;
    unsigned maxCode = endCode;
    writeCode(stat, clearCode, codeSize);

    const uint8_t *pixels = mPreviousOutput.constBits();
    const qsizetype pixelCount = qsizetype(mSize.width()) * mSize.height();
    unsigned currentCode = pixels[3];
    for (qsizetype i = 1; i < pixelCount; ++i) {
        const uint8_t index = pixels[i * bytesPerPixel + 3];
        const uint16_t child = mLzwChildren[currentCode * dictionaryWidth + index];
        if (child != 0) {
            currentCode = child;
            continue;
        }

        writeCode(stat, currentCode, codeSize);
        ++maxCode;
        mLzwChildren[currentCode * dictionaryWidth + index] = uint16_t(maxCode);
        if (maxCode >= (1u << codeSize))
            ++codeSize;
        if (maxCode == largestCode) {
            writeCode(stat, clearCode, codeSize);
            clearDictionary(maxCode);
            codeSize = minCodeSize + 1;
            maxCode = endCode;
        }
        currentCode = index;
    }

    writeCode(stat, currentCode, codeSize);
    // Unless that was the first code since a clear, the decoder now adds an entry of its own and
    // widens its codes when the entry fills the current width; what follows must match.
    if (maxCode != endCode && maxCode + 1 >= (1u << codeSize))
        ++codeSize;
    writeCode(stat, clearCode, codeSize);
    writeCode(stat, endCode, minCodeSize + 1);
    clearDictionary(maxCode);

    while (stat.mBitIndex != 0)
        writeBit(stat, 0);
    if (stat.mChunkIndex != 0)
        writeChunk(stat);
    putByte(0);
    flush();
}

void GifWriter::writePalette(const Palette &palette)
{
    putByte(0);
    putByte(0);
    putByte(0);
    for (int i = 1; i < (1 << palette.mBitDepth); ++i)
        putColour(palette.mColours[i].data());
}

void GifWriter::ditherImage(const uint8_t *lastFrame, const uint8_t *nextFrame, uint8_t *outFrame,
        const Palette &palette) const
{
    const int width = mSize.width();
    const int height = mSize.height();
    // Colours in fixed point with 8 fraction bits, for the row being mapped and the one below,
    // which receives the error of this one.
    std::vector<int> row(3 * size_t(width));
    std::vector<int> below(3 * size_t(width));
    const auto load = [&](std::vector<int> &work, int y) {
        const uint8_t *source = nextFrame + qsizetype(y) * width * bytesPerPixel;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c)
                work[3 * x + c] = source[x * bytesPerPixel + c] * 256;
        }
    };
    // Adds a share of the error, never taking a channel below 0.
    const auto spread = [](int *work, const int error[3], int weight) {
        for (int c = 0; c < 3; ++c)
            work[c] += std::max(-work[c], error[c] * weight / 16);
    };

    load(row, 0);
    if (height > 1)
        load(below, 1);

    int searched[3] = {-1, -1, -1};
    int found = 0;
    for (int y = 0; y < height; ++y) {
        const bool hasBelow = y + 1 < height;
        for (int x = 0; x < width; ++x) {
            const qsizetype p = (qsizetype(y) * width + x) * bytesPerPixel;
            int *work = &row[3 * size_t(x)];
            const int wanted[3] = {
                    (work[0] + 127) / 256, (work[1] + 127) / 256, (work[2] + 127) / 256};

            if (lastFrame && lastFrame[p] == wanted[0] && lastFrame[p + 1] == wanted[1]
                    && lastFrame[p + 2] == wanted[2]) {
                for (int c = 0; c < 3; ++c)
                    outFrame[p + c] = uint8_t(wanted[c]);
                outFrame[p + 3] = transparentIndex;
                continue;
            }

            if (!std::equal(wanted, wanted + 3, searched)) {
                int bestDiff = 1000000;
                found = 0;
                findClosestPaletteColour(palette, wanted, found, bestDiff, 1);
                std::copy(wanted, wanted + 3, searched);
            }
            const std::array<int, 3> &entry = palette.mColours[found];
            const int error[3] = {
                    work[0] - entry[0] * 256, work[1] - entry[1] * 256, work[2] - entry[2] * 256};
            for (int c = 0; c < 3; ++c)
                outFrame[p + c] = uint8_t(entry[c]);
            outFrame[p + 3] = uint8_t(found);

            // Floyd-Steinberg weights; the error stays inside the frame rather than wrapping from
            // one edge to the other.
            if (x + 1 < width)
                spread(work + 3, error, 7);
            if (hasBelow) {
                if (x > 0)
                    spread(&below[3 * size_t(x - 1)], error, 3);
                spread(&below[3 * size_t(x)], error, 5);
                if (x + 1 < width)
                    spread(&below[3 * size_t(x + 1)], error, 1);
            }
        }
        std::swap(row, below);
        if (y + 2 < height)
            load(below, y + 2);
    }
}

void GifWriter::thresholdImage(const uint8_t *lastFrame, const uint8_t *nextFrame,
        uint8_t *outFrame, const Palette &palette) const
{
    const qsizetype pixelCount = qsizetype(mSize.width()) * mSize.height();
    int searched[3] = {-1, -1, -1};
    int found = 1;
    for (qsizetype i = 0; i < pixelCount; ++i) {
        const qsizetype p = i * bytesPerPixel;
        if (lastFrame && sameColour(lastFrame + p, nextFrame + p)) {
            // The output may be the previous frame itself: its colour is already in place.
            for (int c = 0; c < 3; ++c)
                outFrame[p + c] = lastFrame[p + c];
            outFrame[p + 3] = transparentIndex;
            continue;
        }

        const int colour[3] = {nextFrame[p], nextFrame[p + 1], nextFrame[p + 2]};
        if (!std::equal(colour, colour + 3, searched)) {
            int bestDiff = 1000000;
            found = 1;
            findClosestPaletteColour(palette, colour, found, bestDiff, 1);
            std::copy(colour, colour + 3, searched);
        }
        for (int c = 0; c < 3; ++c)
            outFrame[p + c] = uint8_t(palette.mColours[found][c]);
        outFrame[p + 3] = uint8_t(found);
    }
}

void GifWriter::findClosestPaletteColour(
        const Palette &palette, const int colour[3], int &bestIndex, int &bestDiff, int treeRoot)
{
    const int tableSize = 1 << palette.mBitDepth;
    if (treeRoot >= tableSize) {
        const int index = treeRoot - tableSize;
        if (index == transparentIndex)
            return;
        const std::array<int, 3> &entry = palette.mColours[index];
        const int diff = std::abs(colour[0] - entry[0]) + std::abs(colour[1] - entry[1])
                + std::abs(colour[2] - entry[2]);
        if (diff < bestDiff) {
            bestIndex = index;
            bestDiff = diff;
        }
        return;
    }

    // Search the side of the split plane that holds the colour first; the other side can only
    // help when the plane is nearer than the best match so far.
    const int value = colour[palette.mSplitComponents[treeRoot]];
    const int splitValue = palette.mSplitValues[treeRoot];
    if (splitValue > value) {
        findClosestPaletteColour(palette, colour, bestIndex, bestDiff, treeRoot * 2);
        if (bestDiff > splitValue - value)
            findClosestPaletteColour(palette, colour, bestIndex, bestDiff, treeRoot * 2 + 1);
    } else {
        findClosestPaletteColour(palette, colour, bestIndex, bestDiff, treeRoot * 2 + 1);
        if (bestDiff > value - splitValue)
            findClosestPaletteColour(palette, colour, bestIndex, bestDiff, treeRoot * 2);
    }
}

void GifWriter::writeBit(BitStatus &stat, unsigned bit)
{
    stat.mByte |= uint8_t((bit & 1) << stat.mBitIndex);
    ++stat.mBitIndex;
    if (stat.mBitIndex > 7) {
        stat.mChunk[stat.mChunkIndex++] = stat.mByte;
        stat.mBitIndex = 0;
        stat.mByte = 0;
    }
}

void GifWriter::writeCode(BitStatus &stat, unsigned code, unsigned length)
{
    for (unsigned i = 0; i < length; ++i) {
        writeBit(stat, code >> i);
        if (stat.mChunkIndex == 255)
            writeChunk(stat);
    }
}

void GifWriter::writeChunk(BitStatus &stat)
{
    putByte(uint8_t(stat.mChunkIndex));
    putText(reinterpret_cast<const char *>(stat.mChunk.data()), stat.mChunkIndex);
    stat.mBitIndex = 0;
    stat.mByte = 0;
    stat.mChunkIndex = 0;
}

void GifWriter::putText(const char *text)
{
    putText(text, qsizetype(std::strlen(text)));
}

void GifWriter::putText(const char *data, qsizetype length)
{
    mPending.append(data, length);
}

void GifWriter::putByte(uint8_t byte)
{
    mPending.append(char(byte));
}

void GifWriter::putColour(const int colour[3])
{
    for (int c = 0; c < 3; ++c)
        putByte(uint8_t(colour[c]));
}

void GifWriter::putShort(int value)
{
    putByte(uint8_t(value & 0xFF));
    putByte(uint8_t((value >> 8) & 0xFF));
}

void GifWriter::flush()
{
    mDevice->write(mPending);
    mPending.resize(0);
}
