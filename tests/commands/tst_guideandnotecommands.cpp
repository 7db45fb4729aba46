/*
 * Applies guide and note commands to a project and compares its lists after the push, after undo
 * and after redo. Edits under test go through push(), which leaves one named entry on the undo
 * stack, while starting content is added to the project directly and so cannot be undone. The
 * order of the lists matters: what a deletion removed comes back at the end, so a command further
 * down the stack may find its guide or note at another index than before.
 */
#include "commands/addguidescommand.h"
#include "commands/addnotecommand.h"
#include "commands/changenotecommand.h"
#include "commands/deleteguidescommand.h"
#include "commands/deletenotecommand.h"
#include "commands/moveguidecommand.h"
#include "testproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

// The guide and note commands, pushed through the project as the canvas pushes them.
class tst_GuideAndNoteCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so lists and undo stack start afresh.
    void init();

    void addGuidesUndoRedo();
    void deleteOneOfThreeGuides();
    void deleteAllGuides();
    void deleteAllGuidesWhenThereAreNone();
    void deleteGuidesThatAMoveMadeEqual();
    void moveGuideUndoRedo();
    void moveGuideOntoAnother();
    void addNoteUndoRedo();
    void deleteNoteUndoAppends();
    void changeNoteUndoRedo();
    void changeNoteAfterUndoneDeletionOfAnEarlierNote();
    void noContentsModified();
    void debugForms();

private:
    // Takes a command made with new and gives it to the project; nothing in these tests deletes it
    // afterwards.
    void push(const QString &macro, UndoCommand *command);

    std::unique_ptr<TestProject> mProject;
};

void tst_GuideAndNoteCommands::init()
{
    // Assigning the new project destroys the one of the test before, together with its undo stack.
    mProject = std::make_unique<TestProject>();
    mProject->createNew();
}

// Wraps the command in a macro, which gives the undo step its text and makes it one entry on the
// stack: a single undo() takes back the whole macro, and count() grows by one with each call.
void tst_GuideAndNoteCommands::push(const QString &macro, UndoCommand *command)
{
    mProject->beginMacro(macro);
    mProject->addChange(command);
    mProject->endMacro();
}

void tst_GuideAndNoteCommands::addGuidesUndoRedo()
{
    const QList<Guide> guides{Guide(8, Qt::Vertical), Guide(4, Qt::Horizontal)};
    push(QStringLiteral("AddGuides"), new AddGuidesCommand(mProject.get(), guides));
    QCOMPARE(mProject->guides(), guides);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("AddGuides"));
    mProject->undoStack()->undo();
    QVERIFY(mProject->guides().isEmpty());
    mProject->undoStack()->redo();
    QCOMPARE(mProject->guides(), guides);
}

void tst_GuideAndNoteCommands::deleteOneOfThreeGuides()
{
    // Added without a command, so the stack holds nothing but the deletion and one undo() returns
    // to three guides.
    mProject->addGuides({Guide(1, Qt::Vertical), Guide(2, Qt::Vertical), Guide(3, Qt::Vertical)});
    push(QStringLiteral("DeleteGuide"),
            new DeleteGuidesCommand(mProject.get(), {Guide(1, Qt::Vertical)}));
    QCOMPARE(mProject->guides(), (QList<Guide>{Guide(2, Qt::Vertical), Guide(3, Qt::Vertical)}));
    mProject->undoStack()->undo();
    // Back, but now the last guide.
    QCOMPARE(mProject->guides(),
            (QList<Guide>{Guide(2, Qt::Vertical), Guide(3, Qt::Vertical), Guide(1, Qt::Vertical)}));
}

void tst_GuideAndNoteCommands::deleteAllGuides()
{
    // Neither sorted by position nor grouped by orientation, so a command that brought the guides
    // back in some tidier order would fail the comparison after undo.
    const QList<Guide> guides{
            Guide(5, Qt::Horizontal), Guide(1, Qt::Vertical), Guide(9, Qt::Horizontal)};
    mProject->addGuides(guides);
    // The list passed in is the project's own, which the deletion empties; the command has to keep
    // the values to bring them back.
    push(QStringLiteral("DeleteGuide"),
            new DeleteGuidesCommand(mProject.get(), mProject->guides()));
    QVERIFY(mProject->guides().isEmpty());
    mProject->undoStack()->undo();
    QCOMPARE(mProject->guides(), guides);
    mProject->undoStack()->redo();
    QVERIFY(mProject->guides().isEmpty());
}

