/*
 * Draws one animation frame, cut from the project's exported image, at the item's origin. Two
 * sources feed it: the project, whose signals mean that pixels may have changed, and the playback,
 * which supplies the animation and the frame index. The setters move the signal connections from
 * the old source to the new one, and onAnimationChanged() does the same for the animation inside
 * the playback. Changes only request an update; the image is exported and cut in paint().
 */
#include "canvas/spriteimage.h"

#include "animation/animationframe.h"

#include <QLoggingCategory>
#include <QPainter>

Q_LOGGING_CATEGORY(lcSpriteImage, "app.spriteImage")

SpriteImage::SpriteImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{}

Project *SpriteImage::project() const
{
    return mProject;
}

void SpriteImage::setProject(Project *project)
{
    if (project == mProject)
        return;

    // The undo stack is a sender of its own, so it has to be disconnected separately; otherwise
    // the old project's undo steps would go on repainting this item.
    if (mProject) {
        mProject->disconnect(this);
        mProject->undoStack()->disconnect(this);
    }

    mProject = project;

    // Pushed commands announce themselves through contentsModified; strokes and undone or redone
    // steps change pixels without it, so the undo stack's moves repaint too.
    if (mProject) {
        // One edit may trigger several of these signals. That is cheap, as update() only schedules
        // a repaint and Qt merges the requests made before the next frame.
        connect(mProject, &Project::contentsModified, this, &SpriteImage::onNeedsUpdate);
        connect(mProject, &Project::pixelsChanged, this, &SpriteImage::onNeedsUpdate);
        connect(mProject->undoStack(), &QUndoStack::indexChanged, this,
                &SpriteImage::onNeedsUpdate);
    }

    update();
    emit projectChanged();
}

AnimationPlayback *SpriteImage::animationPlayback() const
{
    return mAnimationPlayback;
}

void SpriteImage::setAnimationPlayback(AnimationPlayback *animationPlayback)
{
    if (animationPlayback == mAnimationPlayback)
        return;

    // The connections to the animation belong to this item, not to the playback, and must be cut
    // as well, or frame changes in the old animation would still arrive here.
    if (mAnimationPlayback) {
        mAnimationPlayback->disconnect(this);
        if (mAnimationPlayback->animation())
            mAnimationPlayback->animation()->disconnect(this);
    }

    mAnimationPlayback = animationPlayback;

    if (mAnimationPlayback) {
        connect(mAnimationPlayback, &AnimationPlayback::animationChanged, this,
                &SpriteImage::onAnimationChanged);
        connect(mAnimationPlayback, &AnimationPlayback::currentFrameIndexChanged, this,
                &SpriteImage::onNeedsUpdate);
    }

    // The old animation is already disconnected above, hence the null argument. The call is needed
    // even without a playback, as it resets the implicit size.
    onAnimationChanged(nullptr);
    emit animationPlaybackChanged();
}

void SpriteImage::paint(QPainter *painter)
{
    if (!mProject || !mAnimationPlayback || !mAnimationPlayback->animation())
        return;

    // Exported again on each paint, so no cached sheet can go stale.
    const QImage sheet = mProject->exportedImage();
    if (sheet.isNull())
        return;

    const Animation *animation = mAnimationPlayback->animation();
    const QImage frame = ImageUtils::imageForAnimationFrame(
            sheet, *mAnimationPlayback, mAnimationPlayback->currentFrameIndex());
    qCDebug(lcSpriteImage) << "painting sprite animation starting at"
                           << " frameX=" << animation->frameX() << " frameY=" << animation->frameY()
                           << " currentFrameIndex=" << mAnimationPlayback->currentFrameIndex();
    painter->drawImage(0, 0, frame);
}

void SpriteImage::onNeedsUpdate()
{
    update();
}

// The frame's width and height also set the item's implicit size, whereas a change of frameX or
// frameY only moves the cut and needs just a repaint.
void SpriteImage::onFrameSizeChanged()
{
    updateImplicitSize();
    update();
}

void SpriteImage::onAnimationChanged(Animation *oldAnimation)
{
    if (oldAnimation)
        oldAnimation->disconnect(this);

    // Done before the check for a missing animation, so that losing the animation shrinks the item
    // to 0 by 0 and repaints it.
    updateImplicitSize();
    update();

    Animation *animation = mAnimationPlayback ? mAnimationPlayback->animation() : nullptr;
    if (!animation)
        return;

    // Unique: the playback may hand over an animation that this item already follows.
    connect(animation, &Animation::frameXChanged, this, &SpriteImage::onNeedsUpdate,
            Qt::UniqueConnection);
    connect(animation, &Animation::frameYChanged, this, &SpriteImage::onNeedsUpdate,
            Qt::UniqueConnection);
    // Qt::UniqueConnection works for member functions but not for lambdas, so these connections
    // have to keep using named slots.
    connect(animation, &Animation::frameWidthChanged, this, &SpriteImage::onFrameSizeChanged,
            Qt::UniqueConnection);
    connect(animation, &Animation::frameHeightChanged, this, &SpriteImage::onFrameSizeChanged,
            Qt::UniqueConnection);
}

void SpriteImage::updateImplicitSize()
{
    const Animation *animation = mAnimationPlayback ? mAnimationPlayback->animation() : nullptr;
    if (animation)
        setImplicitSize(animation->frameWidth(), animation->frameHeight());
    else
        setImplicitSize(0, 0);
}
