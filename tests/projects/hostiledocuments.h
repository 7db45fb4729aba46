#ifndef HOSTILEDOCUMENTS_H
#define HOSTILEDOCUMENTS_H

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtEndian>

// Documents made to strain the readers: images whose headers declare more than their data holds,
// and layered documents of many layers or long strings. Shared by the hostile-document tests and
// their benchmark.
namespace HostileDocuments {

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(crc32(typed), crc.data());
    return chunk + typed + crc;
}

// A PNG of a few bytes whose header declares an 8-bit RGBA image of the given size; its data
// holds one row.
inline QByteArray pngHeaderClaiming(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8;
    header[9] = 6;
    // qCompress puts the length before the zlib stream.
    const QByteArray row = qCompress(QByteArray(1 + 4 * qMin(width, 64), '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", row)
            + pngChunk("IEND", QByteArray());
}

// A PNG of size x size red pixels.
inline QByteArray smallPng(int size = 4)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A layered document of one layer per PNG, bottom first, each named name, whose image text is
// textBefore followed by the PNG's Base64 text; projectKeys go into the project object besides
// the layers.
inline QByteArray layeredDocument(const QList<QByteArray> &layerPngs,
        const QJsonObject &projectKeys = {}, const QString &textBefore = {},
        const QString &name = QStringLiteral("Layer"))
{
    QJsonArray layers;
    for (const QByteArray &png : layerPngs) {
        layers.append(QJsonObject{{QStringLiteral("name"), name},
                {QStringLiteral("opacity"), 1.0}, {QStringLiteral("visible"), true},
                {QStringLiteral("imageData"), textBefore + QString::fromLatin1(png.toBase64())}});
    }
    QJsonObject project = projectKeys;
    project.insert(QStringLiteral("layers"), layers);
    return QJsonDocument(QJsonObject{{QStringLiteral("project"), project}})
            .toJson(QJsonDocument::Compact);
}

// A layered document of count copies of one layer object, written as text: building hundreds of
// thousands of JSON objects would take longer than reading them.
inline QByteArray repeatedLayerDocument(qsizetype count, const QByteArray &layerObject)
{
    QByteArray text = R"({"project":{"layers":[)";
    text.reserve(text.size() + count * (layerObject.size() + 1) + 4);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += layerObject;
    }
    return text + "]}}";
}

// The JSON object of a visible layer of the given PNG.
inline QByteArray layerObject(const QByteArray &png)
{
    return R"({"imageData":")" + png.toBase64()
            + R"(","name":"Layer","opacity":1,"visible":true})";
}

} // namespace HostileDocuments

#endif // HOSTILEDOCUMENTS_H