void tst_GuideAndNoteCommands::deleteAllGuidesWhenThereAreNone()
{
    push(QStringLiteral("DeleteGuide"),
            new DeleteGuidesCommand(mProject.get(), mProject->guides()));
    // A deletion of nothing still takes its place on the stack, so it can be undone like any
    // other.
    QCOMPARE(mProject->undoStack()->count(), 1);
    // Watches the undo of the empty deletion, which must not announce guides that are not coming.
    QSignalSpy addedSpy(mProject.get(), &Project::preGuidesAdded);
    mProject->undoStack()->undo();
    QCOMPARE(addedSpy.size(), 0);
    QVERIFY(mProject->guides().isEmpty());
}

// Commands find a guide by its value, so two equal guides must not be taken for one. The lists run
// from (1, 2) to (1, 1) by the move, to none by the deletion, back to (1, 1), and to (2, 1) when
// the move is undone: it takes the first guide at 1, although the second was the one moved.
void tst_GuideAndNoteCommands::deleteGuidesThatAMoveMadeEqual()
{
    mProject->addGuides({Guide(1, Qt::Vertical), Guide(2, Qt::Vertical)});
    push(QStringLiteral("MoveGuide"),
            new MoveGuideCommand(mProject.get(), Guide(2, Qt::Vertical), 1));
    QCOMPARE(mProject->guides(), (QList<Guide>{Guide(1, Qt::Vertical), Guide(1, Qt::Vertical)}));

    push(QStringLiteral("DeleteGuide"),
            new DeleteGuidesCommand(mProject.get(), mProject->guides()));
    QVERIFY(mProject->guides().isEmpty());
    // Both come back, so that the move before can be undone too.
    mProject->undoStack()->undo();
    QCOMPARE(mProject->guides().size(), 2);
    mProject->undoStack()->undo();
    QCOMPARE(mProject->guides(), (QList<Guide>{Guide(2, Qt::Vertical), Guide(1, Qt::Vertical)}));
}

void tst_GuideAndNoteCommands::moveGuideUndoRedo()
{
    mProject->addGuides({Guide(10, Qt::Horizontal), Guide(20, Qt::Vertical)});
    // Created after the guides were added, to count the moves alone.
    QSignalSpy movedSpy(mProject.get(), &Project::guideMoved);
    push(QStringLiteral("MoveGuide"),
            new MoveGuideCommand(mProject.get(), Guide(10, Qt::Horizontal), 15));
    QCOMPARE(mProject->guides().constFirst(), Guide(15, Qt::Horizontal));
    mProject->undoStack()->undo();
    QCOMPARE(mProject->guides().constFirst(), Guide(10, Qt::Horizontal));
    mProject->undoStack()->redo();
    QCOMPARE(mProject->guides().constFirst(), Guide(15, Qt::Horizontal));
    // One move each for push, undo and redo. The last one reports 0, the place of the moved guide,
    // which a move leaves as it was.
    QCOMPARE(movedSpy.size(), 3);
    QCOMPARE(movedSpy.constLast().constFirst().toInt(), 0);
}

void tst_GuideAndNoteCommands::moveGuideOntoAnother()
{
    mProject->addGuides({Guide(1, Qt::Vertical), Guide(5, Qt::Vertical)});
    push(QStringLiteral("MoveGuide"),
            new MoveGuideCommand(mProject.get(), Guide(5, Qt::Vertical), 1));
    // Two guides stand at 1 by now, and one of them goes back to 5. Sorting the positions below
    // makes the result the same for either.
    mProject->undoStack()->undo();
    // Either guide at 1 serves: the set of positions is what counts.
    QList<int> positions;
    for (const Guide &guide : mProject->guides())
        positions.append(guide.position());
    std::sort(positions.begin(), positions.end());
    QCOMPARE(positions, (QList<int>{1, 5}));
}

