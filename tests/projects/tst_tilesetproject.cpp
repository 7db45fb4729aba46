/*
 * Exercises a tileset project from creation through grid and image edits to saving and loading,
 * and checks both the object and the files it leaves. init() gives each test a new project whose
 * error messages gather in mErrors, while one temporary directory serves the whole class, so files
 * outlive the test that wrote them. Documents for the loading tests come from writeDocument(),
 * which starts from a sound one and applies the changes a row asks for. The saving tests follow
 * the tileset image as well as the document, since an edited image may be written in place, put
 * beside the document or moved to a PNG.
 */
#include "animation/gifwriter.h"
#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The format is taken from the content, not the suffix. Converting to ARGB32 lets images from
// different formats be compared pixel by pixel. An unreadable file gives a null image.
QImage readImage(const QString &filePath)
{
    QImageReader reader(filePath);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Every pixel differs from its neighbours, so a tile copied, turned or shifted shows.
QImage patternImage(int width, int height)
{
    // Neighbours in a row differ by 7 in red and neighbours in a column by 11 in green, both
    // modulo 256. Pixel (3, 4), for example, is (21, 44, 12).
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x * 7 % 256, y * 11 % 256, (x * y) % 256));
    }
    return image;
}

// A tileset image whose 16 x 16 tiles each have a colour of their own: few colours, so that
// palette formats hold it exactly.
QImage blockImage(int tilesWide, int tilesHigh)
{
    // Each tile has a left half with blue 255 and a right half with blue 0, so a 4 x 2 sheet has
    // 16 colours. Colour components end at 255, which limits the sheet to 5 tiles across (4 * 60 =
    // 240) and 4 down (3 * 80 = 240).
    QImage image(tilesWide * 16, tilesHigh * 16, QImage::Format_ARGB32);
    for (int y = 0; y < tilesHigh; ++y) {
        for (int x = 0; x < tilesWide; ++x) {
            for (int py = 0; py < 16; ++py) {
                for (int px = 0; px < 16; ++px)
                    image.setPixelColor(
                            x * 16 + px, y * 16 + py, QColor(x * 60, y * 80, px < 8 ? 255 : 0));
            }
        }
    }
    return image;
}

// A document without a "project" object gives an empty one, so the caller's value checks are what
// fail.
QJsonObject documentProject(const QString &filePath)
{
    return QJsonDocument::fromJson(TestFiles::contents(filePath))
            .object()
            .value(u"project"_s)
            .toObject();
}

} // namespace

// The tileset project: its grid of tile ids, the tile edits of the tileset image, and the .vtp
// document with the tileset image beside it.
class tst_TilesetProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createNewWithoutImage();
    void createNewRefusesImageTooSmall();
    void tileLookUps();
    void changeSizeIsOneUndoStep();
    void tileEditsAreUndoableChanges();
    void rotationOfTilesThatAreNotSquareIsRefused();
    void tilesetValidTopLeft();
    void saveAndLoadBack();
    void firstSaveWritesImageBesideDocument();
    void firstSaveKeepsExistingImageBesideDocument();
    void malformedDocumentsAreRefused_data();
    void malformedDocumentsAreRefused();
    void valuesReadBeforeAMissingKeyTakeEffect_data();
    void valuesReadBeforeAMissingKeyTakeEffect();
    void heldImageFormatsSurviveSaves_data();
    void heldImageFormatsSurviveSaves();
    void relativeTilesetPathNamesAFileBesideTheDocument();

private:
    // A document of a 4 x 3 canvas with 16 x 16 tiles over a 4 x 2 tileset in the folder, with
    // its tileset image, as this program writes it.
    QString writeDocument(const QString &name, const QJsonObject &changes = {},
            const QStringList &removedKeys = {});

    // Shared by all test functions and data rows, unlike the project. File names must therefore
    // not collide where a test depends on a file being absent.
    QTemporaryDir mTempDir;
    TilesetProject *mProject = nullptr;
    // Holds the messages of mProject only; a test that needs those of another project connects a
    // list of its own.
    QStringList mErrors;
};

void tst_TilesetProject::init()
{
    QVERIFY(mTempDir.isValid());
    mProject = new TilesetProject;
    mErrors.clear();
    connect(mProject, &Project::errorOccurred, this,
            [this](const QString &message) { mErrors.append(message); });
}

// Qt Test also calls this after a failed test, so the project is deleted even when a QVERIFY has
// returned early.
void tst_TilesetProject::cleanup()
{
    delete mProject;
    mProject = nullptr;
}

