/*
 * Tests a Qt platform plugin from the environment it reads at start-up, through its factory, to
 * the integration object with its screens, theme, services and fonts. Table slots feed rows to the
 * slot of the same name, and the remaining slots build what they need locally. Host kind and
 * environment variables are process-wide state, so scoped guards change them before the code under
 * test runs and undo the change when the slot or block ends. Screen tests pass plain display
 * descriptions to the integration, then look at what the application's own screen list reports.
 * One test starts a separate process, because what it checks is an exit code and error output.
 */
#include "hostsystem.h"
#include "nativelibrary.h"
#include "qzerezuzafontdatabase.h"
#include "qzerezuzaintegration.h"
#include "qzerezuzaintegrationplugin.h"
#include "qzerezuzaloadlibrary.h"
#include "qzerezuzascreen.h"
#include "qzerezuzatheme.h"
#include "startupdefaults.h"
#include "windows/qzerezuzawin.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qgenericunixthemes_p.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

using namespace QZerezUzaX11;

namespace {

// Sets or removes environment variables for one test and puts the old values back afterwards.
class EnvironmentGuard
{
public:
    // An absent value removes the variable, while an empty byte array sets it to empty. The tests
    // rely on that difference, since an empty DISPLAY and a missing one are separate cases.
    void set(const char *name, const std::optional<QByteArray> &value)
    {
        // Only the first change of a name records the old value. A second set() for the same name
        // would otherwise save the test's own value, and the destructor would restore that instead
        // of the original.
        if (!mSaved.contains(name))
            mSaved.insert(name,
                    qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    // Restores what set() recorded, including absence: a variable that did not exist before is
    // removed again and not left behind as empty.
    ~EnvironmentGuard()
    {
        for (auto it = mSaved.cbegin(); it != mSaved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    // Old value by variable name. An entry holding nullopt means the variable was unset before; no
    // entry means the guard has not touched it.
    QHash<QByteArray, std::optional<QByteArray>> mSaved;
};

// Makes HostSystem report a chosen kind for the lifetime of the object. The destructor clears the
// override and does not bring back an earlier one, so nesting two of these would leave the outer
// scope without its override once the inner one ends.
struct HostOverride
{
    explicit HostOverride(HostSystem::Kind kind) { HostSystem::setKindOverride(kind); }
    ~HostOverride() { HostSystem::setKindOverride(std::nullopt); }
};

using Variable = std::optional<QByteArray>;

// Screen changes reach the toolkit's screens through its window-system event queue.
void reconcile(QZerezUzaIntegration &integration, const QList<QZerezUzaDisplay> &displays,
        quint32 primaryId)
{
    integration.reconcileScreens(displays, primaryId);
    // Without this flush, changes still waiting in the queue would not have reached the QScreen
    // objects or their signals when the caller makes its checks.
    QWindowSystemInterface::flushWindowSystemEvents();
}

// Looks in the application's list, not the integration's, so it also proves that a screen was
// announced to the toolkit. Returns the first match, or null if there is none, which the tests use
// to show that a screen is gone.
QScreen *screenNamed(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

// The platform plugin's start-up defaults, factory and integration pieces that need no display.
// Runs on the toolkit's offscreen platform; the plugin's integration is built beside it.
class tst_Integration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot without that suffix once
    // per row.
    void startupDefaults_data();
    void startupDefaults();
    void chosenPlatformKey_data();
    void chosenPlatformKey();
    void noDisplayExitsWithAClearMessage_data();
    void noDisplayExitsWithAClearMessage();
    void vncPluginIsRegisteredFromItsSharedModule();
    void nativeLibraryBindsSymbolsByName();

    void factoryMatchesTheKeyInAnyCase_data();
    void factoryMatchesTheKeyInAnyCase();
    void factoryWithoutUsableDisplayFails_data();
    void factoryWithoutUsableDisplayFails();
    void factoryOnWindowsBuildsTheWindowsBuild();
    void x11BuildNeedsNoLibraryLoading();

    void capabilities_data();
    void capabilities();
    void themeNames();
    void themeHints();
    void servicesAndDragAreNeverNull();

    void fallbackScreen();
    void screenReconciliation();
    void displayDefaults();

    void fontDatabaseOnLinux();
    void fontDatabaseOnWindowsReadsTheSystemFonts();
};

// Inputs and expectations are optional values, so a row can tell an unset variable from one set to
// an empty string.
void tst_Integration::startupDefaults_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<Variable>("display");
    QTest::addColumn<Variable>("platform");
    QTest::addColumn<Variable>("fontDir");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<Variable>("expectedPlatform");
    QTest::addColumn<Variable>("expectedFontDir");

    const Variable unset;
    // Read before a row installs its host override. The Windows row expects this same folder, so
    // the host kind must not change the answer.
    const QByteArray archiveFonts = HostSystem::archiveFontsFolder().toLocal8Bit();
    QTest::newRow("display set") << false << Variable(":0") << unset << unset << true
                                 << Variable("zerezuza") << Variable(archiveFonts);
    // An empty display counts as no display: the outcome is not ready and the platform stays
    // unset. The font folder is still filled in, so that default does not depend on the display
    // check.
    QTest::newRow("display empty")
            << false << Variable("") << unset << unset << false << unset << Variable(archiveFonts);
    QTest::newRow("display unset")
            << false << unset << unset << unset << false << unset << Variable(archiveFonts);
    QTest::newRow("windows without display") << true << unset << unset << unset << true
                                             << Variable("zerezuza") << Variable(archiveFonts);
    QTest::newRow("explicit platform kept") << false << Variable(":0") << Variable("xcb") << unset
                                            << true << Variable("xcb") << Variable(archiveFonts);
    // A platform chosen by the user makes the display irrelevant, so this is ready although
    // DISPLAY is unset.
    QTest::newRow("explicit vnc without display")
            << false << unset << Variable("vnc") << unset << true << Variable("vnc")
            << Variable(archiveFonts);
    // Being set is what counts, not having content. An empty platform value is treated as a
    // choice, left alone, and lifts the need for a display.
    QTest::newRow("empty platform kept") << false << unset << Variable("") << unset << true
                                         << Variable("") << Variable(archiveFonts);
    QTest::newRow("font folder kept") << false << Variable(":1") << unset << Variable("/opt/fonts")
                                      << true << Variable("zerezuza") << Variable("/opt/fonts");
    // The same rule for the font folder: an empty but present value is not replaced by the
    // default.
    QTest::newRow("empty font folder kept") << false << Variable(":1") << unset << Variable("")
                                            << true << Variable("zerezuza") << Variable("");
}

void tst_Integration::startupDefaults()
{
    QFETCH(bool, windows);
    QFETCH(Variable, display);
    QFETCH(Variable, platform);
    QFETCH(Variable, fontDir);
    QFETCH(bool, ready);
    QFETCH(Variable, expectedPlatform);
    QFETCH(Variable, expectedFontDir);

    // Host kind and all three variables have to be in place before apply(), which is tested
    // against them. Both guards undo their changes at the end of each row, so rows do not
    // influence one another.
    HostOverride host(windows ? HostSystem::Kind::Windows : HostSystem::Kind::Linux);
    EnvironmentGuard environment;
    environment.set("DISPLAY", display);
    environment.set("QT_QPA_PLATFORM", platform);
    environment.set("QT_QPA_FONTDIR", fontDir);

    QCOMPARE(StartupDefaults::apply() == StartupDefaults::Outcome::Ready, ready);
    // Comparing qgetenv() results alone would not do, because a null and an empty QByteArray
    // compare equal. Asking first whether the variable is set keeps the two cases apart.
    const auto read = [](const char *name) {
        return qEnvironmentVariableIsSet(name) ? Variable(qgetenv(name)) : Variable();
    };
    // Checked for rows that are not ready as well: a refused start must leave the platform
    // variable unset.
    QCOMPARE(read("QT_QPA_PLATFORM"), expectedPlatform);
    QCOMPARE(read("QT_QPA_FONTDIR"), expectedFontDir);
    QVERIFY(HostSystem::archiveFontsFolder().endsWith(QStringLiteral("/archive/fonts")));
}

void tst_Integration::chosenPlatformKey_data()
{
    QTest::addColumn<Variable>("platform");
    QTest::addColumn<QString>("key");

    QTest::newRow("unset") << Variable() << QString();
    QTest::newRow("plain") << Variable("vnc") << QStringLiteral("vnc");
    // The key ends at the first colon and is lower-cased, so "VNC:size=800x600:port=5901" gives
    // "vnc".
    QTest::newRow("with options") << Variable("VNC:size=800x600:port=5901")
                                  << QStringLiteral("vnc");
    // With several platforms separated by semicolons only the first one counts.
    QTest::newRow("fallback list") << Variable("zerezuza;vnc") << QStringLiteral("zerezuza");
}

void tst_Integration::chosenPlatformKey()
{
    QFETCH(Variable, platform);
    QFETCH(QString, key);

    EnvironmentGuard environment;
    environment.set("QT_QPA_PLATFORM", platform);
    QCOMPARE(StartupDefaults::chosenPlatformKey(), key);
}

void tst_Integration::noDisplayExitsWithAClearMessage_data()
{
    QTest::addColumn<Variable>("display");

    QTest::newRow("unset") << Variable();
    QTest::newRow("empty") << Variable("");
}

// Needs a child process, because the expected result is the end of the program with exit code 2
// and a message on standard error.
void tst_Integration::noDisplayExitsWithAClearMessage()
{
    QFETCH(Variable, display);

    // The whole editor, started as it would be from a shell without a display.
    QProcess process;
    // The child starts from this process's environment. An inherited platform choice would make a
    // display unnecessary, and an inherited DISPLAY would spoil the "unset" row, so both are
    // removed before the row's value goes in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (display)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(*display));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLATFORM_PROBE), QStringList());
    // Waits up to 60000 ms, that is one minute, so a child that keeps running fails the test and
    // does not hang it.
    QVERIFY(process.waitForFinished(60000));
    // Comes before the exit code check, since an exit code means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(errors.startsWith(QStringLiteral("zerezuza: no X11 display")), qPrintable(errors));
    QVERIFY(errors.contains(QStringLiteral("QT_QPA_PLATFORM=vnc")));
    QVERIFY(errors.contains(QStringLiteral("no password")));
}

void tst_Integration::vncPluginIsRegisteredFromItsSharedModule()
{
    QString error;
    QVERIFY2(StartupDefaults::registerVncPlugin(&error), qPrintable(error));
    const QList<QStaticPlugin> plugins = QPluginLoader::staticPlugins();
    // A static plugin's metadata holds the interface id at the top level and the keys one level
    // down, under "MetaData". Both must match: the id shows that it is a platform plugin, the key
    // that it is the one for "vnc".
    const bool found = std::any_of(
            plugins.cbegin(), plugins.cend(), [](const QStaticPlugin &plugin) {
                const QJsonObject metaData = plugin.metaData();
                return metaData.value(QStringLiteral("IID")).toString()
                        == QLatin1StringView(QPlatformIntegrationFactoryInterface_iid)
                        && metaData.value(QStringLiteral("MetaData"))
                                                  .toObject()
                                                  .value(QStringLiteral("Keys"))
                                                                  .toArray()
                                                                  .contains(QStringLiteral("vnc"));
            });
    QVERIFY(found);
}

void tst_Integration::nativeLibraryBindsSymbolsByName()
{
    QString error;
    const NativeLibrary sdl = NativeLibrary::load(QStringLiteral("libSDL3.so.0"), &error);
    QVERIFY2(sdl.isValid(), qPrintable(error));
    using GetVersion = int (*)();
    // The symbol arrives as an untyped address, so the cast has to state the function's real
    // signature; the compiler cannot check it.
    const auto getVersion = reinterpret_cast<GetVersion>(sdl.resolve("SDL_GetVersion", &error));
    QVERIFY2(getVersion, qPrintable(error));
    // SDL packs its version as major * 1000000 + minor * 1000 + micro, so 3002000 stands for 3.2.0
    // and anything from there on passes.
    QVERIFY(getVersion() >= 3002000);

    // Cleared so that the text checked below can only come from the failed lookup, which has to
    // name the missing symbol.
    error.clear();
    QVERIFY(!sdl.resolve("SDL_NoSuchFunction", &error));
    QVERIFY(error.contains(QStringLiteral("SDL_NoSuchFunction")));

    error.clear();
    const NativeLibrary missing = NativeLibrary::load(
            QStringLiteral("/nonexistent/libmissing.so"), &error);
    QVERIFY(!missing.isValid());
    QVERIFY(error.contains(QStringLiteral("libmissing.so")));
    // Resolving on a library that did not load gives null, so callers get the same failure result
    // as for an unknown symbol.
    QVERIFY(!missing.resolve("anything", &error));
}

// These rows are the keys that must be refused, including a prefix and an extension of the real
// one, so the match has to cover the whole key. Keys accepted in other letter cases appear in the
// rows for factoryWithoutUsableDisplayFails().
void tst_Integration::factoryMatchesTheKeyInAnyCase_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("other platform") << QStringLiteral("xcb");
    QTest::newRow("prefix") << QStringLiteral("zerezu");
    QTest::newRow("with suffix") << QStringLiteral("zerezuza2");
    QTest::newRow("empty") << QString();
}

void tst_Integration::factoryMatchesTheKeyInAnyCase()
{
    QFETCH(QString, key);

    // Any other key gives null at once: no SDL start, no warning.
    QZerezUzaIntegrationPlugin plugin;
    QVERIFY(!plugin.create(key, {QStringLiteral("option")}));
}

void tst_Integration::factoryWithoutUsableDisplayFails_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Variable>("display");

    QTest::newRow("no display") << QStringLiteral("zerezuza") << Variable();
    // The key matches despite its case, so creation goes on to SDL and fails there because no
    // server answers at that display.
    QTest::newRow("upper case, display without server") << QStringLiteral("ZEREZUZA")
            << Variable(":4242");
    QTest::newRow("mixed case with options") << QStringLiteral("ZereZuza") << Variable("nowhere:0");
}

void tst_Integration::factoryWithoutUsableDisplayFails()
{
    QFETCH(QString, key);
    QFETCH(Variable, display);

    EnvironmentGuard environment;
    environment.set("DISPLAY", display);
    // The key matched, SDL was started and failed on the SDL thread, whose own error text arrives.
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^zerezuza: SDL_Init failed: .+")));
    // The expected warning was registered above, before create() can emit it. Qt Test also fails
    // the test if that warning never arrives, which proves that the key matched and SDL was really
    // tried.
    QZerezUzaIntegrationPlugin plugin;
    QVERIFY(!plugin.create(key, {QStringLiteral("fontengine=freetype")}));
    // A failed creation must not leave a registered instance behind, or later code would find a
    // half-built integration.
    QVERIFY(!QZerezUzaIntegration::instance());
}

void tst_Integration::factoryOnWindowsBuildsTheWindowsBuild()
{
    // The Windows build provides SDL before anything of it runs: a library that does not load ends
    // plugin creation with the loader's text, and no integration of either build comes to be.
    EnvironmentGuard environment;
    environment.set("ZEREZUZA_LIBRARY", QByteArray("/nonexistent/SDL3.dll"));
    // The host kind decides which build the factory goes for, so the override must exist before
    // create() is called.
    HostOverride host(HostSystem::Kind::Windows);
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                    QStringLiteral("^zerezuza: cannot load /nonexistent/SDL3\\.dll: .+")));
    QZerezUzaIntegrationPlugin plugin;
    QVERIFY(!plugin.create(QStringLiteral("zerezuza"), {}));
    QVERIFY(!QZerezUzaIntegration::instance());
}

