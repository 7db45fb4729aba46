// Times loading documents made to strain the layered document reader: many layers, long strings,
// and layers whose image text hides their size. Run on demand; see the README.
#include "benchmark.h"
#include "hostiledocuments.h"
#include "imaging/base64png.h"
#include "projects/layeredimageproject.h"
#include "testfiles.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUrl>

using namespace HostileDocuments;

namespace {

// Loads the document once and prints the time, the memory that loading took at its peak, and
// what came of it.
void benchmarkLoad(const QTemporaryDir &directory, const QByteArray &description,
        const QByteArray &document)
{
    const QString path = directory.filePath(QStringLiteral("bench.vlp"));
    // Every run writes to this same path, so a document that could not be written has to end the
    // program; otherwise the load might time the one left by the run before.
    if (!TestFiles::write(path, document))
        qFatal("Cannot write the document");

    // Filled in by the callbacks below, and it stays empty if the project neither reports an error
    // nor counts as loaded.
    QString outcome;
    qint64 peak = 0;
    // The project is made inside the measured function, so the load starts from a new one rather
    // than replacing an earlier document.
    benchmark("load " + description, 1, [&] {
        LayeredImageProject project;
        // Only the text before the first colon is kept, so "a: b" gives "a"; a message without a
        // colon is kept whole. With several errors the last one wins.
        QObject::connect(&project, &Project::errorOccurred, [&](const QString &message) {
            outcome = QStringLiteral("refused: ") + message.section(QLatin1Char(':'), 0, 0);
        });
        peak = memoryPeak([&] { project.load(QUrl::fromLocalFile(path)); });
        // Checked after the load, so a project that reported an error and still loaded is printed
        // as loaded.
        if (project.hasLoaded())
            outcome = QStringLiteral("loaded %1 layers").arg(project.layerCount());
    });
    // The integer division rounds down: a peak of 1.9 MiB prints as 1.
    QTextStream(stdout) << "    " << outcome << "; memory at the peak " << peak / (1024 * 1024)
                        << " MiB" << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    // Notes measure their text with the application's font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read when this object is made, so the variable must be set before it.
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));
    QTemporaryDir directory;

    benchmarkLoad(directory, "10000 layers of 1 x 1",
            repeatedLayerDocument(10000, layerObject(smallPng(1))));
    // Ten times the layers of the run above: a time that grows far more than tenfold means the
    // cost per layer rises with their number.
    benchmarkLoad(directory, "100000 layers of 1 x 1",
            repeatedLayerDocument(100000, layerObject(smallPng(1))));
    benchmarkLoad(directory, "1000000 empty layer objects", repeatedLayerDocument(1000000, "{}"));

    // Words and spaces, as a note would hold.
    QString longText;
    // Ten characters a turn reach 52428800 exactly, after 5242880 turns; as UTF-16 that is 100 MiB
    // in memory.
    while (longText.size() < 50 * 1024 * 1024)
        longText += QStringLiteral("pixel art ");
    const QJsonObject note{{QStringLiteral("positionX"), 0}, {QStringLiteral("positionY"), 0},
            {QStringLiteral("text"), longText}};
    benchmarkLoad(directory, "a note of 50 M characters",
            layeredDocument({smallPng()}, {{QStringLiteral("notes"), QJsonArray{note}}}));
    benchmarkLoad(directory, "a layer name of 50 M characters",
            layeredDocument({smallPng()}, {}, {}, longText));
    // All values but the name are small, so the text dominates the load.
    const QJsonObject animation{{QStringLiteral("name"), longText}, {QStringLiteral("fps"), 4},
            {QStringLiteral("frameCount"), 1}, {QStringLiteral("frameWidth"), 4},
            {QStringLiteral("frameHeight"), 4}};
    benchmarkLoad(directory, "an animation name of 50 M characters",
            layeredDocument({smallPng()},
                    {{QStringLiteral("hasUsedAnimation"), true},
                            {QStringLiteral("animationSystem"),
                                    QJsonObject{{QStringLiteral("animations"),
                                            QJsonArray{animation}}}}}));
    const QJsonObject colour{
            {QStringLiteral("name"), longText}, {QStringLiteral("colour"), QStringLiteral("#ff0000")}};
    benchmarkLoad(directory, "a swatch colour name of 50 M characters",
            layeredDocument({smallPng()},
                    {{QStringLiteral("swatch"),
                            QJsonObject{{QStringLiteral("colours"), QJsonArray{colour}}}}}));
    longText.clear();

    // Real 8000 x 8000 images, each 244 MiB once decoded: twelve are over any budget.
    QImage transparent(8000, 8000, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels. One uniform colour also compresses to a PNG far
    // smaller than the decoded image.
    transparent.fill(Qt::transparent);
    // The encoder returns Base64 text, while the document builder is given PNG bytes, hence the
    // decoding.
    const QByteArray png = QByteArray::fromBase64(Base64Png::encode(transparent));
    // Frees the 244 MiB of pixels before the loads below are measured.
    transparent = QImage();
    benchmarkLoad(directory, "12 layers of 8000 x 8000", layeredDocument(QList<QByteArray>(12, png)));
    // The same twelve images as above, so a different result comes from the spaces.
    benchmarkLoad(directory, "12 layers of 8000 x 8000 behind 1100 spaces",
            layeredDocument(QList<QByteArray>(12, png), {}, QString(1100, QLatin1Char(' '))));
    return 0;
}
