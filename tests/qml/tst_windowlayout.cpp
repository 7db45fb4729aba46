#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "editor.h"
#include "imaging/swatch.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QColor>
#include <QImage>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QQuickItem *childItem(const QQuickItem *item, const char *propertyName)
{
    return item->property(propertyName).value<QQuickItem *>();
}

// Resizes the window and waits until the panel column has taken the new height.
bool resizeWindow(const Editor &editor, QSize size)
{
    QQuickWindow *window = editor.window();
    window->resize(size);
    QQuickItem *column = findItem(editor, "panelSplitView");
    return column && QTest::qWaitFor([window, column, size] {
        return window->size() == size && qFuzzyCompare(sceneRect(column).bottom(), size.height());
    });
}

// The shown panels of the column, top first, that do not lie wholly inside the window below the
// panel above them.
QStringList panelsOutOfPlace(const Editor &editor)
{
    QStringList outOfPlace;
    qreal above = sceneRect(findItem(editor, "panelSplitView")).top();
    for (const char *name : {"colourPanel", "swatchesPanel", "tilesetSwatchPanel", "layerPanel",
                 "animationPanel"}) {
        QQuickItem *panel = findItem(editor, name);
        if (!panel || !panel->isVisible())
            continue;
        const QRectF rect = sceneRect(panel);
        if (rect.top() < above - 0.5 || rect.bottom() > editor.window()->height() + 0.5)
            outOfPlace.append(QString::fromLatin1(name));
        above = rect.bottom();
    }
    return outOfPlace;
}

// How many whole rows of the given height the list shows above the buttons under it.
int shownRows(const Editor &editor, const char *listName, const char *buttonName, int rowHeight)
{
    QQuickItem *list = findItem(editor, listName);
    QQuickItem *button = findItem(editor, buttonName);
    if (!list || !list->isVisible() || !button)
        return 0;
    const QRectF rect = sceneRect(list);
    const qreal shown = std::min(rect.bottom(), sceneRect(button).top()) - rect.top();
    return int(shown + 0.5) / rowHeight;
}

bool insideWindow(const Editor &editor, const char *itemName)
{
    QQuickItem *item = findItem(editor, itemName);
    return item && item->isVisible()
            && QRectF(QPointF(), editor.window()->size()).contains(sceneRect(item));
}

// Whether the panel column shows what each panel is for: three layers, the animation list with
// its buttons, and an empty swatch no taller than its header and its button row.
bool panelsAreOfUse(const Editor &editor)
{
    if (!panelsOutOfPlace(editor).isEmpty()
            || shownRows(editor, "layerListView", "newLayerButton", 48) < 3
            || !insideWindow(editor, "newLayerButton"))
        return false;
    if (editor.layeredProject()->isUsingAnimation()
            && (shownRows(editor, "animationListView", "newAnimationButton", 48) < 1
                    || !insideWindow(editor, "newAnimationButton")
                    || !insideWindow(editor, "animationPlayPauseButton")))
        return false;
    QQuickItem *swatchPanel = findItem(editor, "swatchesPanel");
    return editor.layeredProject()->swatch()->colours().isEmpty()
            ? swatchPanel->height()
                    <= childItem(swatchPanel, "header")->height()
                            + childItem(swatchPanel, "footer")->height()
                            + swatchPanel->property("bottomPadding").toReal() + 0.5
            : true;
}

QString describePanels(const Editor &editor)
{
    QStringList parts;
    for (const char *name :
            {"colourPanel", "swatchesPanel", "layerPanel", "animationPanel", "layerListView",
                    "animationListView"}) {
        if (QQuickItem *item = findItem(editor, name); item && item->isVisible()) {
            const QRectF rect = sceneRect(item);
            parts.append(QStringLiteral("%1 %2..%3")
                            .arg(QString::fromLatin1(name))
                            .arg(rect.top())
                            .arg(rect.bottom()));
        }
    }
    return parts.join(QStringLiteral(", "));
}

