/*
 * Runs a table of undo commands against small documents and checks what they write to the log. A
 * row pairs the expected category, class name and first word with a factory; the test calls the
 * factory while a recorder listens, drives redo, undo and redo by hand, and then examines the
 * recorded lines. A new command needs a row here, and whatever guide, note, layer or animation its
 * factory names has to be set up in CommandDocuments. A separate test covers the debug text of a
 * command seen through a pointer to its base class.
 */
#include "animation/addanimationcommand.h"
#include "animation/animationsystem.h"
#include "animation/changeanimationordercommand.h"
#include "animation/deleteanimationcommand.h"
#include "animation/duplicateanimationcommand.h"
#include "animation/modifyanimationcommand.h"
#include "commands/addguidescommand.h"
#include "commands/addlayercommand.h"
#include "commands/addnotecommand.h"
#include "commands/applygreedypixelfillcommand.h"
#include "commands/applypixelerasercommand.h"
#include "commands/applypixelfillcommand.h"
#include "commands/applypixellinecommand.h"
#include "commands/applytilecanvaspixelfillcommand.h"
#include "commands/applytileerasercommand.h"
#include "commands/applytilefillcommand.h"
#include "commands/applytilepencommand.h"
#include "commands/changeimagecanvassizecommand.h"
#include "commands/changeimagesizecommand.h"
#include "commands/changelayeredimagecanvassizecommand.h"
#include "commands/changelayeredimagesizecommand.h"
#include "commands/changelayernamecommand.h"
#include "commands/changelayeropacitycommand.h"
#include "commands/changelayerordercommand.h"
#include "commands/changelayervisiblecommand.h"
#include "commands/changenotecommand.h"
#include "commands/changetilecanvassizecommand.h"
#include "commands/changetilesetimagecommand.h"
#include "commands/deleteguidescommand.h"
#include "commands/deleteimagecanvasselectioncommand.h"
#include "commands/deletelayercommand.h"
#include "commands/deletenotecommand.h"
#include "commands/duplicatelayercommand.h"
#include "commands/flipimagecanvasselectioncommand.h"
#include "commands/mergelayerscommand.h"
#include "commands/modifyimagecanvasselectioncommand.h"
#include "commands/moveguidecommand.h"
#include "commands/movelayeredimagecontentscommand.h"
#include "commands/pasteacrosslayerscommand.h"
#include "commands/pasteimagecanvascommand.h"
#include "commands/rearrangeimagecontentsintogridcommand.h"
#include "commands/rearrangelayeredimagecontentsintogridcommand.h"
#include "debugtext.h"
#include "messagerecorder.h"
#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One document of each kind, small and fresh for each command.
struct CommandDocuments
{
    // Sets up what the factories refer to by value or index: the guide at 2, the note at (1, 1),
    // layers 0 and 1, and animations 0 and 1. A change here has to be matched in the rows that
    // name these.
    CommandDocuments()
    {
        image.createNew(8, 8, true);
        image.addGuides({Guide(2, Qt::Horizontal)});
        image.addNote(Note(QPoint(1, 1), QStringLiteral("note")));
        layered.createNew(8, 8, true);
        // The merge and order rows need a second layer. It takes its image from layer 0, so
        // createNew() has to come first.
        layered.addLayer(new ImageLayer(nullptr, *layered.layerAt(0)->image()), 0);
        tileset.createNew(QUrl(), 4, 4, 2, 1, 2, 1, false);
        animations.addNewAnimation(QSize(8, 8));
        animations.addNewAnimation(QSize(8, 8));
    }

    // Returned by value: the copy shares its pixels until one side is written to, so a command
    // that gets it as its old state keeps that state when the project's image is painted on later.
    QImage imageImage() { return *image.image(); }
    QList<QImage> layerImages() { return layered.layerImages(); }

    ImageProject image;
    LayeredImageProject layered;
    TilesetProject tileset;
    AnimationSystem animations;
};

using CommandFactory = std::function<UndoCommand *(CommandDocuments &documents)>;

} // namespace

// Test data columns store their values by meta type, which addColumn() and QFETCH need for a
// std::function as for any other type. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(CommandFactory)

