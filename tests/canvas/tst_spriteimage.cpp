/*
 * Checks that a sprite item sizes itself from the current animation's frame and paints that frame
 * out of the project's exported image. Before each test, init() builds a fresh project and item
 * and puts the shared animation and playback back to known values, but leaves the item
 * unconnected. Each test then attaches the project and, where needed, a playback, changes one of
 * them, and compares the implicit size or the result of painted() with a cut from the sheet.
 */
#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "canvas/spriteimage.h"
#include "layeredtestutils.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The sprite item shows the playback's current frame, cut from the project's exported image, and
// follows the frame, the animation's geometry and the project.
class tst_SpriteImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutAnimationItIsEmpty();
    void paintsTheCurrentFrame_data();
    void paintsTheCurrentFrame();
    void followsTheFrameGeometry();
    void followsTheProjectsContents();
    void followsTheAnimationOfItsPlayback();

private:
    // What the item paints into an image of its implicit size (at least 1 x 1).
    QImage painted();

    std::unique_ptr<LayeredImageProject> mProject;
    QImage mSheet;
    Animation mAnimation;
    AnimationPlayback mPlayback;
    // Declared last, so it is destroyed first, while the project, animation and playback members
    // still exist.
    std::unique_ptr<SpriteImage> mItem;
};

namespace {

// A sheet of 48 x 32 whose every pixel is distinct.
QImage numberedSheet()
{
    QImage sheet(48, 32, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sheet.height(); ++y) {
        // The largest channel values are 47 * 5 = 235 and 31 * 7 = 217, so nothing wraps at 255
        // and no two positions share a colour.
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, qRgb(x * 5, y * 7, 200));
    }
    return sheet;
}

} // namespace

void tst_SpriteImage::init()
{
    mProject = std::make_unique<LayeredImageProject>();
    mProject->createNew(48, 32, true);
    mSheet = numberedSheet();
    mProject->setLayerImage(0, mSheet);
    // The animation and playback live as long as the test object, and tests change them (frame x
    // to 0, width to 8 or 10), so each value is set again here.
    mAnimation.setFrameX(16);
    mAnimation.setFrameY(0);
    mAnimation.setFrameWidth(16);
    mAnimation.setFrameHeight(16);
    mAnimation.setFrameCount(3);
    mPlayback.setAnimation(&mAnimation);
    mPlayback.setCurrentFrameIndex(0);
    mItem = std::make_unique<SpriteImage>();
}

