/*
 * Checks guides and notes at three levels: as plain values, as lists that a project changes and
 * announces by signals, and as JSON that is written and read back. No test shares a project with
 * another, so they can run in any order. Where the setup would itself emit a watched signal, the
 * spy is created after it, so that the expected counts start from zero. Guides and notes follow
 * different rules for equal entries, for signals without a change and for reading, so what holds
 * for one list can't be assumed for the other.
 */
#include "projects/projectutils.h"
#include "testproject.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// Guides and notes as values, the project's operations on them and their JSON.
class tst_GuidesAndNotes : public QObject
{
    Q_OBJECT

private slots:
    void guideValues();
    void guideDebugForms();
    void noteValues();
    void noteSize();

    void addGuidesDropsRepeatsWithinTheList();
    void addGuidesDoesNotFilterExistingGuides();
    void addGuidesWithEmptyListEmitsNothing();
    void removeGuides();
    void moveGuide();
    void uniqueGuides();
    void addGuidesForSpacing_data();
    void addGuidesForSpacing();
    void addGuidesForSpacingNearTheIntegerLimit();

    void addNoteRefusesEqualNote();
    void removeNote();
    void modifyNote();
    void noteAccessors();

    void writeGuidesAndNotes();
    void writeEmptyLists();
    void readGuides_data();
    void readGuides();
    void readDuplicateGuidesWarnsOnce();
    void readNotes();
};

