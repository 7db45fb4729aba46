#ifndef BASE64PNG_H
#define BASE64PNG_H

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The Base64 PNG text in which documents hold images. Images of at most 256 colours are written
// as indexed PNG (with transparency), which is exact and several times smaller and faster to
// write and read; other images as RGBA. Reading accepts any PNG. Neither touches a QObject, so
// images can be encoded and decoded on any thread.
class Base64Png
{
public:
    // The zlib levels, from the measurements in bench_layeredimageproject: for a 2048x2048 layer,
    // level 1 writes three to four times faster than the default (6) for a text at most 1% larger,
    // RGBA or indexed; level 0 is faster still but up to 16% larger for noise and many times larger
    // for pixel art.
    static constexpr int rgbaCompressionLevel = 1;
    static constexpr int indexedCompressionLevel = 1;

    static QByteArray encode(const QImage &image, int rgbaLevel = rgbaCompressionLevel,
            int indexedLevel = indexedCompressionLevel);
    // A null image when the text does not hold a PNG.
    static QImage decode(QByteArrayView base64);
    // The size that the PNG's header declares, read as decode() reads it but without decoding
    // the pixels; an invalid size when the text holds no PNG header that decode() could read,
    // and so no image that it could decode.
    static QSize declaredSize(QByteArrayView base64);
    // The image as an indexed image of its (unpremultiplied) colours, or a null image when it has
    // more than 256 of them.
    static QImage indexed(const QImage &image);
};

#endif // BASE64PNG_H
