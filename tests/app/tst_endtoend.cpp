#include "endtoendfixture.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace EndToEnd;

namespace {

// Where the layer panel shows its "+" button and the name of its top row in a window of the
// default size, with the fonts the editor brings along.
const QPoint newLayerButton(988, 778);
const QPoint topLayerName(1092, 623);

} // namespace

// A newcomer's first session with the real editor, from outside.
class tst_EndToEnd : public EndToEndFixture
{
    Q_OBJECT

private slots:
    void firstRunDrawsAddsALayerAndSaves();
    void savedFileHoldsTheStrokeAndTheNewLayer();
    void secondRunReopensTheRecentFile();
    void newImageWithARenamedLayerIsSavedAndReopened();

private:
    // What the first run leaves for the later ones.
    QString mSavedPath;
    QRect mImageOnScreen;
    QPoint mStrokeStart;
    QPoint mStrokeEnd;
    QRgb mStrokeColour = 0;
};

void tst_EndToEnd::firstRunDrawsAddsALayerAndSaves()
{
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));

    // The new project's opaque white image lies in the middle of the canvas: find it on screen.
    mImageOnScreen = imageOnScreen();
    QCOMPARE(mImageOnScreen.size(), QSize(256, 256));

    // A horizontal stroke with the pen, the tool a new project starts with.
    const QPoint centre = mImageOnScreen.center();
    mStrokeStart = centre - QPoint(40, 0);
    mStrokeEnd = centre + QPoint(40, 0);
    QStringList stroke = QStringList{QStringLiteral("xdotool"),
            QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                    + position(mStrokeStart)
                    + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int x = mStrokeStart.x() + 20; x <= mStrokeEnd.x(); x += 20)
        stroke += QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                + position(QPoint(x, centre.y()));
    // The pointer leaves the image afterwards: the canvas draws a cursor where it is.
    stroke += QStringList{QStringLiteral("mouseup"),
            QStringLiteral("1"),
                    QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
                            + position(mImageOnScreen.bottomRight() + QPoint(100, 0));
    QVERIFY(runClient(stroke));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled*"), stepTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(windowImage().pixel(mStrokeStart) != white, stepTimeout);
    mStrokeColour = windowImage().pixel(mStrokeStart);
    // Every pixel between the points the pointer passed is painted.
    const auto strokeOnScreen = [&] {
        const QImage image = windowImage();
        QString row;
        for (int x = mStrokeStart.x() - 1; x <= mStrokeEnd.x() + 1; ++x)
            row += image.pixel(x, centre.y()) == mStrokeColour ? QLatin1Char('#')
                                                               : QLatin1Char('.');
        return row;
    };
    const QString paintedRow = QLatin1Char('.')
            + QString(mStrokeEnd.x() - mStrokeStart.x() + 1, QLatin1Char('#')) + QLatin1Char('.');
    QTRY_COMPARE_WITH_TIMEOUT(strokeOnScreen(), paintedRow, stepTimeout);
    QCOMPARE(windowImage().pixel(centre + QPoint(0, 5)), white);

    // The layer panel's "+" adds a layer. The editor handles the input in order, so the saved file
    // shows whether the click reached the button.
    QVERIFY(clickAt(newLayerButton));
    QVERIFY(runClient({QStringLiteral("xdotool"),
            QStringLiteral("mousemove"),
                    QStringLiteral("--window"), mWindow,
                            QString::number(mImageOnScreen.right() + 100),
                            QString::number(mImageOnScreen.bottom())}));

    saveAsInWorkingDirectory(QStringLiteral("first.vlp"));
    mSavedPath = QDir(mWorkingDirectory).filePath(QStringLiteral("first.vlp"));

    quitEditor();
}

void tst_EndToEnd::savedFileHoldsTheStrokeAndTheNewLayer()
{
    QVERIFY(!mSavedPath.isEmpty());
    LayeredImageProject project;
    project.load(QUrl::fromLocalFile(mSavedPath));
    QVERIFY(project.hasLoaded());
    QCOMPARE(project.size(), QSize(256, 256));
    QCOMPARE(project.layerCount(), 2);

    // The pixels under the stroke took the colour shown on screen; the others stayed white.
    const QImage image = project.flattenedImage();
    const QPoint offset = mImageOnScreen.topLeft();
    for (int x = mStrokeStart.x(); x <= mStrokeEnd.x(); ++x)
        QCOMPARE(image.pixel(QPoint(x, mStrokeStart.y()) - offset), mStrokeColour);
    QCOMPARE(image.pixel(mStrokeStart - offset - QPoint(1, 0)), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(mStrokeStart - offset + QPoint(0, 1)), qRgb(255, 255, 255));
}

void tst_EndToEnd::secondRunReopensTheRecentFile()
{
    QVERIFY(!mSavedPath.isEmpty());
    // The user asks for the last project on start-up; the first run listed the saved file.
    {
        QSettings store(
                mHome.filePath(QStringLiteral("config/Vexlo/Vexlo.conf")), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList().value(0),
                QUrl::fromLocalFile(mSavedPath).toString());
        store.setValue(QStringLiteral("loadLastOnStartup"), true);
    }
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), mSavedPath);
    // The stroke is back on screen.
    QTRY_COMPARE_WITH_TIMEOUT(windowImage().pixel(mStrokeEnd), mStrokeColour, stepTimeout);

    quitEditor();
}

// File > New by keyboard: the kind chooser, the layered image's size typed into its dialog; then
// the top layer renamed in the layer panel by a double click and typing; saved; and the next run
// opens it again.
void tst_EndToEnd::newImageWithARenamedLayerIsSavedAndReopened()
{
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), mSavedPath);

    // The chooser focuses its last kind; the layered image is two kinds up.
    QVERIFY(pressKeys(QStringLiteral("ctrl+n")));
    const QImage before = windowImage();
    QTRY_VERIFY_WITH_TIMEOUT(windowImage() != before, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("shift+Tab")));
    QVERIFY(pressKeys(QStringLiteral("shift+Tab")));
    QVERIFY(pressKeys(QStringLiteral("space")));
    // The size dialog opens with the width's text selected.
    QVERIFY(typeText(QStringLiteral("64")));
    QVERIFY(pressKeys(QStringLiteral("Tab")));
    QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    QVERIFY(typeText(QStringLiteral("32")));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled"), stepTimeout);

    QVERIFY(doubleClickUntilThePictureChanges(topLayerName));
    QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    QVERIFY(typeText(QStringLiteral("Sky")));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled*"), stepTimeout);
    saveAsInWorkingDirectory(QStringLiteral("second.vlp"));
    const QString path = QDir(mWorkingDirectory).filePath(QStringLiteral("second.vlp"));
    quitEditor();

    {
        LayeredImageProject project;
        project.load(QUrl::fromLocalFile(path));
        QVERIFY(project.hasLoaded());
        QCOMPARE(project.size(), QSize(64, 32));
        QCOMPARE(project.layerCount(), 1);
        QCOMPARE(project.layerAt(0)->name(), QStringLiteral("Sky"));
    }

    // The next run opens the saved project as the last one.
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), path);
    quitEditor();
}

VEXLO_TEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
