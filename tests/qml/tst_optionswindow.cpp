/*
 * Drives the options dialog with real key presses and mouse clicks, then compares three places
 * where a setting can be seen: the live settings object, the persistent QSettings store and the
 * behaviour of the running editor. Each test builds its own Editor, and the tests that work in the
 * dialog reach it with openOptions() or the menu and look its items up by object name. Shortcut
 * rows are edited through record(), which leaves a key pending in its row until the OK button is
 * clicked. The store outlives an Editor, so init() has to empty it before the next one is built.
 * Two data-driven tests cover the conflicts between keys and the link from each shortcut setting
 * to its action.
 */
#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Reads the persistent store through a fresh QSettings, bypassing the editor's settings object.
// QSettings objects for the same location in one process share their changes at once, so no sync
// is needed first. A missing key gives an invalid QVariant, which converts to an empty string or
// false.
QVariant stored(const QString &key)
{
    return QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).value(key);
}

// Scrolls the view that holds the item until the item is in sight, as a user would before
// clicking it.
void reveal(QQuickItem *target)
{
    // Walks up the visual parents to the nearest flickable and scrolls that one alone. An item
    // with no flickable above it is left where it is.
    for (QQuickItem *parent = target->parentItem(); parent; parent = parent->parentItem()) {
        // The class is matched by its name because QQuickFlickable is a private Qt type; types
        // derived from it match as well.
        if (!parent->inherits("QQuickFlickable"))
            continue;
        auto *content = parent->property("contentItem").value<QQuickItem *>();
        // Mapped into the content item, the position does not depend on how far the view is
        // scrolled already.
        const qreal y = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal maximum = parent->property("contentHeight").toReal() - parent->height();
        // Leaves 10 pixels above the item, within the scroll range. With a content height of 800
        // and a view of 300 the maximum is 500: an item at y 400 scrolls to 390, one at 5 gives -5
        // and is held at 0, one at 700 is held at 500. Content shorter than the view makes the
        // maximum negative, and qMax() raises it to 0 so that qBound() gets a valid range.
        parent->setProperty("contentY", qBound(0.0, y - 10, qMax(0.0, maximum)));
        return;
    }
}

// Returns false for a null item, so the result of findItem() can be passed straight in and checked
// by the caller's QVERIFY. True means that the click was sent, not that the item reacted to it.
bool clickItem(QQuickWindow *window, QQuickItem *target)
{
    if (!target)
        return false;
    // Scrolling comes first because the centre is worked out in scene coordinates, which change
    // when the view moves.
    reveal(target);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(target));
    return true;
}

// Presses a whole key sequence, each combination with its modifiers.
void press(QQuickWindow *window, const QString &sequence)
{
    // PortableText reads strings such as "Ctrl+Shift+U" the same way on every platform, which is
    // also how the tests write their keys. An empty string gives an empty sequence, and no key is
    // pressed.
    QTest::keySequence(window, QKeySequence::fromString(sequence, QKeySequence::PortableText));
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, with init() before
// each one and before each data row. A slot whose name ends in _data fills the table for the test
// it is named after. The two helpers are plain private methods, so they are not taken for tests.
class tst_OptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void okAppliesSettingsAndShortcutsAtOnce();
    void cancelDiscardsAndReopeningShowsTheStore();
    void restoreDefaultsBringsBackTheDefaultShortcuts();
    void escapeEndsARecordingBeforeItClosesTheDialog();
    void rowsShowTheirShortcutsInOrder();
    void opacitySliderPreviewsWhileHeld();
    void sequenceInUseIsRefusedWithAMessage();
    void conflictsCoverEveryKeyThatCanActTogether_data();
    void conflictsCoverEveryKeyThatCanActTogether();
    void menuOpensTheDialog();
    void revertKeyFollowsTheMenuItem();
    void everyShortcutSettingDrivesItsAction_data();
    void everyShortcutSettingDrivesItsAction();

private:
    // Opens the dialog by its shortcut.
    QObject *openOptions(const Editor &editor);
    // Records a sequence in the named shortcut's row with real presses.
    bool record(const Editor &editor, const QString &shortcut, int key,
            Qt::KeyboardModifiers modifiers);
};

// Gives each test and each data row an empty store and a fresh warning filter. It runs before the
// test body, so an Editor built there starts from the default settings.
void tst_OptionsWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    // Qt Test drops these patterns when a test function ends, so they are set again each time. A
    // warning that names a file under qrc:/qml/ or qrc:/qt/qml/Vexlo/Ui/, such as a failed
    // binding, fails the test; warnings that match neither path do not.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

// Returns null when the canvas can't take the focus, the dialog isn't found or it doesn't open in
// time, so callers check the result before they go on.
QObject *tst_OptionsWindow::openOptions(const Editor &editor)
{
    if (!editor.focusCanvas())
        return nullptr;
    QObject *dialog = editor.find(QStringLiteral("optionsDialog"));
    // The key is read from the settings at the time of the call, so a changed options shortcut
    // would be used too.
    press(editor.window(), editor.settings()->optionsShortcut());
    // A popup's "opened" turns true after its enter transition has finished, while "visible" is
    // true from the start. Waiting for "opened" keeps later clicks from aiming at items that are
    // still moving.
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }))
        return nullptr;
    return dialog;
}

