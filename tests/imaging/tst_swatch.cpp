/*
 * Checks Swatch and SwatchColour: changes to the list, the signals sent around each change, and
 * reading and writing JSON. Signal spies count the emissions and hold their arguments, which
 * listeners such as a list model depend on. The JSON tests go through QJsonObject in both
 * directions and also pin down what a swatch holds after a read has failed.
 */
#include "imaging/swatch.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// The swatch list, its signals and its JSON.
class tst_Swatch : public QObject
{
    Q_OBJECT

private slots:
    void addColour();
    void addColours();
    void renameAndRemove();
    void invalidIndices();
    void indexOfColour();
    void copy();
    void writeAndReadBack();
    void read_data();
    void read();
    void colourForms_data();
    void colourForms();
    void swatchColourDebug();
};

namespace {

QJsonObject parse(const QByteArray &json)
{
    // Text that does not parse, or whose top level is not an object, gives an empty object here,
    // so a typing mistake in a test's JSON appears as a missing colours property.
    return QJsonDocument::fromJson(json).object();
}

} // namespace

void tst_Swatch::addColour()
{
    Swatch swatch;
    QSignalSpy preSpy(&swatch, &Swatch::preColourAdded);
    QSignalSpy postSpy(&swatch, &Swatch::postColourAdded);
    int countInPre = -1;
    // Overwritten at each emission, so after two additions it holds the size seen by the second:
    // 1, which shows that the signal comes before the colour is appended.
    connect(&swatch, &Swatch::preColourAdded, this,
            [&] { countInPre = int(swatch.colours().size()); });

    swatch.addColour(QStringLiteral("red"), Qt::red);
    swatch.addColour(QStringLiteral("red"), Qt::red);
    // Adding the same name and colour twice gives two entries; duplicates are not merged.
    QCOMPARE(swatch.colours(),
            (QList<SwatchColour>{SwatchColour(QStringLiteral("red"), Qt::red),
                    SwatchColour(QStringLiteral("red"), Qt::red)}));
    QCOMPARE(preSpy.size(), 2);
    QCOMPARE(postSpy.size(), 2);
    QCOMPARE(countInPre, 1);
}

void tst_Swatch::addColours()
{
    Swatch swatch;
    QSignalSpy preSpy(&swatch, &Swatch::preColoursAdded);
    QSignalSpy postSpy(&swatch, &Swatch::postColoursAdded);
    swatch.addColours({Qt::red, Qt::red, Qt::blue});
    QCOMPARE(swatch.colours().size(), 3);
    QCOMPARE(swatch.colours().at(2), SwatchColour(QString(), Qt::blue));
    // An empty list still sends both signals, so the two calls give a count of two each.
    swatch.addColours({});
    QCOMPARE(preSpy.size(), 2);
    QCOMPARE(postSpy.size(), 2);
}

void tst_Swatch::renameAndRemove()
{
    Swatch swatch;
    swatch.addColours({Qt::red, Qt::green, Qt::blue});
    QSignalSpy renamedSpy(&swatch, &Swatch::colourRenamed);
    // Renaming index 2 before removing index 0 lets the final comparison show that the name moves
    // with its colour to index 1.
    swatch.renameColour(2, QStringLiteral("sky"));
    QCOMPARE(swatch.colours().at(2).name(), QStringLiteral("sky"));
    // The first value of the first recorded emission is the index of the renamed colour.
    QCOMPARE(renamedSpy.constFirst().constFirst().toInt(), 2);

    QSignalSpy preSpy(&swatch, &Swatch::preColourRemoved);
    QSignalSpy postSpy(&swatch, &Swatch::postColourRemoved);
    swatch.removeColour(0);
    QCOMPARE(preSpy.constFirst().constFirst().toInt(), 0);
    QCOMPARE(postSpy.size(), 1);
    QCOMPARE(swatch.colours(),
            (QList<SwatchColour>{SwatchColour(QString(), Qt::green),
                    SwatchColour(QStringLiteral("sky"), Qt::blue)}));
}

void tst_Swatch::invalidIndices()
{
    Swatch swatch;
    swatch.addColour(QString(), Qt::red);
    QSignalSpy removedSpy(&swatch, &Swatch::preColourRemoved);
    QSignalSpy renamedSpy(&swatch, &Swatch::colourRenamed);
    // The expectation has to be set before the call, and the test fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, "Invalid swatch colour index -1");
    swatch.removeColour(-1);
    // With one colour in the list, 1 is the first index past the end.
    QTest::ignoreMessage(QtWarningMsg, "Invalid swatch colour index 1");
    swatch.renameColour(1, QStringLiteral("x"));
    QCOMPARE(removedSpy.size(), 0);
    QCOMPARE(renamedSpy.size(), 0);
    QCOMPARE(swatch.colours().size(), 1);
}

void tst_Swatch::indexOfColour()
{
    Swatch swatch;
    swatch.addColour(QStringLiteral("a"), Qt::green);
    swatch.addColour(QStringLiteral("b"), Qt::red);
    swatch.addColour(QStringLiteral("c"), Qt::red);
    // Red is at both 1 and 2, and the lower index is returned.
    QCOMPARE(swatch.indexOfColour(Qt::red), 1);
    QCOMPARE(swatch.indexOfColour(Qt::blue), -1);
}

