/*
 * Runs the auto swatch model against an image project on a canvas and checks which colours it
 * lists, in which order and when. A test hands the canvas to the model, changes the image or the
 * project, and waits in the event loop until the search reports its end before reading the rows.
 * The undo stack is the trigger for edits: pixels are written first and a pushed command then
 * announces them. Some tests let searches overlap, to show that a newer one replaces the result of
 * an older one.
 */
#include "canvas/imagecanvas.h"
#include "projects/imageproject.h"
#include "qml/autoswatchmodel.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>

namespace {

// An image of width x height whose first colourCount pixels (in reading order) each have a colour
// of their own; the rest repeat the last of them.
QImage imageWithColours(int width, int height, int colourCount)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Past the last colour the index stays put, so a 200 x 100 image (20000 pixels) with a
            // colourCount of 10000 holds exactly 10000 colours: pixels 9999 to 19999 share one.
            // colourCount must be at least 1.
            const int index = qMin(y * width + x, colourCount - 1);
            // Low byte in red, next byte in green: index 9999 (0x270f) gives red 0x0f and green
            // 0x27. Colours stay distinct up to 65536 of them.
            line[x] = qRgb(index & 0xff, (index >> 8) & 0xff, 0x80);
        }
    }
    return image;
}

QList<QColor> rows(const AutoSwatchModel &model)
{
    QList<QColor> colours;
    for (int row = 0; row < model.rowCount(); ++row)
        colours.append(model.data(model.index(row), AutoSwatchModel::ColourRole).value<QColor>());
    return colours;
}

// A canvas over an image project, whose image each edit replaces through the undo stack.
struct Fixture
{
    explicit Fixture(const QSize &size)
    {
        project = std::make_unique<ImageProject>();
        project->createNew(size.width(), size.height(), false);
        canvas.setProject(project.get());
    }

    // Members are destroyed in reverse order, project before canvas, so the canvas has to let go
    // of the project first.
    ~Fixture() { canvas.setProject(nullptr); }

    void edit(const QImage &image)
    {
        *project->image() = image;
        // The base command changes no pixels; pushing it moves the stack's index, which is what
        // the model reacts to. The image must be in place by then, and undoing the step later does
        // not bring the old image back.
        project->undoStack()->push(new QUndoCommand);
    }

    ImageCanvas canvas;
    std::unique_ptr<ImageProject> project;
};

bool waitUntilFound(const AutoSwatchModel &model)
{
    // True at once when no search is running, so callers depend on the search having begun within
    // the call that triggers it. The event loop runs meanwhile, and a minute without an end gives
    // false.
    return QTest::qWaitFor([&model] { return !model.isFindingUniqueColours(); }, 60000);
}

} // namespace

class tst_AutoSwatchModel : public QObject
{
    Q_OBJECT

private slots:
    void sizeLimits_data();
    void sizeLimits();
    void colourLimit();
    void listsColoursInOrderAndFollowsUndo();
    void interruptedSearchDeliversOnlyTheNewestColours();
    void projectSwitchAndClose();
    void confirmedPasteStartsASearch();
    void rolesAndNames();
};

void tst_AutoSwatchModel::sizeLimits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("searched");

    // The limit is on the number of pixels, not on either side: 4096 x 1024 is 4194304 pixels, the
    // same as 2048 x 2048, while 2049 x 2048 has 2048 more.
    QTest::newRow("2048 x 2048") << QSize(2048, 2048) << true;
    QTest::newRow("2049 x 2048") << QSize(2049, 2048) << false;
    QTest::newRow("4096 x 1024") << QSize(4096, 1024) << true;
}

void tst_AutoSwatchModel::sizeLimits()
{
    QFETCH(QSize, size);
    QFETCH(bool, searched);

    Fixture fixture(size);
    // A model made for a canvas with a loaded project searches at once.
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));
    if (searched) {
        QCOMPARE(model.failureMessage(), QString());
        QCOMPARE(rows(model), QList<QColor>({QColor(Qt::white)}));
    } else {
        QCOMPARE(model.failureMessage(),
                QStringLiteral("Exceeded maximum image dimensions (2048 x 2048) supported by the "
                               "auto swatch feature."));
        QCOMPARE(model.rowCount(), 0);
    }
}

void tst_AutoSwatchModel::colourLimit()
{
    Fixture fixture(QSize(200, 100));
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));

    // Exactly the limit is listed in full.
    fixture.edit(imageWithColours(200, 100, 10000));
    // Checked before waiting: had no search begun, the wait would return at once and the old rows
    // would be read.
    QVERIFY(model.isFindingUniqueColours());
    QVERIFY(waitUntilFound(model));
    QCOMPARE(model.failureMessage(), QString());
    QCOMPARE(model.rowCount(), 10000);

    // One more is refused; the rows stay as they were.
    fixture.edit(imageWithColours(200, 100, 10001));
    QVERIFY(waitUntilFound(model));
    QCOMPARE(model.failureMessage(),
            QStringLiteral(
                    "Exceeded maximum unique colours (10000) supported by the auto swatch feature."));
    QCOMPARE(model.rowCount(), 10000);

    // The next update clears the message.
    fixture.project->undoStack()->undo();
    QCOMPARE(model.failureMessage(), QString());
    QVERIFY(waitUntilFound(model));
    // The undo restored no pixels, so the image still has 10001 colours; these rows are the ones
    // kept from the last search that succeeded.
    QCOMPARE(model.rowCount(), 10000);
}

