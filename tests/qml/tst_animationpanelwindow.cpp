#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "animation/animationsystem.h"
#include "animation/gifexportprogress.h"
#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"
#include "canvas/splitter.h"
#include "editor.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool isOpen(const Editor &editor, const QString &popupName)
{
    QObject *popup = editor.find(popupName);
    return popup && popup->property("opened").toBool();
}

bool isClosed(const Editor &editor, const QString &popupName)
{
    QObject *popup = editor.find(popupName);
    return popup && !popup->property("visible").toBool();
}

// Selects all of the focused field's text and types the text over it.
void replaceText(QQuickWindow *window, const QString &text)
{
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// A sheet of four frames of 64 x 256 side by side in the colours given, for the default animation
// of a new 256 x 256 project.
QImage fourStrips(const QList<QColor> &colours)
{
    QImage sheet(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 64; ++x)
                sheet.setPixelColor(i * 64 + x, y, colours.at(i));
        }
    }
    return sheet;
}

// Clicks the GIF button and, once its file dialog is shown, does what the dialog's acceptance does
// with the path: the platform's dialog cannot be driven from here.
bool exportThroughDialog(const Editor &editor, const QString &path)
{
    QObject *dialog = editor.find(u"saveGifDialog"_s);
    if (!mouseClickItem(editor, u"exportGifButton"_s)
            || !QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }))
        return false;
    editor.layeredProject()->exportGif(QUrl::fromLocalFile(path));
    return QMetaObject::invokeMethod(dialog, "close");
}

QString rowName(const Animation *animation)
{
    return animation->name() + u"_Delegate"_s;
}

} // namespace

// The animation panel, its settings and preview popups and the GIF export, driven through the
// window with the mouse and the keyboard.
class tst_AnimationPanelWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void panelFollowsPlaybackAndClosingAsks();
    void addEditAndRename();
    void settingsPopupForgetsAWaitingAcceptWhenClosed();
    void playSeekAndPreviewScale();
    void exportGifAndCancelAnExport();
    void frameNumbersShowOnlyWhereTheirFramesHoldThem();

private:
    // Switches animation on through the Animation menu and waits for the panel.
    bool switchAnimationOn(const Editor &editor);
    // Opens the settings popup of the row of the animation at index.
    bool openSettings(const Editor &editor, int index);

    std::unique_ptr<QTemporaryDir> mDirectory;
};

void tst_AnimationPanelWindow::init()
{
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    QSettings(u"Vexlo"_s, u"Vexlo"_s).clear();
    QTest::failOnWarning(QRegularExpression(u"qrc:/(qml|qt/qml/Vexlo/Ui)/"_s));
}

bool tst_AnimationPanelWindow::switchAnimationOn(const Editor &editor)
{
    // The panels above are collapsed, so that the animation panel has room for all of its rows.
    for (const QString &panel : {u"colourPanel"_s, u"swatchesPanel"_s}) {
        if (!mouseClickItem(editor, panel + u"HideShowToolButton"_s))
            return false;
    }
    if (!editor.triggerMenuItem(
                editor.menuIndex(u"animationMenu"_s), u"animationPlaybackMenuItem"_s))
        return false;
    return QTest::qWaitFor([&] {
        QQuickItem *panel = findItem(editor, u"animationPanel"_s);
        return panel && panel->isVisible() && panel->height() > 0;
    });
}

bool tst_AnimationPanelWindow::openSettings(const Editor &editor, int index)
{
    const Animation *animation = editor.layeredProject()->animationSystem()->animationAt(index);
    // Rows of removed animations may linger until they are deleted: the shown one is clicked.
    const QString buttonName = rowName(animation) + u"AnimationSettingsToolButton"_s;
    QQuickItem *button = nullptr;
    for (QObject *object : objectTree({editor.window()->contentItem()})) {
        auto *candidate = qobject_cast<QQuickItem *>(object);
        if (candidate && candidate->objectName() == buttonName && candidate->isVisible())
            button = candidate;
    }
    if (!button) {
        qWarning() << "no shown settings button" << buttonName;
        return false;
    }
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(button));
    return QTest::qWaitFor([&] { return isOpen(editor, u"animationSettingsPopup"_s); });
}

