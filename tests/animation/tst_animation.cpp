/*
 * Checks the Animation object from its initial values through change signals, sprite sheet
 * arithmetic, JSON reading and writing, comparison and debug output. Tests that concern all
 * properties walk the meta-object instead of naming setters, so they also notice a property added
 * later. The others fill an object through setUp() and compare it with literal expectations. Where
 * a test has a companion ending in _data, Qt Test calls that first and then runs the test once for
 * each row.
 */
#include "animation/animation.h"
#include "testregistry.h"

#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <limits>

// Qt Test finds the tests as private slots, so a new test must be declared here to run. Each one
// builds its own Animation, and none depends on what another left behind.
class tst_Animation : public QObject
{
    Q_OBJECT

private slots:
    void newAnimation();
    void settersSignalOnlyChanges();
    void cellArithmetic_data();
    void cellArithmetic();
    void farPositionsStayInRange();
    void writeAndRead_data();
    void writeAndRead();
    void readEmptyObject();
    void readDamagedValues_data();
    void readDamagedValues();
    void equality();
    void debugForm();
};

namespace {

// Goes through the public setters and covers all eight properties. Six ints stand in a row, so
// mind their order: rate, count, x, y, width, height.
void setUp(Animation &animation, const QString &name, int fps, int frameCount, int frameX,
        int frameY, int frameWidth, int frameHeight, bool reverse)
{
    animation.setName(name);
    animation.setFps(fps);
    animation.setFrameCount(frameCount);
    animation.setFrameX(frameX);
    animation.setFrameY(frameY);
    animation.setFrameWidth(frameWidth);
    animation.setFrameHeight(frameHeight);
    animation.setReverse(reverse);
}

// Starting at propertyOffset() leaves out what QObject declares, such as objectName. The order is
// that of declaration and is the same on each call.
QList<QMetaProperty> ownProperties(const QObject &object)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties.append(meta->property(i));
    return properties;
}

// The result must differ from the input, or the signal test would wait for a change that never
// happens: false becomes true, 0 becomes 3, an empty string becomes "x". A property of another
// type stops the run until it gets a case here.
QVariant otherValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 3;
    case QMetaType::QString:
        return value.toString() + QStringLiteral("x");
    default:
        qFatal("no other value for type %s", value.typeName());
    }
}

} // namespace

// The frame rate is expected to start at 0, not at Animation::defaultFps, which comes in when a
// document is read.
void tst_Animation::newAnimation()
{
    const Animation animation;
    QCOMPARE(animation.name(), QString());
    QCOMPARE(animation.fps(), 0);
    QCOMPARE(animation.frameCount(), 0);
    QCOMPARE(animation.frameX(), 0);
    QCOMPARE(animation.frameY(), 0);
    QCOMPARE(animation.frameWidth(), 0);
    QCOMPARE(animation.frameHeight(), 0);
    QCOMPARE(animation.isReverse(), false);
}

// Writes the same new value twice to each property: the first write must signal once, the second
// must leave the count at 1. The count of eight makes adding or removing a property fail here, a
// reminder to look at the other tests as well.
void tst_Animation::settersSignalOnlyChanges()
{
    Animation animation;
    const QList<QMetaProperty> properties = ownProperties(animation);
    QCOMPARE(properties.size(), 8);
    for (const QMetaProperty &property : properties) {
        QVERIFY2(property.hasNotifySignal(), property.name());
        QSignalSpy spy(&animation, property.notifySignal());
        const QVariant value = otherValue(property.read(&animation));
        QVERIFY(property.write(&animation, value));
        QCOMPARE(property.read(&animation), value);
        QCOMPARE(spy.count(), 1);
        QVERIFY(property.write(&animation, value));
        QCOMPARE(spy.count(), 1);
    }
}

