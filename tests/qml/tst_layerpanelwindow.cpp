#include "canvas/imagecanvas.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "projects/serialisablestate.h"
#include "testregistry.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

QQuickItem *listView(const Editor &editor)
{
    return findItem(editor, QStringLiteral("layerListView"));
}

// The panel's row at a list index, as the list shows it.
QQuickItem *rowAt(const Editor &editor, int index)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(
            listView(editor), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

QQuickItem *child(QQuickItem *row, const QString &objectName)
{
    for (QObject *object : objectTree({row})) {
        if (object->objectName() == objectName)
            return qobject_cast<QQuickItem *>(object);
    }
    return nullptr;
}

QQuickItem *nameField(QQuickItem *row)
{
    return child(row, QStringLiteral("layerNameTextField"));
}

// The names the panel's rows show, top first.
QStringList rowNames(const Editor &editor)
{
    QStringList names;
    const int count = listView(editor)->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *row = rowAt(editor, index);
        names.append(row ? nameField(row)->property("text").toString() : QString());
    }
    return names;
}

QStringList layerNames(const LayeredImageProject *project)
{
    QStringList names;
    for (int index = 0; index < project->layerCount(); ++index)
        names.append(project->layerAt(index)->name());
    return names;
}

// The rows that show themselves as the current layer.
QList<int> checkedRows(const Editor &editor)
{
    QList<int> checked;
    const int count = listView(editor)->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        if (rowAt(editor, index)->property("checked").toBool())
            checked.append(index);
    }
    return checked;
}

bool buttonEnabled(const Editor &editor, const char *name)
{
    return findItem(editor, QString::fromLatin1(name))->isEnabled();
}

// Double-clicks a row's name, which starts editing it, and replaces the text by typing.
bool typeNewName(const Editor &editor, int index, const QString &name)
{
    QQuickItem *field = nameField(rowAt(editor, index));
    QTest::mouseDClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(field));
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000))
        return false;
    QTest::keySequence(editor.window(), QKeySequence::SelectAll);
    for (const QChar character : name)
        QTest::keyClick(editor.window(), character.toLatin1());
    return true;
}

// Gives the editor's project layers until it has the count, and waits until the panel lists
// them with the canvas focused.
LayeredImageProject *withLayers(const Editor &editor, int count)
{
    LayeredImageProject *project = editor.layeredProject();
    while (project->layerCount() < count)
        project->addNewLayer();
    if (!editor.focusCanvas() || !QTest::qWaitFor([&] {
            return listView(editor) && listView(editor)->property("count").toInt() == count
                    && rowAt(editor, 0);
        }))
        return nullptr;
    return project;
}

} // namespace

// The layer panel, driven with the mouse and the keyboard: every change is one undo step and
// shows in the panel, top layer first.
class tst_LayerPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void panelBelongsToLayeredProjects();
    void footerButtonsMakeOneUndoStepEach();
    void renameByTyping();
    void doubleClickSelectsTheWholeName();
    void clickingChoosesTheLayer();
    void hidingALayer();
    void newLayerIsScrolledIntoView();
    void editRepaintsOnlyThatThumbnail();
    void viewStateComesBackWithTheProject();
};

void tst_LayerPanelWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_LayerPanelWindow::panelBelongsToLayeredProjects()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QTRY_VERIFY(listView(editor));
    QTRY_COMPARE(rowNames(editor), QStringList({QStringLiteral("Layer 1")}));
    QCOMPARE(checkedRows(editor), QList<int>({0}));
    // One layer: it can be neither moved nor deleted.
    QVERIFY(buttonEnabled(editor, "newLayerButton"));
    QVERIFY(buttonEnabled(editor, "duplicateLayerButton"));
    QVERIFY(!buttonEnabled(editor, "deleteLayerButton"));
    QVERIFY(!buttonEnabled(editor, "moveLayerUpButton"));
    QVERIFY(!buttonEnabled(editor, "moveLayerDownButton"));
    // The Layers menu moves and merges; adding is the panel's.
    QVERIFY(!editor.find(QStringLiteral("addNewLayerMenuItem")));

    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::ImageType))));
    QTRY_VERIFY(!editor.find(QStringLiteral("layerPanel")));
    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::LayeredImageType))));
    QTRY_VERIFY(listView(editor));
    QTRY_COMPARE(rowNames(editor), QStringList({QStringLiteral("Layer 1")}));
}

