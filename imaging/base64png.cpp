#include "imaging/base64png.h"

#include "imaging/base64decodingdevice.h"
#include "imaging/pngencoder.h"

#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

// The colours of an image up to the 256 an indexed PNG holds, each with its index: an open
// addressing table, as a few thousand pixels per row would make a tree or QHash the bottleneck.
class PaletteIndex
{
public:
    // The colour's index, added if new; -1 once the colour would be the 257th.
    int indexOf(QRgb colour)
    {
        quint32 slot = (colour * 0x9e3779b1u) >> (32 - slotBits);
        while (mSlots[slot] != 0) {
            const int index = mSlots[slot] - 1;
            if (mColours[index] == colour)
                return index;
            slot = (slot + 1) & (slotCount - 1);
        }
        if (mCount == 256)
            return -1;
        mColours[mCount] = colour;
        mSlots[slot] = quint16(++mCount);
        return mCount - 1;
    }

    QList<QRgb> colourTable() const
    {
        return QList<QRgb>(mColours.begin(), mColours.begin() + mCount);
    }

private:
    static constexpr int slotBits = 10;
    static constexpr quint32 slotCount = 1u << slotBits;
    // Index + 1 of the colour in each slot; 0 for a free slot.
    std::array<quint16, slotCount> mSlots{};
    std::array<QRgb, 256> mColours{};
    int mCount = 0;
};

} // namespace

QImage Base64Png::indexed(const QImage &image)
{
    // Unpremultiplying maps distinct stored pixels to distinct colours, so premultiplied pixels
    // can be told apart as they are stored and only the table needs converting.
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = premultiplied || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    QImage result(pixels.size(), QImage::Format_Indexed8);
    if (pixels.isNull() || result.isNull())
        return QImage();

    PaletteIndex colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *indices = result.scanLine(y);
        // Pixel art repeats colours along a row, which saves most look-ups.
        QRgb previous = 0;
        int previousIndex = -1;
        for (int x = 0; x < pixels.width(); ++x) {
            if (previousIndex < 0 || line[x] != previous) {
                previous = line[x];
                previousIndex = colours.indexOf(previous);
                if (previousIndex < 0)
                    return QImage();
            }
            indices[x] = uchar(previousIndex);
        }
    }
    QList<QRgb> colourTable = colours.colourTable();
    if (premultiplied)
        std::transform(colourTable.begin(), colourTable.end(), colourTable.begin(),
                [](QRgb colour) { return qUnpremultiply(colour); });
    result.setColorTable(colourTable);
    return result;
}

QByteArray Base64Png::encode(const QImage &image, int rgbaLevel, int indexedLevel)
{
    const QImage indexedImage = indexed(image);
    return indexedImage.isNull() ? PngEncoder::toBase64(image, rgbaLevel)
                                 : PngEncoder::toBase64(indexedImage, indexedLevel);
}

QSize Base64Png::declaredSize(QByteArrayView base64)
{
    // Read through the very device and reader that decode() reads through, so that the size is
    // that of the bytes that decode() would decode, whatever else the text holds: characters
    // outside the alphabet, which the device skips, can't put the header out of sight.
    Base64DecodingDevice png(base64);
    return QImageReader(&png, "PNG").size();
}

QImage Base64Png::decode(QByteArrayView base64)
{
    // Decoded as it is read: a layer's PNG bytes are never held whole besides its text.
    Base64DecodingDevice png(base64);
    QImageReader reader(&png, "PNG");
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}