void tst_Integration::x11BuildNeedsNoLibraryLoading()
{
    // A marker text: if it survives the call, success left the error argument alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(qzerezuzaLoadLibrary(&error));
    QCOMPARE(error, QStringLiteral("untouched"));

    // The Windows build's loading runs only on Windows hosts.
    QVERIFY(!QZerezUzaWin::qzerezuzaLoadLibrary(&error));
    QCOMPARE(error, QStringLiteral("only implemented for Windows so far"));
}

void tst_Integration::capabilities_data()
{
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("answer");

    // Walks the whole enum range between these two values, giving each capability its own row
    // named after its number.
    for (int capability = QPlatformIntegration::ThreadedPixmaps;
            capability <= QPlatformIntegration::BackingStoreStaticContents; ++capability) {
        // Outside the plugin's own mask the toolkit's default answers, except that there is no
        // GPU rendering.
        const int toolkitDefaults = 1 << QPlatformIntegration::NativeWidgets
                | 1 << QPlatformIntegration::TopStackedNativeChildWindows
                | 1 << QPlatformIntegration::ScreenWindowGrabbing;
        // Joins both masks and tests the bit at the capability's number. 0x3482 has bits 1, 7, 10,
        // 12 and 13 set; for capability 7 the shift gives an odd number, so the answer is true. A
        // capability whose bit is in neither mask expects false.
        QTest::addRow("%d", capability)
                << capability << bool(((0x3482 | toolkitDefaults) >> capability) & 1);
    }
}

