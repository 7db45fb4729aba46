#ifndef APPLICATION_H
#define APPLICATION_H

#include "app/projectmanager.h"

#include <QString>

#include <memory>

class QApplication;
class QQmlApplicationEngine;

// Brings the editor up on the GUI thread and tears it down in a fixed order. Lives on the entry
// point's stack for the whole run.
class Application
{
public:
    Application(int &argc, char **argv, const QString &applicationName);
    ~Application();

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    int run();

    ApplicationSettings *settings() const;
    QQmlApplicationEngine *qmlEngine() const;
    ProjectManager *projectManager();

private:
    static std::unique_ptr<QApplication> createApplication(
            int &argc, char **argv, const QString &applicationName);

    void registerQmlTypes();
    void addFonts();
    void installTranslators();

    std::unique_ptr<QApplication> mApplication;
    std::unique_ptr<ApplicationSettings> mSettings;
    std::unique_ptr<QQmlApplicationEngine> mEngine;
    ProjectManager mProjectManager;
};

#endif // APPLICATION_H