// The position at which a menu item's text starts, in its menu.
qreal textStart(QQuickItem *menuItem, QQuickItem *menuContent)
{
    QQuickItem *content = childItem(menuItem, "contentItem");
    if (!content)
        return -1;
    for (QQuickItem *child : content->childItems()) {
        if (child->inherits("QQuickText") && child->isVisible())
            return child->mapToItem(menuContent, QPointF()).x();
    }
    return -1;
}

QColor pixelAt(const QImage &image, QPointF scenePoint)
{
    return image.pixelColor((scenePoint * image.devicePixelRatio()).toPoint());
}

} // namespace

// The window as it lays out its panels, popups, menus and dialogs at the sizes a pixel artist
// uses it.
class tst_WindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void panelColumnKeepsEveryPanelOfUse_data();
    void panelColumnKeepsEveryPanelOfUse();
    void popupsStandOutAndDimmingDarkens();
    void menuTitlesAndLabels();
    void optionsDialogShowsItsRows();
    void saveAsProposesTheProjectsOwnFile();
    void selectionGuideFollowsThePointerBackFromACrop();

private:
    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_WindowLayout::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_WindowLayout::panelColumnKeepsEveryPanelOfUse_data()
{
    QTest::addColumn<QSize>("savedAt");
    QTest::addColumn<QSize>("reopenedAt");

    QTest::newRow("small") << QSize(1280, 800) << QSize(1280, 800);
    QTest::newRow("large") << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("saved large, reopened small") << QSize(1920, 1080) << QSize(1280, 800);
}

// Layers keep three rows and the animation panel its list and buttons, an empty swatch shrinks,
// and every panel stays inside the window: with animation on, with many layers and colours, and
// after the project is reopened with the panel heights it was saved with.
void tst_WindowLayout::panelColumnKeepsEveryPanelOfUse()
{
    QFETCH(QSize, savedAt);
    QFETCH(QSize, reopenedAt);

    Editor editor;
    QVERIFY(resizeWindow(editor, savedAt));
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(project);
    QTRY_VERIFY2(panelsAreOfUse(editor), qPrintable(describePanels(editor)));

    project->setUsingAnimation(true);
    QTRY_VERIFY(findItem(editor, "animationPanel"));
    QTRY_VERIFY2(panelsAreOfUse(editor), qPrintable(describePanels(editor)));
    project->addAnimation();

    // A long list of layers and colours asks for more room than there is.
    for (int i = 0; i < 12; ++i) {
        project->addNewLayer();
        project->swatch()->addColour(QString(), QColor::fromHsv(i * 30, 200, 200));
    }
    QTRY_VERIFY2(panelsAreOfUse(editor), qPrintable(describePanels(editor)));

    const QUrl url = QUrl::fromLocalFile(mDirectory->filePath(QStringLiteral("panels.vlp")));
    QVERIFY(project->saveAs(url));
    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::LayeredImageType))));
    QTRY_VERIFY(editor.layeredProject() && editor.layeredProject() != project);
    QVERIFY(resizeWindow(editor, reopenedAt));
    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "loadProject", Q_ARG(QVariant, url)));
    QTRY_VERIFY(editor.layeredProject() && editor.layeredProject()->url() == url);
    QTRY_VERIFY(findItem(editor, "animationPanel"));
    QTRY_VERIFY2(panelsAreOfUse(editor), qPrintable(describePanels(editor)));
}