namespace {

// Gives a project a canvas of a chosen size without any content, for the tests in which the
// expected guides depend on width and height alone.
class SizedProject : public TestProject
{
public:
    SizedProject(int width, int height)
        : mWidth(width)
        , mHeight(height)
    {}
    int widthInPixels() const override { return mWidth; }
    int heightInPixels() const override { return mHeight; }

private:
    int mWidth;
    int mHeight;
};

// Malformed text gives a null document and so an empty object, without an error. A slip in a
// literal therefore shows up only in the comparison that follows.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

void tst_GuidesAndNotes::guideValues()
{
    const Guide defaultGuide;
    QCOMPARE(defaultGuide.position(), 0);
    QCOMPARE(defaultGuide.orientation(), Qt::Vertical);

    Guide guide(5, Qt::Horizontal);
    QCOMPARE(guide, Guide(5, Qt::Horizontal));
    QVERIFY(guide != Guide(5, Qt::Vertical));
    QVERIFY(guide != Guide(6, Qt::Horizontal));
    // Equal guides must hash alike under the same seed, or a QSet would keep both of them.
    QCOMPARE(qHash(guide, 7), qHash(Guide(5, Qt::Horizontal), 7));
    // Pins the exact mix: the position is hashed with the seed, the orientation is folded in by
    // exclusive or (Qt::Horizontal has the value 1), and the result is cut to 32 bits before it
    // widens to size_t.
    QCOMPARE(qHash(guide, 7), size_t(quint32(qHash(5, 7) ^ 1u)));

    guide.setPosition(9);
    guide.setOrientation(Qt::Vertical);
    QCOMPARE(guide, Guide(9, Qt::Vertical));
}

void tst_GuidesAndNotes::guideDebugForms()
{
    QString text;
    QDebug(&text) << Guide(32, Qt::Horizontal);
    // The debug stream can leave a space after a value, hence the trim.
    QCOMPARE(text.trimmed(), QStringLiteral("(Guide position=32 orientation=Qt::Horizontal)"));

    text.clear();
    // A list of guides has a shorter form of its own, with one letter for the orientation.
    QDebug(&text) << QList<Guide>{Guide(32, Qt::Vertical), Guide(16, Qt::Horizontal)};
    QCOMPARE(text.trimmed(), QStringLiteral("QVector((32 v), (16 h))"));
}

void tst_GuidesAndNotes::noteValues()
{
    const Note hi(QPoint(10, 20), QStringLiteral("Hi"));
    QVERIFY(hi != Note(QPoint(10, 21), QStringLiteral("Hi")));
    QVERIFY(hi != Note(QPoint(10, 20), QStringLiteral("Ho")));

    // The size is not compared.
    Note moved = hi;
    moved.setText(QStringLiteral("A much longer text than before"));
    moved.setText(QStringLiteral("Hi"));
    QCOMPARE(moved, hi);
    moved.setPosition(QPoint(1, 1));
    // The size follows from the text, so a move must leave it as it was.
    QCOMPARE(moved.size(), hi.size());

    QString text;
    QDebug(&text) << hi;
    // The size is taken from the note because it depends on the font of the machine that runs the
    // test.
    QCOMPARE(text.trimmed(),
            QStringLiteral("(Note position=QPoint(10,20) text=\"Hi\" size=QSize(%1, %2))")
                            .arg(hi.size().width())
                            .arg(hi.size().height()));
}

void tst_GuidesAndNotes::noteSize()
{
    const QFontMetrics metrics{QFont()};
    const Note note(QPoint(), QStringLiteral("Some text"));
    // A note is the tight bounding rectangle of its text plus 8 pixels in each dimension, measured
    // here with the default font.
    QCOMPARE(note.size(),
            metrics.tightBoundingRect(QStringLiteral("Some text")).size() + QSize(8, 8));

    const Note empty{QPoint(), QString()};
    // A null QRect is 0 by 0, so a note without text still measures 8 by 8.
    QCOMPARE(empty.size(), QRect().size() + QSize(8, 8));

    Note changed(QPoint(), QStringLiteral("a"));
    // setText has to measure again; a size kept from the constructor would still fit the single
    // letter.
    changed.setText(QStringLiteral("a wider text"));
    QCOMPARE(changed.size(),
            metrics.tightBoundingRect(QStringLiteral("a wider text")).size() + QSize(8, 8));
}

void tst_GuidesAndNotes::addGuidesDropsRepeatsWithinTheList()
{
    TestProject project;
    QSignalSpy preSpy(&project, &Project::preGuidesAdded);
    QSignalSpy postSpy(&project, &Project::postGuidesAdded);
    project.addGuides({Guide(1, Qt::Vertical), Guide(1, Qt::Vertical), Guide(2, Qt::Horizontal)});
    QCOMPARE(project.guides(), (QList<Guide>{Guide(1, Qt::Vertical), Guide(2, Qt::Horizontal)}));
    QCOMPARE(preSpy.size(), 1);
    // The arguments are the index of the first new guide and the number added once repeats are
    // gone: three guides were passed, two go in at index 0.
    QCOMPARE(preSpy.constFirst(), (QVariantList{0, 2}));
    QCOMPARE(postSpy.size(), 1);

    project.addGuides({Guide(7, Qt::Vertical)});
    // The next batch starts behind the two guides already held, so its index is 2 and its count 1.
    QCOMPARE(preSpy.at(1), (QVariantList{2, 1}));
}

// addGuides compares the new list only with itself. A caller that wants no second copy of a guide
// in the project has to filter with ProjectUtils::uniqueGuides first.
void tst_GuidesAndNotes::addGuidesDoesNotFilterExistingGuides()
{
    TestProject project;
    project.addGuides({Guide(1, Qt::Vertical)});
    project.addGuides({Guide(1, Qt::Vertical)});
    QCOMPARE(project.guides().size(), 2);
}

void tst_GuidesAndNotes::addGuidesWithEmptyListEmitsNothing()
{
    TestProject project;
    QSignalSpy preSpy(&project, &Project::preGuidesAdded);
    QSignalSpy postSpy(&project, &Project::postGuidesAdded);
    // An empty list has to return before either signal, so that listeners aren't told of an
    // insertion of zero guides.
    project.addGuides({});
    QCOMPARE(preSpy.size(), 0);
    QCOMPARE(postSpy.size(), 0);
}

void tst_GuidesAndNotes::removeGuides()
{
    TestProject project;
    project.addGuides({Guide(1, Qt::Vertical), Guide(2, Qt::Vertical), Guide(3, Qt::Horizontal)});
    QSignalSpy preSpy(&project, &Project::preGuidesRemoved);
    QSignalSpy postSpy(&project, &Project::postGuidesRemoved);
    // Guides are matched by value. The one at 9 is not in the project and is skipped, and the two
    // signals come once for the call, not once for each guide.
    project.removeGuides({Guide(2, Qt::Vertical), Guide(9, Qt::Vertical)});
    QCOMPARE(project.guides(), (QList<Guide>{Guide(1, Qt::Vertical), Guide(3, Qt::Horizontal)}));
    QCOMPARE(preSpy.size(), 1);
    QCOMPARE(postSpy.size(), 1);

    // Both signals come even when nothing is removed.
    project.removeGuides({Guide(9, Qt::Vertical)});
    QCOMPARE(preSpy.size(), 2);
    QCOMPARE(postSpy.size(), 2);
    QCOMPARE(project.guides().size(), 2);
}

void tst_GuidesAndNotes::moveGuide()
{
    TestProject project;
    project.addGuides({Guide(1, Qt::Vertical), Guide(2, Qt::Vertical)});
    QSignalSpy movedSpy(&project, &Project::guideMoved);
    // The guide is found by value and changed in place, so it keeps its index in the list.
    project.moveGuide(Guide(2, Qt::Vertical), 1);
    QCOMPARE(movedSpy.size(), 1);
    QCOMPARE(movedSpy.constFirst().constFirst().toInt(), 1);
    // Nothing prevents two equal guides.
    QCOMPARE(project.guides(), (QList<Guide>{Guide(1, Qt::Vertical), Guide(1, Qt::Vertical)}));

    // A guide that the project doesn't hold can't be moved, and the call ends without a signal.
    project.moveGuide(Guide(5, Qt::Horizontal), 3);
    QCOMPARE(movedSpy.size(), 1);
}

void tst_GuidesAndNotes::uniqueGuides()
{
    TestProject project;
    project.addGuides({Guide(1, Qt::Vertical)});
    QCOMPARE(ProjectUtils::uniqueGuides(&project, {Guide(1, Qt::Vertical)}), QList<Guide>());
    // The reverse of addGuides: the list is compared with the project but not with itself.
    // Position 1 is left out because the project has it, while the repeated 2 passes twice.
    // Passing the result on to addGuides then drops that repeat.
    QCOMPARE(ProjectUtils::uniqueGuides(&project,
                     {Guide(2, Qt::Vertical), Guide(1, Qt::Vertical), Guide(2, Qt::Vertical)}),
            (QList<Guide>{Guide(2, Qt::Vertical), Guide(2, Qt::Vertical)}));
}

void tst_GuidesAndNotes::addGuidesForSpacing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("horizontalSpacing");
    QTest::addColumn<int>("verticalSpacing");
    QTest::addColumn<QList<Guide>>("existing");
    QTest::addColumn<QList<Guide>>("expected");

