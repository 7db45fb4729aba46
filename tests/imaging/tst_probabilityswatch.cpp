/*
 * Checks that a swatch keeps its probabilities in step with its colours, and that the list model
 * over it reports the same values. The slots share no state: each test builds its swatch on the
 * stack, changes it through the public calls, then compares the colours, the probabilities, the
 * non-zero-sum flag and the signals seen. Loading from JSON is table-driven, with read_data
 * supplying the rows that read runs one at a time. The model tests attach a model to a swatch,
 * change or query it, and detach it again before the locals go away.
 */
#include "imaging/probabilityswatch.h"
#include "imaging/probabilityswatchmodel.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// The probability swatch of the textured fill and its list model.
class tst_ProbabilitySwatch : public QObject
{
    Q_OBJECT

private slots:
    void newSwatchHasZeroSum();
    void addColourSkipsEqualEntries();
    void addColoursSkipsRepeats();
    void addColoursWithProbabilities();
    void addColoursWithMismatchedCounts();
    void negativeProbabilitiesAreRefused();
    void setProbability();
    void lastNonZeroProbabilityCannotBeZeroed();
    void fuzzyEqualProbabilityChangesNothing();
    void removeOnlyEntry();
    void copy();
    void copyFromPlainSwatchIsRefused();
    void writeAndReadBack();
    void read_data();
    void read();
    void reset();

    void modelRoles();
    void modelFollowsProbabilities();
    void modelOnPlainSwatch();
    void modelIndexOfColour();
};

void tst_ProbabilitySwatch::newSwatchHasZeroSum()
{
    ProbabilitySwatch swatch;
    QVERIFY(!swatch.hasNonZeroProbabilitySum());
    QVERIFY(!swatch.property("nonZeroProbabilitySum").toBool());
}

// An entry is a repeat only if both name and colour match, so the second unnamed red is dropped
// without a signal while the red called "named" is kept. Colours added without a probability get
// 1.0.
void tst_ProbabilitySwatch::addColourSkipsEqualEntries()
{
    ProbabilitySwatch swatch;
    QSignalSpy preSpy(&swatch, &Swatch::preColourAdded);
    QSignalSpy sumSpy(&swatch, &ProbabilitySwatch::nonZeroProbabilitySumChanged);
    swatch.addColour(QString(), Qt::red);
    swatch.addColour(QString(), Qt::red);
    QCOMPARE(swatch.colours().size(), 1);
    QCOMPARE(preSpy.size(), 1);
    // The sum goes from 0 to 1.0 on the first add; the skipped repeat must not announce it again.
    QCOMPARE(sumSpy.size(), 1);
    swatch.addColour(QStringLiteral("named"), Qt::red);
    QCOMPARE(swatch.colours().size(), 2);
    QCOMPARE(swatch.probabilities(), (QList<double>{1.0, 1.0}));
    QVERIFY(swatch.hasNonZeroProbabilitySum());
}

void tst_ProbabilitySwatch::addColoursSkipsRepeats()
{
    ProbabilitySwatch swatch;
    QSignalSpy preSpy(&swatch, &Swatch::preColoursAdded);
    QSignalSpy postSpy(&swatch, &Swatch::postColoursAdded);
    // The repeat sits inside the batch itself, so each colour has to be checked against those
    // accepted earlier in the same call, not just against what the swatch held before it.
    swatch.addColours({Qt::red, Qt::red, Qt::blue});
    QCOMPARE(swatch.colours(),
            (QList<SwatchColour>{
                    SwatchColour(QString(), Qt::red), SwatchColour(QString(), Qt::blue)}));
    QCOMPARE(swatch.probabilities(), (QList<double>{1.0, 1.0}));
    // One pre/post pair covers the whole batch, however many colours it adds.
    QCOMPARE(preSpy.size(), 1);
    QCOMPARE(postSpy.size(), 1);
}

void tst_ProbabilitySwatch::addColoursWithProbabilities()
{
    ProbabilitySwatch swatch;
    swatch.addColour(QString(), Qt::green);
    // Green is already at index 0 with 1.0, so its 0.5 is dropped and the old weight stays. Blue
    // must still get 0.75: skipping the colour alone would shift the weights and hand it 0.5.
    swatch.addColoursWithProbabilities({Qt::red, Qt::green, Qt::blue}, {0.25, 0.5, 0.75});
    QCOMPARE(swatch.colours().size(), 3);
    // The repeated green skips its probability too.
    QCOMPARE(swatch.probabilities(), (QList<double>{1.0, 0.25, 0.75}));
}