void tst_AnimationPanelWindow::panelFollowsPlaybackAndClosingAsks()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(!findItem(editor, u"animationPanel"_s));
    QVERIFY(!project->hasUnsavedChanges());

    // Switching animation on is stored in the document, so the project has unsaved changes.
    QVERIFY(switchAnimationOn(editor));
    QVERIFY(project->isUsingAnimation());
    QVERIFY(project->hasUnsavedChanges());
    QVERIFY(editor.window()->title().endsWith(u'*'));
    QTRY_VERIFY(findItem(editor, rowName(project->animationSystem()->animationAt(0))));

    // Closing the window asks first.
    QObject *prompt = editor.find(u"saveChangesDialog"_s);
    editor.window()->close();
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(mouseClickItem(editor, u"saveChangesDialogCancelButton"_s));
    QTRY_VERIFY(!prompt->property("visible").toBool());

    // The shortcut switches it off again, and the panel goes.
    QVERIFY(editor.focusCanvas());
    QTest::keySequence(
            editor.window(), QKeySequence(editor.settings()->animationPlaybackShortcut()));
    QVERIFY(!project->isUsingAnimation());
    QTRY_VERIFY(!findItem(editor, u"animationPanel"_s));
}

void tst_AnimationPanelWindow::addEditAndRename()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    AnimationSystem *system = project->animationSystem();
    QVERIFY(switchAnimationOn(editor));
    QCOMPARE(system->animationCount(), 1);
    QVERIFY(!findItem(editor, u"moveAnimationUpButton"_s)->isEnabled());
    QVERIFY(!findItem(editor, u"moveAnimationDownButton"_s)->isEnabled());
    QVERIFY(findItem(editor, u"deleteAnimationButton"_s)->isEnabled());
    const int steps = project->undoStack()->count();

    // Adding makes the new animation current and checks its row.
    QVERIFY(mouseClickItem(editor, u"newAnimationButton"_s));
    QCOMPARE(system->animationCount(), 2);
    QCOMPARE(system->currentAnimationIndex(), 1);
    QCOMPARE(project->undoStack()->count(), steps + 1);
    QQuickItem *secondRow = nullptr;
    QTRY_VERIFY((secondRow = findItem(editor, rowName(system->animationAt(1)))));
    QTRY_VERIFY(secondRow->property("checked").toBool());
    QVERIFY(findItem(editor, u"moveAnimationUpButton"_s)->isEnabled());

    // A click on the first row makes it current; it moves down, is duplicated and deleted.
    QVERIFY(mouseClickItem(editor, rowName(system->animationAt(0))));
    QCOMPARE(system->currentAnimationIndex(), 0);
    const QString firstName = system->animationAt(0)->name();
    QVERIFY(mouseClickItem(editor, u"moveAnimationDownButton"_s));
    QCOMPARE(system->animationAt(1)->name(), firstName);
    QVERIFY(mouseClickItem(editor, u"duplicateAnimationButton"_s));
    QCOMPARE(system->animationCount(), 3);
    QVERIFY(mouseClickItem(editor, u"deleteAnimationButton"_s));
    QCOMPARE(system->animationCount(), 2);
    QCOMPARE(project->undoStack()->count(), steps + 4);
    Animation *animation = system->animationAt(0);
    QCOMPARE(animation->frameCount(), 4);

    // A typed frame count and Return apply it and close the popup in one step.
    const int stepsBeforeEdit = project->undoStack()->count();
    QVERIFY(openSettings(editor, 0));
    QQuickItem *frameX = findItem(editor, u"animationFrameXSpinBox"_s);
    QTRY_VERIFY(frameX->hasActiveFocus());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(findItem(editor, u"animationFrameCountSpinBox"_s)->hasActiveFocus());
    replaceText(window, u"2"_s);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(isClosed(editor, u"animationSettingsPopup"_s));
    QCOMPARE(animation->frameCount(), 2);
    QCOMPARE(project->undoStack()->count(), stepsBeforeEdit + 1);
    QCOMPARE(project->undoStack()->text(stepsBeforeEdit), u"ModifyAnimationCommand"_s);
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());

    // While the popup edits, the row's thumbnail shows the edited settings; Cancel puts the
    // animation and the thumbnail back.
    QVERIFY(openSettings(editor, 0));
    const QString row = rowName(animation);
    QObject *thumbnailPlayback = editor.find(row + u"AnimationPlayback"_s);
    QVERIFY(thumbnailPlayback);
    QTRY_VERIFY(findItem(editor, u"animationFrameXSpinBox"_s)->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(findItem(editor, u"animationFrameWidthSpinBox"_s)->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(system->editAnimation()->frameWidth(), 63);
    auto *shown = thumbnailPlayback->property("animation").value<Animation *>();
    QCOMPARE(shown, system->editAnimation());
    QCOMPARE(findItem(editor, row + u"ThumbnailPreviewSpriteImage"_s)->implicitWidth(), 63.0);
    QVERIFY(QMetaObject::invokeMethod(editor.find(u"animationSettingsPopup"_s), "reject"));
    QTRY_VERIFY(isClosed(editor, u"animationSettingsPopup"_s));
    QCOMPARE(animation->frameWidth(), 64);
    QCOMPARE(thumbnailPlayback->property("animation").value<Animation *>(), animation);
    QCOMPARE(findItem(editor, row + u"ThumbnailPreviewSpriteImage"_s)->implicitWidth(), 64.0);
    QCOMPARE(project->undoStack()->count(), stepsBeforeEdit + 1);

    // A double click on the name renames in place; Return commits one step.
    QQuickItem *nameField = nullptr;
    for (QObject *object : objectTree({findItem(editor, row)})) {
        if (object->objectName() == u"animationNameTextField"_s)
            nameField = qobject_cast<QQuickItem *>(object);
    }
    QVERIFY(nameField);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(nameField));
    QTRY_VERIFY(nameField->hasActiveFocus());
    replaceText(window, u"Walk"_s);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(animation->name(), u"Walk"_s);
    QCOMPARE(project->undoStack()->count(), stepsBeforeEdit + 2);
    QTRY_VERIFY(editor.canvas()->hasActiveFocus());
    project->undoStack()->undo();
    QVERIFY(animation->name() != u"Walk"_s);
}

