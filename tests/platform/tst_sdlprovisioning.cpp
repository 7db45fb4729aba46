/*
 * Runs a separate probe program under a chosen environment and judges it by its exit code, its
 * output and the files it leaves in the cache folder. A test starts from cleanEnvironment, adds
 * the variables under test, and hands them to runProbe. The expected file name and content are
 * derived from the library in the archive folder beside the probe, so they follow whatever that
 * file holds. The rows of failures_data name paths inside a fixed folder that failures builds anew
 * for each row, so the two must agree on its layout.
 */
#include "testregistry.h"
#include "qsdl_used.h"
#include "windows/qsdl.h"
#include "windows/qzerezuzawin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <SDL3/SDL_version.h>

#include <sys/stat.h>

namespace {

const QString probe = QStringLiteral(LOAD_PROBE);

struct ProbeRun
{
    // Stays -1 when the probe did not start, crashed or ran out of time. The tests expect 0 or 1,
    // so none of these passes for a refusal that the probe reported itself.
    int exitCode = -1;
    QString output;
    QString errors;
};

// The environment of a start: none of the variables that choose the library or the cache.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed and not set to empty, because an unset variable and an empty one are separate cases
    // in the tests below. The rest of the environment passes through.
    for (const char *name : {"LOCALAPPDATA", "TEMP", "ZEREZUZA_LIBRARY", "QSDL_STUB_VERSION"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

ProbeRun runProbe(const QProcessEnvironment &environment, const QStringList &arguments = {},
        const QString &program = probe)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProbeRun run;
    // Returns before any output is read, so a run that failed this way has empty texts beside its
    // -1. A probe still running after a minute is killed when process is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Trimmed so that a message can be compared whole, without its line end. The error text is
    // only searched and stays as it is.
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QByteArray archiveContent()
{
    QFile file(QFileInfo(probe).absolutePath() + QStringLiteral("/archive/SDL3.dll"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name a copy of the archive's library takes in a cache folder.
QString cachedName()
{
    const QByteArray digest = QCryptographicHash::hash(
            archiveContent(), QCryptographicHash::Sha256);
    // 16 hex digits are the first 8 bytes of the digest. Other content in the archive gives
    // another name, so copies of different libraries can lie side by side in one folder.
    return QStringLiteral("SDL3-%1.dll").arg(QString::fromLatin1(digest.toHex().left(16)));
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString &path)
{
    struct stat status;
    // 0 stands for a file that cannot be examined.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A Windows path to a folder of this machine, as the environment of a Windows host gives it.
QString windowsForm(const QString &path)
{
    // "/tmp/x/local" becomes "\tmp\x\local". The test then looks for the cache under the form with
    // slashes, so the probe has to convert the path back.
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The placeholder takes the version as SDL's single number, for example 3002000 for 3.2.0.
const QString loadedPattern = QStringLiteral("loaded %1");

} // namespace

// Provisioning of the Windows build's SDL library: extraction from the executable's archive into a
// per-user cache, the cache's reuse and repair, the library named by the environment, and the checks
// of what was loaded. Every start runs in a process of its own, as a start of the program does.
class tst_SdlProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void temporaryNamePadsWithBlanks_data();
    void temporaryNamePadsWithBlanks();
    void extractsIntoLocalAppDataAndReusesTheCopy();
    void fallsBackToTemp_data();
    void fallsBackToTemp();
    void damagedCopyIsReplaced_data();
    void damagedCopyIsReplaced();
    void libraryFromTheEnvironment();
    void failedCallCanBeRetried();
    void versions_data();
    void versions();
    void failures_data();
    void failures();
    void missingArchiveEntry();
};

void tst_SdlProvisioning::initTestCase()
{
    QVERIFY(QFileInfo::exists(probe));
    // Both readers return an empty array for a file they cannot open. With an empty archive,
    // comparing it with a missing copy would succeed.
    QVERIFY(!archiveContent().isEmpty());
}

void tst_SdlProvisioning::temporaryNamePadsWithBlanks_data()
{
    QTest::addColumn<quint32>("number");
    QTest::addColumn<QString>("expected");

    // The number is right-aligned in eight columns: 1a2b fills four and leaves four blanks before
    // it. Eight digits, as in the next row, leave none.
    QTest::newRow("four digits") << quint32(0x1a2b) << QStringLiteral("c/SDL3-x.dll.    1a2b.tmp");
    QTest::newRow("eight digits") << quint32(0xdeadbeef)
                                  << QStringLiteral("c/SDL3-x.dll.deadbeef.tmp");
    QTest::newRow("zero") << quint32(0) << QStringLiteral("c/SDL3-x.dll.       0.tmp");
}

void tst_SdlProvisioning::temporaryNamePadsWithBlanks()
{
    QFETCH(quint32, number);
    QFETCH(QString, expected);
    // Calls the function directly; no probe is started.
    QCOMPARE(
            QZerezUzaWin::qzerezuzaTemporaryPath(QStringLiteral("c/SDL3-x.dll"), number), expected);
}

void tst_SdlProvisioning::extractsIntoLocalAppDataAndReusesTheCopy()
{
    QTemporaryDir home;
    QProcessEnvironment environment = cleanEnvironment();
    // The "local" folder does not exist yet, so the probe has to create it as well as the cache
    // folder inside.
    environment.insert(
            QStringLiteral("LOCALAPPDATA"), windowsForm(home.filePath(QStringLiteral("local"))));
    // Set although it must not be used: the check below that this folder was never created shows
    // that LOCALAPPDATA goes first.
    environment.insert(QStringLiteral("TEMP"), home.filePath(QStringLiteral("temp")));

    const ProbeRun first = runProbe(environment);
    QCOMPARE(first.output, loadedPattern.arg(SDL_VERSION));
    QCOMPARE(first.exitCode, 0);
    const QDir cache(home.filePath(QStringLiteral("local/trovask")));
    // The whole listing is compared, hidden files included, so a temporary file left behind would
    // fail here.
    QCOMPARE(cache.entryList(QDir::Files | QDir::Hidden), QStringList{cachedName()});
    const QString copy = cache.filePath(cachedName());
    QCOMPARE(fileContent(copy), archiveContent());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("temp"))));

    // A second start finds the copy and neither writes nor replaces it.
    const ino_t inode = inodeOf(copy);
    const QDateTime modified = QFileInfo(copy).lastModified(QTimeZone::UTC);
    // Lets the clock move on, so that a rewrite would get a time different from the first.
    QTest::qSleep(20);
    const ProbeRun second = runProbe(environment);
    QCOMPARE(second.output, loadedPattern.arg(SDL_VERSION));
    QCOMPARE(inodeOf(copy), inode);
    QCOMPARE(QFileInfo(copy).lastModified(QTimeZone::UTC), modified);
    QCOMPARE(cache.entryList(QDir::Files | QDir::Hidden), QStringList{cachedName()});
}

void tst_SdlProvisioning::fallsBackToTemp_data()
{
    QTest::addColumn<bool>("localAppDataEmpty");
    QTest::newRow("LOCALAPPDATA unset") << false;
    QTest::newRow("LOCALAPPDATA empty") << true;
}

void tst_SdlProvisioning::fallsBackToTemp()
{
    QFETCH(bool, localAppDataEmpty);
    QTemporaryDir home;
    QProcessEnvironment environment = cleanEnvironment();
    // Inserting an empty string defines the variable without a value, which has to lead to TEMP
    // just as an unset one does.
    if (localAppDataEmpty)
        environment.insert(QStringLiteral("LOCALAPPDATA"), QString());
    environment.insert(QStringLiteral("TEMP"), home.path());

    const ProbeRun run = runProbe(environment);
    QCOMPARE(run.output, loadedPattern.arg(SDL_VERSION));
    // The content is compared as well, since a file of the right name alone would not show a
    // complete extraction.
    QCOMPARE(fileContent(home.filePath(QStringLiteral("trovask/") + cachedName())),
            archiveContent());
}

void tst_SdlProvisioning::damagedCopyIsReplaced_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("cut short") << 0;
    QTest::newRow("same size, another content") << 1;
    QTest::newRow("empty") << 2;
}

void tst_SdlProvisioning::damagedCopyIsReplaced()
{
    QFETCH(int, damage);
    QTemporaryDir home;
    const QString cacheFolder = home.filePath(QStringLiteral("trovask"));
    QVERIFY(QDir().mkpath(cacheFolder));
    const QString copy = cacheFolder + QLatin1Char('/') + cachedName();
    // Each kind of damage needs its own check. A shortened or empty copy shows by its size, but
    // flipping bits in the middle byte keeps the size, so only a look at the content finds it. The
    // exclusive or with a nonzero value makes sure that the byte changes.
    QByteArray damaged = archiveContent();
    if (damage == 0)
        damaged.truncate(damaged.size() / 2);
    else if (damage == 1)
        damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x5a);
    else
        damaged.clear();
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(damaged), damaged.size());
    // Closing writes out what is still buffered; the probe must find the damaged content on disk.
    file.close();
    // Taken while the damaged file exists. A replacement is written beside it before being renamed
    // over it, so both exist at once and cannot share an inode.
    const ino_t damagedInode = inodeOf(copy);

    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("LOCALAPPDATA"), home.path());
    const ProbeRun run = runProbe(environment);
    QCOMPARE(run.output, loadedPattern.arg(SDL_VERSION));
    QCOMPARE(fileContent(copy), archiveContent());
    // Replaced by a whole new file in one step, not written over in place.
    QVERIFY(inodeOf(copy) != damagedInode);
    QCOMPARE(QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden), QStringList{cachedName()});
}

