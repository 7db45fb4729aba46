/*
 * These tests work the swatch panel through mouse and keyboard in a real editor window and compare
 * the project's swatch with the cells the panel shows. Cells are looked up by a name made of index
 * and colour, so finding one confirms both its place and its content. The helpers open a menu,
 * wait until it is ready, click an item and wait until it has gone, which keeps later clicks from
 * landing on a closing popup. File dialogs are the exception: a callback does the import or
 * export, then the dialog is closed. Each test starts with cleared settings and an empty temporary
 * directory.
 */
#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "imaging/swatch.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The colour is written as #aarrggbb, so half-transparent blue at index 1 gives
// "swatchGridView_Delegate_1_#800000ff". A cell's name therefore changes when its index does.
QString cellName(int index, const QColor &colour)
{
    return QStringLiteral("swatchGridView_Delegate_%1_%2").arg(index).arg(
            colour.name(QColor::HexArgb));
}

// Keeps the order and drops the names, so tests can compare colours alone.
QList<QColor> swatchColours(const Swatch *swatch)
{
    QList<QColor> colours;
    for (const SwatchColour &colour : swatch->colours())
        colours.append(colour.colour());
    return colours;
}

// Right-clicks the cell and triggers the item of the context menu that opens.
bool chooseFromContextMenu(const Editor &editor, QQuickItem *cell, const QString &itemName)
{
    // The menu object is looked up while still closed, so that its state can be watched from the
    // click onwards.
    QObject *menu = editor.find(QStringLiteral("swatchContextMenu"));
    QTest::mouseClick(editor.window(), Qt::RightButton, Qt::NoModifier, sceneCentre(cell));
    // "opened" turns true only when the opening transition has finished, whereas "visible" is set
    // earlier. Waiting for it means the items stand at their final positions when their centres
    // are computed.
    if (!QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
        return false;
    auto *menuItem = findItem(editor, itemName);
    if (!menuItem)
        return false;
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(menuItem));
    // The closing transition has to be over as well, or the menu could catch the caller's next
    // click.
    return QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
}

// Opens the panel's settings menu by its button and clicks the named item.
bool chooseFromSettingsMenu(const Editor &editor, const QString &itemName)
{
    QObject *menu = editor.find(QStringLiteral("swatchSettingsContextMenu"));
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, QStringLiteral("swatchesPanelSettingsToolButton"))));
    if (!QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
        return false;
    // The item is looked up only now that the menu is open.
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, itemName)));
    return QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
}

// What the file dialog's acceptance does once the user has chosen the file: the platform's dialog
// cannot be driven from here.
bool acceptFileDialog(QObject *dialog, const std::function<void()> &accepted)
{
    // A hidden dialog counts as a failure, which makes this also the check that the menu item
    // before it really opened the dialog.
    if (!dialog || !dialog->property("visible").toBool())
        return false;
    accepted();
    // Closed and not accepted, since no file was chosen in the dialog itself; the callback has
    // already done the work.
    return QMetaObject::invokeMethod(dialog, "close");
}

} // namespace

class tst_SwatchPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void addRenamePickAndDelete();
    void importBothFormatsAndExport();
    void fileDialogsGiveTheKeyboardBackToTheCanvas_data();
    void fileDialogsGiveTheKeyboardBackToTheCanvas();
    void automaticSwatchFollowsTheSetting();
    void toolTipOfAHugeNameShowsItsStart();

