#include "app/application.h"

#include "app/applicationsettings.h"
#include "app/projectimageprovider.h"
#include "app/spriteimageprovider.h"
#include "projects/imagelayer.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcApplication, "app.application")

namespace {

const QString organisationName = QStringLiteral("Vexlo");
const QString organisationDomain = QStringLiteral("vexlo.org");

template<typename T>
void registerMetaTypeOnce()
{
    if (!QMetaType::fromType<T>().isRegistered())
        qRegisterMetaType<T>();
}

} // namespace

// The members are made in their declared order: the toolkit application, the settings, the engine
// and then the project manager.
Application::Application(int &argc, char **argv, const QString &applicationName)
    : mApplication(createApplication(argc, argv, applicationName))
    , mSettings(std::make_unique<ApplicationSettings>())
    , mEngine(std::make_unique<QQmlApplicationEngine>())
{
    qCDebug(lcApplication) << "constructing Application...";

    registerQmlTypes();
    addFonts();
    installTranslators();

    mProjectManager.setApplicationSettings(mSettings.get());
    // The engine owns its image providers.
    mEngine->addImageProvider(QStringLiteral("sprite"), new SpriteImageProvider);
    mEngine->addImageProvider(
            QStringLiteral("project"), new ProjectImageProvider(&mProjectManager));

    mEngine->rootContext()->setContextProperty(QStringLiteral("settings"), mSettings.get());
    // The version the program was built with, which the About dialog names as such; the library
    // found at run time may be a later one.
    mEngine->rootContext()->setContextProperty(
            QStringLiteral("qtVersion"), QStringLiteral(QT_VERSION_STR));

    qCDebug(lcApplication) << "Loading main.qml...";
    mEngine->setInitialProperties(
            {{QStringLiteral("projectManager"), QVariant::fromValue(&mProjectManager)}});
    mEngine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (mEngine->rootObjects().isEmpty())
        qCDebug(lcApplication) << "... failed to load main.qml";
    else
        qCDebug(lcApplication) << "... loaded main.qml";
    qCDebug(lcApplication) << "... constructed Application";
}

std::unique_ptr<QApplication> Application::createApplication(
        int &argc, char **argv, const QString &applicationName)
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("app.* = false\ntests.* = false\nui.* = false"));
    // The script engine's garbage collector works in steps of a few milliseconds between events.
    // When a component is first made while a collection is under way, the collector marks the
    // component's compiled code while it is still being set up and the program crashes; on a busy
    // machine steps run out of time more often and it happened. Each collection runs to its end at
    // once instead (unless the environment chooses otherwise), as before incremental collection.
    if (!qEnvironmentVariableIsSet("QV4_GC_TIMELIMIT"))
        qputenv("QV4_GC_TIMELIMIT", "1000000");

    // The settings store is located through these, so they come before anything reads it.
    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setOrganizationDomain(organisationDomain);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vexlo - Pixel Art Editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.10.0"));

    return std::make_unique<QApplication>(argc, argv);
}

Application::~Application()
{
    // Every QML object refers to the settings and the project manager, so the engine goes first.
    // The remaining members then go in reverse order of declaration: the project manager with
    // its projects, the settings and finally the toolkit application.
    mEngine.reset();
    // The documents' animations are gone, but their timers stop through queued calls: the
    // documents' timer leaves the toolkit's per-thread timer, which outlives this object, and that
    // one then stops its driver. Deliver both rounds before the toolkit application discards what
    // is posted, or the next application in this process would reach the deleted timer and a
    // driver that claims to run but never ticks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

int Application::run()
{
    return QGuiApplication::exec();
}

ApplicationSettings *Application::settings() const
{
    return mSettings.get();
}

QQmlApplicationEngine *Application::qmlEngine() const
{
    return mEngine.get();
}

ProjectManager *Application::projectManager()
{
    return &mProjectManager;
}

void Application::registerQmlTypes()
{
    registerMetaTypeOnce<ApplicationSettings *>();
    registerMetaTypeOnce<ImageLayer *>();
    registerMetaTypeOnce<Project::Type>();
    registerMetaTypeOnce<QUndoStack *>();
    registerMetaTypeOnce<QList<QColor>>();
}

void Application::addFonts()
{
    const QStringList fonts = {
            QStringLiteral(":/fonts/FontAwesome.otf"),
                    QStringLiteral(":/fonts/Roboto/Roboto-Bold.ttf"),
                            QStringLiteral(":/fonts/Roboto/Roboto-Regular.ttf"),
                    };
    for (const QString &font : fonts) {
        if (QFontDatabase::addApplicationFont(font) == -1)
            qCWarning(lcApplication) << "Failed to load font:" << font;
    }
}

void Application::installTranslators()
{
    const QLocale locale(mSettings->language());
    QDir translationsDir = QDir::current();
    // Without a "translations" folder the working directory itself is searched.
    translationsDir.cd(QStringLiteral("translations"));
    const QStringList knownTranslations = QStringLiteral("translations/vexlo_ar_EG.ts translations/vexlo_nb_NO.ts translations/vexlo_zh_CN.ts")
                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);

    qCDebug(lcApplication) << "looking for translation for" << locale.name() << "locale in"
                           << translationsDir.absolutePath()
                           << "with the following known translations:" << knownTranslations;

    auto *translator = new QTranslator(mApplication.get());
    if (translator->load(locale,
                QStringLiteral("vexlo_"), QString(), translationsDir.absolutePath(), QString())) {
        QCoreApplication::installTranslator(translator);
    } else {
        const bool known = std::any_of(knownTranslations.cbegin(), knownTranslations.cend(),
                [&](const QString &entry) { return entry.contains(locale.name()); });
        if (known) {
            qCWarning(lcApplication) << "Failed to load vexlo_* translation for locale"
                                     << locale.name() << "from" << translationsDir.absolutePath();
        }
        delete translator;
    }

    auto *toolkitTranslator = new QTranslator(mApplication.get());
    if (toolkitTranslator->load(locale,
                QStringLiteral("qt_"), QString(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString())) {
        QCoreApplication::installTranslator(toolkitTranslator);
    } else {
        delete toolkitTranslator;
    }
}