// Returns the document's path, or an empty string if the image or the document could not be
// written. The changes are applied before the removals, so a key in both ends up removed.
QString tst_TilesetProject::writeDocument(
        const QString &name, const QJsonObject &changes, const QStringList &removedKeys)
{
    // The image is named after the document: a.vtp gets a.vtp-tiles.png.
    // malformedDocumentsAreRefused() builds the same name, so change both together.
    const QString imagePath = mTempDir.filePath(name + QStringLiteral("-tiles.png"));
    if (!blockImage(4, 2).save(imagePath))
        return QString();

    QJsonArray tiles;
    // Gives -1, 2, 3, -1, 5, 6, -1, 8, 1, -1, 3, 4: empty cells mixed with ids that stay within
    // the 8 tiles of the tileset.
    for (int i = 0; i < 12; ++i)
        tiles.append(i % 3 == 0 ? -1 : i % 8 + 1);
    QJsonObject project{{u"tilesWide"_s, 4}, {u"tilesHigh"_s, 3}, {u"tileWidth"_s, 16},
            {u"tileHeight"_s, 16}, {u"tilesetPath"_s, imagePath},
            {u"tileset"_s, QJsonObject{{u"tilesWide"_s, 4}, {u"tilesHigh"_s, 2}}},
            {u"tiles"_s, tiles}};
    // A change replaces a whole top-level value, so changing "tileset" means passing both of its
    // keys.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        project[it.key()] = it.value();
    for (const QString &key : removedKeys)
        project.remove(key);

    const QString documentPath = mTempDir.filePath(name);
    if (!TestFiles::write(documentPath,
                QJsonDocument(QJsonObject{{u"project"_s, project}}).toJson(QJsonDocument::Indented)))
        return QString();
    return documentPath;
}

void tst_TilesetProject::createNewWithoutImage()
{
    QSignalSpy createdSpy(mProject, &Project::projectCreated);
    // The arguments after the URL are the tile size in pixels, the tileset size in tiles, the
    // canvas size in tiles and whether the new image is transparent. Here 8 x 4 tiles of 16 pixels
    // make an image of 128 x 64.
    mProject->createNew(QUrl(), 16, 16, 8, 4, 10, 10, false);
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    QCOMPARE(createdSpy.count(), 1);
    QVERIFY(mProject->hasLoaded());
    QVERIFY(mProject->isNewProject());

    QVERIFY(mProject->tileset());
    const QImage image = *mProject->tileset()->image();
    QCOMPARE(image.size(), QSize(128, 64));
    QCOMPARE(image.pixelColor(127, 63), QColor(Qt::white));
    // Without an image of its own, the project keeps one under the system's temporary folder until
    // the first save.
    QVERIFY(mProject->tileset()->fileName().startsWith(QDir::tempPath()));
    QCOMPARE(mProject->tileset()->tilesWide(), 8);
    QCOMPARE(mProject->tileset()->tilesHigh(), 4);
    QCOMPARE(mProject->tileset()->tileWidth(), 16);

    // Ids count from 1 to 8 * 4 = 32, so 0 and 33 are the nearest ids without a tile.
    QVERIFY(!mProject->tilesetTileAtId(0));
    QVERIFY(mProject->tilesetTileAtId(32));
    QVERIFY(!mProject->tilesetTileAtId(33));
    // Id 10 is index 9: column 9 % 8 = 1 and row 9 / 8 = 1, so its rectangle starts at (16, 16).
    QCOMPARE(mProject->tilesetTileAtId(10)->sourceRect(), QRect(16, 16, 16, 16));
    QCOMPARE(mProject->tileIdToTilePos(10), QPoint(1, 1));
    // -1 marks an empty cell.
    QCOMPARE(mProject->tiles(), QList<int>(100, -1));
    QCOMPARE(mProject->size(), QSize(10, 10));
    QCOMPARE(mProject->widthInPixels(), 160);
    QCOMPARE(mProject->heightInPixels(), 160);
    // The exported image has the size of the tileset image, not of the 160 x 160 canvas.
    QCOMPARE(mProject->exportedImage().size(), QSize(128, 64));
}

void tst_TilesetProject::createNewRefusesImageTooSmall()
{
    const QString imagePath = mTempDir.filePath(u"narrow.png"_s);
    QVERIFY(patternImage(100, 64).save(imagePath));

    // 7 * 16 = 112 is more than 100 pixels, while 4 * 16 = 64 just fits the height, so the width
    // alone is reported.
    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 16, 7, 4, 10, 10, false);
    QCOMPARE(mErrors,
            QStringList{u"Tile width of 16 pixels combined with a tileset width of 7 tiles is too "
                        "large for a tileset image whose width is 100 pixels"_s});
    QVERIFY(!mProject->hasLoaded());

    mErrors.clear();
    // Six tiles need 96 pixels and fit, which leaves the tile height of 0 as the only fault. A
    // plain size check would let it pass, as 4 * 0 is within any height.
    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 0, 6, 4, 10, 10, false);
    QCOMPARE(mErrors.size(), 1);
    QVERIFY(!mProject->hasLoaded());
}