void tst_Integration::capabilities()
{
    QFETCH(int, capability);
    QFETCH(bool, answer);

    const QZerezUzaIntegration integration;
    QCOMPARE(integration.hasCapability(QPlatformIntegration::Capability(capability)), answer);
}

void tst_Integration::themeNames()
{
    const QZerezUzaIntegration integration;
    {
        // The inner block limits the override, so the same integration is asked once as on Windows
        // and once as on the real host. Its list must follow the host kind at the time of the
        // call, not at construction.
        HostOverride host(HostSystem::Kind::Windows);
        QCOMPARE(integration.themeNames(), QStringList{QStringLiteral("zerezuza")});
    }
    const QStringList names = integration.themeNames();
    QVERIFY(names.size() > 1);
    QCOMPARE(names.first(), QStringLiteral("zerezuza"));
    // After the plugin's own name come the generic Unix theme names, unchanged and in their order.
    QCOMPARE(names.mid(1), QGenericUnixTheme::themeNames());

    // Another letter case does not make the SDL theme.
    std::unique_ptr<QPlatformTheme> other(
            integration.createPlatformTheme(QStringLiteral("ZereZuza")));
    // The cast also gives null when no theme was made at all, so this accepts either no theme or
    // one of another class.
    QVERIFY(!dynamic_cast<QZerezUzaTheme *>(other.get()));
    std::unique_ptr<QPlatformTheme> theme(
            integration.createPlatformTheme(QStringLiteral("zerezuza")));
    QVERIFY(dynamic_cast<QZerezUzaTheme *>(theme.get()));
    // Without a running SDL thread the scheme cannot be read.
    QCOMPARE(theme->colorScheme(), Qt::ColorScheme::Unknown);
}

