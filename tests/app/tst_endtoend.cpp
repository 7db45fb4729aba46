#include "endtoendfixture.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace EndToEnd;

// A newcomer's first session: drawing, adding a layer and saving. Each test class here is a
// session of its own, run as a test of its own, with its own X server and settings store.
class tst_EndToEnd : public EndToEndFixture
{
    Q_OBJECT

private slots:
    void firstRunDrawsAddsALayerAndSaves();
    void savedFileHoldsTheStrokeAndTheNewLayer();
    void savedFileIsTheMostRecent();

private:
    // What the first run leaves for the later cases.
    QString mSavedPath;
    QRect mImageOnScreen;
    QPoint mStrokeStart;
    QPoint mStrokeEnd;
    QRgb mStrokeColour = 0;
};

// A start-up that reopens the last project, as the user asked.
class tst_EndToEndReopen : public EndToEndFixture
{
    Q_OBJECT

private slots:
    void lastProjectReopensOnStartup();
};

// File > New by keyboard, a layer renamed in the layer panel, and saved.
class tst_EndToEndNewImage : public EndToEndFixture
{
    Q_OBJECT

private slots:
    void newImageWithARenamedLayerIsSaved();
};

void tst_EndToEnd::firstRunDrawsAddsALayerAndSaves()
{
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));

    // The new project's opaque white image lies in the middle of the canvas, its layer's white
    // thumbnail in the layer panel, and the panel's buttons below its rows, the one that adds a
    // layer first.
    const QImage screen = windowImage();
    mImageOnScreen = whiteImageOnScreen(screen, screen.height() / 2);
    QCOMPARE(mImageOnScreen.size(), QSize(256, 256));
    const QRect thumbnail = whiteThumbnailOnScreen(screen, mImageOnScreen);
    QVERIFY2(thumbnail.isValid(), "no layer thumbnail on screen");
    const QPoint newLayerButton = plusSignIn(screen,
            QRect(0, thumbnail.bottom() + 1, screen.width(),
                    screen.height() - thumbnail.bottom() - 1));
    QVERIFY2(screen.rect().contains(newLayerButton), "no button that adds a layer on screen");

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
    QVERIFY(xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), mWindow}
            + position(mImageOnScreen.bottomRight() + QPoint(100, 0))));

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
    QCOMPARE(image.pixel(mStrokeStart - offset - QPoint(1, 0)), white);
    QCOMPARE(image.pixel(mStrokeStart - offset + QPoint(0, 1)), white);
}

void tst_EndToEnd::savedFileIsTheMostRecent()
{
    QVERIFY(!mSavedPath.isEmpty());
    const QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList().value(0),
            QUrl::fromLocalFile(mSavedPath).toString());
}

void tst_EndToEndReopen::lastProjectReopensOnStartup()
{
    // A white image with a black line in its lower left part, clear of its middle row and
    // column, listed as the most recent file.
    const QString path = QDir(mWorkingDirectory).filePath(QStringLiteral("last.vlp"));
    const QRect line(10, 200, 80, 1);
    {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        for (int x = line.left(); x <= line.right(); ++x)
            image.setPixel(x, line.top(), black);
        LayeredImageProject project;
        project.createNew(256, 256, false);
        project.setLayerImage(0, image);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(path)));
    }
    {
        QSettings store(settingsFile(), QSettings::IniFormat);
        store.setValue(
                QStringLiteral("recentFiles"), QStringList{QUrl::fromLocalFile(path).toString()});
        store.setValue(QStringLiteral("loadLastOnStartup"), true);
    }

    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), path);
    // The image is on screen, the line on it.
    const auto lineShows = [&] {
        const QImage screen = windowImage();
        const QRect shown = whiteImageOnScreen(screen, screen.height() / 2);
        if (shown.size() != QSize(256, 256))
            return false;
        for (int x = line.left(); x <= line.right(); ++x) {
            if (screen.pixel(shown.topLeft() + QPoint(x, line.top())) != black)
                return false;
        }
        return screen.pixel(shown.topLeft() + line.topLeft() + QPoint(0, 1)) == white;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lineShows(), stepTimeout);

    quitEditor();
}

// File > New by keyboard: the kind chooser, the layered image's size typed into its dialog; then
// the top layer renamed in the layer panel by a double click and typing; saved as the most
// recent file.
void tst_EndToEndNewImage::newImageWithARenamedLayerIsSaved()
{
    QVERIFY(startEditor(mHome.path()));
    waitForEditorWindow();
    QCOMPARE(windowName(), QStringLiteral("Untitled"));
    const QImage screen = windowImage();
    const QRect imageOnScreen = whiteImageOnScreen(screen, screen.height() / 2);
    QCOMPARE(imageOnScreen.size(), QSize(256, 256));
    // The top layer's row stays where its thumbnail shows now.
    const QRect thumbnail = whiteThumbnailOnScreen(screen, imageOnScreen);
    QVERIFY2(thumbnail.isValid(), "no layer thumbnail on screen");

    // The chooser focuses its last kind; the layered image is two kinds up.
    QVERIFY(pressKeys(QStringLiteral("ctrl+n")));
    QTRY_VERIFY_WITH_TIMEOUT(windowImage() != screen, stepTimeout);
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
    // The size dialog's shade lies over the window until the dialog has gone: then the new image,
    // twice as wide as high, shows in white in the middle of the canvas, and a click reaches the
    // panel under it.
    const auto newImageShows = [&] {
        const QRect shown = whiteImageOnScreen(windowImage(), imageOnScreen.center().y());
        return shown.width() >= 64 && shown.width() == 2 * shown.height();
    };
    QTRY_VERIFY_WITH_TIMEOUT(newImageShows(), stepTimeout);

    // A double click on the top layer's row opens its name for editing, which shows in the row.
    const QRect row(thumbnail.left(), thumbnail.top(), screen.width() - thumbnail.left(),
            thumbnail.height());
    const QImage closedName = windowImage().copy(row);
    QVERIFY(clickAt(thumbnail.center(), 2));
    QTRY_VERIFY_WITH_TIMEOUT(windowImage().copy(row) != closedName, stepTimeout);
    QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    QVERIFY(typeText(QStringLiteral("Sky")));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(windowName(), QStringLiteral("Untitled*"), stepTimeout);
    saveAsInWorkingDirectory(QStringLiteral("second.vlp"));
    const QString path = QDir(mWorkingDirectory).filePath(QStringLiteral("second.vlp"));
    quitEditor();

    LayeredImageProject project;
    project.load(QUrl::fromLocalFile(path));
    QVERIFY(project.hasLoaded());
    QCOMPARE(project.size(), QSize(64, 32));
    QCOMPARE(project.layerCount(), 1);
    QCOMPARE(project.layerAt(0)->name(), QStringLiteral("Sky"));
    // It is the project a start-up reopens (see tst_EndToEndReopen).
    const QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList().value(0),
            QUrl::fromLocalFile(path).toString());
}

VEXLO_TEST_MAIN(tst_EndToEnd)
VEXLO_TEST_MAIN(tst_EndToEndReopen)
VEXLO_TEST_MAIN(tst_EndToEndNewImage)
#include "tst_endtoend.moc"