void tst_TilesetProject::tileLookUps()
{
    mProject->createNew(QUrl(), 16, 16, 8, 4, 10, 10, true);
    QCOMPARE(mProject->tileset()->image()->pixelColor(0, 0).alpha(), 0);

    // The position is in cells and the grid is stored row by row, so (3, 2) is index 3 + 2 * 10 =
    // 23.
    mProject->setTileAtPixelPos(QPoint(3, 2), 5);
    QCOMPARE(mProject->tiles().at(23), 5);
    mProject->setTileAtPixelPos(QPoint(10, 0), 5);
    mProject->setTileAtPixelPos(QPoint(9, 0), 7);
    mProject->setTileAtPixelPos(QPoint(0, 0), -2);
    QCOMPARE(mProject->tiles().count(-1), 97);

    // tileAt() takes canvas pixels: 159 / 16 = 9 is the last column, and 160 is the first pixel
    // outside. An empty cell gives null just as an outside position does.
    QCOMPARE(mProject->tileAt(QPoint(159, 0))->id(), 7);
    QVERIFY(!mProject->tileAt(QPoint(160, 0)));
    QVERIFY(!mProject->tileAt(QPoint(0, 0)));
    QVERIFY(!mProject->tileAt(QPoint(16, 0)));
    // Pixel 3 * 16 + 15 = 63 is the last one of column 3, so the whole width of a cell leads to
    // its tile.
    QCOMPARE(mProject->tileAt(QPoint(3 * 16 + 15, 2 * 16))->id(), 5);
    QCOMPARE(mProject->tileIdAtTilePos(QPoint(3, 2)), 5);
    QCOMPARE(mProject->tileIdAtTilePos(QPoint(0, 0)), -1);

    // Here the pixels are those of the tileset image: (16, 16) is column 1, row 1, hence id 1 * 8
    // + 1 + 1 = 10.
    QCOMPARE(mProject->tilesetTileAt(16, 16)->id(), 10);
    QVERIFY(!mProject->tilesetTileAt(128, 0));
    // Integer division would turn -1 / 16 into column 0, so negative positions need a check of
    // their own.
    QVERIFY(!mProject->tilesetTileAt(-1, 0));

    QSignalSpy clearedSpy(mProject, &TilesetProject::tilesCleared);
    mProject->clearTiles();
    QCOMPARE(mProject->tiles(), QList<int>(100, -1));
    // The whole grid is announced by one signal, not by one for each cell.
    QCOMPARE(clearedSpy.count(), 1);
}

void tst_TilesetProject::changeSizeIsOneUndoStep()
{
    mProject->createNew(QUrl(), 16, 16, 8, 4, 10, 10, false);
    // i % 32 + 1 stays within 1 to 32, so a -1 after the resize can only be a new cell.
    for (int i = 0; i < 100; ++i)
        mProject->setTileAtPixelPos(QPoint(i % 10, i / 10), i % 32 + 1);
    const QList<int> before = mProject->tiles();

    QSignalSpy sizeSpy(mProject, &Project::sizeChanged);
    // Two more columns and two fewer rows, so a single step both adds and drops cells.
    mProject->setSize(QSize(12, 8));
    QCOMPARE(mProject->undoStack()->count(), 1);
    // One resize sends sizeChanged twice, so a listener must cope with being called twice for it.
    QCOMPARE(sizeSpy.count(), 2);
    QCOMPARE(mProject->size(), QSize(12, 8));
    QCOMPARE(mProject->widthInPixels(), 192);
    const QList<int> after = mProject->tiles();
    QCOMPARE(after.size(), 96);
    for (int y = 0; y < 8; ++y) {
        // Cells keep their coordinates, not their index: (1, 2) moves from 1 + 10 * 2 = 21 to 1 +
        // 12 * 2 = 25. Columns 10 and 11 are new and empty.
        for (int x = 0; x < 12; ++x)
            QCOMPARE(after.at(x + 12 * y), x < 10 ? before.at(x + 10 * y) : -1);
    }
    QVERIFY(mProject->hasUnsavedChanges());

    mProject->undoStack()->undo();
    QCOMPARE(mProject->size(), QSize(10, 10));
    // The ids of the dropped rows 8 and 9 are back, so the step has to keep them; the old size
    // would not be enough.
    QCOMPARE(mProject->tiles(), before);

    mProject->setSize(QSize(10, 10));
    QCOMPARE(mProject->undoStack()->count(), 1);
    // The index tells that nothing was pushed. A push would have discarded the undone step and
    // left the count at 1 all the same, but with the index at 1.
    QCOMPARE(mProject->undoStack()->index(), 0);
}

void tst_TilesetProject::tileEditsAreUndoableChanges()
{
    const QString imagePath = mTempDir.filePath(u"pattern.png"_s);
    QVERIFY(patternImage(64, 32).save(imagePath));
    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 16, 4, 2, 10, 10, false);
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    // Saving first gives the project a clean state, so that the checks of hasUnsavedChanges()
    // below can see it lost and regained.
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(mTempDir.filePath(u"edits.vtp"_s))));
    QVERIFY(!mProject->hasUnsavedChanges());

    const QImage original = mProject->tileset()->image()->copy();
    Tile *first = mProject->tilesetTileAtId(1);
    // Id 8 is index 7: column 3, row 1 of four columns, so its pixels are the 16 x 16 block at
    // (48, 16).
    Tile *last = mProject->tilesetTileAtId(8);
    QSignalSpy imageSpy(mProject->tileset(), &Tileset::imageChanged);

    // Duplicating tile 1 onto the tile under (50, 20), which is tile 8.
    mProject->duplicateTile(first, 50, 20);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QVERIFY(mProject->hasUnsavedChanges());
    QVERIFY(imageSpy.count() > 0);
    const QImage duplicated = *mProject->tileset()->image();
    QCOMPARE(duplicated.copy(48, 16, 16, 16), original.copy(0, 0, 16, 16));
    // Together with the next check this covers all pixels outside the target: the three columns to
    // its left over both rows, then the tile above it.
    QCOMPARE(duplicated.copy(0, 0, 48, 32), original.copy(0, 0, 48, 32));
    QCOMPARE(duplicated.copy(48, 0, 16, 16), original.copy(48, 0, 16, 16));
    mProject->undoStack()->undo();
    QCOMPARE(*mProject->tileset()->image(), original);
    // Undoing back to the saved state counts as unchanged again.
    QVERIFY(!mProject->hasUnsavedChanges());

    // Turning clockwise makes the top row the right column; counter-clockwise turns it back.
    mProject->rotateTileClockwise(last);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QVERIFY(mProject->hasUnsavedChanges());
    const QImage rotated = *mProject->tileset()->image();
    // Pixel i of the top row lands in row i of the right column: the top left corner goes to the
    // top right, and the top right one to the bottom right.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(rotated.pixel(48 + 15, 16 + i), original.pixel(48 + i, 16));
    QCOMPARE(rotated.copy(0, 0, 48, 32), original.copy(0, 0, 48, 32));
    mProject->rotateTileCounterClockwise(last);
    // The two turns cancel out in the pixels but stay two steps, so undo passes through the turned
    // image.
    QCOMPARE(mProject->undoStack()->count(), 2);
    QCOMPARE(*mProject->tileset()->image(), original);
    mProject->undoStack()->undo();
    QCOMPARE(*mProject->tileset()->image(), rotated);
    mProject->undoStack()->undo();
    QCOMPARE(*mProject->tileset()->image(), original);

    // Nothing to edit: no step.
    mProject->duplicateTile(nullptr, 0, 0);
    mProject->rotateTileClockwise(nullptr);
    // The undone turns are still on the stack, so the index is what would show a new step, by
    // rising to 1.
    QCOMPARE(mProject->undoStack()->index(), 0);
}