void tst_Integration::themeHints()
{
    const QZerezUzaIntegration integration;
    std::unique_ptr<QPlatformTheme> theme(
            integration.createPlatformTheme(QStringLiteral("zerezuza")));
    // A plain base theme supplies the toolkit's defaults, so hints that should pass through are
    // compared with it and not with fixed numbers.
    const QPlatformTheme base;
    QCOMPARE(theme->themeHint(QPlatformTheme::StyleNames).toStringList(),
            (QStringList{QStringLiteral("Fusion"), QStringLiteral("Windows")}));
    QCOMPARE(theme->themeHint(QPlatformTheme::DialogButtonBoxLayout),
            base.themeHint(QPlatformTheme::DialogButtonBoxLayout));
    // The toolkit's default scheme is the Windows one; off Windows the X11 scheme applies.
    QCOMPARE(theme->themeHint(QPlatformTheme::KeyboardScheme).toInt(),
            int(QPlatformTheme::X11KeyboardScheme));
    QCOMPARE(theme->themeHint(QPlatformTheme::CursorFlashTime),
            base.themeHint(QPlatformTheme::CursorFlashTime));

    // The theme was created before this override, yet must now give Windows answers, so it has to
    // consult the host kind on each query. Zero is the enum value of both the Windows button
    // layout and the Windows keyboard scheme.
    HostOverride host(HostSystem::Kind::Windows);
    QCOMPARE(theme->themeHint(QPlatformTheme::DialogButtonBoxLayout).toInt(), 0);
    QCOMPARE(theme->themeHint(QPlatformTheme::KeyboardScheme).toInt(), 0);
}