private:
    // Replaced before each test, so files written by one test or data row cannot be seen by the
    // next.
    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_SwatchPanelWindow::init()
{
    // Assigning the new directory destroys the previous one, which removes its files from the
    // disk.
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_SwatchPanelWindow::addRenamePickAndDelete()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    Swatch *swatch = editor.layeredProject()->swatch();
    QVERIFY(swatch->colours().isEmpty());

    // "+" adds the foreground colour without a name.
    auto *addButton = findItem(editor, QStringLiteral("newSwatchColourButton"));
    QVERIFY(addButton);
    canvas->setPenForegroundColour(QColor(255, 0, 0));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(addButton));
    // The alpha of 0x80 shows that transparency survives the way from the canvas to the swatch and
    // into the cell's name.
    canvas->setPenForegroundColour(QColor(0, 0, 255, 0x80));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(addButton));
    QCOMPARE(swatchColours(swatch), QList<QColor>({QColor(255, 0, 0), QColor(0, 0, 255, 0x80)}));
    // The view may create its cells later than the swatch changes, so they are polled for, while
    // the swatch itself is compared at once.
    QTRY_VERIFY(findItem(editor, cellName(0, Qt::red)));
    QTRY_VERIFY(findItem(editor, cellName(1, QColor(0, 0, 255, 0x80))));
    QQuickItem *blueCell = findItem(editor, cellName(1, QColor(0, 0, 255, 0x80)));
    QCOMPARE(blueCell->property("colourText").toString(), QStringLiteral("#800000ff"));
    // Clicking the panel's button must leave the keyboard with the canvas, or its shortcuts would
    // stop working after each added colour.
    QVERIFY(canvas->hasActiveFocus());

    // A left click picks the cell's colour.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, cellName(0, Qt::red))));
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::red));

    // Rename through the context menu and the dialog.
    QVERIFY(chooseFromContextMenu(editor, blueCell, QStringLiteral("renameSwatchColourMenuItem")));
    QObject *dialog = editor.find(QStringLiteral("renameSwatchColourDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    auto *nameField = findItem(editor, QStringLiteral("swatchNameTextField"));
    // Keys sent to the window go to the item with active focus, so typing before the field has it
    // would lose the first letters.
    QTRY_VERIFY(nameField->hasActiveFocus());
    QCOMPARE(nameField->property("text").toString(), QString());
    for (const char character : {'S', 'e', 'a'})
        QTest::keyClick(window, character);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(swatch->colours().at(1).name(), QStringLiteral("Sea"));
    // The neighbour is checked too, because a rename applied to the wrong index would otherwise go
    // unnoticed.
    QCOMPARE(swatch->colours().at(0).name(), QString());

    // Renaming again starts from the old name, all of it selected.
    blueCell = findItem(editor, cellName(1, QColor(0, 0, 255, 0x80)));
    QVERIFY(chooseFromContextMenu(editor, blueCell, QStringLiteral("renameSwatchColourMenuItem")));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(nameField->property("text").toString(), QStringLiteral("Sea"));
    QCOMPARE(nameField->property("selectedText").toString(), QStringLiteral("Sea"));
    // Rejecting must leave the name that the first rename set.
    QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(swatch->colours().at(1).name(), QStringLiteral("Sea"));

    // Delete removes exactly the right-clicked colour.
    QVERIFY(chooseFromContextMenu(editor, findItem(editor, cellName(0, Qt::red)),
            QStringLiteral("deleteSwatchColourMenuItem")));
    // The remaining blue moves from index 1 to 0, so its cell is expected under a new name below.
    QCOMPARE(swatchColours(swatch), QList<QColor>({QColor(0, 0, 255, 0x80)}));
    QTRY_VERIFY(findItem(editor, cellName(0, QColor(0, 0, 255, 0x80))));
    QVERIFY(!findItem(editor, cellName(0, Qt::red)));
}

void tst_SwatchPanelWindow::importBothFormatsAndExport()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    Swatch *swatch = editor.layeredProject()->swatch();

    const QString paintNetPath = mDirectory->filePath(QStringLiteral("palette.txt"));
    QFile paintNet(paintNetPath);
    QVERIFY(paintNet.open(QIODevice::WriteOnly));
    // The line with a semicolon is a comment in this format; the others are AARRGGBB. 80445566 is
    // thus alpha 0x80 with red 0x44, green 0x55 and blue 0x66.
    paintNet.write(";paint.net Palette File\nFF112233\n80445566\n");
    // Closing flushes the buffered text to disk; the import opens the file by its path and could
    // otherwise find it empty.
    paintNet.close();

    QVERIFY(chooseFromSettingsMenu(editor, QStringLiteral("importPaintNetSwatchMenuItem")));
    QObject *importDialog = editor.find(QStringLiteral("importSwatchDialog"));
    // Both import items share one dialog, so the filter has to be set anew for the chosen format.
    // The JSON import below checks the other value.
    QCOMPARE(importDialog->property("nameFilters").toStringList(),
            QStringList({QStringLiteral("Text files (*.txt)")}));
    QVERIFY(acceptFileDialog(importDialog, [&] {
        editor.layeredProject()->importSwatch(
                Project::PaintNetSwatch, QUrl::fromLocalFile(paintNetPath));
    }));
    QCOMPARE(swatchColours(swatch),
            QList<QColor>({QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66, 0x80)}));
    QTRY_VERIFY(findItem(editor, cellName(1, QColor(0x44, 0x55, 0x66, 0x80))));

    // Export writes the swatch as JSON, and importing that file gives the same colours back.
    const QString jsonPath = mDirectory->filePath(QStringLiteral("swatch.json"));
    // Gives one colour a name, so that the round trip covers names as well as colours.
    swatch->renameColour(0, QStringLiteral("Ink"));
    QVERIFY(chooseFromSettingsMenu(editor, QStringLiteral("exportSwatchMenuItem")));
    QVERIFY(acceptFileDialog(editor.find(QStringLiteral("exportSwatchDialog")),
            [&] { editor.layeredProject()->exportSwatch(QUrl::fromLocalFile(jsonPath)); }));
    QFile exported(jsonPath);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // Unreadable JSON or a missing key gives an empty array here and not an error, so the size
    // check that follows catches those cases too.
    const QJsonArray colours
            = QJsonDocument::fromJson(exported.readAll())
                      .object()[QStringLiteral("swatch")].toObject()[QStringLiteral("colours")]
                                                                             .toArray();
    QCOMPARE(colours.size(), 2);
    QCOMPARE(colours.at(0).toObject()[QStringLiteral("name")].toString(), QStringLiteral("Ink"));

    // Index 0 twice: after the first removal the second colour has moved there. The swatch must be
    // empty so that the colours found later can only come from the file.
    swatch->removeColour(0);
    swatch->removeColour(0);
    QTRY_VERIFY(!findItem(editor, cellName(0, QColor(0x11, 0x22, 0x33))));
    QVERIFY(chooseFromSettingsMenu(editor, QStringLiteral("importVexloSwatchMenuItem")));
    QCOMPARE(importDialog->property("nameFilters").toStringList(),
            QStringList({QStringLiteral("JSON files (*.json)")}));
    QVERIFY(acceptFileDialog(importDialog, [&] {
        editor.layeredProject()->importSwatch(Project::VexloSwatch, QUrl::fromLocalFile(jsonPath));
    }));
    QCOMPARE(swatchColours(swatch),
            QList<QColor>({QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66, 0x80)}));
    QCOMPARE(swatch->colours().at(0).name(), QStringLiteral("Ink"));
    QTRY_VERIFY(findItem(editor, cellName(0, QColor(0x11, 0x22, 0x33))));
}