// Every command logs its construction, redo and undo under "app.undo." and its class name with a
// lower-case first letter, each line followed by the command's debug form, which starts with the
// class name: the base names both after the class of the command that it is, not after a class
// that the command derives from.
class tst_CommandLogging : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void commandLogsUnderItsClassName_data();
    void commandLogsUnderItsClassName();
    void commandHandledAsAnyCommandShowsItsIdAndText();
};

// Qt Test calls this after each test function and each data row, a failed one included, so filter
// rules set during one row do not reach the next.
void tst_CommandLogging::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

// Fills the table without building a command: the factories are stored here and called later, once
// for each row, with that row's own documents.
void tst_CommandLogging::commandLogsUnderItsClassName_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<CommandFactory>("factory");

    // The class name serves twice, as the row's name and as the text expected in the log. The word
    // for the construction line comes last so that it can default to "constructed"; the rows for
    // changing the order of animations and for duplicating one pass "constructing" instead.
    const auto row = [](const char *category, const char *className, CommandFactory factory,
                             const char *construction = "constructed") {
        QTest::newRow(className) << QString::fromLatin1(category) << QString::fromLatin1(className)
                                 << QString::fromLatin1(construction) << factory;
    };
    // Equal in value to the guide and the note that CommandDocuments adds, so the rows that move,
    // change or delete them name something the project holds. The factories run after this
    // function has returned, which is why the lambdas capture these locals by copy; references
    // would dangle.
    const Guide guide(2, Qt::Horizontal);
    const Note note(QPoint(1, 1), QStringLiteral("note"));
    // The pixels stay unset, as the test reads log lines and not image contents.
    const QImage small(2, 2, QImage::Format_ARGB32_Premultiplied);

    row("app.undo.addGuidesCommand", "AddGuidesCommand", [=](CommandDocuments &d) {
        return new AddGuidesCommand(&d.image, {Guide(4, Qt::Vertical)});
    });
    row("app.undo.deleteGuidesCommand", "DeleteGuidesCommand",
            [=](CommandDocuments &d) { return new DeleteGuidesCommand(&d.image, {guide}); });
    row("app.undo.moveGuideCommand", "MoveGuideCommand",
            [=](CommandDocuments &d) { return new MoveGuideCommand(&d.image, guide, 5); });
    row("app.undo.addNoteCommand", "AddNoteCommand",
            [=](CommandDocuments &d) { return new AddNoteCommand(&d.image, note); });
    row("app.undo.deleteNoteCommand", "DeleteNoteCommand",
            [=](CommandDocuments &d) { return new DeleteNoteCommand(&d.image, note); });
    row("app.undo.changeNoteCommand", "ChangeNoteCommand", [=](CommandDocuments &d) {
        return new ChangeNoteCommand(&d.image, 0, note, Note(QPoint(2, 2), QStringLiteral("n")));
    });
    // The old state is the whole 8 x 8 image and the new one its upper left 4 x 4 corner.
    row("app.undo.changeImageCanvasSizeCommand", "ChangeImageCanvasSizeCommand",
            [=](CommandDocuments &d) {
                return new ChangeImageCanvasSizeCommand(
                        &d.image, d.imageImage(), d.imageImage().copy(0, 0, 4, 4));
            });
    // The last part of this category starts with a capital letter, unlike in the other rows. The
    // test compares with case, so the string has to be spelled as the category is declared.
    row("app.undo.ChangeImageSizeCommand", "ChangeImageSizeCommand", [=](CommandDocuments &d) {
        return new ChangeImageSizeCommand(&d.image, d.imageImage(), d.imageImage().scaled(4, 4));
    });
    // Old and new image are the same, so the command changes no pixel. Its redo and undo lines are
    // expected all the same; several rows below rely on this too.
    row("app.undo.rearrangeImageContentsIntoGridCommand", "RearrangeImageContentsIntoGridCommand",
            [=](CommandDocuments &d) {
                return new RearrangeImageContentsIntoGridCommand(
                        &d.image, d.imageImage(), d.imageImage());
            });
    // The rows that edit pixels of the plain image project pass -1 where the layer index goes,
    // since that project has no layers to choose from.
    row("app.undo.applyPixelFillCommand", "ApplyPixelFillCommand", [=](CommandDocuments &d) {
        return new ApplyPixelFillCommand(&d.image, -1, d.imageImage(), d.imageImage());
    });
    row("app.undo.applyGreedyPixelFillCommand", "ApplyGreedyPixelFillCommand",
            [=](CommandDocuments &d) {
                return new ApplyGreedyPixelFillCommand(
                        &d.image, -1, d.imageImage(), d.imageImage());
            });
    row("app.undo.applyPixelEraserCommand", "ApplyPixelEraserCommand", [=](CommandDocuments &d) {
        return new ApplyPixelEraserCommand(&d.image, -1, {QPoint(1, 1)}, {QColor(Qt::red)});
    });
    row("app.undo.applyPixelLineCommand", "ApplyPixelLineCommand", [=](CommandDocuments &d) {
        return new ApplyPixelLineCommand(&d.image, -1, PixelPen(Qt::red, 1, PixelPen::Square),
                QPointF(1, 1), QPointF(4, 4), QPointF(4, 4), QPointF(1, 1),
                QPainter::CompositionMode_SourceOver);
    });
    row("app.undo.pasteImageCanvasCommand", "PasteImageCanvasCommand", [=](CommandDocuments &d) {
        return new PasteImageCanvasCommand(&d.image, -1, small, QPoint(1, 1));
    });
    row("app.undo.deleteImageCanvasSelectionCommand", "DeleteImageCanvasSelectionCommand",
            [=](CommandDocuments &d) {
                return new DeleteImageCanvasSelectionCommand(&d.image, -1, QRect(1, 1, 2, 2));
            });
    row("app.undo.flipImageCanvasSelectionCommand", "FlipImageCanvasSelectionCommand",
            [=](CommandDocuments &d) {
                return new FlipImageCanvasSelectionCommand(
                        &d.image, -1, QRect(1, 1, 2, 2), Qt::Horizontal);
            });
    // Both rectangles have the 2 x 2 size of the small image and lie inside the 8 x 8 canvas: the
    // second ends before column and row 3 + 2 = 5.
    row("app.undo.modifyImageCanvasSelectionCommand", "ModifyImageCanvasSelectionCommand",
            [=](CommandDocuments &d) {
                return new ModifyImageCanvasSelectionCommand(&d.image, -1, 2, QRect(1, 1, 2, 2),
                        small, QRect(3, 3, 2, 2), small, small, QImage());
            });
    // The new layer is made inside the lambda, so nothing is allocated for a row that is stored
    // but not run.
    row("app.undo.addLayerCommand", "AddLayerCommand", [=](CommandDocuments &d) {
        return new AddLayerCommand(&d.layered, new ImageLayer(nullptr, small), 0);
    });
    row("app.undo.deleteLayerCommand", "DeleteLayerCommand",
            [=](CommandDocuments &d) { return new DeleteLayerCommand(&d.layered, 0); });
    row("app.undo.duplicateLayerCommand", "DuplicateLayerCommand", [=](CommandDocuments &d) {
        return new DuplicateLayerCommand(&d.layered, 0, d.layered.layerAt(0)->clone());
    });
    // The command gets pointers to layers that the project already holds, so the documents must
    // outlive it; the test declares them outside the command's scope.
    row("app.undo.mergeLayersCommand", "MergeLayersCommand", [=](CommandDocuments &d) {
        return new MergeLayersCommand(&d.layered, 0, d.layered.layerAt(0), 1, d.layered.layerAt(1));
    });
    row("app.undo.changeLayerNameCommand", "ChangeLayerNameCommand", [=](CommandDocuments &d) {
        return new ChangeLayerNameCommand(
                &d.layered, 0, d.layered.layerAt(0)->name(), QStringLiteral("Renamed"));
    });
    row("app.undo.changeLayerOpacityCommand", "ChangeLayerOpacityCommand",
            [=](CommandDocuments &d) {
                return new ChangeLayerOpacityCommand(&d.layered, 0, 1.0, 0.5);
            });
    row("app.undo.changeLayerVisibleCommand", "ChangeLayerVisibleCommand",
            [=](CommandDocuments &d) {
                return new ChangeLayerVisibleCommand(&d.layered, 0, true, false);
            });
    row("app.undo.changeLayerOrderCommand", "ChangeLayerOrderCommand",
            [=](CommandDocuments &d) { return new ChangeLayerOrderCommand(&d.layered, 0, 1); });
    // This row and those down to the paste across layers pass the project's current images as both
    // old and new state. That keeps the two lists equally long, whatever number of layers
    // CommandDocuments sets up.
    row("app.undo.changeLayeredImageCanvasSizeCommand", "ChangeLayeredImageCanvasSizeCommand",
            [=](CommandDocuments &d) {
                return new ChangeLayeredImageCanvasSizeCommand(
                        &d.layered, d.layerImages(), d.layerImages());
            });
    row("app.undo.changeLayeredImageSizeCommand", "ChangeLayeredImageSizeCommand",
            [=](CommandDocuments &d) {
                return new ChangeLayeredImageSizeCommand(
                        &d.layered, d.layerImages(), d.layerImages());
            });
    row("app.undo.moveLayeredImageContentsCommand", "MoveLayeredImageContentsCommand",
            [=](CommandDocuments &d) {
                return new MoveLayeredImageContentsCommand(
                        &d.layered, d.layerImages(), d.layerImages());
            });
    row("app.undo.rearrangeLayeredImageContentsIntoGridCommand",
            "RearrangeLayeredImageContentsIntoGridCommand", [=](CommandDocuments &d) {
                return new RearrangeLayeredImageContentsIntoGridCommand(
                        &d.layered, d.layerImages(), d.layerImages());
            });
    row("app.undo.pasteAcrossLayersCommand", "PasteAcrossLayersCommand", [=](CommandDocuments &d) {
        return new PasteAcrossLayersCommand(&d.layered, d.layerImages(), d.layerImages());
    });
    row("app.undo.applyTilePenCommand", "ApplyTilePenCommand", [=](CommandDocuments &d) {
        return new ApplyTilePenCommand(&d.tileset, QPoint(0, 0), 1, 2);
    });
    row("app.undo.applyTileEraserCommand", "ApplyTileEraserCommand", [=](CommandDocuments &d) {
        return new ApplyTileEraserCommand(&d.tileset, QPoint(0, 0), 1);
    });
    row("app.undo.applyTileFillCommand", "ApplyTileFillCommand", [=](CommandDocuments &d) {
        return new ApplyTileFillCommand(&d.tileset, {QPoint(0, 0)}, 1, 2);
    });
    row("app.undo.applyTileCanvasPixelFillCommand", "ApplyTileCanvasPixelFillCommand",
            [=](CommandDocuments &d) {
                return new ApplyTileCanvasPixelFillCommand(
                        &d.tileset, {QPoint(1, 1)}, Qt::white, Qt::red);
            });
    row("app.undo.changeTileCanvasSizeCommand", "ChangeTileCanvasSizeCommand",
            [=](CommandDocuments &d) {
                return new ChangeTileCanvasSizeCommand(&d.tileset, QSize(2, 1), QSize(3, 2));
            });
    // The image is copied out of the tileset before the command exists, then given as both old and
    // new state.
    row("app.undo.changeTilesetImageCommand", "ChangeTilesetImageCommand",
            [=](CommandDocuments &d) {
                const QImage image = *d.tileset.tileset()->image();
                return new ChangeTilesetImageCommand(&d.tileset, image, image);
            });
    row("app.undo.addAnimationCommand", "AddAnimationCommand", [=](CommandDocuments &d) {
        return new AddAnimationCommand(&d.animations, QSize(8, 8));
    });
    // Expects "constructing" as the first word, so the default for the construction line is
    // overridden.
    row(
            "app.undo.changeAnimationOrderCommand", "ChangeAnimationOrderCommand",
            [=](CommandDocuments &d) {
                return new ChangeAnimationOrderCommand(&d.animations, 0, 1);
            },
            "constructing");
    row("app.undo.deleteAnimationCommand", "DeleteAnimationCommand",
            [=](CommandDocuments &d) { return new DeleteAnimationCommand(&d.animations, 0); });
    row(
            "app.undo.duplicateAnimationCommand", "DuplicateAnimationCommand",
            [=](CommandDocuments &d) {
                return new DuplicateAnimationCommand(&d.animations, 0, 2, QStringLiteral("Copy"));
            },
            "constructing");
    row("app.undo.modifyAnimationCommand", "ModifyAnimationCommand", [=](CommandDocuments &d) {
        return new ModifyAnimationCommand(
                &d.animations, 0, QStringLiteral("Walk"), 4, 2, 0, 0, 4, 4, true);
    });
}

