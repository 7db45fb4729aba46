// Timing of the animation panel's preview: a 64-frame animation of 64 x 64 frames, cut from a
// layered project of three 512 x 512 layers and shown at scale 4 in a window drawn by the software
// scene graph, one frame step and one rendered window at a time. Run by hand: bench_spriteimage
// [runs]

#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "benchmark.h"
#include "canvas/spriteimage.h"
#include "projects/layeredimageproject.h"
#include "stripedproject.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.*=false"));
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;

    LayeredImageProject project;
    fillWithStripedLayers(project, 512, 3);

    Animation animation;
    animation.setFps(60);
    animation.setFrameWidth(64);
    animation.setFrameHeight(64);
    animation.setFrameCount(64);
    AnimationPlayback playback;
    playback.setAnimation(&animation);
    playback.setScale(4.0);

    QQuickWindow window;
    window.resize(256, 256);
    SpriteImage sprite(window.contentItem());
    sprite.setProject(&project);
    sprite.setAnimationPlayback(&playback);
    sprite.setTransformOrigin(QQuickItem::TopLeft);
    sprite.setScale(playback.scale());
    sprite.setSmooth(false);
    window.show();
    window.grabWindow();

    int frame = 0;
    benchmark("preview frame of a 64-frame animation at scale 4, 3 layers", 64 * runs, [&] {
        frame = (frame + 1) % animation.frameCount();
        playback.setCurrentFrameIndex(frame);
        window.grabWindow();
    });
    return 0;
}