// The expected numbers follow from whole divisions: column = x / width, row = y / height, cells
// per row = sheet width / frame width but at least 1, index = row * cells per row + column. For x
// 40, y 20, 16 x 16 frames and a sheet of 64, that is column 2, row 1 and index 1 * 4 + 2 = 6.
void tst_Animation::cellArithmetic_data()
{
    QTest::addColumn<int>("frameX");
    QTest::addColumn<int>("frameY");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("sheetWidth");
    QTest::addColumn<int>("framesWide");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startIndex");

    QTest::newRow("sheet narrower than a frame") << 0 << 0 << 16 << 16 << 10 << 1 << 0 << 0 << 0;
    QTest::newRow("four cells") << 0 << 0 << 16 << 16 << 64 << 4 << 0 << 0 << 0;
    QTest::newRow("partial cell ignored") << 0 << 0 << 16 << 16 << 70 << 4 << 0 << 0 << 0;
    QTest::newRow("on cell corner") << 32 << 16 << 16 << 16 << 64 << 4 << 2 << 1 << 6;
    QTest::newRow("rounded down to cell") << 40 << 20 << 16 << 16 << 64 << 4 << 2 << 1 << 6;
    // Width and height differ here, so mixing them up would show: 64 / 32 is column 2, while 64 /
    // 16 would be 4.
    QTest::newRow("wide frames") << 64 << 32 << 32 << 16 << 128 << 4 << 2 << 2 << 10;
    // Frame sizes below 1 only come from damaged documents: they count as 1 instead of dividing
    // by zero.
    QTest::newRow("zero frame width") << 5 << 0 << 0 << 16 << 64 << 64 << 5 << 0 << 5;
    // Counted as height 1, y 3 is row 3, and the index is 3 * 4 + 0 = 12.
    QTest::newRow("negative frame height") << 0 << 3 << 16 << -4 << 64 << 4 << 0 << 3 << 12;
}

void tst_Animation::cellArithmetic()
{
    QFETCH(int, frameX);
    QFETCH(int, frameY);
    QFETCH(int, frameWidth);
    QFETCH(int, frameHeight);
    QFETCH(int, sheetWidth);

    Animation animation;
    setUp(animation, QStringLiteral("a"), 4, 4, frameX, frameY, frameWidth, frameHeight, false);
    QTEST(animation.framesWide(sheetWidth), "framesWide");
    QTEST(animation.startColumn(), "startColumn");
    QTEST(animation.startRow(), "startRow");
    QTEST(animation.startIndex(sheetWidth), "startIndex");
}

// With 1 x 1 frames the column and row equal the position, so the plain index would be 64 *
// 2147483647 + 2147483647, far beyond an int. The result must stop at the limit instead of
// wrapping round, and likewise at the lower end.
void tst_Animation::farPositionsStayInRange()
{
    Animation animation;
    setUp(animation,
            QStringLiteral("far"), 4, 4, std::numeric_limits<int>::max(),
                    std::numeric_limits<int>::max(), 1, 1, false);
    QCOMPARE(animation.startIndex(64), std::numeric_limits<int>::max());

    animation.setFrameX(std::numeric_limits<int>::min());
    animation.setFrameY(std::numeric_limits<int>::min());
    QCOMPARE(animation.startIndex(64), std::numeric_limits<int>::min());
}

void tst_Animation::writeAndRead_data()
{
    QTest::addColumn<bool>("reverse");

    QTest::newRow("forwards") << false;
    QTest::newRow("reverse") << true;
}

// The unrelated key shows that write() adds to the object it is given rather than replacing it.
// The six numbers are all different, so two values stored under each other's key would be noticed.
void tst_Animation::writeAndRead()
{
    QFETCH(bool, reverse);

    Animation animation;
    setUp(animation, QStringLiteral("Walk"), 12, 6, 16, 32, 8, 24, reverse);
    QJsonObject json{{QStringLiteral("other"), QStringLiteral("kept")}};
    animation.write(json);

    QJsonObject expected{
            {QStringLiteral("other"), QStringLiteral("kept")},
                    {QStringLiteral("name"), QStringLiteral("Walk")},
                            {QStringLiteral("fps"), 12},
                                    {QStringLiteral("frameCount"), 6},
                                            {QStringLiteral("frameX"), 16},
                                                    {QStringLiteral("frameY"), 32},
                                                            {QStringLiteral("frameWidth"), 8},
                                                                    {QStringLiteral("frameHeight"),
                                                                             24},
                                                            };
    // The key is expected only when set; a forwards animation must be written without it, and the
    // comparison fails on an extra key too.
    if (reverse)
        expected.insert(QStringLiteral("reverse"), true);
    QCOMPARE(json, expected);

    Animation readBack;
    readBack.read(json);
    QVERIFY(readBack == animation);
}

