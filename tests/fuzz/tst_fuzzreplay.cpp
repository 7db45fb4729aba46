#include "fuzztargets.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Deterministic byte-level mutations of the kinds that a coverage-guided fuzzer starts with: bit
// flips, bytes set to edge values, runs deleted, duplicated or inserted, and numbers replaced by
// huge or negative ones (which is what reaches the size checks of the text formats).
QByteArray mutate(QByteArray input, QRandomGenerator64 &random)
{
    static const QByteArrayList numbers = {"0", "-1", "65535", "2147483647", "4294967296",
            "-2147483648", "1e308", "99999999999999999999", "NaN", "null", "\"\"", "[]", "{}"};
    static const char edges[] = {'\0', '\x01', '\x7f', '\x80', '\xff', '"', '\\', '{', ']', ','};
    const int steps = 1 + int(random.bounded(4));
    for (int step = 0; step < steps; ++step) {
        const qsizetype size = input.size();
        const qsizetype at = size > 0 ? qsizetype(random.bounded(quint64(size))) : 0;
        const qsizetype length = 1
                + qsizetype(random.bounded(quint64(qMin<qsizetype>(size, 64) + 1)));
        switch (random.bounded(7)) {
        case 0:
            if (size > 0)
                input[at] = char(input.at(at) ^ char(1 << random.bounded(8)));
            break;
        case 1:
            if (size > 0)
                input[at] = edges[random.bounded(int(sizeof edges))];
            break;
        case 2:
            input.remove(at, length);
            break;
        case 3:
            input.insert(at, input.mid(at, length));
            break;
        case 4: {
            QByteArray noise(length, Qt::Uninitialized);
            for (char &byte : noise)
                byte = char(random.bounded(256));
            input.insert(at, noise);
            break;
        }
        case 5: {
            // The run of digits at or after the position becomes another number.
            qsizetype start = at;
            while (start < size && !QChar::isDigit(uchar(input.at(start))))
                ++start;
            qsizetype end = start;
            while (end < size && QChar::isDigit(uchar(input.at(end))))
                ++end;
            input.replace(start, end - start, numbers.at(random.bounded(int(numbers.size()))));
            break;
        }
        case 6:
            input.truncate(at);
            break;
        }
    }
    return input;
}

} // namespace

// Replays one fuzz harness's seed corpus and a fixed number of deterministic mutations of each
// seed, under the sanitizers of the test build. The harness and its corpus are named by the
// environment (see tests/fuzz/CMakeLists.txt). Before each input the replay writes it to
// VEXLO_FUZZ_LAST_INPUT, so that the input of a crash is at hand to become a fixture.
class tst_FuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replay_data();
    void replay();

private:
    FuzzTargets::Harness mHarness = nullptr;
    QString mLastInput;
};

void tst_FuzzReplay::initTestCase()
{
    const QString target = qEnvironmentVariable("VEXLO_FUZZ_TARGET");
    mHarness = FuzzTargets::find(target);
    QVERIFY2(mHarness, qPrintable(QStringLiteral("no fuzz harness named \"%1\"").arg(target)));
    mLastInput = qEnvironmentVariable("VEXLO_FUZZ_LAST_INPUT");
}

void tst_FuzzReplay::replay_data()
{
    QTest::addColumn<QString>("seed");

    const QDir corpus(qEnvironmentVariable("VEXLO_FUZZ_CORPUS"));
    const QStringList seeds = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!seeds.isEmpty(), qPrintable(QStringLiteral("empty corpus %1").arg(corpus.path())));
    for (const QString &seed : seeds)
        QTest::newRow(qPrintable(seed)) << corpus.filePath(seed);
}

void tst_FuzzReplay::replay()
{
    QFETCH(QString, seed);
    QFile file(seed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();

    const int mutations = qEnvironmentVariableIntValue("VEXLO_FUZZ_MUTATIONS");
    // One stream per seed file, so that adding a seed leaves the mutations of the others alone.
    QRandomGenerator64 random(qHash(QFileInfo(seed).fileName()));
    for (int n = 0; n <= mutations; ++n) {
        const QByteArray input = n == 0 ? original : mutate(original, random);
        if (!mLastInput.isEmpty()) {
            QFile last(mLastInput);
            QVERIFY(last.open(QIODevice::WriteOnly));
            last.write(input);
        }
        mHarness(reinterpret_cast<const std::uint8_t *>(input.constData()),
                std::size_t(input.size()));
    }
}

VEXLO_TEST_CUSTOM_MAIN(tst_FuzzReplay, [](int argc, char **argv) {
    FuzzTargets::prepareEnvironment();
    QGuiApplication application(argc, argv);
    tst_FuzzReplay test;
    return QTest::qExec(&test, argc, argv);
})

#include "tst_fuzzreplay.moc"