void tst_SdlProvisioning::libraryFromTheEnvironment()
{
    QTemporaryDir home;
    QProcessEnvironment environment = cleanEnvironment();
    // A usable cache folder is offered too, so that its staying empty proves the named library was
    // taken instead.
    environment.insert(QStringLiteral("LOCALAPPDATA"), home.path());
    environment.insert(QStringLiteral("ZEREZUZA_LIBRARY"), QStringLiteral(SDL_LIBRARY));
    const ProbeRun named = runProbe(environment);
    QCOMPARE(named.output, loadedPattern.arg(SDL_VERSION));
    // Neither the archive nor the cache is touched.
    QVERIFY(QDir(home.path()).isEmpty());

    // An empty value names no library.
    environment.insert(QStringLiteral("ZEREZUZA_LIBRARY"), QString());
    // The same folder now receives the copy, which shows that the start went on to the archive.
    const ProbeRun empty = runProbe(environment);
    QCOMPARE(empty.output, loadedPattern.arg(SDL_VERSION));
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("trovask/") + cachedName())));
}

void tst_SdlProvisioning::failedCallCanBeRetried()
{
    QTemporaryDir home;
    QProcessEnvironment environment = cleanEnvironment();
    // Neither LOCALAPPDATA nor TEMP is set for this start, so the folder reaches the probe only
    // through this variable. The copy found below it shows that the load which succeeded went
    // through the cache.
    environment.insert(QStringLiteral("PROBE_RETRY_TEMP"), home.path());
    const ProbeRun run = runProbe(environment, {QStringLiteral("retry")});
    QCOMPARE(run.output, loadedPattern.arg(SDL_VERSION));
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("trovask/") + cachedName())));
}

