#ifndef LIVEPREVIEW_H
#define LIVEPREVIEW_H

#include "projects/project.h"

#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QString>

#include <functional>

class UndoCommand;

// The live preview of a project: begin() keeps the images as they are, each preview() shows a
// result that the project made from those kept images, and end() either commits what is shown as
// one undo step (from the kept images to the shown ones) or puts the kept images back. A preview
// shows one modification, however often it is adjusted; one in which nothing was shown ends
// without an undo step and without touching the images. What is previewed and how it is put in
// place is the project kind's part, through Target, as are the undo steps of its modifications.
class LivePreview
{
public:
    using Modification = Project::LivePreviewModification;

    // The images that a kind of project previews, in an order of its own (for a layered project
    // one per layer), and how they are put in place without an undo step.
    class Target
    {
    public:
        virtual QList<QImage> livePreviewImages() const = 0;
        virtual void setLivePreviewImages(const QList<QImage> &images) = 0;

    protected:
        ~Target() = default;
    };

    // The undo step that commits a modification: the text of its macro and the command, which
    // takes the images from before to after.
    struct Commit
    {
        QString macroText;
        std::function<UndoCommand *(const QList<QImage> &before, const QList<QImage> &after)>
                createCommand;
    };

    // A kind's logging category, as Q_LOGGING_CATEGORY defines it.
    using LoggingCategory = const QLoggingCategory &(*)();

    // The modifications of the kind are those that commits has an undo step for. The preview
    // logs under the kind's category.
    LivePreview(Project *project, Target *target, const QMap<Modification, Commit> &commits,
            LoggingCategory loggingCategory);

    bool isActive() const;
    // The modification shown so far; None before the first preview().
    Modification modification() const;
    // The images as they were when the preview began: what every preview() result is made from.
    const QList<QImage> &imagesBefore() const;

    void begin();
    // Shows images, one for each kept image, as the result of modification. Refused, with a
    // warning, outside a preview, for a modification that the kind has no undo step for or that
    // isn't the one shown so far, and for images that can't take the kept images' places.
    void preview(Modification modification, const QList<QImage> &images);
    void end(Project::LivePreviewModificationAction action);
    // Forgets a running preview without touching the images, as when the project closes.
    void drop();

private:
    // Why the images can't be shown, or nothing when they can.
    QString unusable(const QList<QImage> &images) const;

    Project *mProject = nullptr;
    Target *mTarget = nullptr;
    const QMap<Modification, Commit> mCommits;
    const LoggingCategory mLoggingCategory;
    bool mActive = false;
    Modification mModification = Modification::None;
    QList<QImage> mImagesBefore;
};

#endif // LIVEPREVIEW_H
