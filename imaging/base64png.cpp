#include "imaging/base64png.h"

#include "imaging/imagememorybudget.h"

#include <QBuffer>
#include <QImageWriter>

#include <array>
#include <cmath>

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

// Qt's PNG writer takes a quality of 0 to 100 and maps it to the zlib level (100 - quality) * 9 / 91.
int qualityForLevel(int level)
{
    return 100 - int(std::ceil(level * 91.0 / 9.0));
}

QByteArray pngOf(const QImage &image, int level)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(qualityForLevel(level));
    if (!writer.write(image))
        return QByteArray();
    return png;
}

} // namespace

QImage Base64Png::indexed(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(argb.size(), QImage::Format_Indexed8);
    if (argb.isNull() || result.isNull())
        return QImage();

    PaletteIndex colours;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *indices = result.scanLine(y);
        // Pixel art repeats colours along a row, which saves most look-ups.
        QRgb previous = 0;
        int previousIndex = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if (previousIndex < 0 || line[x] != previous) {
                previous = line[x];
                previousIndex = colours.indexOf(previous);
                if (previousIndex < 0)
                    return QImage();
            }
            indices[x] = uchar(previousIndex);
        }
    }
    result.setColorTable(colours.colourTable());
    return result;
}

QByteArray Base64Png::encode(const QImage &image, int rgbaLevel, int indexedLevel)
{
    const QImage indexedImage = indexed(image);
    const QByteArray png = indexedImage.isNull()
            ? pngOf(image.convertToFormat(QImage::Format_ARGB32), rgbaLevel)
            : pngOf(indexedImage, indexedLevel);
    return png.toBase64();
}

QSize Base64Png::declaredSize(const QByteArray &base64)
{
    // The header of a PNG lies in its first few dozen bytes.
    constexpr qsizetype headerText = 1024;
    return ImageMemoryBudget::declaredSize(
            QByteArray::fromBase64(base64.first(std::min(headerText, base64.size()))));
}

QImage Base64Png::decode(QByteArray base64)
{
    const QByteArray::FromBase64Result png = QByteArray::fromBase64Encoding(std::move(base64));
    QImage image;
    if (!png || !image.loadFromData(*png, "PNG"))
        return QImage();
    return image;
}
