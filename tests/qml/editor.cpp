/*
 * Runs the whole application inside the test process and operates its QML window as a user would.
 * Items are looked up by object name with find(), which searches the tree that objectTree()
 * collects from the window. Actions then either invoke a method on the item or send mouse and key
 * events to the window. Menus, popups and focus change over several frames, so the helpers poll
 * for the state they need and return false when it does not come in time; callers have to check
 * that result. They expect the root window to be loaded.
 */
#include "editor.h"

#include "projects/layeredimageproject.h"

#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <algorithm>

Editor::Editor()
    : mApplication(std::make_unique<Application>(mArgc, mArgv, QStringLiteral("Vexlo")))
{}

Editor::~Editor() = default;

QQuickWindow *Editor::window() const
{
    const QList<QObject *> roots = mApplication->qmlEngine()->rootObjects();
    // Null when nothing was loaded or when the first root object is not a window.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

QQmlApplicationEngine *Editor::engine() const
{
    return mApplication->qmlEngine();
}

LayeredImageProject *Editor::layeredProject() const
{
    // Null as well when the open project is of another kind.
    return qobject_cast<LayeredImageProject *>(projectManager()->project());
}

ImageCanvas *Editor::canvas() const
{
    // Read from the window on every call, so a polling caller sees a canvas that is set later.
    return qobject_cast<ImageCanvas *>(window()->property("canvas").value<QObject *>());
}

bool Editor::hasNativeMenuBar()
{
    // Compares whole entries of the comma-separated list: "a,nativemenubar" matches,
    // "nativemenubars" does not.
    return qEnvironmentVariable("QT_FILE_SELECTORS")
            .split(QLatin1Char(','))
            .contains(QLatin1String("nativemenubar"));
}

bool Editor::focusCanvas() const
{
    // An item can have active focus only in an active window, so the window comes first. The
    // canvas is checked for null before the lambda uses it.
    window()->requestActivate();
    return QTest::qWaitForWindowActive(window()) && canvas()
            && QTest::qWaitFor([this] { return canvas()->hasActiveFocus(); });
}

QObject *Editor::find(const QString &objectName) const
{
    const QList<QObject *> objects = objectTree({window(), window()->contentItem()});
    // The tree is listed breadth first, so among objects with the same name the one met first
    // wins.
    const auto found = std::find_if(objects.cbegin(), objects.cend(),
            [&objectName](const QObject *object) { return object->objectName() == objectName; });
    return found == objects.cend() ? nullptr : *found;
}

int Editor::menuIndex(const QString &objectName) const
{
    const QQmlListReference menus(window()->property("menuBar").value<QObject *>(), "menus");
    for (qsizetype i = 0; i < menus.count(); ++i) {
        if (menus.at(i)->objectName() == objectName)
            return int(i);
    }
    return -1;
}

bool Editor::openMenuByMouse(int index) const
{
    auto *menuBar = window()->property("menuBar").value<QQuickItem *>();
    QQuickItem *title = nullptr;
    const QQmlListReference menus(menuBar, "menus");
    QObject *menu = menus.at(index);
    // The titles stand in the same order as the menus, so one index serves both. An index without
    // a title ends here with false.
    if (!QMetaObject::invokeMethod(
                menuBar, "itemAt", Q_RETURN_ARG(QQuickItem *, title), Q_ARG(int, index))
            || !title || !menu)
        return false;
    // A click that lands while a menu is still closing is taken as closing it: the click waits
    // until every menu has gone.
    if (!QTest::qWaitFor([this] { return !aMenuShows(); }, 10000))
        return false;
    // Drawing a frame brings the layout up to date, so that the click below uses the title's final
    // position.
    window()->grabWindow();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(title));
    // A popup counts as opened only once its enter transition has finished, so its items no longer
    // move when this returns true.
    return QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 10000);
}

bool Editor::chooseNewProject(const QString &kindButtonName) const
{
    QObject *chooser = find(QStringLiteral("newProjectPopup"));
    if (!chooser || !click(newMenuItem())
            || !QTest::qWaitFor([chooser] { return chooser->property("opened").toBool(); }, 10000))
        return false;
    // The popup must be fully open before the button is clicked, and the wait for its
    // disappearance keeps it from covering later clicks.
    return click(find(kindButtonName))
            && QTest::qWaitFor([chooser] { return !chooser->property("visible").toBool(); }, 10000);
}

bool Editor::triggerMenuItem(int menuIndex, const QString &itemName) const
{
    QObject *menuItem = find(itemName);
    // Native menu items are activated directly and no menu opens, so menuIndex plays no part here.
    if (hasNativeMenuBar())
        return click(menuItem);
    if (!menuItem || !openMenuByMouse(menuIndex))
        return false;
    QObject *menu = QQmlListReference(window()->property("menuBar").value<QObject *>(), "menus")
                            .at(menuIndex);
    // The menu lays its items out before a frame is drawn: the click goes where the item will be.
    window()->grabWindow();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
            sceneCentre(qobject_cast<QQuickItem *>(menuItem)));
    if (!QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 10000))
        return false;
    // Once the menu has closed, the canvas gets the focus back, unless the item opened a dialog.
    return QTest::qWaitFor(
            [this] { return canvas()->hasActiveFocus() || focusIsInAPopup(); }, 10000);
}