// Three of the starting values, fps 4, frameX 0 and frameWidth 0, already equal what an empty
// object gives, and the other five do not. One read thus shows both that missing keys reset a
// property and that unchanged ones stay silent.
void tst_Animation::readEmptyObject()
{
    Animation animation;
    setUp(animation, QStringLiteral("Run"), 4, 3, 0, 7, 0, 9, true);

    const QList<QMetaProperty> properties = ownProperties(animation);
    // The spies start after setUp(), so its signals are not counted. Shared pointers hold them
    // because a spy cannot be copied into a list.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const QMetaProperty &property : properties)
        spies.append(QSharedPointer<QSignalSpy>::create(&animation, property.notifySignal()));

    animation.read(QJsonObject());
    QCOMPARE(animation.name(), QString());
    // A document without a frame rate gets the one of a new animation.
    QCOMPARE(animation.fps(), Animation::defaultFps);
    QCOMPARE(animation.frameCount(), 0);
    QCOMPARE(animation.frameX(), 0);
    QCOMPARE(animation.frameY(), 0);
    QCOMPARE(animation.frameWidth(), 0);
    QCOMPARE(animation.frameHeight(), 0);
    QCOMPARE(animation.isReverse(), false);

    const QSet<QByteArray> changed{"name", "frameCount", "frameY", "frameHeight", "reverse"};
    for (int i = 0; i < properties.size(); ++i)
        QCOMPARE(spies.at(i)->count(), changed.contains(properties.at(i).name()) ? 1 : 0);
}

// A damaged value must fall back by itself, without being rounded or converted: 2.5 does not
// become 2, nor the text "12" the number 12. The good rate of 30 shows that valid input still gets
// through.
void tst_Animation::readDamagedValues_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frameX");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("name");

    // The valid frameX beside the rate must survive, which shows that one bad value does not
    // discard the rest.
    const auto fps = [](const QJsonValue &value) {
        return QJsonObject{{QStringLiteral("fps"), value}, {QStringLiteral("frameX"), 3}};
    };
    QTest::newRow("zero fps") << fps(0) << Animation::defaultFps << 3 << false << QString();
    QTest::newRow("negative fps") << fps(-2) << Animation::defaultFps << 3 << false << QString();
    QTest::newRow("fractional fps") << fps(2.5) << Animation::defaultFps << 3 << false << QString();
    QTest::newRow("text fps") << fps(QStringLiteral("12"))
            << Animation::defaultFps << 3 << false << QString();
    QTest::newRow("good fps") << fps(30) << 30 << 3 << false << QString();
    QTest::newRow("fractional frame x") << QJsonObject{{QStringLiteral("frameX"), 1.5}}
            << Animation::defaultFps << 0 << false << QString();
    // A whole number, but beyond the range of an int.
    QTest::newRow("huge frame x") << QJsonObject{{QStringLiteral("frameX"), 1e12}}
            << Animation::defaultFps << 0 << false << QString();
    QTest::newRow("text reverse") << QJsonObject{{QStringLiteral("reverse"), QStringLiteral("yes")}}
            << Animation::defaultFps << 0 << false << QString();
    QTest::newRow("number name") << QJsonObject{{QStringLiteral("name"), 5}}
            << Animation::defaultFps << 0 << false << QString();
}

// A new animation has rate 0, so finding defaultFps proves that read() put it there.
void tst_Animation::readDamagedValues()
{
    QFETCH(QJsonObject, json);

    Animation animation;
    animation.read(json);
    QTEST(animation.fps(), "fps");
    QTEST(animation.frameX(), "frameX");
    QTEST(animation.isReverse(), "reverse");
    QTEST(animation.name(), "name");
}

// Each step takes back the previous change before making its own, so exactly one property differs
// at a time. The names differ in case alone.
void tst_Animation::equality()
{
    Animation a;
    Animation b;
    setUp(a, QStringLiteral("Walk"), 4, 4, 0, 0, 16, 16, false);
    setUp(b, QStringLiteral("Walk"), 4, 4, 0, 0, 16, 16, false);
    QVERIFY(a == b);

    b.setFrameX(16);
    QVERIFY(!(a == b));

    b.setFrameX(0);
    b.setName(QStringLiteral("walk"));
    QVERIFY(!(a == b));

    b.setName(QStringLiteral("Walk"));
    b.setReverse(true);
    QVERIFY(!(a == b));
}

// Fixes the exact text, including the order of the fields, the quotes round the name and the form
// for a null pointer.
void tst_Animation::debugForm()
{
    Animation animation;
    setUp(animation, QStringLiteral("Walk"), 4, 3, 16, 32, 8, 24, true);

    QString text;
    {
        // The inner block ends the stream's life before the text is compared.
        QDebug debug(&text);
        // The spacing after the animation shows that its form restored the stream's setting.
        debug << &animation << static_cast<const Animation *>(nullptr) << 1;
    }
    QCOMPARE(text,
            QStringLiteral("(Animation name=\"Walk\" fps=4 frameX=16 frameY=32 frameWidth=8 "
                                  "frameHeight=24 frameCount=3 reverse=true) Animation(0x0) 1 "));
}

// The class has Q_OBJECT in a source file, so the moc output has to be included below, after its
// definition.
VEXLO_TEST_GUILESS_MAIN(tst_Animation)

#include "tst_animation.moc"