QImage tst_SpriteImage::painted()
{
    // An item without a frame has implicit size 0 x 0, and a painter cannot draw on a null image,
    // hence the minimum of one pixel.
    QImage image(qMax(1, int(mItem->implicitWidth())), qMax(1, int(mItem->implicitHeight())),
            QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, pixels the item leaves alone
    // would make comparisons random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    mItem->paint(&painter);
    return image;
}

void tst_SpriteImage::withoutAnimationItIsEmpty()
{
    mItem->setProject(mProject.get());
    QCOMPARE(mItem->implicitWidth(), 0.0);
    QCOMPARE(mItem->implicitHeight(), 0.0);
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QCOMPARE(painted(), empty);

    // The second way to have no animation: a playback is set, but it has none itself.
    AnimationPlayback withoutAnimation;
    mItem->setAnimationPlayback(&withoutAnimation);
    QCOMPARE(mItem->implicitWidth(), 0.0);
    QCOMPARE(painted(), empty);
}

void tst_SpriteImage::paintsTheCurrentFrame_data()
{
    QTest::addColumn<int>("frameIndex");
    QTest::addColumn<QRect>("source");
    // Three frames of 16 fit a row of the 48-wide sheet, counted from (16, 0).
    QTest::newRow("first") << 0 << QRect(16, 0, 16, 16);
    QTest::newRow("second") << 1 << QRect(32, 0, 16, 16);
    // 16 + 2 * 16 = 48 is the sheet's width, so the third frame wraps to x = 0, not back to the
    // start x of 16, and one frame height down.
    QTest::newRow("third, on the next row") << 2 << QRect(0, 16, 16, 16);
}

void tst_SpriteImage::paintsTheCurrentFrame()
{
    QFETCH(int, frameIndex);
    QFETCH(QRect, source);

    QSignalSpy projectSpy(mItem.get(), &SpriteImage::projectChanged);
    QSignalSpy playbackSpy(mItem.get(), &SpriteImage::animationPlaybackChanged);
    mItem->setProject(mProject.get());
    mItem->setAnimationPlayback(&mPlayback);
    // Setting the same playback again must not emit a second change signal.
    mItem->setAnimationPlayback(&mPlayback);
    QCOMPARE(projectSpy.size(), 1);
    QCOMPARE(playbackSpy.size(), 1);
    QCOMPARE(mItem->implicitWidth(), 16.0);
    QCOMPARE(mItem->implicitHeight(), 16.0);

    mPlayback.setCurrentFrameIndex(frameIndex);
    QCOMPARE(painted(), mSheet.copy(source));
}

void tst_SpriteImage::followsTheFrameGeometry()
{
    mItem->setProject(mProject.get());
    mItem->setAnimationPlayback(&mPlayback);
    // Created after the playback is attached, so the change from 0 to 16 is not counted.
    QSignalSpy widthSpy(mItem.get(), &QQuickItem::implicitWidthChanged);

    mAnimation.setFrameX(0);
    QCOMPARE(widthSpy.size(), 0);
    QCOMPARE(painted(), mSheet.copy(0, 0, 16, 16));

    mAnimation.setFrameWidth(8);
    QCOMPARE(widthSpy.size(), 1);
    QCOMPARE(mItem->implicitWidth(), 8.0);
    QCOMPARE(painted(), mSheet.copy(0, 0, 8, 16));
}

void tst_SpriteImage::followsTheProjectsContents()
{
    mItem->setProject(mProject.get());
    mItem->setAnimationPlayback(&mPlayback);
    QImage red(48, 32, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    mProject->setLayerImage(0, red);
    QCOMPARE(painted(), red.copy(16, 0, 16, 16));

    // Another project shows its own image; none shows nothing.
    LayeredImageProject other;
    other.createNew(48, 32, false);
    mItem->setProject(&other);
    QCOMPARE(painted().pixelColor(3, 3), QColor(Qt::white));
    mItem->setProject(nullptr);
    // Outside the image pixelColor() returns an invalid colour, which differs from transparent, so
    // this also requires the item to keep its frame size without a project.
    QCOMPARE(painted().pixelColor(3, 3), QColor(Qt::transparent));
}

void tst_SpriteImage::followsTheAnimationOfItsPlayback()
{
    mItem->setProject(mProject.get());
    mItem->setAnimationPlayback(&mPlayback);

    Animation other;
    other.setFrameWidth(4);
    other.setFrameHeight(2);
    other.setFrameCount(1);
    mPlayback.setAnimation(&other);
    QCOMPARE(mItem->implicitWidth(), 4.0);
    QCOMPARE(mItem->implicitHeight(), 2.0);

    // The animation left behind no longer sizes the item.
    mAnimation.setFrameWidth(10);
    QCOMPARE(mItem->implicitWidth(), 4.0);
    other.setFrameHeight(3);
    QCOMPARE(mItem->implicitHeight(), 3.0);

    // Nor does the old playback's animation after the playback changes.
    AnimationPlayback another;
    mItem->setAnimationPlayback(&another);
    QCOMPARE(mItem->implicitWidth(), 0.0);
    other.setFrameWidth(12);
    QCOMPARE(mItem->implicitWidth(), 0.0);
    // The playback outlives this function but the local animation does not, so it gets the member
    // animation back.
    mPlayback.setAnimation(&mAnimation);
}

VEXLO_TEST_MAIN(tst_SpriteImage)

#include "tst_spriteimage.moc"
