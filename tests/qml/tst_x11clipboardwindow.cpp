#include "canvas/imagecanvas.h"
#include "editor.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"
#include "xvfbserver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QZerezUzaIntegrationPlugin)

// The editor on its own platform plugin and a private X server, pasting an image that another X
// client put on the system clipboard: Ctrl+V in the window floats exactly those pixels over the
// current layer, and confirming puts them into it as one undo step.
class tst_X11ClipboardWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void imageFromAnotherClientPastesWithItsPixels();
};

void tst_X11ClipboardWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
}

void tst_X11ClipboardWindow::imageFromAnotherClientPastesWithItsPixels()
{
    // Opaque, semi-transparent and clear pixels, each different, in a shape that is not square.
    QImage offered(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < offered.height(); ++y) {
        for (int x = 0; x < offered.width(); ++x)
            offered.setPixel(x, y, qRgba(40 * x + 10, 90 * y + 5, 200 - 30 * x, (x + y) % 3 * 127));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("offered.png"));
    QVERIFY(offered.save(path));

    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    ImageCanvas *canvas = editor.canvas();
    LayeredImageProject *project = editor.layeredProject();
    QVERIFY(project);
    // A clear layer, so that the confirmed paste holds the offered pixels as they are.
    project->currentLayer()->image()->fill(Qt::transparent);
    const QImage before = project->currentLayer()->image()->copy();
    const int steps = project->undoStack()->count();

    // Another program takes the clipboard with the PNG and serves it until it is ended.
    QProcess other;
    other.setStandardOutputFile(QProcess::nullDevice());
    other.start(QStringLiteral("xclip"),
            {QStringLiteral("-quiet"),
                    QStringLiteral("-selection"),
                            QStringLiteral("clipboard"),
                                    QStringLiteral("-t"),
                                            QStringLiteral("image/png"),
                                                    QStringLiteral("-i"), path});
    QVERIFY2(other.waitForStarted(), qPrintable(other.errorString()));
    const auto stopOther = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->image().isNull(), 20000);

    QTest::keySequence(window, QKeySequence::Paste);
    QVERIFY(canvas->hasSelection());
    QCOMPARE(canvas->selectionArea(), QRect(QPoint(0, 0), offered.size()));
    QCOMPARE(canvas->tool(), ImageCanvas::SelectionTool);
    // Floating: the layer is untouched until the paste is confirmed.
    QCOMPARE(project->currentLayer()->image()->copy(), before);

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!canvas->hasSelection());
    const QImage *layer = project->currentLayer()->image();
    QCOMPARE(layer->copy(QRect(QPoint(0, 0), offered.size())),
            offered.convertToFormat(layer->format()));
    QCOMPARE(project->undoStack()->count(), steps + 1);
    project->undoStack()->undo();
    QCOMPARE(project->currentLayer()->image()->copy(), before);
}

// The editor makes its application object on the X server the test starts.
VEXLO_TEST_CUSTOM_MAIN(tst_X11ClipboardWindow, [](int argc, char **argv) {
    return XvfbServer::runEditorTests(
            argc, argv, [] { return std::make_unique<tst_X11ClipboardWindow>(); });
})

#include "tst_x11clipboardwindow.moc"