void tst_TilesetProject::rotationOfTilesThatAreNotSquareIsRefused()
{
    const QString imagePath = mTempDir.filePath(u"wide.png"_s);
    QVERIFY(patternImage(64, 32).save(imagePath));
    // Tiles of 16 x 8: a quarter turn would make them 8 x 16, which does not fit the place they
    // came from.
    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 8, 4, 4, 5, 5, false);
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    QVERIFY(!mProject->areTilesRotatable());

    const QImage original = mProject->tileset()->image()->copy();
    // Has to be set up before the call that logs. Qt Test also fails the test if the message does
    // not arrive, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot rotate tiles"_s));
    mProject->rotateTileClockwise(mProject->tilesetTileAtId(1));
    QCOMPARE(*mProject->tileset()->image(), original);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_TilesetProject::tilesetValidTopLeft()
{
    const QString imagePath = mTempDir.filePath(u"tileset.png"_s);
    QVERIFY(patternImage(64, 32).save(imagePath));
    Tileset tileset(imagePath, QSize(16, 16), nullptr);
    QVERIFY(tileset.isValid());
    QCOMPARE(tileset.tilesWide(), 4);
    QCOMPARE(tileset.tilesHigh(), 2);
    QVERIFY(tileset.validTopLeft(QPoint(16, 16)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not a multiple of the tile size"_s));
    // 8 is inside the image but not a multiple of 16.
    QVERIFY(!tileset.validTopLeft(QPoint(8, 0)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is outside of tileset bounds"_s));
    // 64 is a multiple of 16 but equals the image's width, so it is the first position outside.
    // Each refusal logs a warning of its own, which keeps the two cases apart.
    QVERIFY(!tileset.validTopLeft(QPoint(64, 0)));

    const Tile tile(5, &tileset, QRect(16, 0, 16, 16), nullptr);
    // A tile's pixels count from its own corner: (0, 0) of this tile is (16, 0) of the image.
    QCOMPARE(tile.pixelColor(0, 0), tileset.image()->pixelColor(16, 0));
    // The image does have a pixel at 16 + 16 = 32, but it belongs to the next tile, so the answer
    // is an invalid colour.
    QVERIFY(!tile.pixelColor(16, 0).isValid());
    // A default-made tile can be queried: it has no tileset and its image is null.
    const Tile invalid;
    QVERIFY(!invalid.isValid());
    QVERIFY(!invalid.tileset());
    QVERIFY(invalid.image().isNull());

    // A missing file still gives an object, so isValid() has to be asked before use.
    Tileset missing(mTempDir.filePath(u"missing.png"_s), QSize(16, 16), nullptr);
    QVERIFY(!missing.isValid());
}

void tst_TilesetProject::saveAndLoadBack()
{
    const QString imagePath = mTempDir.filePath(u"level-tiles.png"_s);
    QVERIFY(patternImage(128, 64).save(imagePath));
    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 16, 8, 4, 10, 10, false);
    for (int i = 0; i < 100; ++i)
        mProject->setTileAtPixelPos(QPoint(i % 10, i / 10), i % 5 == 0 ? -1 : i % 32 + 1);
    // Marks the tileset image as edited, so that the save below has to write it too.
    mProject->tileset()->setPixelColor(3, 4, QColor(1, 2, 3));
    mProject->addGuides({Guide(20, Qt::Horizontal), Guide(33, Qt::Vertical)});
    mProject->addNote(Note(QPoint(5, 6), u"a note"_s));
    mProject->swatch()->addColour(u"sky"_s, QColor(10, 20, 30));
    mProject->uiState()->setValue(u"lastZoom"_s, 4);

    const QString documentPath = mTempDir.filePath(u"level.vtp"_s);
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(documentPath)));
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    QVERIFY(!mProject->isNewProject());
    QVERIFY(!mProject->hasUnsavedChanges());

    const QJsonObject json = documentProject(documentPath);
    QCOMPARE(json.value(u"tilesWide"_s).toInt(), 10);
    QCOMPARE(json.value(u"tilesHigh"_s).toInt(), 10);
    QCOMPARE(json.value(u"tileWidth"_s).toInt(), 16);
    QCOMPARE(json.value(u"tileHeight"_s).toInt(), 16);
    // An image that already has a file keeps its path; it is not copied to the document's name.
    QCOMPARE(json.value(u"tilesetPath"_s).toString(), imagePath);
    QCOMPARE(json.value(u"tileset"_s).toObject(),
            (QJsonObject{{u"tilesWide"_s, 8}, {u"tilesHigh"_s, 4}}));
    const QJsonArray tiles = json.value(u"tiles"_s).toArray();
    QCOMPARE(tiles.size(), 100);
    QCOMPARE(tiles.at(0).toInt(), -1);
    // Cell 7 holds 7 % 32 + 1 = 8, and cell 0 is empty because 0 % 5 is 0.
    QCOMPARE(tiles.at(7).toInt(), 8);
    QVERIFY(json.contains(u"guides"_s));
    QVERIFY(json.contains(u"notes"_s));
    QVERIFY(json.contains(u"swatch"_s));
    QVERIFY(json.contains(u"uiState"_s));
    // The edited tileset image was written over its own file.
    QCOMPARE(readImage(imagePath).pixelColor(3, 4), QColor(1, 2, 3));

    const QList<int> savedTiles = mProject->tiles();
    const QImage savedImage = mProject->tileset()->image()->convertToFormat(QImage::Format_ARGB32);
    // Read now because the loaded project saves over the same document further down.
    const QByteArray savedDocument = TestFiles::contents(documentPath);

    TilesetProject loaded;
    QStringList loadErrors;
    connect(&loaded, &Project::errorOccurred,
            [&loadErrors](const QString &message) { loadErrors.append(message); });
    QSignalSpy loadedSpy(&loaded, &Project::projectLoaded);
    loaded.load(QUrl::fromLocalFile(documentPath));
    QVERIFY2(loadErrors.isEmpty(), qPrintable(loadErrors.join(u'\n')));
    QCOMPARE(loadedSpy.count(), 1);
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(loaded.size(), QSize(10, 10));
    QCOMPARE(loaded.tileSize(), QSize(16, 16));
    QCOMPARE(loaded.tiles(), savedTiles);
    // Id 32 is index 31: column 7, row 3, so its corner is at 7 * 16 = 112 and 3 * 16 = 48.
    QCOMPARE(loaded.tilesetTileAtId(32)->sourceRect(), QRect(112, 48, 16, 16));
    QCOMPARE(loaded.tileset()->image()->convertToFormat(QImage::Format_ARGB32), savedImage);
    QCOMPARE(loaded.guides(), mProject->guides());
    QCOMPARE(loaded.notes(), mProject->notes());
    QCOMPARE(loaded.swatch()->colours(), mProject->swatch()->colours());
    QCOMPARE(loaded.uiState()->value(u"lastZoom"_s).toInt(), 4);

    // Saving without changes writes the same document and leaves the image file alone.
    const QDateTime imageModified = QFileInfo(imagePath).lastModified();
    const QByteArray imageBytes = TestFiles::contents(imagePath);
    QVERIFY(loaded.save());
    QCOMPARE(TestFiles::contents(imagePath), imageBytes);
    // Writing the same bytes again would pass the check above, and only the time could give it
    // away.
    QCOMPARE(QFileInfo(imagePath).lastModified(), imageModified);
    QCOMPARE(documentProject(documentPath),
            QJsonDocument::fromJson(savedDocument).object().value(u"project"_s).toObject());
}

void tst_TilesetProject::firstSaveWritesImageBesideDocument()
{
    mProject->createNew(QUrl(), 16, 16, 8, 4, 10, 10, false);
    mProject->tileset()->setPixelColor(0, 0, Qt::red);
    const QString documentPath = mTempDir.filePath(u"level1.vtp"_s);
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(documentPath)));
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));

    // The image takes the document's base name: level1.vtp gives level1.png.
    const QString imagePath = mTempDir.filePath(u"level1.png"_s);
    QCOMPARE(documentProject(documentPath).value(u"tilesetPath"_s).toString(), imagePath);
    // The project itself now points to the new file, not only the document, so later saves go
    // there.
    QCOMPARE(mProject->tilesetUrl(), QUrl::fromLocalFile(imagePath));
    QCOMPARE(readImage(imagePath).pixelColor(0, 0), QColor(Qt::red));

    mProject->tileset()->setPixelColor(1, 0, Qt::blue);
    QVERIFY(mProject->save());
    QCOMPARE(documentProject(documentPath).value(u"tilesetPath"_s).toString(), imagePath);
    QCOMPARE(readImage(imagePath).pixelColor(1, 0), QColor(Qt::blue));
    // The image keeps its place: no second image beside the document.
    QVERIFY(!QFileInfo::exists(mTempDir.filePath(u"level1-2.png"_s)));

    // The project's own temporary directory goes with the project: nothing is saved there.
    TilesetProject fresh;
    QStringList freshErrors;
    connect(&fresh, &Project::errorOccurred,
            [&freshErrors](const QString &message) { freshErrors.append(message); });
    fresh.createNew(QUrl(), 8, 8, 2, 2, 2, 2, false);
    // The blank image lies directly in the project's temporary directory, so its folder is the one
    // to try.
    const QString freshTempDir = QFileInfo(fresh.tileset()->fileName()).absolutePath();
    const QStringList before = QDir(freshTempDir).entryList(QDir::Files);
    QVERIFY(!fresh.saveAs(QUrl::fromLocalFile(QDir(freshTempDir).filePath(u"inside.vtp"_s))));
    QCOMPARE(freshErrors, QStringList{u"Cannot save project in internal temporary directory"_s});
    // The list of files is unchanged, so the refusal leaves no document or image behind.
    QCOMPARE(QDir(freshTempDir).entryList(QDir::Files), before);
}