void tst_AutoSwatchModel::listsColoursInOrderAndFollowsUndo()
{
    Fixture fixture(QSize(4, 1));
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));
    QCOMPARE(rows(model), QList<QColor>({QColor(Qt::white)}));

    QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(3, 0, qRgb(0, 255, 0));
    fixture.edit(image);
    QVERIFY(waitUntilFound(model));
    // Order of first appearance, with the second blue pixel adding no row.
    QCOMPARE(rows(model), QList<QColor>({Qt::blue, Qt::red, Qt::green}));

    // Undo moves the stack's index, which starts a new search (of the same image here).
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    fixture.project->undoStack()->undo();
    QVERIFY(model.isFindingUniqueColours());
    QVERIFY(waitUntilFound(model));
    QCOMPARE(resets.count(), 1);
}

void tst_AutoSwatchModel::interruptedSearchDeliversOnlyTheNewestColours()
{
    Fixture fixture(QSize(2048, 2048));
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QList<int> rowCounts;
    // Reads the row count at the moment of each reset, so that an outdated result would leave a
    // trace even if a newer one replaced it right after.
    connect(&model, &QAbstractItemModel::modelReset, &model,
            [&] { rowCounts.append(model.rowCount()); });

    // A long search, and edits before it can answer: it is interrupted and its colours, like
    // those of the edits in between, never show.
    fixture.edit(imageWithColours(2048, 2048, 10000));
    fixture.edit(imageWithColours(2048, 2048, 5000));
    QImage newest(2048, 2048, QImage::Format_ARGB32_Premultiplied);
    newest.fill(qRgb(1, 2, 3));
    fixture.edit(newest);
    QVERIFY(waitUntilFound(model));
    QCOMPARE(rows(model), QList<QColor>({QColor(1, 2, 3)}));
    QCOMPARE(rowCounts, QList<int>({1}));
    // Nothing late arrives afterwards.
    QTest::qWait(200);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rows(model), QList<QColor>({QColor(1, 2, 3)}));
}

void tst_AutoSwatchModel::projectSwitchAndClose()
{
    Fixture fixture(QSize(2048, 2048));
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));
    fixture.edit(imageWithColours(2048, 2048, 10000));
    QVERIFY(model.isFindingUniqueColours());

    // Switching while the search runs: only the other project's colours arrive.
    ImageProject other;
    other.createNew(3, 3, false);
    other.image()->setPixel(1, 1, qRgb(9, 8, 7));
    fixture.canvas.setProject(&other);
    QVERIFY(waitUntilFound(model));
    QCOMPARE(rows(model), QList<QColor>({QColor(Qt::white), QColor(9, 8, 7)}));
    QTest::qWait(200);
    QCOMPARE(rows(model), QList<QColor>({QColor(Qt::white), QColor(9, 8, 7)}));

    // Closing clears the rows.
    other.close();
    // No wait here: closing ends the search state and empties the rows within the call.
    QVERIFY(!model.isFindingUniqueColours());
    QCOMPARE(model.rowCount(), 0);
    // The local project is destroyed before the fixture, so the canvas must drop it here.
    fixture.canvas.setProject(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void tst_AutoSwatchModel::confirmedPasteStartsASearch()
{
    Fixture fixture(QSize(8, 8));
    AutoSwatchModel model;
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));

    // The paste's undo step comes first; its pixels reach the image only when it is confirmed.
    QImage pasted(2, 2, QImage::Format_ARGB32_Premultiplied);
    pasted.fill(qRgb(200, 10, 20));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas.paste();
    QVERIFY(fixture.canvas.hasSelection());
    QVERIFY(waitUntilFound(model));
    QCOMPARE(rows(model), QList<QColor>({QColor(Qt::white)}));

    fixture.canvas.finaliseSelection();
    QVERIFY(!fixture.canvas.hasSelection());
    QVERIFY(model.isFindingUniqueColours());
    QVERIFY(waitUntilFound(model));
    // The paste covers the top left corner, so its colour comes first in reading order.
    QCOMPARE(rows(model), QList<QColor>({QColor(200, 10, 20), QColor(Qt::white)}));
}

void tst_AutoSwatchModel::rolesAndNames()
{
    Fixture fixture(QSize(1, 1));
    AutoSwatchModel model;
    QCOMPARE(model.rowCount(), 0);
    // An empty model has no row 0: index(0) is invalid, and data() has to answer it with an
    // invalid value.
    QVERIFY(!model.data(model.index(0), AutoSwatchModel::ColourRole).isValid());
    model.setCanvas(&fixture.canvas);
    QVERIFY(waitUntilFound(model));
    QCOMPARE(model.roleNames().value(AutoSwatchModel::ColourRole), QByteArray("colour"));
    QCOMPARE(model.roleNames().value(AutoSwatchModel::ColourHexNameRole),
            QByteArray("colourHexName"));
    // Eight digits: the alpha is part of the name, even for an opaque colour.
    QCOMPARE(model.data(model.index(0), AutoSwatchModel::ColourHexNameRole).toString(),
            QStringLiteral("#ffffffff"));
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QCOMPARE(model.columnCount(), 1);
}

VEXLO_TEST_MAIN(tst_AutoSwatchModel)

#include "tst_autoswatchmodel.moc"
