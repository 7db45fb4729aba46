/*
 * Takes a preview through its states with three fields that are set and reset together. begin()
 * keeps the target's images and turns the preview on, preview() checks a result before it touches
 * anything and then shows it, and end() commits or rolls back and leaves the clearing to drop(). A
 * modification of None while active means that nothing has been shown yet. The images are read and
 * replaced through the target, while signals and undo steps go through the project.
 */
#include "projects/livepreview.h"

#include "projects/projectutils.h"

#include <algorithm>

LivePreview::LivePreview(Project *project, Target *target,
        const QMap<Modification, Commit> &commits, LoggingCategory loggingCategory)
    : mProject(project)
    , mTarget(target)
    , mCommits(commits)
    , mLoggingCategory(loggingCategory)
{}

bool LivePreview::isActive() const
{
    return mActive;
}

LivePreview::Modification LivePreview::modification() const
{
    return mModification;
}

const QList<QImage> &LivePreview::imagesBefore() const
{
    return mImagesBefore;
}

void LivePreview::begin()
{
    qCDebug(mLoggingCategory) << "beginLivePreview called";
    // A second begin must not take the images shown as the ones to go back to.
    if (mActive) {
        qWarning() << "Live preview already active";
        return;
    }

    mImagesBefore = mTarget->livePreviewImages();
    mActive = true;
}

void LivePreview::preview(Modification modification, const QList<QImage> &images)
{
    qCDebug(mLoggingCategory) << "makeLivePreviewModification called with modification"
                              << modification;
    if (mProject->warnIfLivePreviewNotActive(QStringLiteral("make live preview modification")))
        return;

    if (!mCommits.contains(modification)) {
        qWarning() << "Cannot make live preview modification" << modification
                   << "as this project has no such modification";
        return;
    }
    // The first accepted preview fixes the modification until drop() resets it, since end() has
    // one commit to choose.
    if (mModification != Modification::None && mModification != modification) {
        qWarning() << "Cannot make live preview modification" << modification
                   << "as it is different"
                   << "to the current modification of" << mModification;
        return;
    }
    const QString reason = unusable(images);
    if (!reason.isEmpty()) {
        qWarning().noquote() << "Cannot make live preview modification" << modification << reason;
        return;
    }

    // Set after the last check, so a refused call leaves both the images shown and the
    // modification as they were.
    mModification = modification;
    mTarget->setLivePreviewImages(images);
    emit mProject->contentsModified();
}

QString LivePreview::unusable(const QList<QImage> &images) const
{
    // A result that could not be made (an empty or too large size) would leave the project
    // without an image.
    if (std::any_of(
                images.begin(), images.end(), [](const QImage &image) { return image.isNull(); }))
        return QStringLiteral("with a null image");
    // Images are matched to their places by position, so three kept images need exactly three new
    // ones.
    if (images.size() != mImagesBefore.size()) {
        return QStringLiteral("with %1 images for %2").arg(images.size()).arg(mImagesBefore.size());
    }
    return QString();
}

void LivePreview::end(Project::LivePreviewModificationAction action)
{
    qCDebug(mLoggingCategory) << "endLivePreview called with modificationAction" << action;
    if (!mActive) {
        qWarning() << "Can't end live preview as it isn't active";
        return;
    }

    // A preview in which nothing was shown leaves nothing to commit or roll back.
    if (mModification != Modification::None) {
        if (action == Project::CommitModification) {
            // The lookup finds an entry, because preview() accepts just the modifications that
            // mCommits contains. The images shown at this moment become the command's after state.
            const Commit &commit = mCommits.value(mModification);
            ProjectUtils::addChangeInMacro(mProject, commit.macroText,
                    commit.createCommand(mImagesBefore, mTarget->livePreviewImages()));
        } else {
            mTarget->setLivePreviewImages(mImagesBefore);
            emit mProject->contentsModified();
        }
    }
    // Comes last because both branches above still read mImagesBefore or mModification, which this
    // clears.
    drop();
}

void LivePreview::drop()
{
    mActive = false;
    mModification = Modification::None;
    mImagesBefore.clear();
}