    // Across the width of 64 the steps fall at 32 and 64, and 64 is the edge, which gets no guide.
    // In the height of 32 the first step is already the edge, so there is no horizontal guide.
    QTest::newRow("no guide on the bottom edge")
            << QSize(64, 32) << 32 << 32 << QList<Guide>() << QList<Guide>{Guide(32, Qt::Vertical)};
    // The lists are compared in order, so vertical guides have to come before horizontal ones: 1
    // and 2 below the width of 3, then 1 below the height of 2.
    QTest::newRow("spacing of one") << QSize(3, 2) << 1 << 1 << QList<Guide>()
                                    << QList<Guide>{Guide(1, Qt::Vertical), Guide(2, Qt::Vertical),
                                               Guide(1, Qt::Horizontal)};
    // Steps of 4 within 10 give 4 and 8, of which 4 exists already; steps of 5 give 5, as 10 is
    // the edge.
    QTest::newRow("existing guides left out")
            << QSize(10, 10) << 4 << 5 << QList<Guide>{Guide(4, Qt::Vertical)}
            << QList<Guide>{Guide(8, Qt::Vertical), Guide(5, Qt::Horizontal)};
    // A step of 0 would never reach the edge and a negative one would move away from it, so both
    // must be turned down before any counting starts.
    QTest::newRow("spacing of zero adds nothing")
            << QSize(10, 10) << 0 << -1 << QList<Guide>() << QList<Guide>();
}

void tst_GuidesAndNotes::addGuidesForSpacing()
{
    QFETCH(QSize, size);
    QFETCH(int, horizontalSpacing);
    QFETCH(int, verticalSpacing);
    QFETCH(QList<Guide>, existing);
    QFETCH(QList<Guide>, expected);

    SizedProject project(size.width(), size.height());
    project.addGuides(existing);
    QList<Guide> guides;
    // The result is collected in the list passed in, while the project supplies the size and the
    // guides to leave out.
    ProjectUtils::addGuidesForSpacing(&project, guides, horizontalSpacing, verticalSpacing);
    QCOMPARE(guides, expected);
}

void tst_GuidesAndNotes::addGuidesForSpacingNearTheIntegerLimit()
{
    // The step after the last guide lies beyond the largest int; counting must not overflow.
    const int max = std::numeric_limits<int>::max();
    SizedProject project(max, 1);
    QList<Guide> guides;
    // The guide at max - 1 lies below the width of max and is kept. One more step would be 2 * max
    // - 2, which an int can't hold; signed overflow is undefined, and a value wrapped to a
    // negative one would count as inside the width. The height of 1 has no room for a horizontal
    // guide.
    ProjectUtils::addGuidesForSpacing(&project, guides, max - 1, 1);
    QCOMPARE(guides, (QList<Guide>{Guide(max - 1, Qt::Vertical)}));
}

