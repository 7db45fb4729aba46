#include "endtoendfixture.h"
#include "testregistry.h"

#include <QTest>

using namespace EndToEnd;

// The keys of the real editor as a pixel artist uses them, through the platform plugin and real X
// input: modifier keys held alone, standard keys of the X11 desktop, and the focus around file
// dialogs. Every case starts the editor on a new project with settings of its own.
class tst_EditorInput : public EndToEndFixture
{
    Q_OBJECT

private slots:
    void shiftHeldDrawsALineWithAPreview();
    void altHeldPicksAColourUntilReleased();
    void shiftClickFillsEveryPixelOfTheColour();
    void ctrlPlusAndCtrlMinusZoom();
    void ctrlWClosesAndCtrlQQuits();
    void fileDialogsGiveTheKeysBackAndOpenCentred_data();
    void fileDialogsGiveTheKeysBackAndOpenCentred();
};

// With the pen, Shift held after a click shows a line from that click to the pointer; a click while
// it is held draws the line.
void tst_EditorInput::shiftHeldDrawsALineWithAPreview()
{
    startEditorOnANewProject();
    const QRect image = imageOnScreen();
    QCOMPARE(image.size(), QSize(256, 256));
    const QPoint start = image.topLeft() + QPoint(20, 20);
    const QPoint end = image.topLeft() + QPoint(120, 70);
    // The line passes through this pixel; the pointer never rests on it.
    const QPoint middle = image.topLeft() + QPoint(70, 45);

    // (The canvas draws its cursor over the pixel under the pointer: no pixel there is read.)
    QVERIFY(clickAt(start));
    QVERIFY(xdotool(QStringList{QStringLiteral("keydown"), QStringLiteral("shift"),
                            QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(end)));
    // The preview, before anything but the first dot is drawn.
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(middle), black, stepTimeout);
    QCOMPARE(windowImage().pixel(start), black);

    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("keyup"),
            QStringLiteral("shift")}));
    QVERIFY(xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(image.bottomRight() + QPoint(100, 0))));
    // Drawn: the line stays once Shift is let go, and the pixels beside it stay white.
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(end), black, stepTimeout);
    QCOMPARE(windowImage().pixel(middle), black);
    QCOMPARE(windowImage().pixel(middle + QPoint(0, 3)), white);
    QCOMPARE(windowImage().pixel(middle - QPoint(0, 3)), white);

    // The drawing is not kept: cleanup() ends the editor.
}

// Alt held turns the pen into the eyedropper; letting it go gives the pen back.
void tst_EditorInput::altHeldPicksAColourUntilReleased()
{
    startEditorOnANewProject();
    const QRect image = imageOnScreen();
    const QPoint dot = image.topLeft() + QPoint(30, 30);
    const QPoint whitePixel = image.topLeft() + QPoint(60, 30);

    // (The canvas draws its cursor over the pixel under the pointer: no pixel there is read.)
    QVERIFY(clickAt(dot));
    QVERIFY(xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(whitePixel)));
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(dot), black, stepTimeout);
    // Alt and a click on white pick white; the pen would have drawn black there.
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"),
            QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("alt")}));
    // Back to the pen, which now draws white over the black dot.
    QVERIFY(clickAt(dot));
    QVERIFY(xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(image.bottomRight() + QPoint(100, 0))));
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(dot), white, stepTimeout);
    QCOMPARE(windowImage().pixel(whitePixel), white);

    // The drawing is not kept: cleanup() ends the editor.
}

// Shift and a click with the fill tool fill every pixel of the clicked colour, also those that the
// clicked region does not touch.
void tst_EditorInput::shiftClickFillsEveryPixelOfTheColour()
{
    startEditorOnANewProject();
    const QRect image = imageOnScreen();
    const QPoint left = image.topLeft() + QPoint(50, 50);
    const QPoint right = image.topLeft() + QPoint(200, 50);

    // A line down the whole image parts it in two.
    QVERIFY(clickAt(image.topLeft() + QPoint(100, 0)));
    QVERIFY(xdotool(QStringList{QStringLiteral("keydown"), QStringLiteral("shift"),
                            QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(image.bottomLeft() + QPoint(100, 0))
            + QStringList{QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("keyup"),
                    QStringLiteral("shift")}));
    QTRY_COMPARE_WITH_TIMEOUT(
            windowImage().pixel(image.topLeft() + QPoint(100, 128)), black, stepTimeout);

    // The fill tool; Shift and a click on the left part.
    QVERIFY(pressKeys(QStringLiteral("4")));
    QVERIFY(xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(left)
            + QStringList{QStringLiteral("keydown"), QStringLiteral("shift"), QStringLiteral("click"),
                    QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("shift"),
                    QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(image.bottomRight() + QPoint(100, 0))));
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(left), black, stepTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(right), black, stepTimeout);

    // The drawing is not kept: cleanup() ends the editor.
}

