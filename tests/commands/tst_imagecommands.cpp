/*
 * Tests the commands that swap a single-image project's image for another one. The test functions
 * start from a fresh 4x3 project, and a small factory lets one data-driven test run over the three
 * command types. There the commands reach the undo stack through addChange() inside a macro, which
 * also performs the first redo; after that the test steps the stack directly and compares the
 * image and the signal counts. The debug and logging tests build their commands as local variables
 * and do not push them, so the undo stack takes no part.
 */
#include "commands/changeimagecanvassizecommand.h"
#include "commands/changeimagesizecommand.h"
#include "commands/rearrangeimagecontentsintogridcommand.h"
#include "debugtext.h"
#include "imaging/imageutils.h"
#include "messagerecorder.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

enum class Kind {
    CanvasSize,
    ImageSize,
    Rearrange
};

// The caller owns the new command until addChange() hands it to the project. The three
// constructors take the same arguments, so the kind is all that a data row has to carry.
UndoCommand *makeCommand(
        Kind kind, ImageProject *project, const QImage &previous, const QImage &next)
{
    switch (kind) {
    case Kind::CanvasSize:
        return new ChangeImageCanvasSizeCommand(project, previous, next);
    case Kind::ImageSize:
        return new ChangeImageSizeCommand(project, previous, next);
    case Kind::Rearrange:
        return new RearrangeImageContentsIntoGridCommand(project, previous, next);
    }
    // Reached only by a value outside the enumerators. As the switch has no default, a compiler
    // that warns about unhandled enumerators can point here when a Kind is added.
    return nullptr;
}

} // namespace

// Lets QTest keep a Kind in a data column and QFETCH take it out again. The macro specializes a Qt
// template, so it has to stay outside the unnamed namespace and after the enum.
Q_DECLARE_METATYPE(Kind)

// The three commands that replace an image project's whole image, pushed the way the project
// pushes them.
class tst_ImageCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void undoRedoSwapTheImages_data();
    void undoRedoSwapTheImages();
    void zeroSizedImageIsRefusedOnEveryStep();
    void debugForms();
    void loggingCategories();

private:
    std::unique_ptr<ImageProject> mProject;
};

void tst_ImageCommands::init()
{
    // Qt Test calls init() before every test function and every data row, so no image or undo
    // history carries over.
    mProject = std::make_unique<ImageProject>();
    mProject->createNew(4, 3, true);
}

void tst_ImageCommands::undoRedoSwapTheImages_data()
{
    QTest::addColumn<Kind>("kind");

    QTest::newRow("canvas size") << Kind::CanvasSize;
    QTest::newRow("image size") << Kind::ImageSize;
    QTest::newRow("rearrange") << Kind::Rearrange;
}

void tst_ImageCommands::undoRedoSwapTheImages()
{
    QFETCH(Kind, kind);

    const QImage previous = ImageUtils::filledImage(4, 3, Qt::red);
    // Done before the spies exist, so the setup is not counted, and with the image the command
    // gets as previous, so that undo returns to the state before the push.
    mProject->setImage(previous);
    // 2x5 differs from 4x3 in both directions, so each swap below is a change of size.
    const QImage next = ImageUtils::filledImage(2, 5, Qt::blue);

    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);
    UndoCommand *command = makeCommand(kind, mProject.get(), previous, next);
    // An id of -1 tells QUndoStack not to try merging the command.
    QCOMPARE(command->id(), -1);
    QVERIFY(command->modifiesContents());
    // The step gets its text from the macro around the command.
    QVERIFY(command->text().isEmpty());

    mProject->beginMacro(QStringLiteral("Replace"));
    mProject->addChange(command);
    mProject->endMacro();
    QCOMPARE(*mProject->image(), next);
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(contentsSpy.count(), 1);

    for (int round = 0; round < 2; ++round) {
        mProject->undoStack()->undo();
        QCOMPARE(*mProject->image(), previous);
        mProject->undoStack()->redo();
        QCOMPARE(*mProject->image(), next);
    }
    // One from the push, then an undo and a redo in each of two rounds: 1 + 2 * 2 = 5.
    QCOMPARE(sizeSpy.count(), 5);
    // Undo and redo come from the stack, not from a push: only the push announced the contents.
    QCOMPARE(contentsSpy.count(), 1);

    // Two in a row never merge.
    mProject->beginMacro(QStringLiteral("Replace"));
    mProject->addChange(makeCommand(kind, mProject.get(), next, previous));
    mProject->endMacro();
    QCOMPARE(mProject->undoStack()->count(), 2);
}