void tst_TilesetProject::firstSaveKeepsExistingImageBesideDocument()
{
    const QString existingPath = mTempDir.filePath(u"forest.png"_s);
    // 20 x 20 pixels cannot be confused with the project's own image of 2 x 2 tiles, which is 32 x
    // 32.
    QVERIFY(patternImage(20, 20).save(existingPath));
    const QByteArray existing = TestFiles::contents(existingPath);

    mProject->createNew(QUrl(), 16, 16, 2, 2, 3, 3, false);
    const QString documentPath = mTempDir.filePath(u"forest.vtp"_s);
    QVERIFY(mProject->saveAs(QUrl::fromLocalFile(documentPath)));
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));

    QCOMPARE(TestFiles::contents(existingPath), existing);
    // forest.png is taken by a file that is not the project's, so the image gets a numbered name
    // instead of overwriting it.
    const QString imagePath = mTempDir.filePath(u"forest-2.png"_s);
    QCOMPARE(documentProject(documentPath).value(u"tilesetPath"_s).toString(), imagePath);
    QCOMPARE(readImage(imagePath).size(), QSize(32, 32));
}

void tst_TilesetProject::malformedDocumentsAreRefused_data()
{
    // Each row has a document name of its own because the directory is shared by all rows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QStringList>("removedKeys");
    QTest::addColumn<QString>("message");

    // These hold two markers. The two-argument arg() fills both in one pass, so the key goes into
    // %1 and a literal "%1" takes the place of %2, left for the document's path.
    const QString missing = QStringLiteral("Tileset project file is missing a \"%1\" key:\n\n%2");
    const QString invalid = QStringLiteral("Tileset project file has an invalid \"%1\" value (it "
                                           "must be a whole number of at least 1):\n\n%2");
    QTest::newRow("no tileHeight") << u"a.vtp"_s << QJsonObject() << QStringList{u"tileHeight"_s}
                                   << missing.arg(u"tileHeight"_s, u"%1"_s);
    QTest::newRow("no tilesWide") << u"b.vtp"_s << QJsonObject() << QStringList{u"tilesWide"_s}
                                  << missing.arg(u"tilesWide"_s, u"%1"_s);
    QTest::newRow("no tileset") << u"c.vtp"_s << QJsonObject() << QStringList{u"tileset"_s}
                                << missing.arg(u"tileset"_s, u"%1"_s);
    QTest::newRow("no tilesetPath") << u"d.vtp"_s << QJsonObject() << QStringList{u"tilesetPath"_s}
                                    << missing.arg(u"tilesetPath"_s, u"%1"_s);
    QTest::newRow("zero tileWidth") << u"e.vtp"_s << QJsonObject{{u"tileWidth"_s, 0}}
                                    << QStringList() << invalid.arg(u"tileWidth"_s, u"%1"_s);
    QTest::newRow("negative tilesHigh") << u"f.vtp"_s << QJsonObject{{u"tilesHigh"_s, -3}}
                                        << QStringList() << invalid.arg(u"tilesHigh"_s, u"%1"_s);
    // A number written as text is refused, not converted.
    QTest::newRow("text tilesWide") << u"g.vtp"_s << QJsonObject{{u"tilesWide"_s, u"4"_s}}
                                    << QStringList() << invalid.arg(u"tilesWide"_s, u"%1"_s);
    QTest::newRow("short tiles") << u"h.vtp"_s << QJsonObject{{u"tiles"_s, QJsonArray{1, 2, 3}}}
                                 << QStringList()
                                 << QStringLiteral("Tileset project file has 3 tile ids in "
                                                   "\"tiles\" instead of 12 (4 x 3 tiles):\n\n%1");
    // A missing "tiles" key is reported as 0 ids, not as a missing key like the others.
    QTest::newRow("no tiles") << u"i.vtp"_s << QJsonObject() << QStringList{u"tiles"_s}
                              << QStringLiteral("Tileset project file has 0 tile ids in "
                                                "\"tiles\" instead of 12 (4 x 3 tiles):\n\n%1");
    // 2000000000 tiles of 16 pixels are 32000000000 pixels, more than a 32-bit int holds, so the
    // limit must be tested without overflowing. The 12 ids do not match this width either, yet the
    // canvas is what gets reported, so its check comes first.
    QTest::newRow("huge canvas") << u"j.vtp"_s << QJsonObject{{u"tilesWide"_s, 2000000000}}
                                 << QStringList()
                                 << QStringLiteral("Tileset project file describes a canvas of "
                                                   "more than 32768 pixels on a side:\n\n%1");
    // The document itself is sound; the suffix is compared case-sensitively.
    QTest::newRow("capital suffix")
            << u"k.VTP"_s << QJsonObject() << QStringList()
            << QStringLiteral("Tileset project files must have a .vtp extension (%1)");
    QTest::newRow("missing image")
            << u"l.vtp"_s << QJsonObject{{u"tilesetPath"_s, u"/nonexistent/tiles.png"_s}}
            << QStringList()
            << QStringLiteral("Failed to open project's tileset at /nonexistent/tiles.png");
    // The image is 64 pixels wide, less than one tile of 100. The canvas of 4 * 100 pixels is
    // within its limit, so the load gets as far as the image. %2 is the image's path.
    QTest::newRow("image smaller than a tile")
            << u"m.vtp"_s << QJsonObject{{u"tileWidth"_s, 100}} << QStringList()
            << QStringLiteral("The tileset image at %2 is smaller than one tile of 100 x 16 pixels");
}