void tst_ProbabilitySwatch::addColoursWithMismatchedCounts()
{
    ProbabilitySwatch swatch;
    QSignalSpy preSpy(&swatch, &Swatch::preColoursAdded);
    // An expected message has to be registered before the call that logs it, and the test fails if
    // it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Colour count doesn't match probability count");
    swatch.addColoursWithProbabilities({Qt::red, Qt::green, Qt::blue}, {0.5, 0.5});
    // Three colours against two probabilities refuses the whole batch; the two that could be
    // paired are not added, and no pre signal goes out.
    QVERIFY(swatch.colours().isEmpty());
    QCOMPARE(preSpy.size(), 0);
}

void tst_ProbabilitySwatch::negativeProbabilitiesAreRefused()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red, Qt::green}, {1.0, 0.5});
    QSignalSpy changedSpy(&swatch, &ProbabilitySwatch::probabilityChanged);

    // 1.0 + 0.5 - 1.5 would sum to zero although two colours carry weight.
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Probabilities cannot be negative")));
    swatch.setProbability(1, -1.5);
    QCOMPARE(swatch.probabilities(), (QList<double>{1.0, 0.5}));
    QCOMPARE(changedSpy.size(), 0);

    // Each ignoreMessage covers a single message, so the second refusal needs its own.
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Probabilities cannot be negative")));
    swatch.addColoursWithProbabilities({Qt::blue}, {-0.1});
    // Blue is turned away before anything is appended, so the swatch still has its two entries.
    QCOMPARE(swatch.colours().size(), 2);
}

void tst_ProbabilitySwatch::setProbability()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red, Qt::green}, {1.0, 0.0});
    // Both signals write to one list because their relative order matters, which two separate
    // spies would not show.
    QStringList order;
    connect(&swatch, &ProbabilitySwatch::nonZeroProbabilitySumChanged, this,
            [&] { order.append(QStringLiteral("sum")); });
    connect(&swatch, &ProbabilitySwatch::probabilityChanged, this,
            [&](int index) { order.append(QStringLiteral("probability %1").arg(index)); });
    swatch.setProbability(0, 0.5);
    // The sum moves from 1.0 to 0.5 and its signal is sent although the flag stays true. It comes
    // first, so a listener to probabilityChanged has already had the sum's notification.
    QCOMPARE(order, (QStringList{QStringLiteral("sum"), QStringLiteral("probability 0")}));
    QCOMPARE(swatch.probabilities(), (QList<double>{0.5, 0.0}));

    // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
    QTest::ignoreMessage(QtWarningMsg, "Invalid swatch colour index 2");
    swatch.setProbability(2, 0.5);
}

// Zero is a valid weight, as green shows, but not for the last entry that still carries any: with
// {1.0, 0.0}, zeroing red would bring the sum to 0, so the call leaves the swatch as it was.
void tst_ProbabilitySwatch::lastNonZeroProbabilityCannotBeZeroed()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red, Qt::green}, {1.0, 0.0});
    QSignalSpy sumSpy(&swatch, &ProbabilitySwatch::nonZeroProbabilitySumChanged);
    swatch.setProbability(0, 0.0);
    QCOMPARE(swatch.probabilities(), (QList<double>{1.0, 0.0}));
    QVERIFY(swatch.hasNonZeroProbabilitySum());
    QCOMPARE(sumSpy.size(), 0);
}

void tst_ProbabilitySwatch::fuzzyEqualProbabilityChangesNothing()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red}, {0.3});
    QSignalSpy changedSpy(&swatch, &ProbabilitySwatch::probabilityChanged);
    // The values differ by 1e-13, close enough for qFuzzyCompare: scaled by 1e12 the difference is
    // 0.1, which is below 0.3.
    swatch.setProbability(0, 0.3000000000001);
    QCOMPARE(changedSpy.size(), 0);
    // QCOMPARE on doubles is itself fuzzy, so the signal count above is what tells an ignored
    // value from a stored one.
    QCOMPARE(swatch.probabilities().constFirst(), 0.3);
}

// Removal may bring the sum to 0, which setProbability refuses to do. The spy is made after the
// add, so it counts the removal's signal alone.
void tst_ProbabilitySwatch::removeOnlyEntry()
{
    ProbabilitySwatch swatch;
    swatch.addColour(QString(), Qt::red);
    QSignalSpy sumSpy(&swatch, &ProbabilitySwatch::nonZeroProbabilitySumChanged);
    swatch.removeColour(0);
    QVERIFY(!swatch.hasNonZeroProbabilitySum());
    QVERIFY(swatch.probabilities().isEmpty());
    QCOMPARE(sumSpy.size(), 1);
}

