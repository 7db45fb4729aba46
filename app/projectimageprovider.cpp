/*
 * Answers each request by asking the current project for its exported image; without a project the
 * result is a null image of size 0 x 0.
 */
#include "app/projectimageprovider.h"

#include "app/projectmanager.h"
#include "projects/project.h"

ProjectImageProvider::ProjectImageProvider(ProjectManager *projectManager)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , mProjectManager(projectManager)
{}

QImage ProjectImageProvider::requestImage(const QString &, QSize *size, const QSize &)
{
    const Project *project = mProjectManager->project();
    const QImage image = project ? project->exportedImage() : QImage();
    if (size)
        *size = image.size();
    return image;
}
