/*
 * Builds image layers, writes one to JSON and reads it back, and checks names, opacity, cloning
 * and the signals that go with them. The tests share only a 2x2 sample image and make their own
 * layers, so they can run in any order. Signal spies are attached just before the step they watch,
 * so setup calls don't count.
 */
#include "projects/imagelayer.h"
#include "testregistry.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Four pixels with every kind of alpha, so that a round trip shows any premultiplication loss.
QImage sampleImage()
{
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(1, 0, QColor(0, 255, 0, 128));
    image.setPixelColor(0, 1, QColor(0, 0, 0, 0));
    image.setPixelColor(1, 1, QColor(10, 20, 30, 255));
    return image;
}

} // namespace

class tst_ImageLayer : public QObject
{
    Q_OBJECT

private slots:
    void newLayerIsVisibleAndOpaque();
    void writeThenReadRestoresEverything();
    void readTakesDefaultsForMissingKeys();
    void undecodableImageKeepsThePreviousOne();
    void setNameMirrorsTheObjectName();
    // QtTest calls the slot ending in _data first, then runs the test of the same name once for
    // each row.
    void opacityFollowsTheFuzzyRule_data();
    void opacityFollowsTheFuzzyRule();
    void cloneCopiesAndSharesPixelsUntilPainted();
};

void tst_ImageLayer::newLayerIsVisibleAndOpaque()
{
    // Declared before the layer, so the layer is destroyed first and leaves its parent. The other
    // way round, the parent would delete an object on the stack.
    QObject parent;
    ImageLayer layer(&parent, sampleImage());
    QCOMPARE(layer.parent(), &parent);
    QVERIFY(layer.isVisible());
    QCOMPARE(layer.opacity(), 1.0);
    QCOMPARE(layer.size(), QSize(2, 2));

    ImageLayer empty;
    QVERIFY(!empty.isVisible());
    QCOMPARE(empty.opacity(), 0.0);
    QCOMPARE(empty.size(), QSize(-1, -1));
}

void tst_ImageLayer::writeThenReadRestoresEverything()
{
    ImageLayer layer(nullptr, sampleImage());
    layer.setName(QStringLiteral("Outline"));
    layer.setOpacity(0.3);
    layer.setVisible(false);
    QJsonObject object;
    layer.write(object);
    // QJsonObject returns its keys sorted, so the list is alphabetical. An extra key would fail
    // here too.
    QCOMPARE(object.keys(),
            (QStringList{QStringLiteral("imageData"),
                    QStringLiteral("name"), QStringLiteral("opacity"), QStringLiteral("visible")}));

    ImageLayer read;
    QSignalSpy nameSpy(&read, &ImageLayer::nameChanged);
    QSignalSpy opacitySpy(&read, &ImageLayer::opacityChanged);
    read.read(object);
    QCOMPARE(read.name(), QStringLiteral("Outline"));
    QCOMPARE(read.opacity(), 0.3);
    QCOMPARE(read.isVisible(), false);
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(opacitySpy.count(), 1);
    // QImage compares formats as well as pixels, so both sides are brought to one format.
    QCOMPARE(read.image()->convertToFormat(QImage::Format_ARGB32),
            sampleImage().convertToFormat(QImage::Format_ARGB32));
}

void tst_ImageLayer::readTakesDefaultsForMissingKeys()
{
    ImageLayer source(nullptr, sampleImage());
    QJsonObject written;
    source.write(written);

    ImageLayer layer(nullptr, QImage());
    layer.read(
            QJsonObject{{QStringLiteral("imageData"), written.value(QStringLiteral("imageData"))},
                    {QStringLiteral("opacity"), QStringLiteral("not a number")}});
    // A value of the wrong type ends like a missing one: the string opacity gives 0.0, the absent
    // visible gives false.
    QVERIFY(!layer.isVisible());
    QCOMPARE(layer.opacity(), 0.0);
    QCOMPARE(layer.name(), QString());
    QCOMPARE(layer.size(), QSize(2, 2));
}

void tst_ImageLayer::undecodableImageKeepsThePreviousOne()
{
    ImageLayer layer(nullptr, sampleImage());
    layer.read(QJsonObject{{QStringLiteral("imageData"), QStringLiteral("bm90IGEgcG5n")}});
    QCOMPARE(*layer.image(), sampleImage());

    ImageLayer fresh;
    fresh.read(QJsonObject{{QStringLiteral("name"), QStringLiteral("Broken")}});
    // Without an earlier image to keep, image() still returns a usable pointer, to a null image.
    QVERIFY(fresh.image()->isNull());
}

void tst_ImageLayer::setNameMirrorsTheObjectName()
{
    ImageLayer layer(nullptr, sampleImage());
    QSignalSpy spy(&layer, &ImageLayer::nameChanged);
    layer.setName(QStringLiteral("Sky"));
    QCOMPARE(layer.objectName(), QStringLiteral("Sky"));
    QCOMPARE(spy.count(), 1);
    layer.setName(QStringLiteral("Sky"));
    QCOMPARE(spy.count(), 1);
}

void tst_ImageLayer::opacityFollowsTheFuzzyRule_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<bool>("changes");
    QTest::newRow("tiny relative change") << 1.0 << 1.0 + 1e-14 << false;
    // The rows agree with qFuzzyCompare(), which scales the difference by 1e12 and compares it
    // with the smaller value. From 1.0, 1e-14 gives 0.01, so equal; from 1e-13 to 0.0 gives 0.1
    // against 0, so different.
    QTest::newRow("from almost zero to zero") << 1e-13 << 0.0 << true;
    QTest::newRow("from zero to zero") << 0.0 << 0.0 << false;
    QTest::newRow("half") << 1.0 << 0.5 << true;
}

void tst_ImageLayer::opacityFollowsTheFuzzyRule()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(bool, changes);
    ImageLayer layer;
    // A default layer has opacity 0.0, so without this step the row starting from 0.0 would set
    // nothing new.
    layer.setOpacity(1.0);
    layer.setOpacity(from);
    QCOMPARE(layer.opacity(), from);
    QSignalSpy spy(&layer, &ImageLayer::opacityChanged);
    layer.setOpacity(to);
    QCOMPARE(spy.count(), changes ? 1 : 0);
    QCOMPARE(layer.opacity(), changes ? to : from);
}

void tst_ImageLayer::cloneCopiesAndSharesPixelsUntilPainted()
{
    QObject parent;
    ImageLayer layer(&parent, sampleImage());
    layer.setName(QStringLiteral("Ink"));
    layer.setOpacity(0.25);

    std::unique_ptr<ImageLayer> copy(layer.clone());
    QCOMPARE(copy->parent(), nullptr);
    QCOMPARE(copy->name(), QStringLiteral("Ink copy"));
    QCOMPARE(copy->opacity(), 0.25);
    QVERIFY(copy->isVisible());
    // constBits() doesn't detach, whereas bits() would copy the shared pixels and make the
    // addresses differ.
    QCOMPARE(copy->image()->constBits(), std::as_const(layer).image()->constBits());

    // Writing detaches the copy's pixels, so the original keeps its red corner.
    copy->image()->setPixelColor(0, 0, Qt::blue);
    QCOMPARE(layer.image()->pixelColor(0, 0), QColor(Qt::red));

    std::unique_ptr<ImageLayer> copyOfCopy(copy->clone());
    QCOMPARE(copyOfCopy->name(), QStringLiteral("Ink copy copy"));
}

VEXLO_TEST_GUILESS_MAIN(tst_ImageLayer)
#include "tst_imagelayer.moc"