void tst_ImageCommands::zeroSizedImageIsRefusedOnEveryStep()
{
    const QImage previous = *mProject->image();
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);

    mProject->beginMacro(QStringLiteral("Replace"));
    // A default-constructed QImage is null, with width and height 0. The redo that comes with the
    // push reports the error and leaves the project's image as it was.
    mProject->addChange(new ChangeImageSizeCommand(mProject.get(), previous, QImage()));
    mProject->endMacro();
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Cannot set image's width or height to zero"));
    QCOMPARE(*mProject->image(), previous);

    // Undo sets the valid previous image and reports nothing. Redo tries the null image again,
    // which takes the count from 1 to 2.
    mProject->undoStack()->undo();
    mProject->undoStack()->redo();
    QCOMPARE(errorSpy.count(), 2);
    QCOMPARE(*mProject->image(), previous);
}

void tst_ImageCommands::debugForms()
{
    const QImage previous = ImageUtils::filledImage(4, 3, Qt::red);
    const QImage next = ImageUtils::filledImage(2, 5, Qt::blue);

    const ChangeImageCanvasSizeCommand canvasSize(mProject.get(), previous, next);
    QCOMPARE(debugText(&canvasSize),
            QStringLiteral("(ChangeImageCanvasSizeCommand new size=QSize(2, 5)previous size=QSize(4, 3))"));
    const ChangeImageSizeCommand imageSize(mProject.get(), previous, next);
    QCOMPARE(debugText(&imageSize),
            QStringLiteral("(ChangeImageSizeCommand new size=QSize(2, 5)previous size=QSize(4, 3))"));
    const RearrangeImageContentsIntoGridCommand rearrange(mProject.get(), previous, next);
    QCOMPARE(debugText(&rearrange),
            QStringLiteral("(RearrangeImageContentsIntoGridCommand new size=QSize(2, 5)previous size=QSize(4, 3))"));

    // The cast selects the stream operator of the command class, which has to cope with null
    // before it reads any sizes.
    QCOMPARE(debugText(static_cast<const ChangeImageCanvasSizeCommand *>(nullptr)),
            QStringLiteral("ChangeImageCanvasSizeCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const ChangeImageSizeCommand *>(nullptr)),
            QStringLiteral("ChangeImageSizeCommand(0x0)"));
    QCOMPARE(debugText(static_cast<const RearrangeImageContentsIntoGridCommand *>(nullptr)),
            QStringLiteral("RearrangeImageContentsIntoGridCommand(0x0)"));

    // The stream's spacing is as it was.
    QString text;
    // The int after the command shows that automatic spacing is on again: a space follows both the
    // closing parenthesis and the 1.
    QDebug(&text) << &imageSize << 1;
    QVERIFY(text.endsWith(QStringLiteral(") 1 ")));
}

void tst_ImageCommands::loggingCategories()
{
    const QImage previous = ImageUtils::filledImage(1, 1, Qt::red);
    // Has to exist before the first command, because the constructors log too.
    const MessageRecorder recorder(QStringLiteral("app.undo.*.debug=true"));

    ChangeImageCanvasSizeCommand canvasSize(mProject.get(), previous, previous);
    canvasSize.redo();
    canvasSize.undo();
    // The one category that keeps the capital of its class name.
    ChangeImageSizeCommand imageSize(mProject.get(), previous, previous);
    // This command and the one before it are constructed but not run, so the list below expects a
    // single line from each, against three from the canvas size command.
    RearrangeImageContentsIntoGridCommand rearrange(mProject.get(), previous, previous);

    const QString sizes = QStringLiteral(" new size=QSize(1, 1)previous size=QSize(1, 1))");
    const QStringList expected{
            QStringLiteral("app.undo.changeImageCanvasSizeCommand: constructed (ChangeImageCanvasSizeCommand")
                    + sizes,
                    QStringLiteral("app.undo.changeImageCanvasSizeCommand: redoing (ChangeImageCanvasSizeCommand")
                            + sizes,
                            QStringLiteral("app.undo.changeImageCanvasSizeCommand: undoing (ChangeImageCanvasSizeCommand")
                                    + sizes,
                                    QStringLiteral("app.undo.ChangeImageSizeCommand: constructed (ChangeImageSizeCommand")
                                            + sizes,
                                            QStringLiteral("app.undo.rearrangeImageContentsIntoGridCommand: constructed (RearrangeImageContentsIntoGridCommand")
                                                    + sizes,
                                    };
    QCOMPARE(recorder.linesOf(QStringLiteral("app.undo.")), expected);
}

VEXLO_TEST_MAIN(tst_ImageCommands)
#include "tst_imagecommands.moc"