void tst_Swatch::copy()
{
    Swatch source;
    source.addColour(QStringLiteral("a"), Qt::green);
    Swatch target;
    target.addColour(QStringLiteral("old"), Qt::black);
    QSignalSpy preSpy(&target, &Swatch::preImported);
    QSignalSpy postSpy(&target, &Swatch::postImported);
    target.copy(source);
    // The old black entry is gone: copying replaces the list instead of appending to it.
    QCOMPARE(target.colours(), source.colours());
    QCOMPARE(preSpy.size(), 1);
    QCOMPARE(postSpy.size(), 1);
}

void tst_Swatch::writeAndReadBack()
{
    Swatch swatch;
    swatch.addColour(QStringLiteral("half red"), QColor(255, 0, 0, 128));
    swatch.addColour(QString(), QColor(0x12, 0x34, 0x56));
    QJsonObject json;
    swatch.write(json);
    // Colours are written with alpha first, so alpha 128 becomes the leading 80. An empty name is
    // written too, since reading requires the property.
    QCOMPARE(json, parse(R"({"colours": [{"colour": "#80ff0000", "name": "half red"},
                                         {"colour": "#ff123456", "name": ""}]})"));

    Swatch readBack;
    QString error;
    QSignalSpy importedSpy(&readBack, &Swatch::preImported);
    QVERIFY(readBack.read(json, error));
    QCOMPARE(readBack.colours(), swatch.colours());
    // Reading announces nothing.
    QCOMPARE(importedSpy.size(), 0);

    QJsonObject empty;
    // An empty swatch still writes its array. Without the key, reading the result back would fail.
    Swatch().write(empty);
    QCOMPARE(empty, parse(R"({"colours": []})"));
}

void tst_Swatch::read_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("error");
    // The number of colours left after the read, whether it succeeded or not.
    QTest::addColumn<int>("count");

    // The swatch starts with one colour.
    QTest::newRow("no colours key")
            << QByteArray(R"({})") << false << QStringLiteral("No colours property") << 1;
    // A value of the wrong type reads as an empty array: the call succeeds and the previous colour
    // is dropped.
    QTest::newRow("colours not an array")
            << QByteArray(R"({"colours": 5})") << true << QString() << 0;
    // The read stops at the second entry and the first one stays, so a failed read can leave part
    // of the new list behind.
    QTest::newRow("second lacks colour")
            << QByteArray(R"({"colours": [{"name": "a", "colour": "#ff000000"}, {"name": "b"}]})")
            << false << QStringLiteral("Missing colour property in SwatchColour") << 1;
    // A count of 0 after a failure shows that the old colours are cleared before the entries are
    // read. Only a missing colours key leaves them in place.
    QTest::newRow("lacks name") << QByteArray(R"({"colours": [{"colour": "#ff000000"}]})") << false
                                << QStringLiteral("Missing name property in SwatchColour") << 0;
    // Only the presence of the properties is checked. A number as name becomes an empty string and
    // an unknown colour text an invalid colour, yet the read succeeds.
    QTest::newRow("mistyped name and colour")
            << QByteArray(R"({"colours": [{"name": 3, "colour": "nonsense"}]})") << true
            << QString() << 1;
}

void tst_Swatch::read()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, result);
    QFETCH(QString, error);
    QFETCH(int, count);

    Swatch swatch;
    swatch.addColour(QStringLiteral("before"), Qt::white);
    QString message;
    QCOMPARE(swatch.read(parse(json), message), result);
    // The message stays empty when the read succeeds.
    QCOMPARE(message, error);
    QCOMPARE(swatch.colours().size(), count);
    if (QTest::currentDataTag() == QByteArray("mistyped name and colour")) {
        QCOMPARE(swatch.colours().constFirst().name(), QString());
        QVERIFY(!swatch.colours().constFirst().colour().isValid());
    }
}

void tst_Swatch::colourForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("written");

    QTest::newRow("alpha first") << QStringLiteral("#80ff0000")
            << QColor(255, 0, 0, 128) << QStringLiteral("#80ff0000");
    // Each digit of the short form is doubled, and the missing alpha becomes ff. Whatever form was
    // read, eight digits are written.
    QTest::newRow("short form") << QStringLiteral("#f00")
            << QColor(255, 0, 0) << QStringLiteral("#ffff0000");
    QTest::newRow("name") << QStringLiteral("blue")
            << QColor(0, 0, 255) << QStringLiteral("#ff0000ff");
}

void tst_Swatch::colourForms()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QString, written);

    SwatchColour entry;
    QString error;
    QVERIFY(entry.read(QJsonObject{
            {QStringLiteral("name"), QStringLiteral("n")}, {QStringLiteral("colour"), text}},
            error));
    QCOMPARE(entry.colour(), colour);
    QJsonObject json;
    entry.write(json);
    QCOMPARE(json.value(QStringLiteral("colour")).toString(), written);
}

void tst_Swatch::swatchColourDebug()
{
    QString text;
    // The temporary QDebug ends with this statement, so its output is complete in text by the next
    // line. Trimming removes the space it may leave at the end.
    QDebug(&text) << SwatchColour(QStringLiteral("n"), QColor(255, 0, 0, 10));
    // The debug text leaves out alpha: the colour has alpha 10 but is shown with six digits only.
    QCOMPARE(text.trimmed(), QStringLiteral("SwatchColour(name=\"n\" colour=#ff0000)"));
}

VEXLO_TEST_MAIN(tst_Swatch)
#include "tst_swatch.moc"