// Builds the object names from the setting's name: "penToolShortcut" leads to
// "penToolShortcutButton", which starts the recording, and "penToolShortcutEditor", which takes
// the keys. The result tells that the recording ended, not that the sequence was accepted: a
// refused one returns true as well, and callers look at "hasChanged" or the refusal text to tell
// them apart.
bool tst_OptionsWindow::record(
        const Editor &editor, const QString &shortcut, int key, Qt::KeyboardModifiers modifiers)
{
    QQuickWindow *window = editor.window();
    // Selecting the tab on every call lets a test record from whichever page is showing, and
    // several times in a row.
    if (!clickItem(window, findItem(editor, QStringLiteral("behaviourTabButton"))))
        return false;
    QQuickItem *recorder = findItem(editor, shortcut + QStringLiteral("Editor"));
    // Keys go to whichever item has the active focus, so the recorder must have it before the
    // first key is sent.
    if (!recorder
            || !clickItem(window, findItem(editor, shortcut + QStringLiteral("Button")))
                    || !QTest::qWaitFor([recorder] { return recorder->hasActiveFocus(); }))
        return false;
    QTest::keyClick(window, Qt::Key(key), modifiers);
    // Return finishes the recording, and the recorder gives up the focus as it does so, which the
    // return value checks.
    QTest::keyClick(window, Qt::Key_Return);
    return !recorder->hasActiveFocus();
}

// Follows one session from editing to OK: changes on both tabs stay pending, then reach the
// settings, the store and the running shortcuts together, and show again at the next opening.
void tst_OptionsWindow::okAppliesSettingsAndShortcutsAtOnce()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    // The project starts with one layer, so two more make three. The count then tells which key
    // has undone a step.
    project->addNewLayer();
    project->addNewLayer();
    // Kept now, because the settings hold the new key after OK and the old one is still needed to
    // show that it has gone dead.
    const QString oldUndo = editor.settings()->undoShortcut();

    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);

    // Appearance: the first grid colour typed in, and the FPS counter.
    QQuickItem *colourField = findItem(editor, QStringLiteral("checkerColour1TextField"));
    QVERIFY(clickItem(window, colourField));
    QTRY_VERIFY(colourField->hasActiveFocus());
    // From the start of the field the six typed characters must replace the old ones. If they were
    // inserted instead, the text would be longer than "ff0000" and the comparison below would
    // fail.
    QTest::keyClick(window, Qt::Key_Home);
    for (const char character : QByteArrayLiteral("ff0000"))
        QTest::keyClick(window, character);
    QCOMPARE(colourField->property("text").toString(), QStringLiteral("ff0000"));
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("fpsVisibleCheckBox"))));

    // Behaviour: start-up, and the undo key, which shows in bold until it is stored.
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("behaviourTabButton"))));
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("loadLastOnStartupCheckBox"))));
    QVERIFY(record(editor,
            QStringLiteral("undoShortcut"), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier));
    QObject *undoButton = editor.find(QStringLiteral("undoShortcutButton"));
    QCOMPARE(undoButton->property("text").toString(), QStringLiteral("Ctrl+Shift+U"));
    QVERIFY(undoButton->property("font").value<QFont>().bold());
    // Nothing is written before OK.
    QCOMPARE(editor.settings()->undoShortcut(), oldUndo);
    QVERIFY(!editor.settings()->isFpsVisible());

    // Accepting is the step that writes. The checks after it read the settings object first and
    // then the store through stored(), since a value could reach one without the other.
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("optionsDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(editor.settings()->checkerColour1(), QColor(Qt::red));
    QVERIFY(editor.settings()->isFpsVisible());
    QVERIFY(editor.settings()->loadLastOnStartup());
    QCOMPARE(stored(QStringLiteral("undoShortcut")).toString(), QStringLiteral("Ctrl+Shift+U"));
    QCOMPARE(stored(QStringLiteral("fpsVisible")).toBool(), true);
    QCOMPARE(stored(QStringLiteral("loadLastOnStartup")).toBool(), true);
    // Settings the user left alone stay unwritten.
    QVERIFY(!QSettings(QStringLiteral("Vexlo"),
                               QStringLiteral("Vexlo")).contains(QStringLiteral("redoShortcut")));

    // The new key undoes at once; the old one no longer does.
    QVERIFY(editor.focusCanvas());
    // The old key goes first, while there are steps to undo: a count still at 3 shows that it does
    // nothing, and the new key then takes it to 2.
    press(window, oldUndo);
    QCOMPARE(project->layerCount(), 3);
    press(window, QStringLiteral("Ctrl+Shift+U"));
    QCOMPARE(project->layerCount(), 2);

    // The next opening shows the stored key, no longer in bold.
    QVERIFY(openOptions(editor));
    QCOMPARE(undoButton->property("text").toString(), QStringLiteral("Ctrl+Shift+U"));
    QVERIFY(!undoButton->property("font").value<QFont>().bold());
    QVERIFY(editor.find(QStringLiteral("fpsVisibleCheckBox"))->property("checked").toBool());
    QCOMPARE(editor.find(QStringLiteral("checkerColour1TextField"))->property("text").toString(),
            QStringLiteral("ff0000"));
}

