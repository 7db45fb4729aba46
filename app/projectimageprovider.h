#ifndef PROJECTIMAGEPROVIDER_H
#define PROJECTIMAGEPROVIDER_H

#include <QQuickImageProvider>

class ProjectManager;

// Gives QML the current project's exported image, whatever the identifier asked for. Requests
// are synchronous, so they run on the GUI thread that owns the project.
class ProjectImageProvider : public QQuickImageProvider
{
public:
    explicit ProjectImageProvider(ProjectManager *projectManager);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    ProjectManager *mProjectManager = nullptr;
};

#endif // PROJECTIMAGEPROVIDER_H
