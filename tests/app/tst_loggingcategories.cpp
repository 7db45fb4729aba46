/*
 * Checks that a component's log messages appear when a rule names its category and stay away
 * otherwise. The data function pairs a category name with a closure that makes the component log,
 * and the test function runs the closure twice, first with all app categories off, then with that
 * one switched on. A message handler notes the category of what gets through in a shared list,
 * which both runs add to and cleanup empties.
 */
#include "animation/animation.h"
#include "animation/animationmodel.h"
#include "animation/animationplayback.h"
#include "animation/animationsystem.h"
#include "app/projectmanager.h"
#include "canvas/canvaspane.h"
#include "commands/applytilecanvaspixelfillcommand.h"
#include "commands/changeimagesizecommand.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/fills.h"
#include "imaging/imageutils.h"
#include "imaging/probabilityswatch.h"
#include "imaging/swatch.h"
#include "imaging/swatchmodel.h"
#include "imaging/swatchtexturefillcolourprovider.h"
#include "imaging/texturedfillparameters.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/layermodel.h"
#include "projects/serialisablestate.h"
#include "projects/tilesetfills.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Lives at file scope because Qt's message handler is a plain function pointer and cannot carry
// state of its own.
QStringList categoriesLogged;

// Notes the category alone. While it is installed it takes the place of the handler that would
// print, so messages of a row do not reach the output.
void recordCategory(QtMsgType, const QMessageLogContext &context, const QString &)
{
    categoriesLogged.append(QString::fromLatin1(context.category));
}

} // namespace

// The components log under the names that their documentation gives, letter for letter: the
// logging rules match names exactly, so a rule with a documented name must switch its component's
// messages on, and a component's messages stay off without it.
class tst_LoggingCategories : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, a failed one included, so one row's handler, rules
    // and list do not leak into the next.
    void cleanup();
    void ruleWithTheDocumentedNameSwitchesTheCategoryOn_data();
    void ruleWithTheDocumentedNameSwitchesTheCategoryOn();
};

void tst_LoggingCategories::cleanup()
{
    // A null pointer puts Qt's default handler back.
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
    categoriesLogged.clear();
}