// Add, move down, move up, duplicate and delete: the panel follows each, and each undoes alone.
void tst_LayerPanelWindow::footerButtonsMakeOneUndoStepEach()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 1);
    QVERIFY(project);
    QUndoStack *undoStack = project->undoStack();

    QList<QStringList> states = {layerNames(project)};
    // The new layer goes on top of the current one, which stays current.
    for (const char *button : {"newLayerButton", "moveLayerUpButton", "moveLayerDownButton",
                 "duplicateLayerButton", "deleteLayerButton"}) {
        QVERIFY2(mouseClickItem(editor, QString::fromLatin1(button)), button);
        QCOMPARE(undoStack->count(), states.size());
        states.append(layerNames(project));
        QTRY_COMPARE(rowNames(editor), states.last());
        QCOMPARE(checkedRows(editor), QList<int>({project->currentLayerIndex()}));
    }
    QCOMPARE(states.at(1), QStringList({QStringLiteral("Layer 2"), QStringLiteral("Layer 1")}));
    QCOMPARE(states.at(2), QStringList({QStringLiteral("Layer 1"), QStringLiteral("Layer 2")}));
    QCOMPARE(states.at(3), states.at(1));
    QCOMPARE(states.at(4).size(), 3);
    QCOMPARE(states.at(5).size(), 2);
    QVERIFY(buttonEnabled(editor, "deleteLayerButton"));

    for (qsizetype step = states.size() - 2; step >= 0; --step) {
        undoStack->undo();
        QTRY_COMPARE(rowNames(editor), states.at(step));
        QCOMPARE(checkedRows(editor), QList<int>({project->currentLayerIndex()}));
    }
}

// Return renames and gives the canvas the focus; leaving the field renames too, once; Escape keeps
// the name.
void tst_LayerPanelWindow::renameByTyping()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 2);
    QVERIFY(project);
    QUndoStack *undoStack = project->undoStack();
    const int before = undoStack->count();

    QVERIFY(typeNewName(editor, 0, QStringLiteral("Sky")));
    // Nothing is renamed while typing.
    QCOMPARE(project->layerAt(0)->name(), QStringLiteral("Layer 2"));
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QCOMPARE(project->layerAt(0)->name(), QStringLiteral("Sky"));
    QCOMPARE(undoStack->count(), before + 1);
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
    QCOMPARE(undoStack->count(), before + 1);
    QVERIFY(editor.find(QStringLiteral("Sky")));

    // Leaving the field renames too.
    QVERIFY(typeNewName(editor, 0, QStringLiteral("Sea")));
    QTest::keyClick(editor.window(), Qt::Key_Tab);
    QTRY_COMPARE(project->layerAt(0)->name(), QStringLiteral("Sea"));
    QCOMPARE(undoStack->count(), before + 2);

    QVERIFY(typeNewName(editor, 0, QStringLiteral("Nothing")));
    QTest::keyClick(editor.window(), Qt::Key_Escape);
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
    QCOMPARE(project->layerAt(0)->name(), QStringLiteral("Sea"));
    QCOMPARE(nameField(rowAt(editor, 0))->property("text").toString(), QStringLiteral("Sea"));
    QCOMPARE(undoStack->count(), before + 2);

    // Undoing a rename shows the old name again.
    undoStack->undo();
    QCOMPARE(rowNames(editor), QStringList({QStringLiteral("Sky"), QStringLiteral("Layer 1")}));
}

// A double click on a name selects all of it, so that typing replaces it.
void tst_LayerPanelWindow::doubleClickSelectsTheWholeName()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 2);
    QVERIFY(project);
    QQuickItem *field = nameField(rowAt(editor, 0));
    QTest::mouseDClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(field));
    QTRY_VERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("selectedText").toString(), QStringLiteral("Layer 2"));

    for (const QChar character : QStringLiteral("Sky"))
        QTest::keyClick(editor.window(), character.toLatin1());
    QTest::keyClick(editor.window(), Qt::Key_Return);
    QCOMPARE(project->layerAt(0)->name(), QStringLiteral("Sky"));
}

// A single click on a name chooses the layer without starting to edit it.
void tst_LayerPanelWindow::clickingChoosesTheLayer()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 2);
    QVERIFY(project);
    QCOMPARE(project->currentLayerIndex(), 1);
    QCOMPARE(checkedRows(editor), QList<int>({1}));
    QVERIFY(buttonEnabled(editor, "moveLayerUpButton"));
    QVERIFY(!buttonEnabled(editor, "moveLayerDownButton"));

    QQuickItem *field = nameField(rowAt(editor, 0));
    QVERIFY(mouseClickItem(editor, field));
    QTRY_COMPARE(project->currentLayerIndex(), 0);
    QCOMPARE(checkedRows(editor), QList<int>({0}));
    QVERIFY(!field->hasActiveFocus());
    QVERIFY(!buttonEnabled(editor, "moveLayerUpButton"));
    QVERIFY(buttonEnabled(editor, "moveLayerDownButton"));
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());

    // A choice made elsewhere (the keyboard, the menus) shows in the panel too.
    project->setCurrentLayerIndex(1);
    QTRY_COMPARE(checkedRows(editor), QList<int>({1}));
}

void tst_LayerPanelWindow::hidingALayer()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 1);
    QVERIFY(project);
    QTRY_VERIFY(rowAt(editor, 0));
    QQuickItem *eye = child(rowAt(editor, 0), QStringLiteral("layerVisibilityCheckBox"));
    QCOMPARE(eye->property("text").toString(), QStringLiteral("\uf06e"));

    QVERIFY(mouseClickItem(editor, eye));
    QVERIFY(!project->layerAt(0)->isVisible());
    QCOMPARE(eye->property("text").toString(), QStringLiteral("\uf070"));
    QCOMPARE(project->undoStack()->count(), 1);
    // The canvas no longer draws the hidden layer.
    QCOMPARE(qAlpha(project->flattenedImage().pixel(0, 0)), 0);

    project->undoStack()->undo();
    QVERIFY(project->layerAt(0)->isVisible());
    QCOMPARE(eye->property("text").toString(), QStringLiteral("\uf06e"));
    QVERIFY(mouseClickItem(editor, eye));
    QVERIFY(mouseClickItem(editor, eye));
    QVERIFY(project->layerAt(0)->isVisible());
    QCOMPARE(project->undoStack()->count(), 2);
}

