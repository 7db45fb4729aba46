#include "projects/layeredimageproject.h"
#include "layeredtestutils.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace LayeredTestUtils;

namespace {

constexpr int layerCount = 4;
constexpr int side = 256;

// The child: opens the document named by its argument and saves it again and again, each time
// with one pixel changed, announcing each save on its standard output, until it is killed.
int saveUntilKilled(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    LayeredImageProject project;
    project.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (!project.hasLoaded())
        return 3;
    for (quint32 n = 0;; ++n) {
        QImage image = *project.layerAt(int(n % layerCount))->image();
        image.setPixel(int(n % side), 0, n | 0xff000000u);
        project.setLayerImage(int(n % layerCount), image);
        std::printf("saving %u\n", n);
        std::fflush(stdout);
        if (!project.save())
            return 4;
    }
}

} // namespace

VEXLO_TEST_CUSTOM_MAIN(interruptedsavechild, saveUntilKilled)

// A child process saving a large document with auto-export is killed at random points while it
// saves; the document and its exported image must always read back whole.
class tst_InterruptedSave : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesWholeFiles();
};

void tst_InterruptedSave::killedSaveLeavesWholeFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("large.vlp"));
    const QString exported = dir.filePath(QStringLiteral("large.png"));
    {
        LayeredImageProject project;
        project.createNew(side, side, false);
        for (int i = 1; i < layerCount; ++i)
            project.addNewLayer();
        for (int i = 0; i < layerCount; ++i)
            project.setLayerImage(i, noiseImage(side, quint32(i + 1)));
        project.setAutoExportEnabled(true);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));
    }

    // A fixed seed, so that a failure can be replayed; the delays spread over a few saves.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("interruptedsavechild"), file});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        // Waits for the first save to start, then lets it run for a while.
        while (!child.canReadLine())
            QVERIFY2(child.waitForReadyRead(120000), "the child never started saving");
        const int delay = int(random.bounded(800));
        QTest::qWait(delay);
        const QByteArray announced = child.readAll().trimmed();
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                qPrintable(QStringLiteral("round %1: the child stopped by itself").arg(round)));

        const QString where = QStringLiteral("round %1, killed %2 ms after the first save began, "
                                             "last announced: %3")
                        .arg(round)
                        .arg(delay)
                        .arg(QString::fromLatin1(announced.split('\n').last()));
        LayeredImageProject reopened;
        reopened.load(QUrl::fromLocalFile(file));
        QVERIFY2(reopened.hasLoaded(), qPrintable(where));
        QVERIFY2(reopened.layerCount() == layerCount, qPrintable(where));
        for (int i = 0; i < layerCount; ++i)
            QVERIFY2(reopened.layerAt(i)->size() == QSize(side, side), qPrintable(where));
        QImageReader reader(exported);
        const QImage image = reader.read();
        QVERIFY2(
                image.size() == QSize(side, side), qPrintable(where + u' ' + reader.errorString()));
    }
}

VEXLO_TEST_MAIN(tst_InterruptedSave)

#include "tst_interruptedsave.moc"