void tst_GuidesAndNotes::addNoteRefusesEqualNote()
{
    TestProject project;
    QSignalSpy notesSpy(&project, &Project::notesChanged);
    project.addNote(Note(QPoint(1, 1), QStringLiteral("a")));
    // Unlike addGuides, addNote compares with what the project already holds, and it drops an
    // equal note without a signal.
    project.addNote(Note(QPoint(1, 1), QStringLiteral("a")));
    QCOMPARE(project.notes().size(), 1);
    QCOMPARE(notesSpy.size(), 1);
    QVERIFY(project.hasNotes());
}

void tst_GuidesAndNotes::removeNote()
{
    TestProject project;
    project.addNote(Note(QPoint(1, 1), QStringLiteral("a")));
    project.addNote(Note(QPoint(2, 2), QStringLiteral("b")));
    QSignalSpy notesSpy(&project, &Project::notesChanged);
    // Text and position must both match. Without a match nothing is emitted, where removeGuides
    // would still send its signals.
    project.removeNote(Note(QPoint(9, 9), QStringLiteral("a")));
    QCOMPARE(notesSpy.size(), 0);
    project.removeNote(Note(QPoint(1, 1), QStringLiteral("a")));
    QCOMPARE(notesSpy.size(), 1);
    QCOMPARE(project.notes(), (QList<Note>{Note(QPoint(2, 2), QStringLiteral("b"))}));
}

void tst_GuidesAndNotes::modifyNote()
{
    TestProject project;
    project.addNote(Note(QPoint(1, 1), QStringLiteral("a")));
    QSignalSpy notesSpy(&project, &Project::notesChanged);

    project.modifyNote(0, Note(QPoint(3, 4), QStringLiteral("changed")));
    QCOMPARE(project.notes().constFirst(), Note(QPoint(3, 4), QStringLiteral("changed")));
    // The stored note must have the size of its new text. The fresh note may lie elsewhere, since
    // the position doesn't affect the size.
    QCOMPARE(project.notes().constFirst().size(), Note(QPoint(), QStringLiteral("changed")).size());
    // Announced even when nothing changed.
    project.modifyNote(0, Note(QPoint(3, 4), QStringLiteral("changed")));
    QCOMPARE(notesSpy.size(), 2);

    // The expected message has to be registered before the call that warns. The test also fails if
    // the message doesn't arrive, so the wording is checked too.
    QTest::ignoreMessage(QtWarningMsg, "Cannot modify note at index 1 as it is an invalid index!");
    project.modifyNote(1, Note(QPoint(), QString()));
    QCOMPARE(notesSpy.size(), 2);
}

void tst_GuidesAndNotes::noteAccessors()
{
    TestProject project;
    project.addNote(Note(QPoint(5, 6), QStringLiteral("text")));
    QCOMPARE(project.notePositionAtIndex(0), QPoint(5, 6));
    QCOMPARE(project.noteTextAtIndex(0), QStringLiteral("text"));
    QVERIFY(project.isValidNoteIndex(0));
    QVERIFY(!project.isValidNoteIndex(1));

    // One index below the range and one just past its end: both warn and give a default, the
    // origin or an empty string, in place of an element.
    QTest::ignoreMessage(QtWarningMsg, "Note index -1 is invalid!");
    QCOMPARE(project.notePositionAtIndex(-1), QPoint(0, 0));
    QTest::ignoreMessage(QtWarningMsg, "Note index 1 is invalid!");
    QCOMPARE(project.noteTextAtIndex(1), QString());
}

void tst_GuidesAndNotes::writeGuidesAndNotes()
{
    TestProject project;
    project.addGuides({Guide(3, Qt::Horizontal), Guide(7, Qt::Vertical)});
    project.addNote(Note(QPoint(1, 2), QStringLiteral("first")));
    project.addNote(Note(QPoint(-3, 4), QStringLiteral("second")));

    QJsonObject json;
    project.writeGuides(json);
    project.writeNotes(json);
    // Orientations are stored as Qt's own enumeration values, 1 for horizontal and 2 for vertical.
    // JSON objects compare equal whatever the order of their keys, so the order needs the separate
    // check on the text below.
    QCOMPARE(json, parse(R"({
        "guides": [{"orientation": 1, "position": 3}, {"orientation": 2, "position": 7}],
        "notes": [{"positionX": 1, "positionY": 2, "text": "first"}, {"positionX": -3, "positionY": 4, "text": "second"}]
    })"));

    // Keys come out sorted in the indented form.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    QVERIFY(text.indexOf("\"orientation\"") < text.indexOf("\"position\""));

    TestProject readBack;
    readBack.readGuides(json);
    readBack.readNotes(json);
    QCOMPARE(readBack.guides(), project.guides());
    QCOMPARE(readBack.notes(), project.notes());
}

