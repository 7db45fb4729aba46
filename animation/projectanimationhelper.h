#ifndef PROJECTANIMATIONHELPER_H
#define PROJECTANIMATIONHELPER_H

#include "animation/gifexporter.h"
#include "animation/gifexportprogress.h"

#include <QString>

class QUrl;

class AnimationSystem;
class Project;

// Turns a project's animation operations into undo steps: each checks its precondition, then pushes
// one command inside a macro of its own. Every project forwards its operations of the same names
// here.
class ProjectAnimationHelper
{
public:
    // usingAnimation points at the project's flag, which is read at each call.
    ProjectAnimationHelper(
            Project *project, AnimationSystem *animationSystem, const bool *usingAnimation);

    void addAnimation();
    void duplicateAnimation(int index);
    // Both take their values from the system's edit animation; renaming changes only the name.
    void modifyAnimation(int index);
    void renameAnimation(int index);
    void moveCurrentAnimationUp();
    void moveCurrentAnimationDown();
    void removeAnimation(int index);

    // Starts writing the current animation, cut from the project's exported image, as an
    // animated GIF on a thread of its own; exportProgress() follows it and can cancel it. False,
    // with the reason in errorMessage, when the project isn't using animation or an export is
    // still running. A started export that fails reports through the project's error(); a
    // cancelled one keeps an existing file and reports nothing.
    bool exportGif(const QUrl &url, QString &errorMessage);
    GifExportProgress *exportProgress();

private:
    enum ChangedSettings {
        AllSettings,
        NameOnly
    };

    // Pushes the name of the edit animation and, unless only the name changes, its other settings.
    void changeAnimation(int index, const QString &verb, ChangedSettings changed);

    Project *mProject = nullptr;
    AnimationSystem *mAnimationSystem = nullptr;
    const bool *mUsingAnimation = nullptr;
    GifExportProgress mExportProgress;
    // Declared after the progress, which it uses until it has stopped.
    GifExporter mExporter;
};

#endif // PROJECTANIMATIONHELPER_H
