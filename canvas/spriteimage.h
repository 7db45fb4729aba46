#ifndef SPRITEIMAGE_H
#define SPRITEIMAGE_H

#include "animation/animationplayback.h"
#include "projects/project.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Shows the current frame of a playback, cut from its project's exported image, at the frame's
// size; the user interface scales the item itself. It repaints when the frame, the animation's
// frame geometry or the project's contents change.
class SpriteImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(Project *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(AnimationPlayback *animationPlayback READ animationPlayback WRITE
                    setAnimationPlayback NOTIFY animationPlaybackChanged)
    QML_ELEMENT

public:
    explicit SpriteImage(QQuickItem *parent = nullptr);

    Project *project() const;
    void setProject(Project *project);

    AnimationPlayback *animationPlayback() const;
    void setAnimationPlayback(AnimationPlayback *animationPlayback);

    void paint(QPainter *painter) override;

signals:
    void projectChanged();
    void animationPlaybackChanged();

private slots:
    void onNeedsUpdate();
    void onFrameSizeChanged();
    void onAnimationChanged(Animation *oldAnimation);

private:
    void updateImplicitSize();

    QPointer<Project> mProject;
    QPointer<AnimationPlayback> mAnimationPlayback;
};

#endif // SPRITEIMAGE_H