// Drives one command by hand, without an undo stack: pushing onto a stack would call redo() by
// itself and hide which call wrote which line.
void tst_CommandLogging::commandLogsUnderItsClassName()
{
    QFETCH(QString, category);
    QFETCH(QString, className);
    QFETCH(QString, construction);
    QFETCH(CommandFactory, factory);

    // Built before the recorder, so messages from setting up the projects stay out of the recorded
    // lines, and destroyed after the command that points into them.
    CommandDocuments documents;
    QStringList lines;
    {
        // Has to exist before the factory runs, or the construction line would be missed. The rule
        // switches on debug messages for the categories below "app.undo.".
        const MessageRecorder recorder(QStringLiteral("app.undo.*.debug=true"));
        std::unique_ptr<UndoCommand> command(factory(documents));
        // A paste's first redo is the canvas's; the second one redoes.
        command->redo();
        // Undo comes after a redo, as on a real stack, so there is something for it to take back.
        command->undo();
        command->redo();
        // Copied out while the recorder is alive. The command is destroyed at the end of this
        // scope, so a message from its destructor would not be among the lines.
        lines = recorder.linesOf(QStringLiteral("app.undo."));
    }

    // The opening of the command's debug form. For AddNoteCommand, a redo line has to begin with
    // "app.undo.addNoteCommand: redoing (AddNoteCommand"; what follows the class name is left
    // open.
    const QString form = QStringLiteral(" (") + className;
    // Finds a matching line at any position, so a command may write further lines between the
    // expected ones.
    const auto logged = [&](const QString &what) {
        const QString start = category + QStringLiteral(": ") + what + form;
        return std::any_of(lines.cbegin(), lines.cend(),
                [&](const QString &line) { return line.startsWith(start); });
    };
    // Construction is checked by position, as nothing may be logged before it. The test for an
    // empty list comes first because first() must not be called on one. On failure all recorded
    // lines are printed.
    QVERIFY2(!lines.isEmpty()
            && lines.first().startsWith(category + QStringLiteral(": ") + construction + form),
                    qPrintable(lines.join(u'\n')));
    QVERIFY2(logged(QStringLiteral("redoing")), qPrintable(lines.join(u'\n')));
    QVERIFY2(logged(QStringLiteral("undoing")), qPrintable(lines.join(u'\n')));
    // Catches a line logged under a second "app.undo." category, such as that of a class the
    // command derives from, which the searches above would overlook.
    for (const QString &line : std::as_const(lines))
        QVERIFY2(line.startsWith(category + QStringLiteral(": ")), qPrintable(line));
}