// A popup that the style meant to lift off the canvas with a shadow is framed and drawn on a
// colour of its own instead, and the dimming behind a modal dialog darkens the window.
void tst_WindowLayout::popupsStandOutAndDimmingDarkens()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(resizeWindow(editor, QSize(1280, 800)));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ImageCanvas *canvas = editor.canvas();
    QVERIFY(canvas);
    const QColor canvasColour = canvas->property("backgroundColour").value<QColor>();
    // Clear of the image, which sits in the middle, and of the rulers.
    const QPointF besideImage = canvas->mapToScene(QPointF(40, canvas->height() - 40));
    QCOMPARE(pixelAt(window->grabWindow(), besideImage), canvasColour);

    for (const char *name : {"aboutDialog", "fillToolMenu"}) {
        QObject *popup = editor.find(QString::fromLatin1(name));
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *background = popup->property("background").value<QQuickItem *>();
        const QRectF rect = sceneRect(background);
        const QImage grab = window->grabWindow();
        // The surface inside the top-right corner, and a frame across the left edge.
        const QColor surface = pixelAt(grab, rect.topRight() + QPointF(-6, 6));
        QVERIFY2(surface != canvasColour, name);
        bool framed = false;
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor colour
                    = pixelAt(grab, QPointF(qFloor(rect.left()) + dx, rect.center().y()));
            framed = framed || (colour != canvasColour && colour != surface);
        }
        QVERIFY2(framed, name);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    QObject *options = editor.find(QStringLiteral("optionsDialog"));
    QVERIFY(QMetaObject::invokeMethod(options, "open"));
    QTRY_VERIFY(options->property("opened").toBool());
    auto *optionsBackground = options->property("background").value<QQuickItem *>();
    QVERIFY(!sceneRect(optionsBackground).contains(besideImage));
    QTRY_VERIFY(pixelAt(window->grabWindow(), besideImage).lightness() < canvasColour.lightness());
    QVERIFY(QMetaObject::invokeMethod(options, "reject"));
    QTRY_VERIFY(!options->property("visible").toBool());
}

// A menu's texts start at one position whether their items have check boxes, icons or neither,
// and an open menu leaves the other titles of the menu bar as they were.
void tst_WindowLayout::menuTitlesAndLabels()
{
    if (Editor::hasNativeMenuBar())
        QSKIP("The platform draws the native menu bar");
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *menuBar = window->property("menuBar").value<QQuickItem *>();
    QQuickItem *fileTitle = nullptr;
    QVERIFY(QMetaObject::invokeMethod(
            menuBar, "itemAt", Q_RETURN_ARG(QQuickItem *, fileTitle), Q_ARG(int, 0)));
    // Inside the title, clear of its neighbour's highlight.
    const QRect fileArea = sceneRect(fileTitle).adjusted(1, 1, -1, -1).toAlignedRect();
    const QImage closed = window->grabWindow().copy(fileArea);

    const QQmlListReference menus(menuBar, "menus");
    for (qsizetype index = 0; index < menus.count(); ++index) {
        QObject *menu = menus.at(index);
        QVERIFY(editor.openMenuByMouse(int(index)));
        auto *content = menu->property("contentItem").value<QQuickItem *>();
        QList<qreal> starts;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *item = nullptr;
            QVERIFY(QMetaObject::invokeMethod(
                    menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i)));
            if (item && item->isVisible() && item->inherits("QQuickMenuItem"))
                starts.append(textStart(item, content));
        }
        QVERIFY(!starts.isEmpty());
        for (const qreal start : std::as_const(starts))
            QVERIFY2(qAbs(start - starts.constFirst()) < 0.5, qPrintable(menu->objectName()));
        if (index > 0)
            QCOMPARE(window->grabWindow().copy(fileArea), closed);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
}

// The options dialog gives its rows most of the window's height, and the scroll bar lies beside
// the drop-down rather than over it.
void tst_WindowLayout::optionsDialogShowsItsRows()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(resizeWindow(editor, QSize(1280, 800)));
    QObject *options = editor.find(QStringLiteral("optionsDialog"));
    QVERIFY(QMetaObject::invokeMethod(options, "open"));
    QTRY_VERIFY(options->property("opened").toBool());
    QVERIFY(mouseClickItem(editor, QStringLiteral("behaviourTabButton")));
    QQuickItem *scrollView = findItem(editor, "behaviourScrollView");
    QTRY_VERIFY(scrollView->isVisible());

    const QRectF dialogRect = sceneRect(options->property("background").value<QQuickItem *>());
    QVERIFY(QRectF(QPointF(), window->size()).contains(dialogRect));
    QVERIFY2(scrollView->height() >= 400, qPrintable(QString::number(scrollView->height())));

    QQuickItem *verticalBar = nullptr;
    for (QQuickItem *child : scrollView->childItems()) {
        if (child->inherits("QQuickScrollBar")
                && child->property("orientation").toInt() == Qt::Vertical)
            verticalBar = child;
    }
    QVERIFY(verticalBar);
    QTRY_VERIFY(verticalBar->isVisible());
    const QRectF comboBox = sceneRect(findItem(editor, "penToolRightClickBehaviourComboBox"));
    QVERIFY(comboBox.right() <= sceneRect(verticalBar).left() + 0.5);
    QVERIFY(QMetaObject::invokeMethod(options, "reject"));
}