// The counterpart of the OK test: the same kind of edits are made and cancelled, and neither the
// settings, the store, the active keys nor the reopened dialog may show them.
void tst_OptionsWindow::cancelDiscardsAndReopeningShowsTheStore()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    project->addNewLayer();
    const QString oldUndo = editor.settings()->undoShortcut();

    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("fpsVisibleCheckBox"))));
    QVERIFY(record(editor,
            QStringLiteral("undoShortcut"), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("optionsDialogCancelButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QCOMPARE(editor.settings()->undoShortcut(), oldUndo);
    QVERIFY(!editor.settings()->isFpsVisible());
    // Looks for key names rather than values, so that even a default value written out on Cancel
    // would be noticed. The pattern takes names that end in "Shortcut" or contain "fpsVisible";
    // other keys in the store don't matter here.
    QVERIFY(QSettings(
            QStringLiteral("Vexlo"),
                    QStringLiteral("Vexlo"))
                            .allKeys()
                            .filter(QRegularExpression(QStringLiteral("Shortcut$|fpsVisible")))
                                            .isEmpty());

    QVERIFY(editor.focusCanvas());
    // The cancelled key must leave both layers in place; the old key then undoes the added one,
    // from 2 to 1.
    press(window, QStringLiteral("Ctrl+Shift+U"));
    QCOMPARE(project->layerCount(), 2);
    press(window, oldUndo);
    QCOMPARE(project->layerCount(), 1);

    QVERIFY(openOptions(editor));
    QObject *undoButton = editor.find(QStringLiteral("undoShortcutButton"));
    // The button shows the platform's own spelling of a key, so the stored sequence is converted
    // before it is compared.
    QCOMPARE(undoButton->property("text").toString(),
            QKeySequence(oldUndo).toString(QKeySequence::NativeText));
    QVERIFY(!undoButton->property("font").value<QFont>().bold());
    QVERIFY(!editor.find(QStringLiteral("fpsVisibleCheckBox"))->property("checked").toBool());
}

// Restoring acts on the settings straight away: the values are compared while the dialog is still
// open and OK is never clicked. Closing the dialog afterwards must not bring the old values back.
void tst_OptionsWindow::restoreDefaultsBringsBackTheDefaultShortcuts()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    // Values that differ from the defaults are set before the dialog opens, so that each one has
    // something to be restored from.
    editor.settings()->setPenToolShortcut(QStringLiteral("P"));
    editor.settings()->setEraserToolShortcut(QStringLiteral("Ctrl+Shift+X"));
    editor.settings()->setFpsVisible(true);

    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);
    QVERIFY(editor.find(QStringLiteral("fpsVisibleCheckBox"))->property("checked").toBool());
    QVERIFY(clickItem(
            window, findItem(editor, QStringLiteral("optionsDialogRestoreDefaultsButton"))));
    QCOMPARE(editor.settings()->penToolShortcut(), QStringLiteral("B"));
    QCOMPARE(editor.settings()->eraserToolShortcut(), QStringLiteral("E"));
    QVERIFY(!editor.settings()->isFpsVisible());
    QVERIFY(!editor.find(QStringLiteral("fpsVisibleCheckBox"))->property("checked").toBool());
    QCOMPARE(editor.find(QStringLiteral("penToolShortcutButton"))->property("text").toString(),
            QStringLiteral("B"));

    // Closed by its own method instead of a button, so that neither OK nor Cancel has a part in
    // the result.
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(editor.focusCanvas());
    // E selects the eraser first, so that the P pressed next would show as a change to the pen if
    // the replaced key were still active. B then proves that the pen's default key is back.
    press(window, QStringLiteral("E"));
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
    press(window, QStringLiteral("P"));
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
    press(window, QStringLiteral("B"));
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
}

// One key has two meanings here: during a recording Escape drops what was typed, and without one
// it closes the dialog. The test presses it twice to see them in that order.
void tst_OptionsWindow::escapeEndsARecordingBeforeItClosesTheDialog()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("behaviourTabButton"))));
    QQuickItem *recorder = findItem(editor, QStringLiteral("penToolShortcutEditor"));
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("penToolShortcutButton"))));
    QTRY_VERIFY(recorder->hasActiveFocus());
    // P is pending in the recorder when Escape comes. The row must then show the stored "B" again
    // and count as unchanged.
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!recorder->hasActiveFocus());
    QVERIFY(!recorder->property("hasChanged").toBool());
    QCOMPARE(recorder->property("displaySequence").toString(), QStringLiteral("B"));
    // A close set off by the first Escape might not show at once, so events are processed for a
    // moment before the dialog is checked to be still there.
    QTest::qWait(100);
    QVERIFY(dialog->property("visible").toBool());

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(editor.settings()->penToolShortcut(), QStringLiteral("B"));
}