void tst_ProbabilitySwatch::copy()
{
    ProbabilitySwatch source;
    source.addColoursWithProbabilities({Qt::red, Qt::blue}, {0.2, 0.8});
    ProbabilitySwatch target;
    // White is there to show that copying replaces the target's entries instead of appending to
    // them.
    target.addColour(QString(), Qt::white);
    target.copy(source);
    QCOMPARE(target.colours(), source.colours());
    QCOMPARE(target.probabilities(), source.probabilities());
    QVERIFY(target.hasNonZeroProbabilitySum());
}

void tst_ProbabilitySwatch::copyFromPlainSwatchIsRefused()
{
    Swatch plain;
    plain.addColour(QString(), Qt::red);
    ProbabilitySwatch target;
    QSignalSpy importedSpy(&target, &Swatch::preImported);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot copy a swatch without probabilities into a ProbabilitySwatch");
    target.copy(plain);
    QVERIFY(target.colours().isEmpty());
    // The refusal comes before preImported, so listeners are not told of an import that won't take
    // place.
    QCOMPARE(importedSpy.size(), 0);
}

void tst_ProbabilitySwatch::writeAndReadBack()
{
    ProbabilitySwatch swatch;
    // Alpha 64 is 0x40 and is written first, giving "#40ff0000". The weights add up to 2.25, so a
    // swatch is not held to a total of 1.
    swatch.addColoursWithProbabilities({QColor(255, 0, 0, 64), Qt::blue}, {0.25, 2.0});
    QJsonObject json;
    swatch.write(json);
    QCOMPARE(json,
            QJsonDocument::fromJson(R"({"colours": [
        {"colour": "#40ff0000", "name": "", "probability": 0.25},
        {"colour": "#ff0000ff", "name": "", "probability": 2}
    ]})")
                    .object());

    ProbabilitySwatch readBack;
    QString error;
    QVERIFY(readBack.read(json, error));
    QCOMPARE(readBack.colours(), swatch.colours());
    QCOMPARE(readBack.probabilities(), swatch.probabilities());
    QVERIFY(readBack.hasNonZeroProbabilitySum());
}

// The last column is what the swatch holds after the read, for failed reads too. The test starts
// with one white entry of weight 1.0, so {1.0} means that entry was left alone.
void tst_ProbabilitySwatch::read_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<double>>("probabilities");

    // Without a "colours" key the read stops before clearing anything, so the earlier entry
    // survives.
    QTest::newRow("no colours") << QByteArray(R"({})") << false
                                << QStringLiteral("No colours property") << QList<double>{1.0};
    // By the time an entry is found faulty the old contents are gone, hence the empty list.
    QTest::newRow("first lacks probability")
            << QByteArray(R"({"colours": [{"name": "", "colour": "#ff000000"}]})") << false
            << QStringLiteral("Colour at index 0 has no \"probability\" key") << QList<double>();
    // Entries read before the faulty one stay, here the first with 0.5. The second lacks both
    // keys, and the colour is the one reported.
    QTest::newRow("second lacks colour") << QByteArray(
            R"({"colours": [{"name": "", "colour": "#ff000000", "probability": 0.5}, {"name": ""}]})")
                                         << false
                                         << QStringLiteral("Missing colour property in SwatchColour")
                                                    << QList<double>{0.5};
    QTest::newRow("negative probability")
            << QByteArray(
                       R"({"colours": [{"name": "", "colour": "#ff000000", "probability": -2}]})")
            << false
            << QStringLiteral("Colour at index 0 has a negative probability") << QList<double>();
    // The single entry ends with weight 0, so reading can produce the zero sum that setProbability
    // prevents.
    QTest::newRow("mistyped probability reads as 0") << QByteArray(
            R"({"colours": [{"name": "", "colour": "#ff000000", "probability": "a"}]})")
                                                     << true << QString() << QList<double>{0.0};
    // Unlike addColour, reading keeps equal entries, each with its own weight.
    QTest::newRow("duplicates kept")
            << QByteArray(R"({"colours": [{"name": "", "colour": "#ff000000", "probability": 1},
                                      {"name": "", "colour": "#ff000000", "probability": 3}]})")
            << true << QString() << QList<double>{1.0, 3.0};
}

void tst_ProbabilitySwatch::read()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, result);
    QFETCH(QString, error);
    QFETCH(QList<double>, probabilities);

    ProbabilitySwatch swatch;
    swatch.addColour(QStringLiteral("before"), Qt::white);
    QString message;
    QCOMPARE(swatch.read(QJsonDocument::fromJson(json).object(), message), result);
    QCOMPARE(message, error);
    QCOMPARE(swatch.probabilities(), probabilities);
    QCOMPARE(swatch.colours().size(), probabilities.size());
    double sum = 0.0;
    for (double probability : probabilities)
        sum += probability;
    // The flag must fit the entries actually held, even after a read that failed part-way: {0.5}
    // gives true, {0.0} and an empty list give false.
    QCOMPARE(swatch.hasNonZeroProbabilitySum(), sum != 0.0);
}

