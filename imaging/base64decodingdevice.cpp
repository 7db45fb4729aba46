#include "imaging/base64decodingdevice.h"

#include <array>

namespace {

// The value of each character of the Base64 alphabet; -1 for every other character.
constexpr std::array<qint8, 256> base64Values = [] {
    std::array<qint8, 256> values{};
    values.fill(-1);
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        values[uchar(alphabet[i])] = qint8(i);
    return values;
}();

} // namespace

Base64DecodingDevice::Base64DecodingDevice(QByteArrayView text)
    : mText(text)
{
    open(QIODevice::ReadOnly);
}

bool Base64DecodingDevice::isSequential() const
{
    return true;
}

qint64 Base64DecodingDevice::readData(char *data, qint64 maxSize)
{
    qint64 written = 0;
    const qsizetype size = mText.size();
    const uchar *text = reinterpret_cast<const uchar *>(mText.data());
    while (written < maxSize && mPosition < size) {
        // Four characters of the alphabet make three whole bytes: nearly all of a text.
        if (mBitCount == 0 && maxSize - written >= 3 && size - mPosition >= 4) {
            const uchar *quad = text + mPosition;
            const int values[] = {base64Values[quad[0]], base64Values[quad[1]],
                    base64Values[quad[2]], base64Values[quad[3]]};
            if ((values[0] | values[1] | values[2] | values[3]) >= 0) {
                const quint32 bits = quint32(values[0]) << 18 | quint32(values[1]) << 12
                        | quint32(values[2]) << 6 | quint32(values[3]);
                data[written] = char(bits >> 16);
                data[written + 1] = char(bits >> 8);
                data[written + 2] = char(bits);
                written += 3;
                mPosition += 4;
                continue;
            }
        }
        const int value = base64Values[text[mPosition++]];
        if (value < 0)
            continue;
        mBits = (mBits << 6) | quint32(value);
        mBitCount += 6;
        if (mBitCount >= 8) {
            mBitCount -= 8;
            data[written++] = char(mBits >> mBitCount);
            mBits &= (1u << mBitCount) - 1;
        }
    }
    // The end of the text is the end of the data; an empty read before it is no end.
    return written == 0 && mPosition == size ? -1 : written;
}

qint64 Base64DecodingDevice::writeData(const char *, qint64)
{
    return -1;
}