void tst_SdlProvisioning::versions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expected");

    // A version is major * 1000000 + minor * 1000 + patch, so 3001003 is 3.1.3. The rows stand at
    // the limits: 3002000 is the lowest accepted, 2999999 and 4000000 lie just outside major
    // version 3. A version 3 that is too old gets a message of its own.
    const QString stub = QStringLiteral(SDL_STUB);
    const QString notSdl3 = QStringLiteral("%1 is not SDL 3").arg(stub);
    QTest::newRow("3.2.0") << 3002000 << loadedPattern.arg(3002000);
    QTest::newRow("3.999.999") << 3999999 << loadedPattern.arg(3999999);
    QTest::newRow("3.1.3") << 3001003
                           << QStringLiteral("%1 is SDL 3.1.3, older than 3.2.0").arg(stub);
    QTest::newRow("3.0.0") << 3000000
                           << QStringLiteral("%1 is SDL 3.0.0, older than 3.2.0").arg(stub);
    QTest::newRow("2.999.999") << 2999999 << notSdl3;
    QTest::newRow("4.0.0") << 4000000 << notSdl3;
}

void tst_SdlProvisioning::versions()
{
    QFETCH(int, version);
    QFETCH(QString, expected);

    // A library with every function the plugin calls, and no other: it loads with a warning.
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("ZEREZUZA_LIBRARY"), QStringLiteral(SDL_STUB));
    environment.insert(QStringLiteral("QSDL_STUB_VERSION"), QString::number(version));
    const ProbeRun run = runProbe(environment);
    QCOMPARE(run.output, expected);
    QCOMPARE(run.exitCode, expected.startsWith(QStringLiteral("loaded")) ? 0 : 1);
    // The number missing is the table's size less the used names, and the example is the table's
    // first name, so that one must not be among the used. Each row expects this warning, including
    // those whose version is refused.
    QVERIFY2(run.errors.contains(
            QStringLiteral("zerezuza: %1 lacks %2 SDL functions, e.g. %3") .arg(
                                   QStringLiteral(SDL_STUB))
                                           .arg(qsdl_count - int(std::size(qsdl_used_names)))
                                           .arg(QLatin1StringView(qsdl_names[0]))),
            qPrintable(run.errors));
}

