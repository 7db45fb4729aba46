#ifndef BASE64DECODINGDEVICE_H
#define BASE64DECODINGDEVICE_H

#include <QByteArrayView>
#include <QIODevice>

// Reads the bytes that a Base64 text stands for, decoding as they are read, so that a reader (such
// as the PNG decoder) can take a large text without its bytes ever being held whole. It decodes as
// QByteArray::fromBase64() does by default: characters outside the alphabet are skipped. The text
// must outlive the device.
class Base64DecodingDevice : public QIODevice
{
public:
    explicit Base64DecodingDevice(QByteArrayView text);

    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArrayView mText;
    qsizetype mPosition = 0;
    // Bits read from the text and not yet handed out as a byte.
    quint32 mBits = 0;
    int mBitCount = 0;
};

#endif // BASE64DECODINGDEVICE_H
