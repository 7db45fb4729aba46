/*
 * Creates projects through simulated mouse and key input, then checks which project is current and
 * what it holds. Each test function builds its own Editor and sets up the clipboard before
 * openKindDialog, because an image there changes the proposed size. With the dialog open, field
 * finds its controls by object name and spinBoxValue reads their numbers. The project is examined
 * only once waitUntilDialogClosed has succeeded.
 */
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

namespace {

// The image a new project starts with: its only layer's for layered projects.
QImage projectImage(Project *project)
{
    if (auto *layered = qobject_cast<LayeredImageProject *>(project))
        return *layered->layerAt(0)->image();
    if (auto *image = qobject_cast<ImageProject *>(project))
        return *image->image();
    // Another kind of project gives a null image, whose size is 0 by 0, so the size comparison in
    // the caller fails.
    return QImage();
}

// Both image dialogs name their fields alike: look in the one that is open.
QQuickItem *field(const Editor &editor, const QString &dialog, const QString &objectName)
{
    // The dialog must exist by now, since its properties are read straight away; the tests call
    // openKindDialog first.
    QObject *popup = editor.find(dialog);
    // The content item and the footer are passed as roots of their own beside the popup, so
    // controls in either one are searched too.
    const QList<QObject *> objects = objectTree(
            {popup, popup->property("contentItem").value<QObject *>(),
                    popup->property("footer").value<QObject *>()});
    for (QObject *object : objects) {
        if (object->objectName() == objectName)
            return qobject_cast<QQuickItem *>(object);
    }
    // A name that matches nothing gives null. spinBoxValue and most tests use the result directly,
    // so a control renamed in the dialogs must be renamed here as well.
    return nullptr;
}

int spinBoxValue(const Editor &editor, const QString &dialog, const QString &spinBoxName)
{
    return field(editor, dialog, spinBoxName)->property("value").toInt();
}

} // namespace

// File > New through the project kind chooser and the image dialogs, with the mouse and keyboard.
class tst_NewProjectWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Qt Test runs the slots in the order they are declared, so this one has to stay at the top of
    // the list.
    void clipboardImageProposesItsSize();
    void newImageThroughTheDialog_data();
    void newImageThroughTheDialog();
    void cancellingCreatesNoProject_data();
    void cancellingCreatesNoProject();
    void returnAcceptsAndFieldsStartAgain();
    void typingAfterTabReplacesTheNumber();

private:
    // Chooses File > New and then the kind's button with the mouse; returns once the kind's own
    // dialog is open.
    static bool openKindDialog(
            const Editor &editor, const QString &kindButton, const QString &dialog);
};

// Runs before every test function and every data row. Clearing the settings keeps what one editor
// stored from reaching the next. Qt Test forgets the failOnWarning pattern when a test function
// ends, so it is set here again each time; it turns warnings that mention the program's own QML
// paths into failures.
void tst_NewProjectWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

// Each step needs the one before it, and the && chain stops at the first that fails, so the
// caller's QVERIFY reports false without trying the rest. The chooser must have closed before the
// wait for the kind's own dialog starts.
bool tst_NewProjectWindow::openKindDialog(
        const Editor &editor, const QString &kindButton, const QString &dialog)
{
    return editor.focusCanvas()
            && editor.triggerMenuItem(editor.menuIndex(QStringLiteral("fileMenu")),
                                              editor.newMenuItem()->objectName())
                    && waitUntilDialogOpen(editor, QStringLiteral("newProjectPopup"))
                            && mouseClickItem(editor, kindButton)
                            && waitUntilDialogClosed(editor, QStringLiteral("newProjectPopup"))
                                    && waitUntilDialogOpen(editor, dialog);
}

void tst_NewProjectWindow::newImageThroughTheDialog_data()
{
    QTest::addColumn<QString>("kindButton");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("type");

    // The type travels as an int, which matches the column's type without registering the enum as
    // a metatype.
    QTest::newRow("image") << "imageProjectButton"
                           << "newImageProjectPopup"
                           << "New Image Project" << int(Project::ImageType);
    QTest::newRow("layered image") << "layeredImageProjectButton"
                                   << "newLayeredImageProjectPopup"
                                   << "New Layered Image Project" << int(Project::LayeredImageType);
}