void tst_SdlProvisioning::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected");

    // Only the text of the path is needed here; failures creates the folder and must use the same
    // one. Where the path enters a pattern it is escaped, as a dot in it would otherwise match any
    // character.
    const QString home = QDir::tempPath() + QStringLiteral("/tst_sdlprovisioning");
    // TEMP is set, so the refusal cannot come from the lack of a cache folder.
    QTest::newRow("not Windows") << QStringList{QStringLiteral("linux")}
            << QStringList{QStringLiteral("TEMP=") + home}
                       << QStringLiteral("^only implemented for Windows so far$");
    QTest::newRow("no cache folder variable")
            << QStringList() << QStringList()
            << QStringLiteral("^neither LOCALAPPDATA nor TEMP is set$");
    // Must give the same message as unset variables, not a cache folder at the root or in the
    // working directory.
    QTest::newRow("both empty") << QStringList()
                                << QStringList{QStringLiteral("LOCALAPPDATA="),
                                           QStringLiteral("TEMP=")}
                                           << QStringLiteral("^neither LOCALAPPDATA nor TEMP is set$");
    QTest::newRow("cache folder under a file")
            << QStringList()
            << QStringList{QStringLiteral("LOCALAPPDATA=") + home + QStringLiteral("/file")}
                       << QStringLiteral("^cannot create %1/file/trovask$").arg(
                                  QRegularExpression::escape(home));
    // The cache folder exists here, so creating it succeeds and the first write fails. The message
    // names the temporary file, whose eight columns may hold blanks, and ends with a reason that
    // the pattern leaves open.
    QTest::newRow("unwritable cache folder")
            << QStringList()
            << QStringList{QStringLiteral("LOCALAPPDATA=") + home + QStringLiteral("/proc")}
                       << QStringLiteral("^cannot write %1/proc/trovask/SDL3-[0-9a-f]{16}\\.dll\\.[ 0-9a-f]{8}\\.tmp: .+$")
                                          .arg(QRegularExpression::escape(home));
    // Here the temporary file can be written, and the step that fails is the rename to the final
    // name. The message therefore gives the final path without a suffix.
    QTest::newRow("cached name taken by a folder")
            << QStringList()
            << QStringList{QStringLiteral("LOCALAPPDATA=") + home + QStringLiteral("/taken")}
                       << QStringLiteral("^cannot create %1/taken/trovask/SDL3-[0-9a-f]{16}\\.dll$")
                                          .arg(QRegularExpression::escape(home));
    QTest::newRow("named library missing")
            << QStringList()
            << QStringList{QStringLiteral("ZEREZUZA_LIBRARY=") + home + QStringLiteral("/none.dll")}
                       << QStringLiteral("^cannot load %1/none\\.dll: .*none\\.dll.*$").arg(
                                  QRegularExpression::escape(home));
    // A library that does load, so the refusal has to come from looking for SDL in it.
    QTest::newRow("not SDL at all")
            << QStringList()
            << QStringList{QStringLiteral("ZEREZUZA_LIBRARY=" QT_CORE_LIBRARY)}
                       << QStringLiteral("^%1 is not SDL 3$").arg(
                                  QRegularExpression::escape(QStringLiteral(QT_CORE_LIBRARY)));
    // 3002010 is 3.2.10, which passes the version check, so the start gets as far as the used
    // functions. The first name in their list is the one reported.
    QTest::newRow("used function missing")
            << QStringList()
            << QStringList{QStringLiteral("ZEREZUZA_LIBRARY=" SDL_VERSION_STUB),
                       QStringLiteral("QSDL_STUB_VERSION=3002010")}
                       << QStringLiteral("^%1 lacks the SDL function %2$") .arg(
                                  QRegularExpression::escape(QStringLiteral(SDL_VERSION_STUB)),
                                          QLatin1StringView(qsdl_used_names[0]));
}

