/*
 * Starts small probe programs in a throwaway home directory and judges them by exit code and by
 * what they print to standard error. A test may first store a setting, which has to happen before
 * the probe starts because the program reads it from that home. The home is replaced before every
 * test function and data row, so neither settings nor caches carry over.
 */
#include "testregistry.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs complete editors, built from the real entry point with test main documents, as separate
// processes: exit statuses and start-up warnings can only be watched from outside.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void documentWithoutRootObjectExitsWithOne();
    void quitFromTheDocumentExitsWithZero();
    void missingFontWarnsOnceAndTheOthersLoad();
    void translatorWarnings_data();
    void translatorWarnings();

private:
    struct Run
    {
        // Stays -1 when a run times out, cannot start or crashes, so it matches neither of the
        // exit codes the tests expect.
        int exitCode = -1;
        QString errors;
    };

    Run runProbe(const QString &probe, const QString &workingDirectory = QString());
    void storeSetting(const QString &key, const QString &value);

    std::unique_ptr<QTemporaryDir> mHome;
};

void tst_Startup::init()
{
    // Replacing the pointer also deletes the previous run's directory and everything the probe
    // left in it.
    mHome = std::make_unique<QTemporaryDir>();
    QVERIFY(mHome->isValid());
}

tst_Startup::Run tst_Startup::runProbe(const QString &probe, const QString &workingDirectory)
{
    QProcess process;
    // Starts from the inherited environment so that library paths and the like still reach the
    // probe; the entries below override single variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome->path());
    // A home of its own per run: the QML disk cache lives below it, and the probes' main documents
    // share one resource path, so a shared cache would hand one probe another's document.
    environment.insert(QStringLiteral("HOME"), mHome->path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), mHome->filePath(QStringLiteral("cache")));
    // The program switches its own categories off; the toolkit's rules turn the ones we watch on.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.application=true"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory.isEmpty() ? mHome->path() : workingDirectory);
    process.start(QStringLiteral(STARTUP_PROBE_DIR "/") + probe, QStringList());
    Run run;
    // A failed start ends up here too. The second wait reaps the killed process before its object
    // is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means nothing after a crash, so a crash is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Opening the file write-only truncates it, so a second call would replace the first setting
// rather than add to it. The file is closed on return, before any probe reads it.
void tst_Startup::storeSetting(const QString &key, const QString &value)
{
    QDir(mHome->path()).mkpath(QStringLiteral("Vexlo"));
    QFile store(mHome->filePath(QStringLiteral("Vexlo/Vexlo.conf")));
    QVERIFY(store.open(QIODevice::WriteOnly));
    // QSettings keeps keys without a group under [General], so a language of nb_NO becomes the
    // line language=nb_NO there.
    store.write(QStringLiteral("[General]\n%1=%2\n").arg(key, value).toUtf8());
}

void tst_Startup::documentWithoutRootObjectExitsWithOne()
{
    const Run run = runProbe(QStringLiteral("startup_probe_noroot"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("... failed to load main.qml")),
            qPrintable(run.errors));
    // Shows that start-up got as far as the application object, so the exit code of 1 does not
    // come from an earlier failure.
    QVERIFY(run.errors.contains(QStringLiteral("... constructed Application")));
}

void tst_Startup::quitFromTheDocumentExitsWithZero()
{
    const Run run = runProbe(QStringLiteral("startup_probe_quit"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains(QStringLiteral("... loaded main.qml")), qPrintable(run.errors));
    QVERIFY(!run.errors.contains(QStringLiteral("Failed to load font")));
}

void tst_Startup::missingFontWarnsOnceAndTheOthersLoad()
{
    const Run run = runProbe(QStringLiteral("startup_probe_partial_fonts"));
    QCOMPARE(run.exitCode, 0);
    // Exactly one warning, together with the name checked below, means that no other font was
    // reported missing.
    QCOMPARE(run.errors.count(QStringLiteral("Failed to load font:")), 1);
    QVERIFY2(run.errors.contains(
            QStringLiteral("Failed to load font: \":/fonts/Roboto/Roboto-Bold.ttf\"")),
            qPrintable(run.errors));
}

void tst_Startup::translatorWarnings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("hasTranslationsFolder");
    QTest::addColumn<bool>("warns");

    QTest::newRow("known locale, no translations folder") << QStringLiteral("nb_NO")
            << false << true;
    QTest::newRow("known locale, empty translations folder") << QStringLiteral("zh_CN")
            << true << true;
    // The default locale stays silent even with no folder to search.
    QTest::newRow("default locale") << QStringLiteral("en_GB") << false << false;
    // A locale the program does not know stays silent too, although the folder exists.
    QTest::newRow("unknown locale") << QStringLiteral("de_DE") << true << false;
}

void tst_Startup::translatorWarnings()
{
    QFETCH(QString, language);
    QFETCH(bool, hasTranslationsFolder);
    QFETCH(bool, warns);

    storeSetting(QStringLiteral("language"), language);
    QTemporaryDir workingDirectory;
    QVERIFY(workingDirectory.isValid());
    // The warning quotes the directory searched: the translations folder if it exists, otherwise
    // the working directory itself.
    QString searched = QDir(workingDirectory.path()).absolutePath();
    if (hasTranslationsFolder) {
        QVERIFY(QDir(searched).mkdir(QStringLiteral("translations")));
        searched += QStringLiteral("/translations");
    }

    const Run run = runProbe(QStringLiteral("startup_probe_quit"), workingDirectory.path());
    QCOMPARE(run.exitCode, 0);
    const QString warning = QStringLiteral("Failed to load vexlo_* translation for locale \"%1\" from \"%2\"") .arg(language,
                    searched);
    // The full text must appear exactly when the row says so, with the right locale and path.
    QVERIFY2(run.errors.contains(warning) == warns, qPrintable(run.errors));
    // The shorter prefix also catches, in the silent rows, a warning that names some other locale
    // or directory.
    QCOMPARE(run.errors.contains(QStringLiteral("Failed to load vexlo_")), warns);
}

VEXLO_TEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