// New > New Image, 64 by 32, transparent: that project becomes current, with nothing to undo.
void tst_NewProjectWindow::newImageThroughTheDialog()
{
    QFETCH(QString, kindButton);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(int, type);

    Editor editor;
    // An image left on the clipboard would replace the 256 by 256 proposal expected below.
    QGuiApplication::clipboard()->clear();
    // Kept only to compare addresses: the same pointer means that no new project has taken its
    // place.
    const Project *before = editor.projectManager()->project();
    QVERIFY(openKindDialog(editor, kindButton, dialog));
    QCOMPARE(editor.find(dialog)->property("title").toString(), title);
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageWidthSpinBox")), 256);
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageHeightSpinBox")), 256);
    QCOMPARE(field(editor, dialog, QStringLiteral("imageWidthSpinBox"))->property("to").toInt(),
            10000);
    // The same object is read again after the click, which shows that the click switched the box
    // from off to on.
    QObject *transparent = field(
            editor, dialog, QStringLiteral("transparentImageBackgroundCheckBox"));
    QVERIFY(!transparent->property("checked").toBool());

    QVERIFY(typeIntoSpinBox(editor,
            field(editor, dialog, QStringLiteral("imageWidthSpinBox")), QStringLiteral("64")));
    QVERIFY(typeIntoSpinBox(editor,
            field(editor, dialog, QStringLiteral("imageHeightSpinBox")), QStringLiteral("32")));
    QVERIFY(mouseClickItem(
            editor, field(editor, dialog, QStringLiteral("transparentImageBackgroundCheckBox"))));
    QVERIFY(transparent->property("checked").toBool());
    // Nothing is created before the dialog is accepted.
    QCOMPARE(editor.projectManager()->project(), before);
    // The button's object name is the dialog's name plus a suffix, for example
    // newImageProjectPopupOkButton, so one line serves both dialogs.
    QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("OkButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));

    Project *project = editor.projectManager()->project();
    QVERIFY(project != before);
    QCOMPARE(int(project->type()), type);
    QCOMPARE(project->size(), QSize(64, 32));
    const QImage image = projectImage(project);
    QCOMPARE(image.size(), QSize(64, 32));
    // The first and the last pixel of a 64 by 32 image, (0, 0) and (63, 31): alpha 0 at both
    // corners shows that the transparent background reaches across it.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(63, 31)), 0);
    // Creating the project is no undo step and does not count as an unsaved change.
    QCOMPARE(project->undoStack()->count(), 0);
    QVERIFY(!project->hasUnsavedChanges());
    // The layer panel belongs to layered projects alone.
    QTRY_COMPARE(editor.find(QStringLiteral("layerPanel")) != nullptr,
            type == int(Project::LayeredImageType));
}

void tst_NewProjectWindow::cancellingCreatesNoProject_data()
{
    QTest::addColumn<QString>("kindButton");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("escape");

    // Each way of cancelling is tried once, each with a different dialog, rather than in all four
    // combinations.
    QTest::newRow("image, Cancel") << "imageProjectButton"
                                   << "newImageProjectPopup" << false;
    QTest::newRow("layered image, Escape") << "layeredImageProjectButton"
                                           << "newLayeredImageProjectPopup" << true;
}

void tst_NewProjectWindow::cancellingCreatesNoProject()
{
    QFETCH(QString, kindButton);
    QFETCH(QString, dialog);
    QFETCH(bool, escape);

    Editor editor;
    QGuiApplication::clipboard()->clear();
    const Project *before = editor.projectManager()->project();
    QVERIFY(openKindDialog(editor, kindButton, dialog));
    // A changed width gives the cancelled dialog something that could leak into the project.
    QVERIFY(typeIntoSpinBox(editor,
            field(editor, dialog, QStringLiteral("imageWidthSpinBox")), QStringLiteral("12")));
    if (escape)
        QTest::keyClick(editor.window(), Qt::Key_Escape);
    else
        QVERIFY(mouseClickItem(editor, dialog + QStringLiteral("CancelButton")));
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(editor.projectManager()->project(), before);
    // The same pointer alone would not show a resize of the current project; a leaked width would
    // give 12 here instead of 256.
    QCOMPARE(editor.projectManager()->project()->size(), QSize(256, 256));
}

// The clipboard object of the process follows the system clipboard of the application that was
// running when it was first used: this case runs first, with the first editor of the process.
void tst_NewProjectWindow::clipboardImageProposesItsSize()
{
    Editor editor;
    const QString dialog = QStringLiteral("newImageProjectPopup");
    // Text that merely looks like a size must not count as an image, so the proposal stays at 256
    // by 256.
    QGuiApplication::clipboard()->setText(QStringLiteral("320x200"));
    QVERIFY(openKindDialog(editor, QStringLiteral("imageProjectButton"), dialog));
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageWidthSpinBox")), 256);
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageHeightSpinBox")), 256);
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));

    // Width and height differ from each other and from 256, so swapped or untouched fields would
    // both show up.
    QImage copied(320, 200, QImage::Format_ARGB32);
    copied.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(copied);
    QVERIFY(openKindDialog(editor, QStringLiteral("imageProjectButton"), dialog));
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageWidthSpinBox")), 320);
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageHeightSpinBox")), 200);
    // The width's text has the focus, so typing replaces it at once.
    auto *widthField = field(editor, dialog,
            QStringLiteral("imageWidthSpinBox"))->property("contentItem").value<QQuickItem *>();
    // Focus may arrive only after some events have been processed, so this retries instead of
    // checking once.
    QTRY_VERIFY(widthField->hasActiveFocus());
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Leaves no image behind for the cases that follow in the same process.
    QGuiApplication::clipboard()->clear();
}