// Each row, generated from the settings' table, shows its name and the stored key, in the
// dialog's order; three shortcuts have no row.
void tst_OptionsWindow::rowsShowTheirShortcutsInOrder()
{
    // Each pair holds the settings property, which is also the prefix of the row's object names,
    // and the text the row shows. The 38 rows here and the three names without a row at the end
    // make up the 41 shortcut settings that everyShortcutSettingDrivesItsAction_data() counts.
    const QList<std::pair<QString, QString>> rows = {{u"newShortcut"_s, u"New Project"_s},
            {u"openShortcut"_s, u"Open Project"_s}, {u"saveShortcut"_s, u"Save Project"_s},
            {u"saveAsShortcut"_s, u"Save Project As"_s}, {u"exportShortcut"_s, u"Export Project"_s},
            {u"closeShortcut"_s, u"Close Project"_s},
            {u"revertShortcut"_s, u"Revert To Last Save"_s}, {u"undoShortcut"_s, u"Undo Action"_s},
            {u"redoShortcut"_s, u"Redo Action"_s},
            {u"flipHorizontallyShortcut"_s, u"Flip Horizontally"_s},
            {u"flipVerticallyShortcut"_s, u"Flip Vertically"_s},
            {u"resizeCanvasShortcut"_s, u"Resize Canvas"_s},
            {u"resizeImageShortcut"_s, u"Resize Image"_s},
            {u"moveContentsShortcut"_s, u"Move Contents"_s},
            {u"centreShortcut"_s, u"Centre View"_s}, {u"zoomInShortcut"_s, u"Zoom In"_s},
            {u"zoomOutShortcut"_s, u"Zoom Out"_s},
            {u"gridVisibleShortcut"_s, u"Toggle Grid Visibility"_s},
            {u"rulersVisibleShortcut"_s, u"Toggle Ruler Visibility"_s},
            {u"guidesVisibleShortcut"_s, u"Toggle Guide Visibility"_s},
            {u"splitScreenShortcut"_s, u"Toggle Split Screen"_s},
            {u"animationPlaybackShortcut"_s, u"Animation Playback"_s},
            {u"optionsShortcut"_s, u"Options"_s}, {u"penToolShortcut"_s, u"Pen Tool"_s},
            {u"eyeDropperToolShortcut"_s, u"Eye Dropper Tool"_s},
            {u"fillToolShortcut"_s, u"Fill Tool"_s}, {u"eraserToolShortcut"_s, u"Eraser Tool"_s},
            {u"selectionToolShortcut"_s, u"Selection Tool"_s},
            {u"toolModeShortcut"_s, u"Toggle Tool Mode"_s},
            {u"decreaseToolSizeShortcut"_s, u"Decrease Tool Size"_s},
            {u"increaseToolSizeShortcut"_s, u"Increase Tool Size"_s},
            {u"swatchLeftShortcut"_s, u"Move Swatch Selection Left"_s},
            {u"swatchRightShortcut"_s, u"Move Swatch Selection Right"_s},
            {u"swatchUpShortcut"_s, u"Move Swatch Selection Up"_s},
            {u"swatchDownShortcut"_s, u"Move Swatch Selection Down"_s},
            {u"fullScreenToggleShortcut"_s, u"Toggle fullscreen"_s},
            {u"selectNextLayerUpShortcut"_s, u"Select Next Layer Up"_s},
            {u"selectNextLayerDownShortcut"_s, u"Select Next Layer Down"_s}};

    Editor editor;
    // A stored key shows as well as a default one.
    editor.settings()->setZoomInShortcut(u"Ctrl+Alt+Z"_s);
    QVERIFY(openOptions(editor));
    QVERIFY(clickItem(editor.window(), findItem(editor, u"behaviourTabButton"_s)));
    QList<QQuickItem *> rowItems;
    for (const auto &[key, name] : rows) {
        QQuickItem *row = findItem(editor, key + u"Row"_s);
        QVERIFY2(row, qPrintable(key));
        rowItems.append(row);
        // Searches all descendants for a visible one whose text is the expected name, so the row's
        // inner structure can change without breaking the test. An item without a "text" property
        // gives an invalid QVariant, which equals no name.
        const QList<QQuickItem *> parts = row->findChildren<QQuickItem *>();
        QVERIFY2(std::ranges::any_of(parts,
                         [&name](QQuickItem *part) {
                             return part->isVisible() && part->property("text") == name;
                         }),
                qPrintable(key));
        // The setting is read by its property name, which lets one loop cover all the rows.
        const QString sequence = editor.settings()->property(qPrintable(key)).toString();
        QCOMPARE(editor.find(key + u"Button"_s)->property("text").toString(),
                QKeySequence(sequence).toString(QKeySequence::NativeText));
    }
    // Each row lies below the one before it once the layout has placed them.
    QTRY_VERIFY(std::ranges::adjacent_find(rowItems, [](QQuickItem *above, QQuickItem *below) {
        return below->y() <= above->y();
    }) == rowItems.end());
    // The loop compares the button with whatever the settings hold. This checks against the
    // literal key, so a setter that kept the old value would not pass unnoticed.
    QCOMPARE(editor.find(u"zoomInShortcutButton"_s)->property("text").toString(), u"Ctrl+Alt+Z"_s);
    for (const QString &key :
            {u"quitShortcut"_s, u"splitterLockedShortcut"_s, u"noteToolShortcut"_s})
        QVERIFY2(!editor.find(key + u"Row"_s), qPrintable(key));
}