void tst_AnimationPanelWindow::settingsPopupForgetsAWaitingAcceptWhenClosed()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(switchAnimationOn(editor));
    Animation *animation = project->animationSystem()->animationAt(0);
    const int steps = project->undoStack()->count();

    // Return after a text that commits to the same value: the popup waits for a commit that does
    // not come, and is then cancelled.
    QVERIFY(openSettings(editor, 0));
    QTRY_VERIFY(findItem(editor, u"animationFrameXSpinBox"_s)->hasActiveFocus());
    replaceText(window, u"00"_s);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(isOpen(editor, u"animationSettingsPopup"_s));
    // Escape closes it without cancelling as such.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(isClosed(editor, u"animationSettingsPopup"_s));

    // Opened again, a change of a value is only a change: the popup stays open.
    QVERIFY(openSettings(editor, 0));
    QTRY_VERIFY(findItem(editor, u"animationFrameXSpinBox"_s)->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(project->animationSystem()->editAnimation()->frameX(), 1);
    QTest::qWait(100);
    QVERIFY(isOpen(editor, u"animationSettingsPopup"_s));
    QCOMPARE(animation->frameX(), 0);
    QCOMPARE(project->undoStack()->count(), steps);

    // OK applies it.
    QVERIFY(QMetaObject::invokeMethod(editor.find(u"animationSettingsPopup"_s), "accept"));
    QTRY_VERIFY(isClosed(editor, u"animationSettingsPopup"_s));
    QCOMPARE(animation->frameX(), 1);
    QCOMPARE(project->undoStack()->count(), steps + 1);
}