void tst_SdlProvisioning::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);

    // The folders that the rows name: a file where a folder should be, a cache folder inside the
    // kernel's process view where nothing can be written, and a folder at the cached file's name.
    const QString home = QDir::tempPath() + QStringLiteral("/tst_sdlprovisioning");
    // The path is the same in each run, so what an interrupted run left behind has to go first.
    QDir(home).removeRecursively();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/proc")));
    QVERIFY(QFile::link(QStringLiteral("/proc/self"), home + QStringLiteral("/proc/trovask")));
    // The folder inside keeps the one at the cached name from being empty, so a plain removal of
    // an empty folder could not clear the way for the rename.
    QVERIFY(QDir().mkpath(
            home + QStringLiteral("/taken/trovask/") + cachedName() + QStringLiteral("/inside")));
    QFile file(home + QStringLiteral("/file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A failing check returns from the function at once; the guard removes the folder in that case
    // too.
    const auto cleanUp = qScopeGuard([&] { QDir(home).removeRecursively(); });

    QProcessEnvironment environment = cleanEnvironment();
    // The value is all that follows the first equals sign, so it may contain further ones. "TEMP="
    // yields an empty value and defines the variable.
    for (const QString &variable : std::as_const(variables))
        environment.insert(
                variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const ProbeRun run = runProbe(environment, arguments);
    // Exactly 1 is asked for, since a crash or a timeout shows as -1.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QRegularExpression(expected).match(run.output).hasMatch(), qPrintable(run.output));
    // A failed write or rename leaves no temporary file behind.
    QCOMPARE(QDir(home + QStringLiteral("/taken/trovask")).entryList(QDir::Files | QDir::Hidden),
            QStringList());
}

void tst_SdlProvisioning::missingArchiveEntry()
{
    // The same program without the archive beside it.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("probe"));
    // QFile::copy carries the permissions over, so the copy can be started. The archive folder
    // stays behind.
    QVERIFY(QFile::copy(probe, copy));
    QProcessEnvironment environment = cleanEnvironment();
    // A usable cache folder is given, so the missing archive is the only thing that can stop the
    // start.
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder.path());
    const ProbeRun run = runProbe(environment, {}, copy);
    QCOMPARE(run.exitCode, 1);
    // The path lies in the copy's folder, so the archive is looked for beside the running program
    // and not at a place fixed when it was built.
    QCOMPARE(run.output,
            QStringLiteral("%1/archive/SDL3.dll is missing from the executable").arg(
                    folder.path()));
    // The archive has to be read before the cache folder is created, or a failed start would leave
    // an empty folder.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("trovask"))));
}

VEXLO_TEST_GUILESS_MAIN(tst_SdlProvisioning)

#include "tst_sdlprovisioning.moc"