// With more layers than the list shows, a new layer below the view is scrolled to.
void tst_LayerPanelWindow::newLayerIsScrolledIntoView()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 31);
    QVERIFY(project);
    QQuickItem *list = listView(editor);
    // The bottom layer becomes current; the list shows the top.
    project->setCurrentLayerIndex(30);
    list->setProperty("contentY", 0);

    QVERIFY(mouseClickItem(editor, QStringLiteral("newLayerButton")));
    const int current = project->currentLayerIndex();
    QCOMPARE(project->layerCount(), 32);
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = rowAt(editor, current)));
    const qreal top = row->y() - list->property("contentY").toReal();
    QVERIFY2(top >= 0 && top + row->height() <= list->height(),
            qPrintable(QStringLiteral("row %1 at %2 of %3").arg(current).arg(top).arg(
                    list->height())));
}

// Drawing on one layer redraws that layer's thumbnail and no other.
void tst_LayerPanelWindow::editRepaintsOnlyThatThumbnail()
{
    Editor editor;
    LayeredImageProject *project = withLayers(editor, 3);
    QVERIFY(project);
    QList<QQuickItem *> thumbnails;
    for (int index = 0; index < 3; ++index)
        thumbnails.append(child(rowAt(editor, index), QStringLiteral("layerThumbnail")));
    const auto paintCounts = [&thumbnails] {
        QList<int> counts;
        for (const QQuickItem *thumbnail : std::as_const(thumbnails))
            counts.append(thumbnail->property("paintCount").toInt());
        return counts;
    };
    QTRY_VERIFY(!paintCounts().contains(0));
    project->setCurrentLayerIndex(1);
    // Grabbing renders a frame, drawing every thumbnail that waits to be drawn.
    editor.window()->grabWindow();
    const QList<int> before = paintCounts();

    const QImage layerBefore = *project->layerAt(1)->image();
    QTest::mouseClick(
            editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(editor.canvas()));
    QVERIFY(*project->layerAt(1)->image() != layerBefore);
    QTRY_VERIFY(paintCounts().at(1) > before.at(1));
    editor.window()->grabWindow();
    QCOMPARE(paintCounts().at(0), before.at(0));
    QCOMPARE(paintCounts().at(2), before.at(2));

    // Moving a layer moves its row: no thumbnail is drawn again.
    const QList<int> beforeMove = paintCounts();
    QVERIFY(mouseClickItem(editor, QStringLiteral("moveLayerDownButton")));
    QTRY_COMPARE(rowNames(editor), layerNames(project));
    editor.window()->grabWindow();
    QCOMPARE(paintCounts(), beforeMove);
}

// The panel's expansion and the list's scroll position are saved with the project.
void tst_LayerPanelWindow::viewStateComesBackWithTheProject()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QUrl url = QUrl::fromLocalFile(directory.filePath(QStringLiteral("layers.vlp")));

    Editor editor;
    LayeredImageProject *project = withLayers(editor, 31);
    QVERIFY(project);
    listView(editor)->setProperty("contentY", 200);
    QVERIFY(project->saveAs(url));
    QCOMPARE(project->uiState()->value(QStringLiteral("layerListViewContentY")).toInt(), 200);
    QVERIFY(project->uiState()->value(QStringLiteral("layerPanelExpanded")).toBool());

    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "loadProject", Q_ARG(QVariant, url)));
    QVERIFY(editor.layeredProject() != project);
    QTRY_VERIFY(listView(editor));
    QTRY_COMPARE(listView(editor)->property("contentY").toInt(), 200);

    // Collapsed, the panel keeps only its header, and stays so.
    QVERIFY(mouseClickItem(editor, QStringLiteral("layerPanelHideShowToolButton")));
    QTRY_VERIFY(!listView(editor)->isVisible());
    QVERIFY(editor.layeredProject()->save());
    QVERIFY(!editor.layeredProject()->uiState()->value(
            QStringLiteral("layerPanelExpanded")).toBool());
    // An image project has no layer panel; the panel loaded for the reopened project reads its
    // state.
    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::ImageType))));
    QTRY_VERIFY(!editor.find(QStringLiteral("layerPanel")));
    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "loadProject", Q_ARG(QVariant, url)));
    QTRY_VERIFY(editor.find(QStringLiteral("layerPanel")));
    QTRY_VERIFY(!editor.find(QStringLiteral("layerPanel"))->property("expanded").toBool());
}

VEXLO_TEST_APPLESS_MAIN(tst_LayerPanelWindow)

#include "tst_layerpanelwindow.moc"
