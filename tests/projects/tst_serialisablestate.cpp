/*
 * Checks the key and value store behind a project's view state, first by itself and then as the
 * "uiState" object of the project's JSON. The JSON tests go through a project: writeUiState() adds
 * to an object the caller passes in, and readUiState() replaces what the project held. Each test
 * function makes its own objects, so the tests share no state and can run in any order.
 */
#include "testproject.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QTest>

// The per-project view state and its place in the project's JSON.
class tst_SerialisableState : public QObject
{
    Q_OBJECT

private slots:
    void valuesAndDefaults();
    void base64RoundTrip_data();
    void base64RoundTrip();
    void writeAndReadBack();
    void readReplacesTheMap_data();
    void readReplacesTheMap();
};

void tst_SerialisableState::valuesAndDefaults()
{
    SerialisableState state;
    QVERIFY(!state.value(QStringLiteral("missing")).isValid());
    QCOMPARE(state.value(QStringLiteral("missing"), true), QVariant(true));
    QVERIFY(!state.contains(QStringLiteral("b")));

    state.setValue(QStringLiteral("b"), 1);
    state.setValue(QStringLiteral("a"), QStringLiteral("x"));
    state.setValue(QStringLiteral("b"), 2);
    QVERIFY(state.contains(QStringLiteral("b")));
    QCOMPARE(state.value(QStringLiteral("b")), QVariant(2));
    // A QVariantMap sorts by key, so "a" comes first although "b" was set earlier, and setting "b"
    // twice leaves one entry.
    QCOMPARE(state.map().keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Keys compare case-sensitively.
    QVERIFY(!state.contains(QStringLiteral("B")));
}

void tst_SerialisableState::base64RoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is passed because QByteArray would otherwise stop at the first zero byte and be
    // empty.
    QTest::newRow("zero bytes") << QByteArray("\0\0\x01\xff", 4);
    QTest::newRow("text") << QByteArray("splitView state");
}

void tst_SerialisableState::base64RoundTrip()
{
    QFETCH(QByteArray, bytes);
    SerialisableState state;
    const QString base64 = state.binaryToBase64(bytes);
    // Standard Base64 is expected: the bytes 00 00 01 FF give AAAB/w==, whose slash a URL-safe
    // alphabet would replace.
    QCOMPARE(base64, QString::fromLatin1(bytes.toBase64()));
    QCOMPARE(state.base64ToBinary(base64), bytes);
}

void tst_SerialisableState::writeAndReadBack()
{
    TestProject project;
    SerialisableState *state = project.uiState();
    state->setValue(QStringLiteral("flag"), true);
    state->setValue(QStringLiteral("zoom"), 4);
    state->setValue(QStringLiteral("name"), QStringLiteral("pane"));
    state->setValue(QStringLiteral("pane"),
            QVariantMap{{QStringLiteral("offsetX"), 10}, {QStringLiteral("size"), 0.5}});
    // A list of mixed types has to come through as well, whatever wrote it.
    state->setValue(QStringLiteral("unknownWriter"), QVariantList{1, QStringLiteral("two")});

    QJsonObject json;
    project.writeUiState(json);
    QCOMPARE(json,
            QJsonDocument::fromJson(R"({"uiState": {
        "flag": true, "name": "pane", "pane": {"offsetX": 10, "size": 0.5}, "unknownWriter": [1, "two"], "zoom": 4
    }})")
                    .object());

    TestProject readBack;
    readBack.readUiState(json);
    const QVariantMap map = readBack.uiState()->map();
    QCOMPARE(map.keys(), project.uiState()->map().keys());
    QCOMPARE(map.value(QStringLiteral("flag")).toBool(), true);
    // JSON has a single number type, so values are converted before comparing instead of being
    // matched as a QVariant of int.
    QCOMPARE(map.value(QStringLiteral("zoom")).toInt(), 4);
    QCOMPARE(map.value(
            QStringLiteral("pane")).toMap().value(QStringLiteral("size")).toDouble(), 0.5);
    QCOMPARE(map.value(QStringLiteral("unknownWriter")).toList().size(), 2);
}

void tst_SerialisableState::readReplacesTheMap_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("keys");

    // A missing or wrongly typed "uiState" counts as an empty state, not as a failure.
    QTest::newRow("missing key") << QByteArray(R"({})") << QStringList();
    QTest::newRow("not an object") << QByteArray(R"({"uiState": [1, 2]})") << QStringList();
    QTest::newRow("object") << QByteArray(R"({"uiState": {"new": 1}})")
                            << QStringList{QStringLiteral("new")};
}

void tst_SerialisableState::readReplacesTheMap()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, keys);

    TestProject project;
    // This key must be gone in each row, which a merge would not achieve.
    project.uiState()->setValue(QStringLiteral("old"), 1);
    project.readUiState(QJsonDocument::fromJson(json).object());
    QCOMPARE(project.uiState()->map().keys(), keys);
}

VEXLO_TEST_MAIN(tst_SerialisableState)
#include "tst_serialisablestate.moc"
