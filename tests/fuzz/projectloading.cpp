/*
 * Takes a file through the project manager's creation steps or a project's swatch import, then
 * reads the result back. Projects live only for the call, so no state passes between inputs.
 */
#include "projectloading.h"

#include "app/projectmanager.h"

namespace FuzzTargets {

void openProject(Project::Type type, const QUrl &url)
{
    // A project that fails is deleted with the manager.
    ProjectManager manager;
    manager.beginCreation(type);
    Project *project = manager.temporaryProject();
    if (!project)
        return;
    // Its outcome shows in completeCreation() below.
    project->load(url);
    if (!manager.completeCreation())
        return;

    project = manager.project();
    const QImage image = project->exportedImage();
    Q_UNUSED(image);
    project->guides();
    project->animationSystem()->currentAnimationPlayback();
}

void importSwatch(Project::SwatchImportFormat format, const QUrl &url)
{
    Project project;
    project.importSwatch(format, url);
    project.swatch()->colours();
}

} // namespace FuzzTargets