void tst_AnimationPanelWindow::playSeekAndPreviewScale()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(switchAnimationOn(editor));
    AnimationPlayback *playback = project->animationSystem()->currentAnimationPlayback();
    ImageCanvas *canvas = editor.canvas();

    // Play steps the frames, and the preview shows the current one.
    QVERIFY(mouseClickItem(editor, u"animationPlayPauseButton"_s));
    QVERIFY(playback->isPlaying());
    QCOMPARE(findItem(editor, u"animationPlayPauseButton"_s)->property("text").toString(),
            u"\uf04c"_s);
    QTRY_VERIFY(playback->currentFrameIndex() != 0);
    QVERIFY(mouseClickItem(editor, u"animationPlayPauseButton"_s));
    QVERIFY(!playback->isPlaying());

    // Pressing the seek slider's end highlights the last frame's marker until released.
    QQuickItem *slider = findItem(editor, u"animationSeekSlider"_s);
    const QPoint end
            = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, end);
    QTRY_COMPARE(playback->currentFrameIndex(), 3);
    QCOMPARE(canvas->highlightedAnimationFrameIndex(), 3);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
    QTRY_COMPARE(canvas->highlightedAnimationFrameIndex(), -1);

    // The loop button follows the playback's loop.
    QVERIFY(playback->shouldLoop());
    QVERIFY(mouseClickItem(editor, u"animationLoopButton"_s));
    QVERIFY(!playback->shouldLoop());

    // The preview scale: OK keeps the slider's scale, Cancel puts the old one back.
    QQuickItem *preview = findItem(editor, u"animationPreviewContainerSpriteImage"_s);
    QCOMPARE(preview->implicitWidth(), 64.0);
    QVERIFY(mouseClickItem(editor, u"animationPanelSettingsToolButton"_s));
    QTRY_VERIFY(isOpen(editor, u"animationPreviewSettingsPopup"_s));
    QQuickItem *scaleSlider = findItem(editor, u"animationPreviewScaleSlider"_s);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            scaleSlider->mapToScene(QPointF(scaleSlider->width() - 1, scaleSlider->height() / 2))
                    .toPoint());
    QTRY_COMPARE(playback->scale(), 10.0);
    QCOMPARE(preview->scale(), 10.0);
    QVERIFY(QMetaObject::invokeMethod(editor.find(u"animationPreviewSettingsPopup"_s), "accept"));
    QTRY_VERIFY(isClosed(editor, u"animationPreviewSettingsPopup"_s));
    QCOMPARE(playback->scale(), 10.0);
    QTRY_VERIFY(canvas->hasActiveFocus());

    QVERIFY(mouseClickItem(editor, u"animationPanelSettingsToolButton"_s));
    QTRY_VERIFY(isOpen(editor, u"animationPreviewSettingsPopup"_s));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            scaleSlider->mapToScene(QPointF(1, scaleSlider->height() / 2)).toPoint());
    QTRY_COMPARE(playback->scale(), 0.5);
    QVERIFY(QMetaObject::invokeMethod(editor.find(u"animationPreviewSettingsPopup"_s), "reject"));
    QTRY_VERIFY(isClosed(editor, u"animationPreviewSettingsPopup"_s));
    QCOMPARE(playback->scale(), 10.0);
}