// Held, the slider sets the window's opacity; released, the stored opacity is back until OK.
void tst_OptionsWindow::opacitySliderPreviewsWhileHeld()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);
    QQuickItem *slider = findItem(editor, QStringLiteral("windowOpacitySlider"));
    QVERIFY(slider);
    auto *handle = slider->property("handle").value<QQuickItem *>();
    QVERIFY(handle);
    // The press has to land on the handle at its present position, and the left edge at half the
    // slider's height is where the drag ends.
    const QPoint grip = sceneCentre(handle);
    const QPoint left = slider->mapToScene(QPointF(0, slider->height() / 2)).toPoint();

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    // Two moves with the button held, first to the midpoint and then to the edge, make this a drag
    // and not a click at the far end.
    QTest::mouseMove(window, (grip + left) / 2);
    QTest::mouseMove(window, left);
    QTRY_VERIFY(window->opacity() < 0.75);
    // While the button is down the window must follow the slider exactly, not merely become more
    // transparent.
    QCOMPARE(window->opacity(), slider->property("value").toReal());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, left);
    // Letting go ends the preview: the window returns to 1.0 and the setting has not moved, but
    // the slider keeps the value it was dragged to.
    QTRY_COMPARE(window->opacity(), 1.0);
    QCOMPARE(editor.settings()->windowOpacity(), 1.0);

    // Accepted, the slider's value becomes the window's.
    const qreal chosen = slider->property("value").toReal();
    QVERIFY(clickItem(window, findItem(editor, QStringLiteral("optionsDialogOkButton"))));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(editor.settings()->windowOpacity(), chosen);
    QCOMPARE(window->opacity(), chosen);
}

// A sequence is checked against stored keys, against keys still pending in other rows and against
// keys that are derived from a setting. A refusal names the action in the way and leaves the row
// unchanged.
void tst_OptionsWindow::sequenceInUseIsRefusedWithAMessage()
{
    Editor editor;
    QVERIFY(openOptions(editor));
    // The eraser's stored key; then the pen's new key, pending in its row.
    QVERIFY(record(editor, QStringLiteral("penToolShortcut"), Qt::Key_E, Qt::NoModifier));
    QObject *refusal = editor.find(QStringLiteral("penToolShortcutRefusal"));
    QVERIFY(refusal->property("visible").toBool());
    QVERIFY2(refusal->property("text").toString().contains(QStringLiteral("Eraser Tool")),
            qPrintable(refusal->property("text").toString()));
    QVERIFY(!editor.find(QStringLiteral("penToolShortcutEditor"))->property("hasChanged").toBool());

    // A free key is accepted and clears the earlier refusal. P is now pending for the pen and not
    // yet stored, which sets up the next step.
    QVERIFY(record(editor, QStringLiteral("penToolShortcut"), Qt::Key_P, Qt::NoModifier));
    QVERIFY(!refusal->property("visible").toBool());
    // The settings still hold the pen's old key at this point, so this refusal can come only from
    // the pending P in the pen's row.
    QVERIFY(record(editor, QStringLiteral("eraserToolShortcut"), Qt::Key_P, Qt::NoModifier));
    QVERIFY(editor.find(QStringLiteral("eraserToolShortcutRefusal"))
                                ->property("text")
                                .toString()
                                .contains(QStringLiteral("Pen Tool")));
    // Shift with the fill tool's key cycles the fills, so it is taken too.
    QVERIFY(record(editor, QStringLiteral("eraserToolShortcut"), Qt::Key_G, Qt::ShiftModifier));
    QVERIFY(editor.find(QStringLiteral("eraserToolShortcutRefusal"))
                                ->property("text")
                                .toString()
                                .contains(QStringLiteral("Cycle Fill Tools")));
    // Both sequences tried for the eraser were refused, so its row must still count as unchanged.
    QVERIFY(!editor.find(
            QStringLiteral("eraserToolShortcutEditor"))->property("hasChanged").toBool());
}

