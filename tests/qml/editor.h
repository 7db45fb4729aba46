#ifndef EDITOR_H
#define EDITOR_H

#include "app/application.h"
#include "app/applicationsettings.h"
#include "app/projectmanager.h"
#include "canvas/imagecanvas.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class LayeredImageProject;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The whole editor as the entry point builds it, for tests that drive its window: the engine with
// its context properties, image providers and initial property, loading the real main document
// from the resources.
class Editor
{
public:
    Editor();
    ~Editor();

    QQuickWindow *window() const;
    ApplicationSettings *settings() const { return mApplication->settings(); }
    ProjectManager *projectManager() const { return mApplication->projectManager(); }
    QQmlApplicationEngine *engine() const;
    LayeredImageProject *layeredProject() const;
    ImageCanvas *canvas() const;

    // The shared actions of the menus, the tool bar and the keyboard, which also open and save
    // documents.
    QObject *actions() const { return find(QStringLiteral("actions")); }

    // The native menu bar replaces the in-window one when the file selector asks for it.
    static bool hasNativeMenuBar();

    // The File menu's New item, which the two menu bars name differently.
    QObject *newMenuItem() const
    {
        return find(hasNativeMenuBar() ? QStringLiteral("newMenuItem")
                                       : QStringLiteral("newMenuButton"));
    }

    // Chooses File > New and then the project kind of the named button in the chooser; returns
    // once the chooser has closed.
    bool chooseNewProject(const QString &kindButtonName) const;

    // Activates the window and waits until the canvas has the keyboard focus its shortcuts need.
    bool focusCanvas() const;

    // Searches the window's objects, the popups' included, nearest first, for an object of the
    // given name.
    QObject *find(const QString &objectName) const;

    // The index of the menu bar's menu of the given object name, or -1.
    int menuIndex(const QString &objectName) const;

    // Opens the menu at the index of the window's menu bar by clicking its title.
    bool openMenuByMouse(int index) const;

    // Opens the menu at the index and clicks the named item in it, as a user does; with the native
    // menu bar, which the platform draws, the item is activated instead. Returns once the menu has
    // closed and the canvas (or the dialog the item opened) has the focus.
    bool triggerMenuItem(int menuIndex, const QString &itemName) const;

    // Whether the item with the keyboard focus belongs to a popup, such as a dialog.
    bool focusIsInAPopup() const;

    // Whether a menu of the in-window menu bar is open, or still closing.
    bool aMenuShows() const;

private:
    int mArgc = 1;
    char mName[15] = "tst_mainwindow";
    char *mArgv[2] = {mName, nullptr};
    std::unique_ptr<Application> mApplication;
};

// Every object under the roots, walking the object tree, the visual tree and the popups (whose
// items live under the window's overlay), nearest first.
QList<QObject *> objectTree(const QList<QObject *> &roots);

// Clicks a button (or activates a native menu item) if it is enabled.
bool click(QObject *button);

QPoint sceneCentre(const QQuickItem *item);

// Driving dialogs and panels with the mouse and the keyboard, as a user does.

// The visual item of the given object name, or null.
QQuickItem *findItem(const Editor &editor, const QString &objectName);
QQuickItem *findItem(const Editor &editor, const char *objectName);

bool dialogIsOpen(const Editor &editor, const QString &dialogName);
bool waitUntilDialogOpen(const Editor &editor, const QString &dialogName);
bool waitUntilDialogClosed(const Editor &editor, const QString &dialogName);

// Clicks the centre of a visible, enabled item with the mouse.
bool mouseClickItem(const Editor &editor, QQuickItem *target);
bool mouseClickItem(const Editor &editor, const QString &objectName);

// Waits until the dialog is open, then accepts it with its OK button (named after the dialog).
bool acceptDialogWhenOpen(const Editor &editor, const QString &dialogName);

// Clicks into a spin box's text, selects all of it and types the text.
bool typeIntoSpinBox(const Editor &editor, QQuickItem *spinBox, const QString &text);
bool typeIntoSpinBox(const Editor &editor, const QString &spinBoxName, const QString &text);

// Types the text into the window's focus item, one key at a time.
void typeText(QQuickWindow *window, const QString &text);

#endif // EDITOR_H