void tst_AnimationPanelWindow::exportGifAndCancelAnExport()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    LayeredImageProject *project = editor.layeredProject();
    project->setLayerImage(0, fourStrips({Qt::red, Qt::green, Qt::blue, Qt::yellow}));
    QVERIFY(switchAnimationOn(editor));
    GifExportProgress *progress = project->gifExportProgress();
    const QString gif = mDirectory->filePath(u"walk.gif"_s);

    // The button opens the file dialog; accepting it exports on a thread, the window meanwhile
    // showing the progress.
    QVERIFY(exportThroughDialog(editor, gif));
    QCOMPARE(editor.find(u"saveGifDialog"_s)->property("nameFilters").toStringList(),
            QStringList{u"GIF files (*.gif)"_s});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gif) && !progress->isRunning(), 60000);
    QTRY_VERIFY(isClosed(editor, u"gifExportPopup"_s));
    QVERIFY(isClosed(editor, u"errorPopup"_s));

    // A real decoder reads it back: four frames, each the colour of its strip.
    QImageReader reader(gif);
    QCOMPARE(reader.imageCount(), 4);
    for (const QColor &colour :
            {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        const QImage frame = reader.read();
        QCOMPARE(frame.size(), QSize(64, 256));
        QCOMPARE(frame.pixelColor(32, 128), colour);
    }
    QFile written(gif);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray exported = written.readAll();
    written.close();

    // A slow export (frames scaled ten times) is cancelled from its popup: the file of the first
    // export stays and nothing else is left in the folder.
    project->animationSystem()->currentAnimationPlayback()->setScale(10.0);
    project->animationSystem()->currentAnimation()->setFrameCount(64);
    QVERIFY(exportThroughDialog(editor, gif));
    QTRY_VERIFY(isOpen(editor, u"gifExportPopup"_s));
    QVERIFY(progress->isRunning());
    QVERIFY(!findItem(editor, u"exportGifButton"_s)->isEnabled());
    QVERIFY(mouseClickItem(editor, u"gifExportCancelButton"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isRunning(), 60000);
    QTRY_VERIFY(isClosed(editor, u"gifExportPopup"_s));
    QVERIFY(progress->framesWritten() < 64);
    QVERIFY(isClosed(editor, u"errorPopup"_s));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), exported);
    QCOMPARE(QDir(mDirectory->path()).entryList(QDir::Files), QStringList{u"walk.gif"_s});
}

// Each frame number shows at the top-left of its frame and only where the frame on screen can hold
// it: at zoom 1 the numbers of 16-pixel frames would lie over each other. Both panes, the second a
// narrow one.
void tst_AnimationPanelWindow::frameNumbersShowOnlyWhereTheirFramesHoldThem()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    ImageCanvas *canvas = editor.canvas();
    QVERIFY(switchAnimationOn(editor));
    Animation *animation = editor.layeredProject()->animationSystem()->currentAnimation();
    animation->setFrameWidth(16);
    animation->setFrameHeight(16);
    animation->setFrameCount(48);
    QVERIFY(canvas->areAnimationMarkersVisible());
    canvas->setSplitScreen(true);
    canvas->splitter()->setPosition(0.75);

    for (int paneIndex : {0, 1}) {
        CanvasPane *pane = canvas->paneAt(paneIndex);
        pane->setIntegerOffset(QPoint(10, 10));
        const QString paneName = canvas->objectName() + u"PaneItem"_s + QString::number(paneIndex);
        for (int zoom : {1, 2, 3, 4}) {
            pane->setZoomLevel(zoom);
            int shown = 0;
            for (int index = 0; index < animation->frameCount(); ++index) {
                const QQuickItem *marker = findItem(
                        editor, paneName + u"AnimationFrameMarker"_s + QString::number(index));
                QVERIFY(marker);
                if (!marker->isVisible())
                    continue;
                ++shown;
                const QQuickItem *shade = marker->childItems().constFirst();
                const QRectF frame(marker->position(), QSizeF(16 * zoom, 16 * zoom));
                const QRectF number(marker->position() + shade->position(), shade->size());
                QVERIFY2(frame.contains(number),
                        qPrintable(u"pane %1, zoom %2: number %3 at %4 leaves its frame %5"_s
                                        .arg(paneIndex)
                                        .arg(zoom)
                                        .arg(index + 1)
                                        .arg(QDebug::toString(number), QDebug::toString(frame))));
            }
            // From zoom 2 on the frames hold their numbers; the first frame lies in the pane.
            QCOMPARE(shown > 0, zoom > 1);
        }
    }
}

VEXLO_TEST_APPLESS_MAIN(tst_AnimationPanelWindow)

#include "tst_animationpanelwindow.moc"
