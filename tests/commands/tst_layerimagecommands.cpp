/*
 * Tests the commands that replace the images of all layers in one step. They share a constructor
 * taking a list of previous and a list of new images, one per layer, so one data-driven test can
 * create them through a factory and push, undo and redo them. It checks the images, the project
 * size and how often the signal belonging to the operation is emitted. A further test undoes a
 * paste after a layer was added on top of it, and the last one compares the debug texts.
 */
#include "commands/changelayeredimagecanvassizecommand.h"
#include "commands/changelayeredimagesizecommand.h"
#include "commands/movelayeredimagecontentscommand.h"
#include "commands/pasteacrosslayerscommand.h"
#include "commands/rearrangelayeredimagecontentsintogridcommand.h"
#include "layeredtestutils.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace LayeredTestUtils;
using namespace Qt::StringLiterals;

namespace {

using Factory = std::function<UndoCommand *(
        LayeredImageProject *, const QList<QImage> &, const QList<QImage> &)>;

// Turns a command class into a value that fits a data column. The lambda captures nothing, and the
// command it creates belongs to the caller until addChange() takes it.
template<typename Command>
Factory factory()
{
    return [](LayeredImageProject *project, const QList<QImage> &previous,
                   const QList<QImage> &next) {
        return new Command(project, previous, next);
    };
}

// The stream operators depend on the concrete command class, which a base pointer has lost. The
// caller therefore does the streaming in the callback, and this function supplies the buffer and
// strips the trailing space.
QString debugForm(const UndoCommand *command, const std::function<void(QDebug &)> &write)
{
    Q_UNUSED(command);
    QString text;
    QDebug debug(&text);
    write(debug);
    return text.trimmed();
}

} // namespace

// Allows the std::function to be stored in a data column and fetched by that type name.
Q_DECLARE_METATYPE(Factory)

// The commands that replace the images of every layer at once.
class tst_LayerImageCommands : public QObject
{
    Q_OBJECT

private slots:
    void redoAndUndoHandTheListsToTheProject_data();
    void redoAndUndoHandTheListsToTheProject();
    void undoOfAPasteUnderALaterLayer();
    void debugForms();
};

void tst_LayerImageCommands::redoAndUndoHandTheListsToTheProject_data()
{
    QTest::addColumn<Factory>("makeCommand");
    // The signal is kept as the string made by SIGNAL(), because pointers to member functions
    // would not let QSignalSpy take it from a plain data column by name.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QSize>("newSize");

    QTest::newRow("canvas size") << factory<ChangeLayeredImageCanvasSizeCommand>()
                                 << QByteArray(SIGNAL(sizeChanged())) << QSize(6, 3);
    QTest::newRow("image size") << factory<ChangeLayeredImageSizeCommand>()
                                << QByteArray(SIGNAL(sizeChanged())) << QSize(16, 8);
    // Moving keeps the 8x4 size of the project, as pasting does below, so these rows cannot rely
    // on sizeChanged().
    QTest::newRow("move") << factory<MoveLayeredImageContentsCommand>()
                          << QByteArray(SIGNAL(contentsMoved())) << QSize(8, 4);
    QTest::newRow("rearrange") << factory<RearrangeLayeredImageContentsIntoGridCommand>()
                               << QByteArray(SIGNAL(contentsModified())) << QSize(4, 8);
    QTest::newRow("paste") << factory<PasteAcrossLayersCommand>()
                           << QByteArray(SIGNAL(contentsModified())) << QSize(8, 4);
}