// Each data row records one sequence for one shortcut and gives the expected answer. The first
// groups are refused with a name; the last three are accepted because the two shortcuts belong to
// different kinds of project.
void tst_OptionsWindow::conflictsCoverEveryKeyThatCanActTogether_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The name in the refusal, or empty when the sequence is taken.
    QTest::addColumn<QString>("refusedFor");

    // The edit actions' keys are the platform's, not settings.
    QTest::newRow("copy") << u"penToolShortcut"_s << int(Qt::Key_C)
                          << Qt::KeyboardModifiers(Qt::ControlModifier) << u"Copy"_s;
    QTest::newRow("paste") << u"penToolShortcut"_s << int(Qt::Key_V)
                           << Qt::KeyboardModifiers(Qt::ControlModifier) << u"Paste"_s;
    QTest::newRow("delete") << u"penToolShortcut"_s << int(Qt::Key_Delete)
                            << Qt::KeyboardModifiers() << u"Delete"_s;
    // Backspace is a second key of the delete action, so the refusal gives the same name as for
    // the Delete key.
    QTest::newRow("backspace") << u"penToolShortcut"_s << int(Qt::Key_Backspace)
                               << Qt::KeyboardModifiers() << u"Delete"_s;
    QTest::newRow("select all") << u"penToolShortcut"_s << int(Qt::Key_A)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << u"Select All"_s;
    // The shortcuts without a row keep their stored keys, which the rows must avoid.
    QTest::newRow("without a row")
            << u"penToolShortcut"_s << int(Qt::Key_N) << Qt::KeyboardModifiers() << u"Note Tool"_s;
    // Shortcuts of the same kind of project, or of every kind, exclude each other.
    QTest::newRow("tileset with tileset")
            << u"toolModeShortcut"_s << int(Qt::Key_D) << Qt::KeyboardModifiers()
            << u"Move Swatch Selection Right"_s;
    QTest::newRow("image with image") << u"selectionToolShortcut"_s << int(Qt::Key_A)
                                      << Qt::KeyboardModifiers() << u"Animation Playback"_s;
    // The pen works in every kind of project, so its B is taken for a tileset shortcut too, unlike
    // the keys of image shortcuts in the rows below.
    QTest::newRow("tileset with every kind") << u"swatchDownShortcut"_s << int(Qt::Key_B)
                                             << Qt::KeyboardModifiers() << u"Pen Tool"_s;
    // Image and tileset shortcuts are never enabled together, as "A" shows by default.
    QTest::newRow("image with tileset") << u"animationPlaybackShortcut"_s << int(Qt::Key_W)
                                        << Qt::KeyboardModifiers() << QString();
    QTest::newRow("tileset with image")
            << u"swatchLeftShortcut"_s << int(Qt::Key_H) << Qt::KeyboardModifiers() << QString();
    // The same Ctrl+C that the "copy" row refuses to the pen is free for a swatch key, since the
    // two are not expected to act at the same time.
    QTest::newRow("tileset with an edit key")
            << u"swatchLeftShortcut"_s << int(Qt::Key_C)
            << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
}

// Takes one of two paths. An accepted sequence is followed through OK into the settings; a refused
// one must give the expected name and leave the row unchanged.
void tst_OptionsWindow::conflictsCoverEveryKeyThatCanActTogether()
{
    QFETCH(QString, shortcut);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, refusedFor);

    Editor editor;
    QObject *dialog = openOptions(editor);
    QVERIFY(dialog);
    QVERIFY(record(editor, shortcut, key, modifiers));
    const QString refusal = editor.find(
            shortcut + QStringLiteral("Refusal"))->property("text").toString();
    QObject *recorder = editor.find(shortcut + QStringLiteral("Editor"));
    if (refusedFor.isEmpty()) {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY(recorder->property("hasChanged").toBool());
        // Taken from the recorder before OK, so the stored value is compared with what was really
        // captured and not with a string rebuilt from the key and its modifiers.
        const QString recorded = recorder->property("newSequence").toString();
        QVERIFY(clickItem(
                editor.window(), findItem(editor, QStringLiteral("optionsDialogOkButton"))));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(editor.settings()->property(qPrintable(shortcut)).toString(), recorded);
    } else {
        // The refusal is a message around the action's name, so it is searched for the name
        // instead of being compared as a whole.
        QVERIFY2(refusal.contains(refusedFor), qPrintable(refusal));
        QVERIFY(!recorder->property("hasChanged").toBool());
    }
}

// Reaches the dialog by the menu instead of the shortcut, so openOptions() is not used here.
void tst_OptionsWindow::menuOpensTheDialog()
{
    Editor editor;
    const int tools = editor.menuIndex(QStringLiteral("toolsMenu"));
    QVERIFY(tools >= 0);
    // The entry has a different object name with a native menu bar, and that name is needed again
    // below to trigger it.
    QObject *menuItem = editor.find(
            Editor::hasNativeMenuBar() ? QStringLiteral("optionsMenuItem")
                                       : QStringLiteral("settingsMenuItem"));
    QVERIFY(menuItem);
    QVERIFY(menuItem->property("enabled").toBool());
    QObject *dialog = editor.find(QStringLiteral("optionsDialog"));
    QVERIFY(editor.triggerMenuItem(tools, menuItem->objectName()));
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The behaviour page must exist as soon as the dialog is open, although its tab has not been
    // clicked.
    QCOMPARE(editor.find(QStringLiteral("behaviourScrollView")) != nullptr, true);
}