void tst_TilesetProject::malformedDocumentsAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, changes);
    QFETCH(QStringList, removedKeys);
    QFETCH(QString, message);

    const QString documentPath = writeDocument(name, changes, removedKeys);
    QVERIFY(!documentPath.isEmpty());
    const QString imagePath = mTempDir.filePath(name + QStringLiteral("-tiles.png"));
    // Both files are read beforehand to show that a refused load writes to neither.
    const QByteArray document = TestFiles::contents(documentPath);
    const QByteArray image = TestFiles::contents(imagePath);

    QSignalSpy loadedSpy(mProject, &Project::projectLoaded);
    mProject->load(QUrl::fromLocalFile(documentPath));
    // replace() lets a row use either marker. Chained arg() calls would put the document's path
    // into a lone %2, since they fill the lowest marker present.
    QCOMPARE(mErrors,
            QStringList{
                    QString(message).replace(u"%1"_s, documentPath).replace(u"%2"_s, imagePath)});
    QCOMPARE(loadedSpy.count(), 0);
    QVERIFY(!mProject->hasLoaded());
    QCOMPARE(TestFiles::contents(documentPath), document);
    QCOMPARE(TestFiles::contents(imagePath), image);

    // The same document with the fault mended opens.
    TilesetProject sound;
    QSignalSpy soundLoadedSpy(&sound, &Project::projectLoaded);
    sound.load(QUrl::fromLocalFile(writeDocument(QStringLiteral("sound.vtp"))));
    QCOMPARE(soundLoadedSpy.count(), 1);
    QCOMPARE(sound.tiles().size(), 12);
}

