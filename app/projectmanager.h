#ifndef PROJECTMANAGER_H
#define PROJECTMANAGER_H

#include "app/applicationsettings.h"
#include "projects/project.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Owns the current project and swaps projects in two phases, so that a project that fails to be
// created or opened never replaces the one the user is working on: beginCreation makes the
// project under creation, the caller runs its createNew or load, and completeCreation adopts it.
// An error that the project under creation reports aborts the creation and is passed on as
// creationFailed.
class ProjectManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Project *project READ project NOTIFY projectChanged)
    Q_PROPERTY(Project *temporaryProject READ temporaryProject NOTIFY temporaryProjectChanged)
    Q_PROPERTY(ApplicationSettings *applicationSettings READ applicationSettings WRITE
                    setApplicationSettings NOTIFY applicationSettingsChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    QML_ELEMENT

public:
    explicit ProjectManager(QObject *parent = nullptr);
    ~ProjectManager() override;

    Project *project() const;
    Project *temporaryProject() const;

    ApplicationSettings *applicationSettings() const;
    void setApplicationSettings(ApplicationSettings *settings);

    bool isReady() const;
    void setReady(bool ready);

    Q_INVOKABLE void beginCreation(Project::Type projectType);
    Q_INVOKABLE bool completeCreation();

    Project::Type projectTypeForFileName(const QString &fileName) const;
    Q_INVOKABLE Project::Type projectTypeForUrl(const QUrl &url) const;
    Q_INVOKABLE QString projectExtensionForType(Project::Type projectType) const;

signals:
    void projectChanged();
    void temporaryProjectChanged();
    void applicationSettingsChanged();
    void readyChanged();
    void creationFailed(const QString &errorMessage);

protected:
    // A new, parentless project of one of the three kinds; null for a kind that cannot be made.
    virtual Project *createProject(Project::Type projectType);

private slots:
    void onCreationFailed(const QString &errorMessage);
    void projectUrlChanged();

private:
    Project *mProject = nullptr;
    Project *mTemporaryProject = nullptr;
    bool mProjectCreationFailed = false;
    ApplicationSettings *mSettings = nullptr;
    bool mReady = false;
};

#endif // PROJECTMANAGER_H
