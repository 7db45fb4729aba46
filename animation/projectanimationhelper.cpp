/*
 * Changes to the animation list leave here as commands, while their data comes from the animation
 * system at the moment of the call. Adding and duplicating are gated by the shared flag; changing,
 * moving and removing rely on the index being valid instead. Modify and rename meet in
 * changeAnimation(), which compares the edit animation with the stored one before building a
 * command. GIF export bypasses the undo path: the exporter is started directly and its later
 * outcome comes back through the signal connected in the constructor.
 */
#include "animation/projectanimationhelper.h"

#include "animation/addanimationcommand.h"
#include "animation/animationsystem.h"
#include "animation/changeanimationordercommand.h"
#include "animation/deleteanimationcommand.h"
#include "animation/duplicateanimationcommand.h"
#include "animation/modifyanimationcommand.h"
#include "projects/project.h"
#include "projects/projectutils.h"

ProjectAnimationHelper::ProjectAnimationHelper(
        Project *project, AnimationSystem *animationSystem, const bool *usingAnimation)
    : mProject(project)
    , mAnimationSystem(animationSystem)
    , mUsingAnimation(usingAnimation)
    , mExporter(&mExportProgress)
{
    // The project is the context object, so the connection ends with it and the lambda cannot run
    // with a dangling pointer.
    QObject::connect(&mExporter, &GifExporter::finished, project,
            [project](bool succeeded, bool cancelled, const QString &errorMessage) {
                // A cancelled export also counts as not succeeded, so both flags are tested to
                // keep a cancellation from being shown as an error.
                if (!succeeded && !cancelled)
                    project->error(errorMessage);
            });
}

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

    // A missing index ends the call without a warning, unlike in the change and remove operations.
    const Animation *animation = mAnimationSystem->animationAt(index);
    if (!animation)
        return;

    const QString name = mAnimationSystem->generateDuplicateName(animation);
    if (name.isEmpty()) {
        qWarning() << "Failed to generate duplicate name for" << animation->name();
        return;
    }

    // The count is one past the last index: with three animations at 0 to 2, the command receives
    // 3.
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

    // A dialog that changed nothing pushes nothing. A rename looks at the name alone: the edit
    // animation's other settings may still be those of an earlier dialog.
    const Animation *edited = mAnimationSystem->editAnimation();
    if (changed == NameOnly ? edited->name() == animation->name() : *edited == *animation)
        return;

    // A rename fills the command with the animation's own settings, so only the name differs. If
    // "run" plays at 8 fps and the edit animation says "walk" at 12 fps, a rename pushes "walk"
    // with 8 and a modification pushes "walk" with 12.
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
    // This also turns away -1, the index when there is no current animation, which would otherwise
    // give a target of -2.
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

    // With three animations, index 1 moves to 2, while index 2 has already been refused because it
    // equals the count less one.
    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("ChangeAnimationOrderCommand"),
                    new ChangeAnimationOrderCommand(mAnimationSystem, current, current + 1));
}

void ProjectAnimationHelper::removeAnimation(int index)
{
    // The lookup serves only as an existence test; the command is given the index, not the
    // animation.
    if (!mAnimationSystem->animationAt(index)) {
        qWarning() << "Cannot remove animation at index" << index << "because it does not exist";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("RemoveAnimationCommand"),
                    new DeleteAnimationCommand(mAnimationSystem, index));
}

// The message is written only when the result is false; on success the caller's string is left as
// it was.
bool ProjectAnimationHelper::exportGif(const QUrl &url, QString &errorMessage)
{
    if (!*mUsingAnimation) {
        errorMessage = QObject::tr(
                "Cannot export as GIF because the project isn't using animation");
        return false;
    }
    // True means only that the export has begun. A failure after this point can no longer be
    // returned and arrives through the finished signal.
    if (!mExporter.start(
                mProject->exportedImage(), url, *mAnimationSystem->currentAnimationPlayback())) {
        errorMessage = QObject::tr("Cannot export a GIF while another is being exported");
        return false;
    }
    return true;
}

GifExportProgress *ProjectAnimationHelper::exportProgress()
{
    // The same object serves every export and belongs to this helper, so callers must not delete
    // it or keep it longer than the helper.
    return &mExportProgress;
}