void tst_LoggingCategories::ruleWithTheDocumentedNameSwitchesTheCategoryOn_data()
{
    QTest::addColumn<QString>("category");
    // The closures capture nothing and build their objects themselves, so the second run starts
    // from fresh ones and not from what the first run left.
    QTest::addColumn<std::function<void()>>("work");

    // The category doubles as the row's tag, so a failure names the component, and a single row
    // can be picked by it on the command line.
    const auto row = [](const char *category, std::function<void()> work) {
        QTest::newRow(category) << QString::fromLatin1(category) << work;
    };
    row("app.projectManager", [] {
        ProjectManager manager;
        manager.beginCreation(Project::ImageType);
    });
    row("app.imageproject.livepreview", [] {
        ImageProject project;
        project.createNew(4, 4, true);
        project.beginLivePreview();
    });
    row("app.layeredimageproject.livepreview", [] {
        LayeredImageProject project;
        project.createNew(4, 4, true);
        project.beginLivePreview();
    });
    row("app.layerModel", [] { LayerModel model; });
    row("app.serialisableState", [] {
        SerialisableState state;
        state.setValue(QStringLiteral("key"), 1);
    });
    row("app.canvasPane", [] {
        CanvasPane pane;
        pane.setZoomLevel(3);
    });
    row("app.swatchModel", [] {
        // Declared before the model and therefore destroyed after it, so the model's pointer stays
        // valid throughout.
        Swatch swatch;
        SwatchModel model;
        model.setSwatch(&swatch);
    });
    row("app.swatchTexturedFill", [] {
        TexturedFillParameters parameters;
        parameters.swatch()->addColoursWithProbabilities({QColor(Qt::red)}, {1.0});
        const SwatchTextureFillColourProvider provider(parameters);
    });
    row("app.pixelFloodFill", [] {
        QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
        // The fill starts at a pixel that has the colour to be replaced, so there is something to
        // fill.
        image.fill(Qt::white);
        imagePixelFloodFill(&image, QPoint(0, 0), Qt::white, Qt::black, FillColourProvider());
    });
    row("app.utils", [] {
        // One pixel wide and three high, each pixel a different colour.
        QImage column(1, 3, QImage::Format_ARGB32);
        column.setPixelColor(0, 0, Qt::red);
        column.setPixelColor(0, 1, Qt::green);
        column.setPixelColor(0, 2, Qt::blue);
        QList<QColor> colours;
        ImageUtils::findUniqueColours(column, 1, colours);
    });
    row("app.utils.rearrangeContentsIntoGrid", [] {
        ImageUtils::rearrangeContentsIntoGrid({QImage(4, 2, QImage::Format_ARGB32)}, 2, 2, 1, 2);
    });
    row("app.undo.ChangeImageSizeCommand", [] {
        ImageProject project;
        project.createNew(4, 4, true);
        const QImage image = *project.image();
        // Building the command is all the work here: neither redo nor undo is called, so the
        // message has to come without them.
        const ChangeImageSizeCommand command(&project, image, image.scaled(2, 2));
    });
    row("app.tileFloodFill", [] {
        TilesetProject project;
        project.createNew(QUrl(), 4, 4, 2, 1, 2, 1, false);
        QList<QPoint> cells;
        tilesetTileFloodFill(&project, QPoint(0, 0), -1, 1, cells);
    });
    row("app.undo.applyTileCanvasPixelFillCommand", [] {
        TilesetProject project;
        project.createNew(QUrl(), 4, 4, 2, 1, 2, 1, false);
        const ApplyTileCanvasPixelFillCommand command(&project, {QPoint(1, 1)}, Qt::white, Qt::red);
    });
    row("app.animation", [] {
        Animation animation;
        // One more than the current rate, whatever that is, so the call is a real change.
        animation.setFps(animation.fps() + 1);
    });
    row("app.animationSystem", [] {
        AnimationSystem system;
        system.addNewAnimation(QSize(8, 8));
    });
    row("app.animationModel", [] {
        AnimationSystem system;
        AnimationModel model;
        // Set before the animation is added, so the addition happens to a system the model already
        // has.
        model.setAnimationSystem(&system);
        system.addNewAnimation(QSize(8, 8));
    });
    row("app.animationPlayback", [] {
        Animation animation;
        AnimationPlayback playback;
        playback.setAnimation(&animation);
    });
}

void tst_LoggingCategories::ruleWithTheDocumentedNameSwitchesTheCategoryOn()
{
    QFETCH(QString, category);
    QFETCH(std::function<void()>, work);

    qInstallMessageHandler(recordCategory);
    // As at start-up, every category of the program is off.
    QLoggingCategory::setFilterRules(QStringLiteral("app.* = false"));
    work();
    // On failure the message lists the categories heard, which shows whether another name was used
    // instead.
    QVERIFY2(!categoriesLogged.contains(category), qPrintable(categoriesLogged.join(u' ')));

    // These rules replace the earlier ones, and the last matching line wins, so the second line
    // makes an exception to the first. It has no wildcard: with app.utils,
    // app.utils.rearrangeContentsIntoGrid stays off. It also covers debug messages alone, so a
    // component that logs at another level fails here.
    QLoggingCategory::setFilterRules(
            QStringLiteral("app.* = false\n%1.debug = true").arg(category));
    // The list still holds what the first run recorded, which does no harm: the check above has
    // shown that this category is not in it.
    work();
    QVERIFY2(categoriesLogged.contains(category), qPrintable(categoriesLogged.join(u' ')));
}

VEXLO_TEST_MAIN(tst_LoggingCategories)

#include "tst_loggingcategories.moc"