// The project logs each command that it is handed as any command, by its id and its text; the
// same command seen as its own class shows its own form.
void tst_CommandLogging::commandHandledAsAnyCommandShowsItsIdAndText()
{
    ImageProject project;
    project.createNew(4, 4, true);
    // Lives on the stack and is not handed to the project, so it is neither redone nor undone; its
    // debug text needs no more than its construction.
    ApplyPixelEraserCommand command(&project, -1, {QPoint(1, 1)}, {QColor(Qt::red)});
    command.setText(QStringLiteral("Erase"));

    // The cast changes the pointer's static type, and that type picks the form: the same object
    // prints its id and text here and its own class below.
    QCOMPARE(debugText(static_cast<const UndoCommand *>(&command)),
            QStringLiteral("(QUndoCommand id=1 text=\"Erase\")"));
    // A null pointer prints as a form of its own instead of being read from.
    QCOMPARE(debugText(static_cast<const UndoCommand *>(nullptr)),
            QStringLiteral("QUndoCommand(0x0)"));
    // Compares the beginning alone, so the fields after the layer index may change without
    // breaking this test.
    QVERIFY2(debugText(&command).startsWith(
            QStringLiteral("(ApplyPixelEraserCommand layerIndex=-1")),
            qPrintable(debugText(&command)));
}

VEXLO_TEST_MAIN(tst_CommandLogging)

#include "tst_commandlogging.moc"