void tst_TilesetProject::valuesReadBeforeAMissingKeyTakeEffect_data()
{
    QTest::addColumn<QString>("missingKey");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<bool>("urlSet");
    QTest::addColumn<QStringList>("signalNames");

    // Each dimension is announced by its own signal and then by sizeChanged, first the width, then
    // the height.
    const QStringList sizeSignals{u"tilesWideChanged"_s, u"sizeChanged"_s, u"tilesHighChanged"_s,
            u"sizeChanged"_s};
    // The tile width is read before the missing height, so the tile size stays at 16 x 0 and the
    // tileset path is not reached.
    QTest::newRow("tileHeight") << u"tileHeight"_s << QSize(4, 3) << QSize(16, 0) << false
                                << sizeSignals + QStringList{u"tileWidthChanged"_s};
    // "tileset" is read after "tilesetPath", so the URL is already set when the load stops.
    QTest::newRow("tileset") << u"tileset"_s << QSize(4, 3) << QSize(16, 16) << true
                             << sizeSignals
                                        + QStringList{u"tileWidthChanged"_s,
                                                u"tileHeightChanged"_s, u"tilesetUrlChanged"_s};
}

// Each value takes effect through its setter as it is read, in the document's order: a document
// that lacks a later key is refused with the values before it in place.
void tst_TilesetProject::valuesReadBeforeAMissingKeyTakeEffect()
{
    QFETCH(QString, missingKey);
    QFETCH(QSize, size);
    QFETCH(QSize, tileSize);
    QFETCH(bool, urlSet);
    QFETCH(QStringList, signalNames);

    const QString documentPath = writeDocument(u"partial.vtp"_s, QJsonObject(), {missingKey});
    QVERIFY(!documentPath.isEmpty());
    QStringList emitted;
    // Generic because the signals are members of two classes and so differ in type. The name is
    // captured by value, as the parameter is gone once record() returns, and the list by
    // reference, as all slots append to the same one.
    const auto record = [&](auto signal, const QString &name) {
        connect(mProject, signal, this, [&emitted, name] { emitted.append(name); });
    };
    record(&TilesetProject::tilesWideChanged, u"tilesWideChanged"_s);
    record(&TilesetProject::tilesHighChanged, u"tilesHighChanged"_s);
    record(&TilesetProject::tileWidthChanged, u"tileWidthChanged"_s);
    record(&TilesetProject::tileHeightChanged, u"tileHeightChanged"_s);
    record(&TilesetProject::tilesetUrlChanged, u"tilesetUrlChanged"_s);
    record(&Project::sizeChanged, u"sizeChanged"_s);

    mProject->load(QUrl::fromLocalFile(documentPath));
    QCOMPARE(mErrors.size(), 1);
    // The quotes matter: without them "tileset" would also be found in "tilesetPath".
    QVERIFY2(mErrors.first().contains(u"\"%1\""_s.arg(missingKey)), qPrintable(mErrors.first()));
    QVERIFY(!mProject->hasLoaded());
    // A refused load does not reset the project, so a size is no sign of an open document;
    // hasLoaded() is.
    QCOMPARE(mProject->size(), size);
    QCOMPARE(mProject->tileSize(), tileSize);
    QCOMPARE(mProject->tilesetUrl().isEmpty(), !urlSet);
    QCOMPARE(emitted, signalNames);
}