void tst_SwatchPanelWindow::fileDialogsGiveTheKeyboardBackToTheCanvas_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("accept");

    // Three menu items with two endings each make six rows, and the ending is part of the row name
    // to keep the names distinct.
    for (const bool accept : {true, false}) {
        const char *ending = accept ? ", accepted" : ", cancelled";
        QTest::addRow("Vexlo import%s", ending) << QStringLiteral("importVexloSwatchMenuItem")
                << QStringLiteral("importSwatchDialog") << accept;
        QTest::addRow("Paint.NET import%s", ending) << QStringLiteral("importPaintNetSwatchMenuItem") << QStringLiteral("importSwatchDialog") << accept;
        QTest::addRow("export%s", ending) << QStringLiteral("exportSwatchMenuItem")
                << QStringLiteral("exportSwatchDialog") << accept;
    }
}

void tst_SwatchPanelWindow::fileDialogsGiveTheKeyboardBackToTheCanvas()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, dialog);
    QFETCH(bool, accept);

    Editor editor;
    QVERIFY(editor.focusCanvas());
    QVERIFY(chooseFromSettingsMenu(editor, menuItem));
    QObject *fileDialog = editor.find(dialog);
    QVERIFY(fileDialog);
    QTRY_VERIFY(fileDialog->property("visible").toBool());

    const QString path = mDirectory->filePath(QStringLiteral("swatch.json"));
    if (accept) {
        // Exports in the import rows as well: this test is about where the focus goes, and an
        // export needs no file to exist beforehand.
        QVERIFY(acceptFileDialog(fileDialog,
                [&] { editor.layeredProject()->exportSwatch(QUrl::fromLocalFile(path)); }));
    } else {
        QVERIFY(QMetaObject::invokeMethod(fileDialog, "reject"));
    }
    QTRY_VERIFY(!fileDialog->property("visible").toBool());
    // An item has active focus only while its window is active, so the window is waited for first.
    QTRY_VERIFY(editor.window()->isActive());
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());

    // The canvas's shortcuts work again: B picks the pen.
    editor.canvas()->setTool(ImageCanvas::EyeDropperTool);
    // The tool was set to the eyedropper just before, so ending up with the pen proves that the
    // key reached the canvas.
    QTest::keyClick(editor.window(), Qt::Key_B);
    QTRY_COMPARE(editor.canvas()->tool(), ImageCanvas::PenTool);
}