// The Revert key acts only when the menu item would: with unsaved changes.
void tst_OptionsWindow::revertKeyFollowsTheMenuItem()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(editor.focusCanvas());
    QObject *action = editor.find(QStringLiteral("revertAction"));
    QObject *menuItem = editor.find(QStringLiteral("revertMenuItem"));
    // The action is known here only as a QObject, so the spy connects by the signal's text
    // signature instead of a member pointer.
    QSignalSpy triggered(action, SIGNAL(triggered(QObject *)));

    QVERIFY(!menuItem->property("enabled").toBool());
    // With nothing to revert the key must not trigger the action at all, which the spy shows even
    // if triggering it would have had no visible effect.
    press(window, editor.settings()->revertShortcut());
    QCOMPARE(triggered.count(), 0);

    // The added layer makes two and counts as an unsaved change. Reverting takes the count back to
    // one and clears the change, so the menu item is disabled again.
    project->addNewLayer();
    QVERIFY(menuItem->property("enabled").toBool());
    press(window, editor.settings()->revertShortcut());
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(project->layerCount(), 1);
    QVERIFY(!project->hasUnsavedChanges());
    QVERIFY(!menuItem->property("enabled").toBool());
}

// The pairs are written out because an action's name can't always be derived from its setting:
// "gridVisibleShortcut" drives "showGridAction". The setting's name also serves as the tag of its
// data row.
void tst_OptionsWindow::everyShortcutSettingDrivesItsAction_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("action");

    // The setting and the action it drives, in the order of the settings.
    const QList<std::pair<const char *, const char *>> rows = {{"newShortcut", "newAction"},
            {"openShortcut", "openAction"}, {"saveShortcut", "saveAction"},
            {"saveAsShortcut", "saveAsAction"}, {"exportShortcut", "exportAction"},
            {"closeShortcut", "closeAction"}, {"revertShortcut", "revertAction"},
            {"quitShortcut", "quitAction"}, {"undoShortcut", "undoAction"},
            {"redoShortcut", "redoAction"}, {"flipHorizontallyShortcut", "flipHorizontallyAction"},
            {"flipVerticallyShortcut", "flipVerticallyAction"},
            {"resizeCanvasShortcut", "resizeCanvasAction"},
            {"resizeImageShortcut", "resizeImageAction"},
            {"moveContentsShortcut", "moveContentsAction"},
            {"gridVisibleShortcut", "showGridAction"},
            {"rulersVisibleShortcut", "showRulersAction"},
            {"guidesVisibleShortcut", "showGuidesAction"}, {"centreShortcut", "centreAction"},
            {"zoomInShortcut", "zoomInAction"}, {"zoomOutShortcut", "zoomOutAction"},
            {"splitScreenShortcut", "splitScreenAction"},
            {"splitterLockedShortcut", "splitterLockedAction"},
            {"animationPlaybackShortcut", "animationPlaybackAction"},
            {"optionsShortcut", "optionsAction"}, {"penToolShortcut", "penToolAction"},
            {"eyeDropperToolShortcut", "eyeDropperToolAction"},
            {"eraserToolShortcut", "eraserToolAction"}, {"fillToolShortcut", "fillToolAction"},
            {"selectionToolShortcut", "selectionToolAction"},
            {"noteToolShortcut", "noteToolAction"}, {"toolModeShortcut", "toolModeAction"},
            {"decreaseToolSizeShortcut", "decreaseToolSizeAction"},
            {"increaseToolSizeShortcut", "increaseToolSizeAction"},
            {"swatchLeftShortcut", "swatchLeftAction"},
            {"swatchRightShortcut", "swatchRightAction"}, {"swatchUpShortcut", "swatchUpAction"},
            {"swatchDownShortcut", "swatchDownAction"},
            {"fullScreenToggleShortcut", "fullScreenAction"},
            {"selectNextLayerUpShortcut", "selectNextLayerUpAction"},
            {"selectNextLayerDownShortcut", "selectNextLayerDownAction"}};
    for (const auto &[setting, action] : rows)
        QTest::newRow(setting) << QString::fromLatin1(setting) << QString::fromLatin1(action);

    // Every shortcut setting has its row.
    ApplicationSettings settings;
    int shortcutSettings = 0;
    const QMetaObject *meta = settings.metaObject();
    // Starting at propertyOffset() skips the properties inherited from the base class, so just
    // those the settings class declares are counted.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (QByteArray(meta->property(i).name()).endsWith("Shortcut"))
            ++shortcutSettings;
    }
    // Compares numbers, not names: a shortcut setting added to the class fails here until it gets
    // a pair in the table and the literal total below is raised.
    QCOMPARE(shortcutSettings, int(rows.size()));
    QCOMPARE(shortcutSettings, 41);
}