// Return in a field accepts; the next opening starts from the proposed values again, whatever was
// typed the time before. Numbers show without a group separator.
void tst_NewProjectWindow::returnAcceptsAndFieldsStartAgain()
{
    Editor editor;
    QGuiApplication::clipboard()->clear();
    const QString dialog = QStringLiteral("newLayeredImageProjectPopup");
    QVERIFY(openKindDialog(editor, QStringLiteral("layeredImageProjectButton"), dialog));
    // Four digits are needed to show a group separator: with one, the text could read 2,561
    // instead of 2561.
    QVERIFY(typeIntoSpinBox(editor,
            field(editor, dialog, QStringLiteral("imageWidthSpinBox")), QStringLiteral("2561")));
    QCOMPARE(field(editor, dialog,
            QStringLiteral("imageWidthSpinBox"))->property("displayText").toString(),
            QStringLiteral("2561"));
    QVERIFY(typeIntoSpinBox(editor,
            field(editor, dialog, QStringLiteral("imageHeightSpinBox")), QStringLiteral("3")));
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    QCOMPARE(editor.projectManager()->project()->size(), QSize(2561, 3));
    // The transparent box was left unchecked, so the layer starts opaque, with alpha 255.
    QCOMPARE(qAlpha(editor.layeredProject()->layerAt(0)->image()->pixel(0, 0)), 255);

    // Opened again in the same editor, where 2561 and 3 would still show if the fields kept their
    // old values.
    QVERIFY(openKindDialog(editor, QStringLiteral("layeredImageProjectButton"), dialog));
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageWidthSpinBox")), 256);
    QCOMPARE(spinBoxValue(editor, dialog, QStringLiteral("imageHeightSpinBox")), 256);
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
}

// Only the keyboard: the width is selected on opening, Tab moves to the height and selects it, so
// typing replaces each number instead of appending to it.
void tst_NewProjectWindow::typingAfterTabReplacesTheNumber()
{
    Editor editor;
    QGuiApplication::clipboard()->clear();
    const QString dialog = QStringLiteral("newImageProjectPopup");
    QVERIFY(openKindDialog(editor, QStringLiteral("imageProjectButton"), dialog));
    QQuickItem *width = field(editor, dialog, QStringLiteral("imageWidthSpinBox"));
    // The keys below go to whichever item has the focus, so typing has to wait until the width has
    // it.
    QTRY_VERIFY(width->hasActiveFocus());
    typeText(editor.window(), QStringLiteral("64"));
    QTest::keyClick(editor.window(), Qt::Key_Tab);
    // Without this wait the digits of the height could still land in the width.
    QTRY_VERIFY(field(editor, dialog, QStringLiteral("imageHeightSpinBox"))->hasActiveFocus());
    typeText(editor.window(), QStringLiteral("32"));
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QVERIFY(waitUntilDialogClosed(editor, dialog));
    // Had the digits been added to the proposal, the width's text would have become something like
    // 25664, beyond the limit of 10000, and not 64.
    QCOMPARE(editor.projectManager()->project()->size(), QSize(64, 32));
}

VEXLO_TEST_APPLESS_MAIN(tst_NewProjectWindow)

#include "tst_newprojectwindow.moc"