void tst_GuidesAndNotes::writeEmptyLists()
{
    TestProject project;
    QJsonObject json;
    project.writeGuides(json);
    project.writeNotes(json);
    // Empty lists are written as empty arrays rather than left out.
    QCOMPARE(json, parse(R"({"guides": [], "notes": []})"));
}

void tst_GuidesAndNotes::readGuides_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<Guide>>("expected");

    QTest::newRow("missing key") << QByteArray(R"({})") << QList<Guide>();
    QTest::newRow("not an array") << QByteArray(R"({"guides": 5})") << QList<Guide>();
    // A string is no number and 1.5 is no integer, so both fall back to 0, which is not a member
    // of Qt::Orientation and needs the cast. The bare 7 leaves no guide of its own in the list.
    QTest::newRow("mistyped values read as 0")
            << QByteArray(R"({"guides": [{"position": "12", "orientation": 1.5}, 7]})")
            << QList<Guide>{Guide(0, static_cast<Qt::Orientation>(0))};
    // Only the bad value falls back; the position of 4 is kept.
    QTest::newRow("orientation outside the enumeration reads as 0")
            << QByteArray(R"({"guides": [{"position": 4, "orientation": 77}]})")
            << QList<Guide>{Guide(4, static_cast<Qt::Orientation>(0))};
    QTest::newRow("replaces existing guides")
            << QByteArray(R"({"guides": [{"position": 9, "orientation": 2}]})")
            << QList<Guide>{Guide(9, Qt::Vertical)};
}

void tst_GuidesAndNotes::readGuides()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<Guide>, expected);

    TestProject project;
    // With a guide already present, each row also shows that reading replaces the list, even when
    // the key is missing or holds no array.
    project.addGuides({Guide(100, Qt::Horizontal)});
    QSignalSpy preSpy(&project, &Project::preGuidesAdded);
    project.readGuides(QJsonDocument::fromJson(json).object());
    QCOMPARE(project.guides(), expected);
    // Reading doesn't announce guides the way addGuides does, so a listener can't count on this
    // signal for a document's guides.
    QCOMPARE(preSpy.size(), 0);
}

void tst_GuidesAndNotes::readDuplicateGuidesWarnsOnce()
{
    TestProject project;
    QTest::ignoreMessage(QtWarningMsg, "Project contains duplicate guides; they will be removed");
    // Three equal entries hold two repeats, and the first entry is the one that stays.
    project.readGuides(parse(
            R"({"guides": [{"position": 1, "orientation": 2}, {"position": 1, "orientation": 2},
                                            {"position": 1, "orientation": 2}]})"));
    QCOMPARE(project.guides(), (QList<Guide>{Guide(1, Qt::Vertical)}));
}

void tst_GuidesAndNotes::readNotes()
{
    TestProject project;
    project.addNote(Note(QPoint(), QStringLiteral("old")));
    QSignalSpy notesSpy(&project, &Project::notesChanged);
    // The first entry lacks a text; the second has a string for a number, a number for a text and
    // no positionY. Each bad value falls back by itself to 0 or an empty text, and the note is
    // kept.
    project.readNotes(
            parse(R"({"notes": [{"positionX": 2, "positionY": 3}, {"positionX": "x", "text": 4},
                                          {"positionX": 2, "positionY": 3}]})"));
    // No duplicate check when reading; a missing text is empty.
    QCOMPARE(project.notes(),
            (QList<Note>{Note(QPoint(2, 3), QString()), Note(QPoint(0, 0), QString()),
                    Note(QPoint(2, 3), QString())}));
    // Equality ignores the size, so this line makes sure that a note read from JSON has been
    // measured as well.
    QCOMPARE(project.notes().constFirst().size(), Note(QPoint(), QString()).size());
    QCOMPARE(notesSpy.size(), 0);
}

VEXLO_TEST_MAIN(tst_GuidesAndNotes)
#include "tst_guidesandnotes.moc"
