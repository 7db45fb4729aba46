#ifndef PNGENCODER_H
#define PNGENCODER_H

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <zlib.h>

// Writes an image as a PNG straight into its Base64 text, a few rows at a time: neither the pixels
// in the PNG's layout nor the PNG itself is ever held whole, so the only large memory an encoding
// takes is the text it returns. Indexed images (Format_Indexed8, with their colour tables) become
// palette PNGs of as few bits per pixel as their colours allow, with transparency where a colour
// has any; all others become 8-bit RGBA. Any PNG reader reads the result.
//
// Where a stretch of an image is noise (random pixels, heavy dithering, photographs), the
// encoder only entropy codes it: looking for repeats there costs far more time than it saves. It
// looks for repeats again further on, so an image that is only partly noise still compresses well
// where it can.
class PngEncoder
{
public:
    // The text of the image's PNG, compressed at the zlib level given (0 to 9); an empty text when
    // the image is null or there is no memory for the text.
    static QByteArray toBase64(const QImage &image, int level);

private:
    PngEncoder(const QImage &image, int level);
    ~PngEncoder();

    bool encode();
    void writeHeader();
    void writePalette();
    bool writePixels();
    bool deflateRow(QByteArrayView row, int flush);
    void adaptStrategy();
    void writeCompressed();
    void writeChunk(const char (&type)[5], QByteArrayView data);
    void append(QByteArrayView bytes);
    void appendBase64(bool final);

    const QImage &mImage;
    const bool mIndexed;
    const int mLevel;
    int mBitsPerPixel = 8;
    z_stream mStream{};
    bool mStreamReady = false;
    // Z_DEFAULT_STRATEGY, or Z_HUFFMAN_ONLY over a stretch of noise.
    int mStrategy = Z_DEFAULT_STRATEGY;
    uLong mProbeIn = 0;
    uLong mProbeOut = 0;
    // Compressed data waiting for its IDAT chunk.
    QByteArray mCompressed;
    // PNG bytes not yet turned into text: fewer than three, or a chunk's worth.
    QByteArray mPending;
    QByteArray mText;
};

#endif // PNGENCODER_H