void tst_LayerImageCommands::redoAndUndoHandTheListsToTheProject()
{
    QFETCH(Factory, makeCommand);
    QFETCH(QByteArray, signal);
    QFETCH(QSize, newSize);

    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}, {u"C"_s, Qt::blue}});
    project->setCurrentLayerIndex(2);
    // Taken before the push and in layer order; undo has to bring back exactly this list.
    const QList<QImage> previous = project->layerImages();
    // A colour of its own for each layer, so images handed to the wrong layers would show up in
    // the comparison.
    const QList<QImage> next{markedImage(newSize, 3, Qt::cyan),
            markedImage(newSize, 3, Qt::magenta), markedImage(newSize, 3, Qt::yellow)};
    QList<ImageLayer *> layers;
    for (int i = 0; i < 3; ++i)
        layers.append(project->layerAt(i));

    UndoCommand *command = makeCommand(project.get(), previous, next);
    QCOMPARE(command->id(), -1);
    QVERIFY(command->modifiesContents());

    // In the rearrange and paste rows this spy and the next one watch the same signal, so their
    // counts agree.
    QSignalSpy signalSpy(project.get(), signal.constData());
    QSignalSpy contentsSpy(project.get(), &Project::contentsModified);
    project->beginMacro(QStringLiteral("Replace"));
    project->addChange(command);
    project->endMacro();
    QCOMPARE(project->layerImages(), next);
    QCOMPARE(project->size(), newSize);
    // The push itself adds one contentsModified() to whatever the operation emits.
    const bool operationModifies = signal == SIGNAL(contentsModified());
    // For a paste the operation and the push emit contentsModified() once each, which makes 2. For
    // a move contentsMoved() comes once from the operation, and contentsModified() once from the
    // push.
    QCOMPARE(signalSpy.size(), operationModifies ? 2 : 1);
    QCOMPARE(contentsSpy.size(), operationModifies ? 2 : 1);

    project->undoStack()->undo();
    QCOMPARE(project->layerImages(), previous);
    QCOMPARE(project->size(), QSize(8, 4));
    // Undo runs the operation without a push, so one signal is added: 2 becomes 3 for a paste, and
    // 1 becomes 2 for a move, whose contentsModified() count stays at 1.
    QCOMPARE(signalSpy.size(), operationModifies ? 3 : 2);
    QCOMPARE(contentsSpy.size(), operationModifies ? 3 : 1);
    // Layers, names and the current layer are not the commands' business.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(project->layerAt(i), layers.at(i));
    QCOMPARE(layerNames(*project), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(project->currentLayerIndex(), 2);

    project->undoStack()->redo();
    QCOMPARE(project->layerImages(), next);
}

void tst_LayerImageCommands::undoOfAPasteUnderALaterLayer()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}, {u"B"_s, Qt::green}});
    const QList<QImage> previous = project->layerImages();
    // Only the first layer gets something; the second's images are equal.
    const QList<QImage> next{markedImage(QSize(8, 4), 5, Qt::cyan), previous.at(1)};
    project->beginMacro(QStringLiteral("PasteAcrossLayers"));
    project->addChange(new PasteAcrossLayersCommand(project.get(), previous, next));
    project->endMacro();
    // Now the project has three layers while the paste recorded two images, so the paste cannot be
    // undone before this step is.
    project->addNewLayer();
    QCOMPARE(project->layerCount(), 3);

    // The later step goes first, so the paste finds as many layers as it recorded.
    project->undoStack()->undo();
    // This second undo is the paste itself, with the project back at two layers.
    project->undoStack()->undo();
    QCOMPARE(project->layerImages(), previous);
}

void tst_LayerImageCommands::debugForms()
{
    auto project = projectWithLayers({{u"A"_s, Qt::red}});
    // One list serves as both previous and new images, since the debug texts show nothing but the
    // class name.
    const QList<QImage> images = project->layerImages();
    ChangeLayeredImageCanvasSizeCommand canvasSize(project.get(), images, images);
    ChangeLayeredImageSizeCommand imageSize(project.get(), images, images);
    MoveLayeredImageContentsCommand move(project.get(), images, images);
    RearrangeLayeredImageContentsIntoGridCommand rearrange(project.get(), images, images);
    PasteAcrossLayersCommand paste(project.get(), images, images);

    QCOMPARE(debugForm(&canvasSize, [&](QDebug &d) { d << &canvasSize; }),
            QStringLiteral("(ChangeLayeredImageCanvasSizeCommand)"));
    QCOMPARE(debugForm(&imageSize, [&](QDebug &d) { d << &imageSize; }),
            QStringLiteral("(ChangeLayeredImageSizeCommand)"));
    QCOMPARE(debugForm(&move, [&](QDebug &d) { d << &move; }),
            QStringLiteral("(MoveLayeredImageContentsCommand)"));
    QCOMPARE(debugForm(&rearrange, [&](QDebug &d) { d << &rearrange; }),
            QStringLiteral("(RearrangeLayeredImageContentsIntoGridCommand)"));
    QCOMPARE(debugForm(&paste, [&](QDebug &d) { d << &paste; }),
            QStringLiteral("(PasteAcrossLayersCommand)"));
    // Also for a null pointer, through the class's own form.
    QCOMPARE(debugForm(nullptr,
                     [](QDebug &d) { d << static_cast<PasteAcrossLayersCommand *>(nullptr); }),
            QStringLiteral("(PasteAcrossLayersCommand)"));
}

VEXLO_TEST_MAIN(tst_LayerImageCommands)

#include "tst_layerimagecommands.moc"
