#include "app/projectmanager.h"

#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tilesetproject.h"
#include "qml/clipboard.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProjectManager, "app.projectManager")

ProjectManager::ProjectManager(QObject *parent)
    : QObject(parent)
{}

ProjectManager::~ProjectManager()
{
    qCDebug(lcProjectManager) << "destroying ProjectManager";
    delete mTemporaryProject;
    delete mProject;
}

Project *ProjectManager::project() const
{
    return mProject;
}

Project *ProjectManager::temporaryProject() const
{
    return mTemporaryProject;
}

ApplicationSettings *ProjectManager::applicationSettings() const
{
    return mSettings;
}

void ProjectManager::setApplicationSettings(ApplicationSettings *settings)
{
    if (settings == mSettings)
        return;

    mSettings = settings;
    emit applicationSettingsChanged();
}

bool ProjectManager::isReady() const
{
    return mReady;
}

void ProjectManager::setReady(bool ready)
{
    qCDebug(lcProjectManager) << "setting ready to" << ready;
    if (ready == mReady)
        return;

    mReady = ready;
    emit readyChanged();
}

void ProjectManager::beginCreation(Project::Type projectType)
{
    if (mTemporaryProject) {
        qWarning() << "Already creating new project";
        return;
    }

    mProjectCreationFailed = false;

    switch (projectType) {
    case Project::TilesetType:
    case Project::ImageType:
    case Project::LayeredImageType:
        mTemporaryProject = createProject(projectType);
        break;
    case Project::UnknownType:
        break;
    }

    if (mTemporaryProject) {
        qCDebug(lcProjectManager).nospace()
                << "beginning creation of " << mTemporaryProject->typeString() << " project ("
                << mTemporaryProject << ")";
        connect(mTemporaryProject, &Project::errorOccurred, this,
                &ProjectManager::onCreationFailed);
    }
    emit temporaryProjectChanged();
}

bool ProjectManager::completeCreation()
{
    if (mProjectCreationFailed)
        return false;

    if (!mTemporaryProject) {
        qWarning() << "No project was being created";
        return false;
    }

    QUrl oldUrl;
    if (mProject) {
        disconnect(mProject, &Project::urlChanged, this, &ProjectManager::projectUrlChanged);
        oldUrl = mProject->url();
        Project *oldProject = mProject;
        mProject = nullptr;
        setReady(false);
        qCDebug(lcProjectManager) << "nullified old project " << oldProject
                                  << "; about to emit projectChanged()";
        emit projectChanged();
        delete oldProject;
    }

    mProject = mTemporaryProject;
    mTemporaryProject = nullptr;
    emit temporaryProjectChanged();

    // Errors of the current project are its own from now on, not failures of a creation.
    disconnect(mProject, &Project::errorOccurred, this, &ProjectManager::onCreationFailed);
    mProject->setParent(this);
    mProject->setSettings(mSettings);
    connect(mProject, &Project::urlChanged, this, &ProjectManager::projectUrlChanged);

    // A URL that the project set while it was being loaded was not yet watched.
    if (mProject->url() != oldUrl)
        projectUrlChanged();

    qCDebug(lcProjectManager) << "creation of" << mProject->typeString()
                              << "project succeeded; about to emit projectChanged()";
    emit projectChanged();
    qCDebug(lcProjectManager) << "emitted projectChanged()";
    setReady(true);
    return true;
}

Project::Type ProjectManager::projectTypeForFileName(const QString &fileName) const
{
    if (fileName.endsWith(QLatin1String(".vtp")))
        return Project::TilesetType;
    if (fileName.endsWith(QLatin1String(".vlp")))
        return Project::LayeredImageType;
    return Project::ImageType;
}

Project::Type ProjectManager::projectTypeForUrl(const QUrl &url) const
{
    return projectTypeForFileName(url.toString());
}

QString ProjectManager::projectExtensionForType(Project::Type projectType) const
{
    switch (projectType) {
    case Project::ImageType:
        return QStringLiteral("png");
    case Project::LayeredImageType:
        return QStringLiteral("vlp");
    case Project::TilesetType:
        return QStringLiteral("vtp");
    case Project::UnknownType:
        break;
    }
    return QString();
}

Project *ProjectManager::createProject(Project::Type projectType)
{
    switch (projectType) {
    case Project::ImageType:
        return new ImageProject;
    case Project::LayeredImageType: {
        auto *project = new LayeredImageProject;
        project->setLayerClipboard(Clipboard::instance());
        return project;
    }
    case Project::TilesetType:
        return new TilesetProject;
    case Project::UnknownType:
        break;
    }
    return nullptr;
}

void ProjectManager::onCreationFailed(const QString &errorMessage)
{
    // Only the project under creation can fail a creation: a project that failed already and is
    // waiting for deletion may report more errors while its operation unwinds.
    Project *failedProject = mTemporaryProject;
    if (!failedProject || sender() != failedProject)
        return;

    qCDebug(lcProjectManager) << "creation of" << failedProject->typeString() << "project failed;"
                              << errorMessage;
    mProjectCreationFailed = true;

    // This runs inside the project's own errorOccurred emission, with its operation still on the
    // stack: it may only be deleted once control has returned to the event loop.
    // As a child it still goes with the manager should the manager go first.
    disconnect(failedProject, &Project::errorOccurred, this, &ProjectManager::onCreationFailed);
    mTemporaryProject = nullptr;
    failedProject->setParent(this);
    failedProject->deleteLater();
    emit temporaryProjectChanged();

    // Opening a file that has vanished since it entered the recent files drops it from the list.
    if (mSettings)
        mSettings->removeInvalidRecentFiles();

    emit creationFailed(errorMessage);
}

void ProjectManager::projectUrlChanged()
{
    if (!mProject->hasLoaded() || mProject->url().isEmpty())
        return;

    const QString url = mProject->url().toString();
    qCDebug(lcProjectManager) << "adding" << url << "to recent files list";
    if (mSettings)
        mSettings->addRecentFile(url);
}