bool Editor::aMenuShows() const
{
    // Looks at visible, which stays true while a menu plays its closing transition. That is what
    // callers wait out before they click.
    const QQmlListReference menus(window()->property("menuBar").value<QObject *>(), "menus");
    for (qsizetype i = 0; i < menus.count(); ++i) {
        if (menus.at(i)->property("visible").toBool())
            return true;
    }
    return false;
}

bool Editor::focusIsInAPopup() const
{
    // Popups place their items in the window's overlay.
    for (const QQuickItem *item = window()->activeFocusItem(); item; item = item->parentItem()) {
        if (item->parentItem() && item->parentItem()->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

QList<QObject *> objectTree(const QList<QObject *> &roots)
{
    QList<QObject *> objects;
    QList<QObject *> pending = roots;
    // An object can be reached both as a QObject child and as a visual child. The set lists it
    // once and makes the walk end.
    QSet<QObject *> seen;
    while (!pending.isEmpty()) {
        QObject *object = pending.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        objects.append(object);
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            // The visual parent of an item can differ from its QObject parent, so children() alone
            // would miss items.
            const QList<QQuickItem *> childItems = item->childItems();
            pending.append(QList<QObject *>(childItems.cbegin(), childItems.cend()));
        }
    }
    return objects;
}

bool click(QObject *button)
{
    // An object without an enabled property is refused too, since the invalid value reads as
    // false.
    if (!button || !button->property("enabled").toBool())
        return false;
    // Items of the native menu bar have no click(): the platform activates them.
    const bool clickable = button->metaObject()->indexOfMethod("click()") >= 0;
    // The result tells whether the method could be called, not what it brought about.
    return QMetaObject::invokeMethod(button, clickable ? "click" : "activate");
}

QPoint sceneCentre(const QQuickItem *item)
{
    // Mouse events take window coordinates, which the scene uses too. An item of 80 by 24 at (10,
    // 40) gives (50, 52).
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QQuickItem *findItem(const Editor &editor, const QString &objectName)
{
    return qobject_cast<QQuickItem *>(editor.find(objectName));
}

QQuickItem *findItem(const Editor &editor, const char *objectName)
{
    return findItem(editor, QString::fromLatin1(objectName));
}

bool dialogIsOpen(const Editor &editor, const QString &dialogName)
{
    QObject *dialog = editor.find(dialogName);
    // A dialog that does not exist counts as closed, so polling can begin before it has been
    // created.
    return dialog && dialog->property("opened").toBool();
}

bool waitUntilDialogOpen(const Editor &editor, const QString &dialogName)
{
    return QTest::qWaitFor([&] { return dialogIsOpen(editor, dialogName); }, 10000);
}

bool waitUntilDialogClosed(const Editor &editor, const QString &dialogName)
{
    // Waits on visible because opened already turns false when the closing transition starts.
    return QTest::qWaitFor(
            [&] { return !editor.find(dialogName)->property("visible").toBool(); }, 10000);
}

bool acceptDialogWhenOpen(const Editor &editor, const QString &dialogName)
{
    // The button's name is built from the dialog's: "fooDialog" is accepted through
    // "fooDialogOkButton".
    return waitUntilDialogOpen(editor, dialogName)
            && click(editor.find(dialogName + QStringLiteral("OkButton")))
                    && waitUntilDialogClosed(editor, dialogName);
}

bool mouseClickItem(const Editor &editor, const QString &objectName)
{
    return mouseClickItem(editor, findItem(editor, objectName));
}

bool mouseClickItem(const Editor &editor, QQuickItem *target)
{
    if (!target || !target->isEnabled() || !target->isVisible())
        return false;
    // The click goes to whatever lies on top at that point. True means that it was sent, not that
    // the target handled it.
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(target));
    return true;
}

bool typeIntoSpinBox(const Editor &editor, const QString &spinBoxName, const QString &text)
{
    return typeIntoSpinBox(editor, findItem(editor, spinBoxName), text);
}

bool typeIntoSpinBox(const Editor &editor, QQuickItem *spinBox, const QString &text)
{
    if (!spinBox)
        return false;
    // The editable text of a spin box is its content item, which is what has to be clicked and
    // focused.
    auto *field = spinBox->property("contentItem").value<QQuickItem *>();
    // A menu that just opened the dialog hands the focus back as it closes: the click waits until
    // every menu has gone.
    if (!QTest::qWaitFor([&editor] { return !editor.aMenuShows(); }, 10000))
        return false;
    editor.window()->grabWindow();
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(field));
    // Key events go to the item with the focus, so typing earlier would reach something else.
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 10000))
        return false;
    // With everything selected, the first character replaces the old value. No Enter follows the
    // text.
    QTest::keySequence(editor.window(), QKeySequence::SelectAll);
    for (const QChar character : text)
        QTest::keyClick(editor.window(), character.toLatin1());
    return true;
}

void typeText(QQuickWindow *window, const QString &text)
{
    // Types at the cursor of whatever has the focus. A character outside Latin-1 would become 0,
    // so the text has to stay within it.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}