void tst_TilesetProject::heldImageFormatsSurviveSaves_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QByteArray>("format");

    // The suffix and the format name differ here, which is why they are separate columns.
    QTest::newRow("jpeg") << u"tiles.jpg"_s << QByteArray("jpeg");
    QTest::newRow("gif") << u"tiles.gif"_s << QByteArray("gif");
}

void tst_TilesetProject::heldImageFormatsSurviveSaves()
{
    QFETCH(QString, imageName);
    QFETCH(QByteArray, format);

    const QString imagePath = mTempDir.filePath(imageName);
    const QImage blocks = blockImage(4, 2);
    // Qt reads GIF but does not write it, so the file comes from GifWriter.
    if (format == "gif")
        QVERIFY(TestFiles::write(imagePath, GifWriter::encode({blocks}, 10, false)));
    else
        QVERIFY(blocks.save(imagePath, format.constData(), 90));
    const QByteArray imageBytes = TestFiles::contents(imagePath);
    // JPEG is lossy, so later checks compare with what the file decodes to, not with the blocks
    // drawn.
    const QImage onDisk = readImage(imagePath);
    QVERIFY(!onDisk.isNull());

    mProject->createNew(QUrl::fromLocalFile(imagePath), 16, 16, 4, 2, 3, 3, false);
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    const QString documentPath = mTempDir.filePath(u"held.vtp"_s);
    // Each round changes the grid only. Writing the image again would encode the JPEG anew or fail
    // for the GIF, so its bytes must stay the same through all three saves.
    for (int i = 0; i < 3; ++i) {
        mProject->setTileAtPixelPos(QPoint(i, i), i + 1);
        QVERIFY2(mProject->saveAs(QUrl::fromLocalFile(documentPath)),
                qPrintable(mErrors.join(u'\n')));
        QCOMPARE(TestFiles::contents(imagePath), imageBytes);
        QCOMPARE(documentProject(documentPath).value(u"tilesetPath"_s).toString(), imagePath);
    }

    TilesetProject loaded;
    loaded.load(QUrl::fromLocalFile(documentPath));
    QVERIFY(loaded.hasLoaded());
    QCOMPARE(loaded.tileset()->image()->convertToFormat(QImage::Format_ARGB32), onDisk);

    // An edit cannot go back into a lossy or read-only format: the image goes beside it as PNG,
    // the user is told, and the original file stays as it was.
    QSignalSpy movedSpy(&loaded, &TilesetProject::tilesetImageMoved);
    loaded.tileset()->setPixelColor(2, 2, QColor(9, 8, 7));
    QVERIFY(loaded.save());
    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(TestFiles::contents(imagePath), imageBytes);
    const QString pngPath = mTempDir.filePath(u"tiles.png"_s);
    QCOMPARE(loaded.tilesetUrl(), QUrl::fromLocalFile(pngPath));
    QCOMPARE(documentProject(documentPath).value(u"tilesetPath"_s).toString(), pngPath);
    // The PNG must hold the decoded pixels with just the one edit on top.
    QImage expected = onDisk;
    expected.setPixelColor(2, 2, QColor(9, 8, 7));
    QCOMPARE(readImage(pngPath), expected);

    // Later saves keep writing the PNG in place.
    loaded.tileset()->setPixelColor(3, 3, QColor(6, 5, 4));
    QVERIFY(loaded.save());
    // Still 1: the move is announced once, not on each save after it.
    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(readImage(pngPath).pixelColor(3, 3), QColor(6, 5, 4));
    // The next row works in the same directory with the same base name and expects tiles.png to be
    // free.
    QVERIFY(QFile::remove(pngPath));
}

// A document written by hand may name its tileset image relative to itself; the test runs in
// another folder.
void tst_TilesetProject::relativeTilesetPathNamesAFileBesideTheDocument()
{
    // The path names the image that writeDocument() saves for this document, written relative to
    // the document's folder.
    const QString documentPath = writeDocument(u"relative.vtp"_s,
            QJsonObject{{u"tilesetPath"_s, u"./relative.vtp-tiles.png"_s}});
    QVERIFY(!documentPath.isEmpty());
    // Guards the test itself: in the document's own folder, a path resolved against the working
    // directory would pass as well.
    QVERIFY(QDir::currentPath() != mTempDir.path());
    mProject->load(QUrl::fromLocalFile(documentPath));
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(u'\n')));
    QVERIFY(mProject->hasLoaded());
    // The project holds the full path, with the leading "./" gone.
    QCOMPARE(mProject->tilesetUrl(),
            QUrl::fromLocalFile(mTempDir.filePath(u"relative.vtp-tiles.png"_s)));
    QCOMPARE(mProject->tileset()->image()->size(), blockImage(4, 2).size());
}

VEXLO_TEST_MAIN(tst_TilesetProject)
#include "tst_tilesetproject.moc"