void tst_GuideAndNoteCommands::addNoteUndoRedo()
{
    // A note that is there beforehand shows that undo removes the added note and leaves others in
    // place.
    mProject->addNote(Note(QPoint(0, 0), QStringLiteral("first")));
    const Note note(QPoint(4, 5), QStringLiteral("added"));
    push(QStringLiteral("AddNote"), new AddNoteCommand(mProject.get(), note));
    QCOMPARE(mProject->notes().size(), 2);
    mProject->undoStack()->undo();
    QCOMPARE(mProject->notes().size(), 1);
    QVERIFY(!mProject->notes().contains(note));
    mProject->undoStack()->redo();
    QCOMPARE(mProject->notes().constLast(), note);
}

void tst_GuideAndNoteCommands::deleteNoteUndoAppends()
{
    const Note a(QPoint(1, 1), QStringLiteral("a"));
    const Note b(QPoint(2, 2), QStringLiteral("b"));
    mProject->addNote(a);
    mProject->addNote(b);
    push(QStringLiteral("DeleteNote"), new DeleteNoteCommand(mProject.get(), a));
    QCOMPARE(mProject->notes(), QList<Note>{b});
    // As with guides, the restored note goes to the end: (a, b) becomes (b) and then (b, a).
    mProject->undoStack()->undo();
    QCOMPARE(mProject->notes(), (QList<Note>{b, a}));
}

void tst_GuideAndNoteCommands::changeNoteUndoRedo()
{
    const Note old(QPoint(1, 1), QStringLiteral("old"));
    const Note changed(QPoint(7, 8), QStringLiteral("a new text"));
    // Takes index 0, so the changed note sits at 1 and a command that ignored its index would
    // touch the wrong note.
    mProject->addNote(Note(QPoint(0, 0), QStringLiteral("other")));
    mProject->addNote(old);
    push(QStringLiteral("ChangeNote"), new ChangeNoteCommand(mProject.get(), 1, old, changed));
    QCOMPARE(mProject->notes().at(1), changed);
    // The size is compared with that of a note built from the same text, so a size left over from
    // the earlier text would show.
    QCOMPARE(mProject->notes().at(1).size(), changed.size());
    mProject->undoStack()->undo();
    QCOMPARE(mProject->notes().at(1), old);
    QCOMPARE(mProject->notes().at(1).size(), old.size());
    mProject->undoStack()->redo();
    QCOMPARE(mProject->notes().at(1), changed);
}

void tst_GuideAndNoteCommands::changeNoteAfterUndoneDeletionOfAnEarlierNote()
{
    const Note a(QPoint(1, 1), QStringLiteral("a"));
    const Note b(QPoint(2, 2), QStringLiteral("b"));
    const Note c(QPoint(3, 3), QStringLiteral("c"));
    const Note bChanged(QPoint(2, 9), QStringLiteral("b changed"));
    mProject->addNote(a);
    mProject->addNote(b);
    mProject->addNote(c);

    // The command is given index 1, which is right now but no longer when it is undone: deleting a
    // moves the changed note to 0, and undoing that deletion does not move it back.
    push(QStringLiteral("ChangeNote"), new ChangeNoteCommand(mProject.get(), 1, b, bChanged));
    push(QStringLiteral("DeleteNote"), new DeleteNoteCommand(mProject.get(), a));
    QCOMPARE(mProject->notes(), (QList<Note>{bChanged, c}));

    // Undoing the deletion appends a at the end, so index 1 now holds c.
    mProject->undoStack()->undo();
    QCOMPARE(mProject->notes(), (QList<Note>{bChanged, c, a}));
    // The change must still restore its own note.
    mProject->undoStack()->undo();
    QCOMPARE(mProject->notes(), (QList<Note>{b, c, a}));
    // Redo meets the same shift: b is at 0 and index 1 holds c, which must stay as it is.
    mProject->undoStack()->redo();
    QCOMPARE(mProject->notes(), (QList<Note>{bChanged, c, a}));
}