void tst_ProbabilitySwatch::reset()
{
    ProbabilitySwatch swatch;
    swatch.addColours({Qt::red, Qt::blue});
    QSignalSpy sumSpy(&swatch, &ProbabilitySwatch::nonZeroProbabilitySumChanged);
    swatch.reset();
    QVERIFY(swatch.colours().isEmpty());
    QVERIFY(swatch.probabilities().isEmpty());
    QVERIFY(!swatch.hasNonZeroProbabilitySum());
    // Clearing through reset turns the flag false without this signal, unlike removing the only
    // entry, so a listener cannot count on it here.
    QCOMPARE(sumSpy.size(), 0);
}

void tst_ProbabilitySwatch::modelRoles()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red, Qt::blue}, {0.25, 0.75});
    ProbabilitySwatchModel model;
    // The tester watches the model's signals and turns a broken model contract into a test
    // failure. It is attached before setSwatch so that the change of swatch is watched as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSwatch(&swatch);

    QCOMPARE(model.roleNames().value(Qt::UserRole + 3), QByteArray("probability"));
    QCOMPARE(model.roleNames().size(), 4);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 0).data(ProbabilitySwatchModel::ProbabilityRole).toDouble(), 0.75);
    QCOMPARE(model.index(1, 0).data(SwatchModel::ColourHexNameRole).toString(),
            QStringLiteral("#ff0000ff"));
    // Row 2 is past the last row, and asking for its data must give an invalid QVariant.
    QVERIFY(!model.data(model.index(2, 0), ProbabilitySwatchModel::ProbabilityRole).isValid());
    model.setSwatch(nullptr);
}

void tst_ProbabilitySwatch::modelFollowsProbabilities()
{
    ProbabilitySwatch swatch;
    swatch.addColoursWithProbabilities({Qt::red, Qt::blue}, {0.25, 0.75});
    ProbabilitySwatchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSwatch(&swatch);

    QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
    swatch.setProbability(1, 0.5);
    QCOMPARE(changedSpy.size(), 1);
    QCOMPARE(changedSpy.constFirst().at(0).toModelIndex().row(), 1);
    // The change names just the probability role, so views need not refresh the name or colour of
    // that row.
    QCOMPARE(changedSpy.constFirst().at(2).value<QList<int>>(),
            QList<int>{ProbabilitySwatchModel::ProbabilityRole});

    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
    swatch.addColour(QStringLiteral("g"), Qt::green);
    QCOMPARE(insertedSpy.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    model.setSwatch(nullptr);
}

void tst_ProbabilitySwatch::modelOnPlainSwatch()
{
    Swatch plain;
    plain.addColour(QString(), Qt::red);
    ProbabilitySwatchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTest::ignoreMessage(QtWarningMsg, "Failed to convert swatch to ProbabilitySwatch!");
    model.setSwatch(&plain);
    // Even the name is withheld, although a plain Swatch has one: the model gives no data from a
    // swatch of the wrong type.
    QVERIFY(!model.index(0, 0).data(SwatchModel::NameRole).isValid());
    model.setSwatch(nullptr);
}

void tst_ProbabilitySwatch::modelIndexOfColour()
{
    ProbabilitySwatchModel model;
    // With no swatch set, the lookup answers -1 as for a colour not found.
    QCOMPARE(model.indexOfColour(Qt::red), -1);
    ProbabilitySwatch swatch;
    swatch.addColours({Qt::blue, Qt::red});
    model.setSwatch(&swatch);
    QCOMPARE(model.indexOfColour(Qt::red), 1);
    // The model is declared before the swatch here and so outlives it; detaching keeps it from
    // holding a swatch that is already destroyed.
    model.setSwatch(nullptr);
}

VEXLO_TEST_MAIN(tst_ProbabilitySwatch)
#include "tst_probabilityswatch.moc"
