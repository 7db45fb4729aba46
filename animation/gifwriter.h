#ifndef GIFWRITER_H
#define GIFWRITER_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

class QBuffer;
class QIODevice;

// Writes equally sized images as an animated GIF89a stream that loops forever. Every frame gets a
// 256-entry colour table of its own, built by median cut; its pixels are mapped onto the table by
// Floyd-Steinberg error diffusion or by plain nearest colour, and pixels that still show the
// colour of the previous frame become the transparent index 0, so that unchanged areas compress
// to almost nothing. The source alpha does not reach the file: transparent pixels come out black.
//
// Construction writes the header, each writeFrame() one frame, and destruction the trailer.
class GifWriter
{
public:
    // The widest and highest canvas that a GIF can describe.
    static constexpr int maximumSide = 0xFFFF;

    // A frame's colour table, which doubles as a k-d tree over its colours: node 1 is the root,
    // node k has the children 2k and 2k + 1, nodes 1 to 255 split on one channel and nodes 256 to
    // 511 are the leaves, node 256 + i standing for table index i. Index 0 is kept for the
    // transparent "unchanged" pixels and stays black.
    struct Palette
    {
        // Builds the table from the pixels of next, or, when previous is not null, from those of
        // its pixels whose colour differs from previous at the same place.
        Palette(const QImage &previous, const QImage &next, bool buildForDither);

        // Median cut of count pixels into the table indices firstIndex to lastIndex - 1, recording
        // the split planes from treeNode down.
        void split(uint8_t *pixels, qsizetype count, int firstIndex, int lastIndex, int splitIndex,
                int splitDistance, int treeNode);

        int mBitDepth = 8;
        std::array<std::array<int, 3>, 256> mColours{};
        // Per split node: the channel it splits on (0 red, 1 green, 2 blue) and the value it splits at.
        std::array<uint8_t, 256> mSplitComponents{};
        std::array<uint8_t, 256> mSplitValues{};
        bool mBuildForDither = false;
    };

    // The LZW bit packer: the pending byte and the data sub-block being filled.
    struct BitStatus
    {
        uint8_t mBitIndex = 0;
        uint8_t mByte = 0;
        uint32_t mChunkIndex = 0;
        std::array<uint8_t, 256> mChunk{};
    };

    // The whole stream for frames, each frame shown for delay hundredths of a second. The canvas
    // takes the size of the first frame and later frames are stretched to it. Nothing at all
    // (not even a header) comes back for no frames or for a first frame without pixels or larger
    // than a GIF can describe.
    static QByteArray encode(const QVector<QImage> &frames, int delay, bool dither);

    // Writes the header to device, which must be open for writing and outlive the writer.
    // The delay is clamped to what the format holds (0 to 65535); a delay of 0 also leaves out
    // the looping extension. size must be 1 to maximumSide pixels in both directions.
    GifWriter(const QSize &size, int delay, QIODevice &device);
    ~GifWriter();

    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    void setDither(bool dither);

    // Quantises and writes one frame, stretched to the canvas; a null frame is written black.
    void writeFrame(QImage frame);

private:
    void writeLzwImage(const Palette &palette);
    void writePalette(const Palette &palette);

    void ditherImage(const uint8_t *lastFrame, const uint8_t *nextFrame, uint8_t *outFrame,
            const Palette &palette) const;
    void thresholdImage(const uint8_t *lastFrame, const uint8_t *nextFrame, uint8_t *outFrame,
            const Palette &palette) const;
    static void findClosestPaletteColour(const Palette &palette, const int colour[3],
            int &bestIndex, int &bestDiff, int treeRoot);

    void writeBit(BitStatus &stat, unsigned bit);
    void writeCode(BitStatus &stat, unsigned code, unsigned length);
    void writeChunk(BitStatus &stat);

    void putText(const char *text);
    void putText(const char *data, qsizetype length);
    void putByte(uint8_t byte);
    void putColour(const int colour[3]);
    void putShort(int value);
    // Hands what the put operations gathered to the device.
    void flush();

    bool mDither = true;
    QSize mSize;
    int mDelay = 0;
    QIODevice *mDevice = nullptr;
    // Bytes gathered for the device, which gets them a block at a time rather than byte by byte.
    QByteArray mPending;
    // The frame as written: red, green and blue of the table colour and the table index.
    QImage mPreviousOutput;
    bool mFirstFrame = true;
    // The LZW dictionary, kept across frames: for each code, the code that extends it by each
    // index (0 for none).
    std::vector<uint16_t> mLzwChildren;
};

#endif // GIFWRITER_H