void tst_Integration::servicesAndDragAreNeverNull()
{
    const QZerezUzaIntegration integration;
    QPlatformServices *services = integration.services();
    QVERIFY(services);
    // Repeated calls return the same object, so a caller must not treat the result as newly made
    // and delete it.
    QCOMPARE(integration.services(), services);
    QVERIFY(integration.drag());
    QVERIFY(integration.clipboard());
    QVERIFY(integration.fontDatabase());
}

void tst_Integration::fallbackScreen()
{
    QZerezUzaIntegration integration;
    // An empty display list must still produce one screen, a placeholder with fixed values. It
    // also has to become the application's primary screen, ahead of the one from the offscreen
    // platform.
    integration.reconcileScreens({}, 0);
    QCOMPARE(integration.screens().size(), 1);
    QScreen *screen = screenNamed(QStringLiteral("fallback"));
    QVERIFY(screen);
    QCOMPARE(QGuiApplication::primaryScreen(), screen);
    QCOMPARE(screen->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(screen->refreshRate(), 60.0);
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    QCOMPARE(screen->depth(), 32);
}

// The steps build on each other: every reconcile() call is compared with the displays from the
// call before, and firstScreen must stay the same object throughout.
void tst_Integration::screenReconciliation()
{
    QZerezUzaIntegration integration;
    const QZerezUzaDisplay first{7,
            QStringLiteral("first"), QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), 1.5f,
                    60.0f};
    const QZerezUzaDisplay second{9,
            QStringLiteral("second"), QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024), 1.0f,
                    75.0f};
    // The primary is picked by id, not by position: 9 is the second entry in the list.
    reconcile(integration, {first, second}, 9);

    QScreen *firstScreen = screenNamed(QStringLiteral("first"));
    QScreen *secondScreen = screenNamed(QStringLiteral("second"));
    QVERIFY(firstScreen && secondScreen);
    QCOMPARE(QGuiApplication::primaryScreen(), secondScreen);
    // The toolkit scales logical sizes by the display's scale; the platform screen has SDL's values.
    QCOMPARE(firstScreen->handle()->logicalDpi(), QDpi(144.0, 144.0));
    QCOMPARE(firstScreen->handle()->availableGeometry(), QRect(0, 30, 1920, 1050));
    QCOMPARE(firstScreen->devicePixelRatio(), 1.5);
    // The physical size in millimetres is derived from pixels and the logical DPI. With scale 1.5
    // the DPI is 96 * 1.5 = 144, so 1920 pixels give about 338.7 mm and 1080 give 190.5 mm.
    QCOMPARE(firstScreen->handle()->physicalSize().width(), 1920 * 25.4 / 144);
    QCOMPARE(firstScreen->handle()->physicalSize().height(), 1080 * 25.4 / 144);
    QCOMPARE(firstScreen->virtualSiblings(), (QList<QScreen *>{firstScreen, secondScreen}));
    QCOMPARE(secondScreen->refreshRate(), 75.0);

    // A panel moved on the first display: only its geometry is reported.
    QSignalSpy geometryChanged(firstScreen, &QScreen::availableGeometryChanged);
    QSignalSpy refreshChanged(firstScreen, &QScreen::refreshRateChanged);
    // Only the usable area differs: it moves from y 30 to y 0 with its size unchanged, so one
    // geometry signal and no refresh signal are expected.
    QZerezUzaDisplay moved = first;
    moved.usableBounds = QRect(0, 0, 1920, 1050);
    reconcile(integration, {moved, second}, 9);
    QCOMPARE(geometryChanged.size(), 1);
    QCOMPARE(firstScreen->handle()->availableGeometry(), moved.usableBounds);
    QCOMPARE(firstScreen->devicePixelRatio(), 1.5);
    QCOMPARE(refreshChanged.size(), 0);

    // Scale and refresh rate changes, and the first display becomes primary.
    QZerezUzaDisplay rescaled = moved;
    rescaled.scale = 2.0f;
    rescaled.refreshRate = 144.0f;
    reconcile(integration, {rescaled, second}, 7);
    // Scale 2.0 also raises the logical DPI, to 96 * 2 = 192.
    QCOMPARE(firstScreen->devicePixelRatio(), 2.0);
    QCOMPARE(firstScreen->handle()->logicalDpi(), QDpi(192.0, 192.0));
    // The spy has been counting since before the previous step, so a total of one means the
    // earlier change added nothing.
    QCOMPARE(refreshChanged.size(), 1);
    QCOMPARE(QGuiApplication::primaryScreen(), firstScreen);

    // Unplugging the second display removes exactly that screen.
    QSignalSpy removed(qApp, &QGuiApplication::screenRemoved);
    reconcile(integration, {rescaled}, 7);
    QCOMPARE(removed.size(), 1);
    // Compares the address only. The toolkit deletes a QScreen when its display is removed, so
    // secondScreen must not be dereferenced from here on.
    QCOMPARE(removed.first().first().value<QScreen *>(), secondScreen);
    QCOMPARE(screenNamed(QStringLiteral("first")), firstScreen);
    QVERIFY(!screenNamed(QStringLiteral("second")));
    QCOMPARE(integration.screens().size(), 1);
    QCOMPARE(integration.screenFor(7)->name(), QStringLiteral("first"));
    // An id that matches no display falls back to an existing screen instead of null.
    QCOMPARE(integration.screenFor(12345)->name(), QStringLiteral("first"));
}