// Guides and notes count as unsaved changes but not as changed contents. The six commands build on
// each other: each one that moves, changes or deletes names the guide or note exactly as the one
// before left it.
void tst_GuideAndNoteCommands::noContentsModified()
{
    QSignalSpy modifiedSpy(mProject.get(), &Project::contentsModified);
    QSignalSpy unsavedSpy(mProject.get(), &Project::unsavedChangesChanged);
    const Note note(QPoint(1, 1), QStringLiteral("n"));
    push(QStringLiteral("AddGuide"),
            new AddGuidesCommand(mProject.get(), {Guide(1, Qt::Vertical)}));
    push(QStringLiteral("MoveGuide"),
            new MoveGuideCommand(mProject.get(), Guide(1, Qt::Vertical), 2));
    push(QStringLiteral("DeleteGuide"),
            new DeleteGuidesCommand(mProject.get(), {Guide(2, Qt::Vertical)}));
    push(QStringLiteral("AddNote"), new AddNoteCommand(mProject.get(), note));
    // QPoint() is (0, 0), so the deletion below names an equal note by building it again.
    push(QStringLiteral("ChangeNote"),
            new ChangeNoteCommand(mProject.get(), 0, note, Note(QPoint(), QStringLiteral("m"))));
    push(QStringLiteral("DeleteNote"),
            new DeleteNoteCommand(mProject.get(), Note(QPoint(), QStringLiteral("m"))));
    QCOMPARE(modifiedSpy.size(), 0);
    QVERIFY(unsavedSpy.size() > 0);
    // Six pushes, six entries: none was absorbed by the entry before it.
    QCOMPARE(mProject->undoStack()->count(), 6);
    QVERIFY(mProject->hasUnsavedChanges());

    // None of them merges.
    AddGuidesCommand command(mProject.get(), {});
    // QUndoStack does not try to merge a command whose id is -1, the default of QUndoCommand.
    QCOMPARE(command.id(), -1);
    QVERIFY(!command.modifiesContents());
}

void tst_GuideAndNoteCommands::debugForms()
{
    // Takes the pointer with its own type, so the output operator of that very class is chosen.
    // QDebug puts a space after what it prints, which trimmed() removes again.
    const auto text = [](auto *command) {
        QString out;
        QDebug(&out) << command;
        return out.trimmed();
    };

    // The commands here are built on the stack and not applied. Most strings are compared in full,
    // spaces and punctuation included, so a change to a command's debug output has to be repeated
    // here.
    AddGuidesCommand add(mProject.get(), {Guide(3, Qt::Vertical)});
    QCOMPARE(text(&add), QStringLiteral("(AddGuidesCommand guides=QVector((3 v)))"));
    // A null command prints its class name with 0x0, so the operator has to test the pointer
    // before it reads a field.
    QCOMPARE(text(static_cast<AddGuidesCommand *>(nullptr)),
            QStringLiteral("AddGuidesCommand(0x0)"));

    DeleteGuidesCommand remove(mProject.get(), {Guide(4, Qt::Horizontal)});
    QCOMPARE(text(&remove), QStringLiteral("(DeleteGuidesCommand guides=QVector((4 h)))"));

    // Unlike the lists above, which shorten a guide to its position and a letter, this form spells
    // out position and orientation as separate fields.
    MoveGuideCommand move(mProject.get(), Guide(4, Qt::Horizontal), 6);
    QCOMPARE(text(&move),
            QStringLiteral("(MoveGuideCommand guide.position=4 guide.orientation=Qt::Horizontal newPosition6)"));

    AddNoteCommand addNote(mProject.get(), Note(QPoint(1, 2), QStringLiteral("t")));
    QCOMPARE(text(&addNote),
            QStringLiteral("(AddNoteCommand note.position=QPoint(1,2) note.text=\"t\")"));
    QCOMPARE(text(static_cast<DeleteNoteCommand *>(nullptr)),
            QStringLiteral("DeleteNoteCommand(0x0)"));
    QCOMPARE(text(static_cast<ChangeNoteCommand *>(nullptr)),
            QStringLiteral("ChangeNoteCommand(0x0)"));
    QCOMPARE(text(static_cast<MoveGuideCommand *>(nullptr)),
            QStringLiteral("MoveGuideCommand(0x0)"));
}

VEXLO_TEST_MAIN(tst_GuideAndNoteCommands)
#include "tst_guideandnotecommands.moc"
