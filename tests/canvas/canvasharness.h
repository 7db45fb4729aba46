#ifndef CANVASHARNESS_H
#define CANVASHARNESS_H

#include "canvas/imagecanvas.h"
#include "projects/imageproject.h"

#include <QEnterEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

// A real window with a canvas filling it, attached to a new image project: input goes in as
// window events, exactly as the platform would deliver it.
template<typename Canvas = ImageCanvas>
class CanvasHarness
{
public:
    explicit CanvasHarness(const QSize &windowSize = QSize(200, 100))
    {
        window.resize(windowSize);
        canvas = new Canvas(window.contentItem());
        canvas->setSize(QSizeF(windowSize));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    ~CanvasHarness()
    {
        if (canvas)
            canvas->setProject(nullptr);
    }

    void attachImageProject(const QSize &imageSize, bool transparent = true)
    {
        project = std::make_unique<ImageProject>();
        project->createNew(imageSize.width(), imageSize.height(), transparent);
        canvas->setProject(project.get());
    }

    // An image project over an 8 x 8 indexed 8-bit PNG file written into dir.
    void attachIndexedImageProject(const QTemporaryDir &dir)
    {
        QImage indexed(8, 8, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
        indexed.fill(1);
        const QString path = dir.filePath(QStringLiteral("indexed.png"));
        QVERIFY(indexed.save(path));
        project = std::make_unique<ImageProject>();
        project->load(QUrl::fromLocalFile(path));
        QCOMPARE(project->image()->format(), QImage::Format_Indexed8);
        canvas->setProject(project.get());
    }

    // Sets the first pane's whole-number zoom and offset.
    void setView(int zoom, const QPoint &offset)
    {
        canvas->firstPane()->setZoomLevel(zoom);
        canvas->firstPane()->setIntegerOffset(offset);
    }

    // The item point whose top-left corner shows scene pixel (x, y) in the first pane, nudged
    // into the pixel.
    QPoint itemPointForPixel(int x, int y) const
    {
        const int zoom = canvas->firstPane()->integerZoomLevel();
        const QPoint offset = canvas->firstPane()->integerOffset();
        return offset + QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
    }

    // The item point that shows the scene point exactly, in the first pane.
    QPoint itemPointForScenePoint(const QPoint &scenePoint) const
    {
        return canvas->firstPane()->integerOffset()
                + scenePoint * canvas->firstPane()->integerZoomLevel();
    }

    void press(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&window, button, modifiers, pos);
    }
    void move(const QPoint &pos) { QTest::mouseMove(&window, pos); }
    // The pointer coming into the window at pos, with no move after it.
    void enter(const QPoint &pos)
    {
        QEnterEvent event(pos, pos, window.mapToGlobal(QPointF(pos)));
        QCoreApplication::sendEvent(&window, &event);
    }
    void release(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(&window, button, modifiers, pos);
    }
    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        press(pos, button);
        release(pos, button);
    }

    QImage *image() const { return project->image(); }

    QQuickWindow window;
    Canvas *canvas = nullptr;
    std::unique_ptr<ImageProject> project;
};

// The texts of the stack's commands, oldest first.
inline QStringList undoTexts(const QUndoStack *stack)
{
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts.append(stack->text(i));
    return texts;
}

#endif // CANVASHARNESS_H