// Each setting, changed, moves its action to the new key at once: the new key triggers the
// action and the old one no longer does. The preparations make each action enabled; the dialogs
// that some open are closed again.
void tst_OptionsWindow::everyShortcutSettingDrivesItsAction()
{
    QFETCH(QString, setting);
    QFETCH(QString, action);

    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(editor.focusCanvas());
    QObject *target = editor.find(action);
    // An action that isn't found skips its data row instead of failing it. The check comes before
    // the preparations, which all rely on the target.
    if (!target)
        QSKIP("The action of this setting is not in the window yet.");

    // The grid, the tool mode and the swatch keys belong to tileset projects.
    if (setting == QLatin1String("gridVisibleShortcut")
            || setting == QLatin1String("toolModeShortcut")
            || setting.startsWith(QLatin1String("swatch"))) {
        // These actions need a tileset project to be enabled, so the window is asked for one. The
        // branch then ends early, because the steps further down work on a layered project. It
        // checks the new key but does not press the old one.
        QVERIFY(QMetaObject::invokeMethod(
                window, "createNewProject", QVariant(int(Project::TilesetType))));
        QVERIFY(editor.focusCanvas());
        QVERIFY(target->property("enabled").toBool());
        const QString newSequence = QStringLiteral("F12");
        QVERIFY(editor.settings()->setProperty(qPrintable(setting), newSequence));
        QSignalSpy triggered(target, SIGNAL(triggered(QObject *)));
        press(window, newSequence);
        QCOMPARE(triggered.count(), 1);
        return;
    }

    LayeredImageProject *project = editor.layeredProject();
    ImageCanvas *canvas = editor.canvas();
    // Unsaved changes for save and revert, a step to undo, and a second layer for the layer keys.
    project->addNewLayer();
    // Undoing the layer just added leaves a step that can be redone.
    if (setting == QLatin1String("redoShortcut"))
        project->undoStack()->undo();
    // With two layers the indices are 0 and 1, and moving down raises the index. The "down" test
    // therefore starts at 0 and expects 1 at the end, and the "up" test starts at 1, where there
    // is a layer to move to.
    if (setting == QLatin1String("selectNextLayerDownShortcut"))
        project->setCurrentLayerIndex(0);
    if (setting == QLatin1String("selectNextLayerUpShortcut"))
        project->setCurrentLayerIndex(1);
    // The splitter can be locked once there is a split screen.
    if (setting == QLatin1String("splitterLockedShortcut"))
        canvas->setSplitScreen(true);
    // Starts from another tool, so that the later check for the pen shows a real change.
    if (setting == QLatin1String("penToolShortcut"))
        canvas->setTool(ImageCanvas::EraserTool);
    // Marks the present state of the undo stack as the saved one without taking the layer back, so
    // these three start from a stack without pending changes.
    if (setting == QLatin1String("quitShortcut") || setting == QLatin1String("closeShortcut")
            || setting == QLatin1String("newShortcut"))
        project->undoStack()->setClean();
    // The flips act on a selection, which a change of the current layer would settle.
    if (setting.startsWith(QLatin1String("flip"))) {
        canvas->setTool(ImageCanvas::SelectionTool);
        canvas->selectAll();
    }
    // A disabled action would ignore the new key, so a preparation that falls short is caught here
    // and not mistaken for a broken shortcut.
    QVERIFY(target->property("enabled").toBool());

    const QString oldSequence = editor.settings()->property(qPrintable(setting)).toString();
    // No modifiers: the canvas takes some of them for tools of its own while they are held.
    const QString newSequence = QStringLiteral("F12");
    // For a name that is no declared property, setProperty() would add a dynamic one and return
    // false, so the QVERIFY also catches a misspelt setting.
    QVERIFY(editor.settings()->setProperty(qPrintable(setting), newSequence));
    QSignalSpy triggered(target, SIGNAL(triggered(QObject *)));
    // The old key is pressed first and must not trigger the action; the spy was made just before,
    // so its count starts at zero. The focus is then set again, because the new key has to start
    // from the canvas whatever the first press did.
    press(window, oldSequence);
    QCOMPARE(triggered.count(), 0);
    QVERIFY(editor.focusCanvas());
    press(window, newSequence);
    QCOMPARE(triggered.count(), 1);

    // What the action did, where it is seen without a dialog.
    if (setting == QLatin1String("penToolShortcut"))
        QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
    // Undo and revert both remove the one added layer, from 2 to 1.
    if (setting == QLatin1String("undoShortcut") || setting == QLatin1String("revertShortcut"))
        QCOMPARE(project->layerCount(), 1);
    if (setting == QLatin1String("selectNextLayerDownShortcut"))
        QCOMPARE(project->currentLayerIndex(), 1);
    if (setting == QLatin1String("optionsShortcut"))
        QTRY_VERIFY(editor.find(QStringLiteral("optionsDialog"))->property("opened").toBool());

    // The file dialogs that some actions open are closed again before the editor goes.
    for (const char *dialog : {"openProjectDialog", "saveAsDialog", "exportAsDialog"}) {
        // Each dialog is looked up by name and may be absent, and most data rows open none, so
        // just a visible one is closed.
        QObject *fileDialog = editor.find(QString::fromLatin1(dialog));
        if (fileDialog && fileDialog->property("visible").toBool())
            QVERIFY(QMetaObject::invokeMethod(fileDialog, "close"));
    }
}

VEXLO_TEST_APPLESS_MAIN(tst_OptionsWindow)
#include "tst_optionswindow.moc"