void tst_Integration::displayDefaults()
{
    // Zero and negative scales count as unknown and become 1.0; a positive value such as 1.25
    // passes through unchanged.
    QCOMPARE(QZerezUzaDisplay::scaleOrDefault(0.0f), 1.0f);
    QCOMPARE(QZerezUzaDisplay::scaleOrDefault(-2.0f), 1.0f);
    QCOMPARE(QZerezUzaDisplay::scaleOrDefault(1.25f), 1.25f);
    QCOMPARE(QZerezUzaDisplay::refreshRateOrDefault(0.0f), 60.0f);
    QCOMPARE(QZerezUzaDisplay::refreshRateOrDefault(59.94f), 59.94f);

    const QZerezUzaIntegration integration;
    // Before the first reconciliation there is no screen to fall back to, so the lookup returns
    // null and callers have to allow for that.
    QVERIFY(!integration.screenFor(0));
}

void tst_Integration::fontDatabaseOnLinux()
{
    QZerezUzaFontDatabase database;
    database.populateFontDatabase();
    // Off Windows the database lists no system families of its own, and the default font is the
    // generic one.
    QVERIFY(database.systemFamilies().isEmpty());
    QCOMPARE(database.defaultFont(), QFont(QStringLiteral("Sans Serif"), 9));
}

