#include "animation/projectanimationhelper.h"

#include "animation/addanimationcommand.h"
#include "animation/animationsystem.h"
#include "animation/changeanimationordercommand.h"
#include "animation/deleteanimationcommand.h"
#include "animation/duplicateanimationcommand.h"
#include "animation/gifexport.h"
#include "animation/modifyanimationcommand.h"
#include "projects/project.h"
#include "projects/projectutils.h"

ProjectAnimationHelper::ProjectAnimationHelper(
        Project *project, AnimationSystem *animationSystem, const bool *usingAnimation)
    : mProject(project)
    , mAnimationSystem(animationSystem)
    , mUsingAnimation(usingAnimation)
{}

void ProjectAnimationHelper::addAnimation()
{
    if (!*mUsingAnimation) {
        qWarning() << "Can't add animations when mUsingAnimation is false";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("AddAnimationCommand"),
                    new AddAnimationCommand(mAnimationSystem, mProject->size()));
}

void ProjectAnimationHelper::duplicateAnimation(int index)
{
    if (!*mUsingAnimation) {
        qWarning() << "Can't duplicate animations when mUsingAnimation is false";
        return;
    }

    const Animation *animation = mAnimationSystem->animationAt(index);
    if (!animation)
        return;

    const QString name = mAnimationSystem->generateDuplicateName(animation);
    if (name.isEmpty()) {
        qWarning() << "Failed to generate duplicate name for" << animation->name();
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("DuplicateAnimationCommand"),
                    new DuplicateAnimationCommand(
                            mAnimationSystem, index, mAnimationSystem->animationCount(), name));
}

void ProjectAnimationHelper::modifyAnimation(int index)
{
    changeAnimation(index, QStringLiteral("modify"), AllSettings);
}

void ProjectAnimationHelper::renameAnimation(int index)
{
    changeAnimation(index, QStringLiteral("rename"), NameOnly);
}

void ProjectAnimationHelper::changeAnimation(
        int index, const QString &verb, ChangedSettings changed)
{
    const Animation *animation = mAnimationSystem->animationAt(index);
    if (!animation) {
        qWarning().noquote() << "Cannot" << verb << "animation" << index
                             << "because it does not exist";
        return;
    }

    // The whole edit animation is compared, also for a rename: a dialog that changed nothing
    // pushes nothing.
    const Animation *edited = mAnimationSystem->editAnimation();
    if (*edited == *animation)
        return;

    const Animation *settings = changed == AllSettings ? edited : animation;
    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("ModifyAnimationCommand"),
                    new ModifyAnimationCommand(mAnimationSystem, index, edited->name(),
                            settings->fps(), settings->frameCount(), settings->frameX(),
                            settings->frameY(), settings->frameWidth(), settings->frameHeight(),
                            settings->isReverse()));
}

void ProjectAnimationHelper::moveCurrentAnimationUp()
{
    const int current = mAnimationSystem->currentAnimationIndex();
    if (current <= 0) {
        qWarning() << "Cannot move current animation up as it's already at the top";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("ChangeAnimationOrderCommand"),
                    new ChangeAnimationOrderCommand(mAnimationSystem, current, current - 1));
}

void ProjectAnimationHelper::moveCurrentAnimationDown()
{
    const int current = mAnimationSystem->currentAnimationIndex();
    // No current animation (-1) has nothing to move either.
    if (current < 0 || current >= mAnimationSystem->animationCount() - 1) {
        qWarning() << "Cannot move current animation down as it's already at the bottom";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("ChangeAnimationOrderCommand"),
                    new ChangeAnimationOrderCommand(mAnimationSystem, current, current + 1));
}

void ProjectAnimationHelper::removeAnimation(int index)
{
    if (!mAnimationSystem->animationAt(index)) {
        qWarning() << "Cannot remove animation at index" << index << "because it does not exist";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("RemoveAnimationCommand"),
                    new DeleteAnimationCommand(mAnimationSystem, index));
}

bool ProjectAnimationHelper::exportGif(const QUrl &url, QString &errorMessage)
{
    if (!*mUsingAnimation) {
        errorMessage = QObject::tr(
                "Cannot export as GIF because the project isn't using animation");
        return false;
    }
    return ImageUtils::exportGif(mProject->exportedImage(), url,
            *mAnimationSystem->currentAnimationPlayback(), errorMessage, &mExportProgress);
}

GifExportProgress *ProjectAnimationHelper::exportProgress()
{
    return &mExportProgress;
}