void tst_SwatchPanelWindow::automaticSwatchFollowsTheSetting()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    editor.settings()->setAutoSwatchEnabled(false);
    // Switched off, the view and its model are gone from the object tree and not merely hidden, so
    // `find()` comes back empty.
    QTRY_VERIFY(!editor.find(QStringLiteral("autoSwatchGridView")));
    QVERIFY(!editor.find(QStringLiteral("autoSwatchModel")));

    editor.settings()->setAutoSwatchEnabled(true);
    QTRY_VERIFY(editor.find(QStringLiteral("autoSwatchGridView")));
    // The default project is filled with opaque white, which becomes the first automatic colour.
    QTRY_VERIFY(findItem(editor, QStringLiteral("autoSwatchGridView_Delegate_0_#ffffffff")));

    // A stroke adds its colour to the automatic swatch.
    ImageCanvas *canvas = editor.canvas();
    canvas->setPenForegroundColour(QColor(10, 200, 30));
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(canvas));
    // 10, 200 and 30 are 0a, c8 and 1e in hex, and the new colour follows white at index 1.
    const QString newCell = QStringLiteral("autoSwatchGridView_Delegate_1_#ff0ac81e");
    QTRY_VERIFY(findItem(editor, newCell));

    // Its cells pick colours but have no context menu.
    canvas->setPenForegroundColour(Qt::black);
    QTest::mouseClick(editor.window(), Qt::RightButton, Qt::NoModifier,
            sceneCentre(findItem(editor, newCell)));
    QVERIFY(!editor.find(QStringLiteral("swatchContextMenu"))->property("visible").toBool());
    // The pen was set to black beforehand, so getting the green back can only come from this
    // click.
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier,
            sceneCentre(findItem(editor, newCell)));
    QCOMPARE(canvas->penForegroundColour(), QColor(10, 200, 30));

    editor.settings()->setAutoSwatchEnabled(false);
    QTRY_VERIFY(!editor.find(QStringLiteral("autoSwatchModel")));
}

// A swatch file may carry a name of megabytes; hovering its colour shows the name's start at once.
void tst_SwatchPanelWindow::toolTipOfAHugeNameShowsItsStart()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    // "Sea " and 4 * 1024 * 1024 letters make 4194308 characters.
    const QString name = QStringLiteral("Sea ") + QString(4 * 1024 * 1024, QLatin1Char('x'));
    editor.layeredProject()->swatch()->addColour(name, Qt::blue);
    QTRY_VERIFY(findItem(editor, cellName(0, Qt::blue)));
    QQuickItem *cell = findItem(editor, cellName(0, Qt::blue));
    // The first 200 characters are "Sea " and 196 letters; an ellipsis and the colour follow.
    // Opaque blue appears as #0000ff, without its alpha.
    const QString expected = name.left(200) + QStringLiteral("… (#0000ff)");
    QCOMPARE(cell->property("toolTipText").toString(), expected);

    QTest::mouseMove(editor.window(), sceneCentre(cell));
    // The attached tool tips share one instance, which belongs to the engine.
    const auto shownToolTip = [&] {
        // Both trees are searched, and the class is matched by name. With no tool tip visible the
        // result is an empty string, which differs from the expected text and so keeps the polling
        // below going.
        for (QObject *object : objectTree({editor.window(), editor.engine()})) {
            if (object->inherits("QQuickToolTip") && object->property("visible").toBool())
                return object->property("text").toString();
        }
        return QString();
    };
    // A tool tip may appear only some time after the mouse has moved, hence the retries.
    QTRY_COMPARE(shownToolTip(), expected);
}

VEXLO_TEST_APPLESS_MAIN(tst_SwatchPanelWindow)

#include "tst_swatchpanelwindow.moc"