// On a US layout "+" is Shift and "=": Ctrl++ zooms in all the same, as does the keypad's plus.
void tst_EditorInput::ctrlPlusAndCtrlMinusZoom()
{
    startEditorOnANewProject();
    // The pointer rests off the canvas, where the canvas draws no cursor over the image.
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow,
            QStringLiteral("1"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(widestRun(windowImage(), white), 256, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+plus")));
    QTRY_COMPARE_WITH_TIMEOUT(widestRun(windowImage(), white), 512, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+minus")));
    QTRY_COMPARE_WITH_TIMEOUT(widestRun(windowImage(), white), 256, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+KP_Add")));
    QTRY_COMPARE_WITH_TIMEOUT(widestRun(windowImage(), white), 512, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+shift+equal")));
    QTRY_VERIFY_WITH_TIMEOUT(widestRun(windowImage(), white) > 512, stepTimeout);

    quitEditor();
}

// On X11 the desktop's keys apply: Ctrl+W closes the project and Ctrl+Q quits.
void tst_EditorInput::ctrlWClosesAndCtrlQQuits()
{
    startEditorOnANewProject();
    QVERIFY(pressKeys(QStringLiteral("ctrl+w")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QString(), stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+q")));
    QVERIFY2(mEditor->waitForFinished(stepTimeout), "Ctrl+Q did not quit the editor");
    QCOMPARE(mEditor->exitStatus(), QProcess::NormalExit);
    QCOMPARE(mEditor->exitCode(), 0);
}

void tst_EditorInput::fileDialogsGiveTheKeysBackAndOpenCentred_data()
{
    QTest::addColumn<bool>("windowManager");

    QTest::newRow("without a window manager") << false;
    QTest::newRow("with a window manager") << true;
}

// Save As and Export, each opened by its keys twice: every time the dialog opens over the middle of
// the window and takes the keys, and once it is closed the window takes them again at once.
void tst_EditorInput::fileDialogsGiveTheKeysBackAndOpenCentred()
{
    QFETCH(bool, windowManager);

    if (windowManager)
        QVERIFY2(startWindowManager(), "the window manager did not start");
    startEditorOnANewProject();
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), mWindow, stepTimeout);

    for (const QString &keys : {QStringLiteral("ctrl+shift+s"), QStringLiteral("ctrl+shift+e"),
                 QStringLiteral("ctrl+shift+s"), QStringLiteral("ctrl+shift+e")}) {
        QVERIFY(pressKeys(keys));
        QTRY_VERIFY_WITH_TIMEOUT(
                !focusedWindow().isEmpty() && focusedWindow() != mWindow, stepTimeout);
        const QString dialog = focusedWindow();
        const QRect dialogGeometry = windowGeometry(dialog);
        const QRect mainGeometry = windowGeometry(mWindow);
        QVERIFY(dialogGeometry.isValid());
        // The toolkit leaves room for a title bar above a dialog that it centres.
        const QPoint offset = dialogGeometry.center() - mainGeometry.center();
        QVERIFY2(std::abs(offset.x()) <= 60 && std::abs(offset.y()) <= 60,
                qPrintable(QStringLiteral("%1 opened a dialog %2 pixels from the window's middle")
                                .arg(keys)
                                .arg(QDebug::toString(offset))));

        QVERIFY(pressKeys(QStringLiteral("Escape")));
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), mWindow, stepTimeout);
    }

    quitEditor();
}

VEXLO_TEST_MAIN(tst_EditorInput)
#include "tst_editorinput.moc"