// Save As proposes the file of the project being saved, and no name for a project never saved,
// whatever file it was given before.
void tst_WindowLayout::saveAsProposesTheProjectsOwnFile()
{
    Editor editor;
    QObject *saveAsDialog = editor.find(QStringLiteral("saveAsDialog"));
    QVERIFY(saveAsDialog);
    QVERIFY(saveAsDialog->property("currentFile").toUrl().isEmpty());

    const QUrl url = QUrl::fromLocalFile(mDirectory->filePath(QStringLiteral("first.vlp")));
    // What choosing the file in the dialog and accepting it does.
    saveAsDialog->setProperty("currentFile", url);
    QVERIFY(editor.layeredProject()->saveAs(url));
    QCOMPARE(saveAsDialog->property("currentFile").toUrl(), url);

    QVERIFY(QMetaObject::invokeMethod(
            editor.window(), "createNewProject", Q_ARG(QVariant, int(Project::LayeredImageType))));
    QTRY_VERIFY(editor.layeredProject() && editor.layeredProject()->url().isEmpty());
    QVERIFY(saveAsDialog->property("currentFile").toUrl().isEmpty());

    QVERIFY(QMetaObject::invokeMethod(editor.actions(), "loadProject", Q_ARG(QVariant, url)));
    QTRY_COMPARE(saveAsDialog->property("currentFile").toUrl(), url);
}

// The guide of the selection tool crosses where the pointer is when the pointer comes back to
// the canvas after cropping with the tool bar button, not where the selection ended.
void tst_WindowLayout::selectionGuideFollowsThePointerBackFromACrop()
{
    Editor editor;
    QQuickWindow *window = editor.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ImageCanvas *canvas = editor.canvas();
    QVERIFY(canvas);
    canvas->setTool(ImageCanvas::SelectionTool);
    const QRectF canvasRect = sceneRect(canvas);
    const QPoint start = canvasRect.center().toPoint() - QPoint(40, 40);
    const QPoint end = start + QPoint(30, 30);
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start + QPoint(10, 10));
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
    QTRY_VERIFY(canvas->hasSelection());

    QVERIFY(mouseClickItem(editor, QStringLiteral("cropToSelectionToolButton")));
    QTRY_VERIFY(!canvas->hasSelection());
    const QPoint back = end + QPoint(80, -60);
    QTest::mouseMove(window, back);
    QTRY_VERIFY(canvas->containsMouse());

    // The guide's vertical line: the dots down the pointer's column, clear of the ruler.
    const QColor guide(Qt::gray);
    const auto dotsInColumn = [&](int x) {
        const QImage grab = window->grabWindow();
        int dots = 0;
        for (int y = int(canvasRect.top()) + 30; y < int(canvasRect.bottom()) - 30; ++y) {
            for (int dx = -1; dx <= 1; ++dx)
                dots += pixelAt(grab, QPointF(x + dx, y)) == guide;
        }
        return dots;
    };
    QTRY_VERIFY(dotsInColumn(back.x()) > 50);
    QVERIFY(dotsInColumn(end.x()) < 10);
}

VEXLO_TEST_APPLESS_MAIN(tst_WindowLayout)

#include "tst_windowlayout.moc"
