/*
 * Decodes the same text twice, once in a single call of fromBase64() and once through the device
 * in pieces of a fixed size, and demands equal bytes. As the expectation comes from fromBase64()
 * itself, malformed text needs no answer written by hand.
 */
#include "imaging/base64decodingdevice.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

// The device must give exactly the bytes that QByteArray::fromBase64() gives, however the reader
// cuts its reads.
class tst_Base64DecodingDevice : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatFromBase64Gives_data();
    void readsWhatFromBase64Gives();
};

void tst_Base64DecodingDevice::readsWhatFromBase64Gives_data()
{
    QTest::addColumn<QByteArray>("text");
    QByteArray bytes(1000, Qt::Uninitialized);
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    const QByteArray encoded = bytes.toBase64();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("whole bytes") << encoded;
    QTest::newRow("one byte, padded") << bytes.first(1).toBase64();
    QTest::newRow("two bytes, padded") << bytes.first(2).toBase64();
    QTest::newRow("unpadded") << bytes.first(5).toBase64(QByteArray::OmitTrailingEquals);
    QTest::newRow("line breaks") << QByteArray(encoded).insert(76, "\r\n").insert(300, '\n');
    QTest::newRow("characters outside the alphabet")
            << QByteArray(encoded).insert(0, "*").insert(7, " ").insert(402, "=-_");
    QTest::newRow("padding in the middle") << bytes.first(4).toBase64() + bytes.first(9).toBase64();
    QTest::newRow("only characters outside the alphabet") << QByteArray("!! ==");
}

void tst_Base64DecodingDevice::readsWhatFromBase64Gives()
{
    QFETCH(QByteArray, text);
    const QByteArray expected = QByteArray::fromBase64(text);
    // Four characters decode to three bytes: sizes 1 and 2 split such a group, 3 fits it, 4 and 7
    // run across groups, and 4096 is more than the 1000 bytes of the longest text.
    for (const qint64 readSize : {1, 2, 3, 4, 7, 4096}) {
        Base64DecodingDevice device(text);
        QByteArray read;
        // An empty piece ends the loop, so a device that stopped too early would leave read short
        // of expected.
        for (QByteArray piece = device.read(readSize); !piece.isEmpty();
                piece = device.read(readSize)) {
            QVERIFY(piece.size() <= readSize);
            read += piece;
        }
        QCOMPARE(read, expected);
        QVERIFY(device.atEnd());
    }
}

VEXLO_TEST_GUILESS_MAIN(tst_Base64DecodingDevice)

#include "tst_base64decodingdevice.moc"