void tst_Integration::fontDatabaseOnWindowsReadsTheSystemFonts()
{
    // A Windows root on this machine, with a font of each accepted suffix in any case and a bitmap
    // font that is not taken.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // QFile::copy() does not create missing folders, so this has to exist before the fonts are
    // copied in.
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Fonts")));
    const QString font = QStringLiteral(FONTS_DIR "/Roboto/Roboto-Regular.ttf");
    QVERIFY(QFile::copy(font, root.filePath(QStringLiteral("Fonts/ROBOTO.TTF"))));
    QVERIFY(QFile::copy(QStringLiteral(FONTS_DIR "/FontAwesome.otf"),
            root.filePath(QStringLiteral("Fonts/awesome.otf"))));
    QVERIFY(QFile::copy(font, root.filePath(QStringLiteral("Fonts/bitmap.fon"))));

    HostOverride host(HostSystem::Kind::Windows);
    EnvironmentGuard environment;
    // The database looks for "Fonts" below SystemRoot, so this must be set before
    // populateFontDatabase(). The guard is declared after the temporary folder and is therefore
    // destroyed first, which restores the variable before the folder is deleted.
    environment.set("SystemRoot", root.path().toLocal8Bit());
    QZerezUzaFontDatabase database;
    database.populateFontDatabase();
    // The result is a set of family names, not file names, so the order in which the folder is
    // read does not matter.
    QCOMPARE(database.systemFamilies(),
            (QSet<QString>{QStringLiteral("Roboto"), QStringLiteral("FontAwesome")}));
    // No "Segoe UI" among them.
    QCOMPARE(database.defaultFont(), QFont(QStringLiteral("Sans Serif"), 9));
}

VEXLO_TEST_MAIN(tst_Integration)

#include "tst_integration.moc"
