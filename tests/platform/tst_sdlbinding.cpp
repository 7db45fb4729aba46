/*
 * Checks a table of SDL function pointers that is filled by name, and the functions that call
 * through it. Each test passes qsdl_load one of three resolvers: one that asks the host's library
 * and can hide names, one that invents addresses, and one that finds nothing. The outcome lands in
 * the global qsdl_table, which each load overwrites, so a test that calls the library has to load
 * from the host first. The names are also compared with the installed headers, and the symbols
 * that the compiled Windows objects refer to with the list of used names.
 */
#include "testregistry.h"
#include "qsdl_forwarders.h"
#include "qsdl_used.h"
#include "windows/qsdl.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cstring>
#include <dlfcn.h>

namespace {

// What the resolver of a test hides from the library, and how often it was asked.
QSet<QByteArray> hiddenNames;
int lookups = 0;

void *hostResolve(void *handle, const char *name)
{
    // Hidden names count too, so the total is the number of names asked for and not the number
    // found.
    ++lookups;
    return hiddenNames.contains(QByteArray(name)) ? nullptr : dlsym(handle, name);
}

// Distinct non-null addresses that no library has, one per name.
void *fakeResolve(void *, const char *name)
{
    // The name's own address is the result, so a table entry can be compared with the name it was
    // looked up by. Such an entry must never be called.
    return const_cast<char *>(name);
}

void *nullResolve(void *, const char *)
{
    return nullptr;
}

void *hostLibrary()
{
    // Opened on the first call and never closed, so the addresses in qsdl_table stay valid from
    // one test to the next. A failed opening is remembered as null as well.
    static void *const handle = dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

int indexOf(const char *name)
{
    for (int i = 0; i < qsdl_count; ++i) {
        if (std::strcmp(qsdl_names[i], name) == 0)
            return i;
    }
    return -1;
}

// The functions that SDL's headers declare as exported, by name: true for the variadic ones.
QHash<QString, bool> declaredFunctions()
{
    // A declaration may span lines, as the character classes stop only at a semicolon. The second
    // group runs to the last closing parenthesis before it: for "SDL_Log(const char *fmt, ...)
    // MACRO(1);" it holds "const char *fmt, ...) MACRO(1", in which the dots are still found.
    static const QRegularExpression declaration(QStringLiteral(
            "^extern\\s+SDL_DECLSPEC\\b[^;]*?\\bSDLCALL\\s+(SDL_\\w+)\\s*\\(([^;]*)\\)[^;]*;"),
            QRegularExpression::MultilineOption);
    QHash<QString, bool> functions;
    const QDir headers(QStringLiteral(SDL_HEADERS_DIR));
    for (const QString &file : headers.entryList({QStringLiteral("SDL*.h")}, QDir::Files)) {
        QFile header(headers.filePath(file));
        // The functions of a header that cannot be opened are absent from the result, so the table
        // test fails on their names.
        if (!header.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(header.readAll());
        for (const QRegularExpressionMatch &match : declaration.globalMatch(text))
            functions.insert(match.captured(1), match.captured(2).contains(QStringLiteral("...")));
    }
    return functions;
}

// The difference serves as the order, which needs values close enough for it to fit an int, as the
// few small ones sorted here are.
int SDLCALL compareInts(const void *a, const void *b)
{
    return *static_cast<const int *>(a) - *static_cast<const int *>(b);
}

} // namespace

// The binding table generated from the installed SDL headers, its loading by name, and calls
// through the forwarding functions into the host's SDL library.
class tst_SdlBinding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tableFollowsTheInstalledHeaders();
    void loadBindsEveryNameOfTheHostLibrary();
    void loadCountsUnboundNames_data();
    void loadCountsUnboundNames();
    void secondLoadReplacesEveryEntry();
    void forwardersCallTheLibrary();
    void windowsBuildCallsSdlOnlyThroughItsForwarders();
};

// Qt Test runs this before each test function and each data row, so hidden names and the count
// start fresh. The table is not reset and keeps what the previous load left in it.
void tst_SdlBinding::init()
{
    QVERIFY2(hostLibrary(), dlerror());
    hiddenNames.clear();
    lookups = 0;
}

void tst_SdlBinding::tableFollowsTheInstalledHeaders()
{
    // Without a lower bound, an empty or badly shortened table would pass the loop below.
    QVERIFY(qsdl_count > 1000);
    const QHash<QString, bool> declared = declaredFunctions();
    QSet<QString> seen;
    for (int i = 0; i < qsdl_count; ++i) {
        const QString name = QString::fromLatin1(qsdl_names[i]);
        QVERIFY2(declared.contains(name), qPrintable(name));
        QVERIFY2(!declared.value(name), qPrintable(name + QStringLiteral(" is variadic")));
        QVERIFY2(!seen.contains(name), qPrintable(name + QStringLiteral(" occurs twice")));
        seen.insert(name);
        // Sorted by character code: capitals after "SDL_" come before small letters.
        if (i > 0)
            QVERIFY2(std::strcmp(qsdl_names[i - 1], qsdl_names[i]) < 0, qsdl_names[i]);
    }
    QCOMPARE(QByteArray(qsdl_names[0]), QByteArray("SDL_AcquireCameraFrame"));
    QVERIFY(indexOf("SDL_GetVersion") < indexOf("SDL_Init"));
    // 'W' is 0x57 and 'a' is 0x61, so an order that ignores case would fail here.
    QVERIFY(indexOf("SDL_WriteU8") < indexOf("SDL_abs"));
    // The first three take variable arguments, which a forwarder with a fixed signature cannot
    // pass on. SDL_main is defined by a program and not by the library.
    for (const char *name : {"SDL_SetError", "SDL_Log", "SDL_snprintf", "SDL_main"})
        QVERIFY2(indexOf(name) < 0, name);
    // The plugin's functions, and those that are called through the C library's own, are there.
    for (const char *name : {"SDL_GetVersion", "SDL_Init", "SDL_RunOnMainThread", "SDL_memcpy",
                 "SDL_memmove", "SDL_memset", "SDL_Vulkan_LoadLibrary", "SDL_RunApp"})
        QVERIFY2(indexOf(name) >= 0, name);
}

void tst_SdlBinding::loadBindsEveryNameOfTheHostLibrary()
{
    const char *first = "untouched";
    QCOMPARE(qsdl_load(hostLibrary(), hostResolve, &first), 0);
    // The caller's pointer is written only when a name is missing, so the earlier text must
    // survive a complete load.
    QCOMPARE(QByteArray(first), QByteArray("untouched"));
    QCOMPARE(lookups, qsdl_count);
    for (int i = 0; i < qsdl_count; ++i) {
        QVERIFY2(reinterpret_cast<void *>(qsdl_table[i]) == dlsym(hostLibrary(), qsdl_names[i]),
                qsdl_names[i]);
    }
}

void tst_SdlBinding::loadCountsUnboundNames_data()
{
    QTest::addColumn<QList<QByteArray>>("hidden");
    QTest::addColumn<bool>("askForFirst");
    QTest::addColumn<QByteArray>("expectedFirst");

    // Listed out of table order on purpose of the check: the name reported must be SDL_Init, which
    // comes first in the table, and not SDL_RunOnMainThread, which comes first here.
    const QList<QByteArray> three{"SDL_RunOnMainThread", "SDL_Init", "SDL_memset"};
    QTest::newRow("three missing") << three << true << QByteArray("SDL_Init");
    QTest::newRow("three missing, no place for the name") << three << false << QByteArray();
    QTest::newRow("the first entry")
            << QList<QByteArray>{qsdl_names[0], "SDL_memcpy"} << true << QByteArray(qsdl_names[0]);
    QTest::newRow("the last entry") << QList<QByteArray>{qsdl_names[qsdl_count - 1]} << true
                                    << QByteArray(qsdl_names[qsdl_count - 1]);
}

void tst_SdlBinding::loadCountsUnboundNames()
{
    QFETCH(QList<QByteArray>, hidden);
    QFETCH(bool, askForFirst);
    QFETCH(QByteArray, expectedFirst);

    hiddenNames = QSet<QByteArray>(hidden.cbegin(), hidden.cend());
    const char *first = nullptr;
    // The expected count is the length of the list, so a row must hold distinct names that are all
    // in the table.
    QCOMPARE(qsdl_load(hostLibrary(), hostResolve, askForFirst ? &first : nullptr),
            int(hidden.size()));
    // Where no place for the name was given, first is still null, and a QByteArray made from null
    // equals the empty one the row expects.
    QCOMPARE(QByteArray(first), expectedFirst);
    for (int i = 0; i < qsdl_count; ++i) {
        const bool missing = hiddenNames.contains(QByteArray(qsdl_names[i]));
        QVERIFY2((qsdl_table[i] == nullptr) == missing, qsdl_names[i]);
    }
}

void tst_SdlBinding::secondLoadReplacesEveryEntry()
{
    // The null handle does no harm, since fakeResolve ignores it.
    QCOMPARE(qsdl_load(nullptr, fakeResolve, nullptr), 0);
    QCOMPARE(reinterpret_cast<void *>(qsdl_table[5]), static_cast<const void *>(qsdl_names[5]));

    QCOMPARE(qsdl_load(hostLibrary(), hostResolve, nullptr), 0);
    // An entry that the second load passed over would still hold the address of its name.
    for (int i = 0; i < qsdl_count; ++i)
        QVERIFY2(reinterpret_cast<void *>(qsdl_table[i]) != qsdl_names[i], qsdl_names[i]);

    const char *first = nullptr;
    // Names that are not found must clear their entries; keeping the host's addresses from the
    // load before would leave pointers that no longer match the library asked.
    QCOMPARE(qsdl_load(hostLibrary(), nullResolve, &first), qsdl_count);
    QCOMPARE(QByteArray(first), QByteArray(qsdl_names[0]));
    for (int i = 0; i < qsdl_count; ++i)
        QVERIFY(!qsdl_table[i]);
}

void tst_SdlBinding::forwardersCallTheLibrary()
{
    // Needed even after earlier loads: secondLoadReplacesEveryEntry ends with a table of nulls.
    QCOMPARE(qsdl_load(hostLibrary(), hostResolve, nullptr), 0);

    // Every kind of argument and result that crosses the Windows x64 convention at the plugin's
    // end: plain integers, narrow integers, floating point, 16-byte structures both ways, more
    // arguments than registers, and a callback that the library calls.
    QCOMPARE(qsdl_SDL_GetVersion(), SDL_VERSION);
    QCOMPARE(qsdl_SDL_abs(-42), 42);
    static const char data[] = "pixels";
    // 0xfffe has its top bit set, so it would arrive changed if it were widened as a signed
    // number. The direct call gives the value to compare with.
    QCOMPARE(qsdl_SDL_crc16(Uint16(0xfffe), data, sizeof data),
            SDL_crc16(0xfffe, data, sizeof data));
    QCOMPARE(qsdl_SDL_sqrtf(2.25f), 1.5f);
    QCOMPARE(qsdl_SDL_pow(2.0, 10.0), 1024.0);

    // The text's hex pairs are the numbers 0 to 15, so a byte that is lost or moved on the way
    // shows at its index.
    const SDL_GUID guid = qsdl_SDL_StringToGUID("000102030405060708090a0b0c0d0e0f");
    for (int i = 0; i < 16; ++i)
        QCOMPARE(int(guid.data[i]), i);
    // 32 hex digits and the terminating zero.
    char text[33] = {};
    qsdl_SDL_GUIDToString(guid, text, int(sizeof text));
    QCOMPARE(QByteArray(text), QByteArray("000102030405060708090a0b0c0d0e0f"));

    const SDL_PixelFormatDetails *details = qsdl_SDL_GetPixelFormatDetails(
            SDL_PIXELFORMAT_RGBA8888);
    QVERIFY(details);
    // Six arguments, while the Windows x64 convention passes four in registers. This format keeps
    // red in the highest byte and alpha in the lowest, which gives 0x12345678.
    QCOMPARE(qsdl_SDL_MapRGBA(details, nullptr, 0x12, 0x34, 0x56, 0x78), Uint32(0x12345678));

    const SDL_PropertiesID properties = qsdl_SDL_CreateProperties();
    QVERIFY(properties);
    QVERIFY(qsdl_SDL_SetBooleanProperty(properties, "flag", true));
    // The default differs from the stored value, here and for the float below, so a lookup that
    // fails cannot pass for a success.
    QVERIFY(qsdl_SDL_GetBooleanProperty(properties, "flag", false));
    QVERIFY(qsdl_SDL_SetFloatProperty(properties, "scale", 1.25f));
    QCOMPARE(qsdl_SDL_GetFloatProperty(properties, "scale", 0.0f), 1.25f);
    qsdl_SDL_DestroyProperties(properties);

    int values[] = {5, -3, 9, 0};
    qsdl_SDL_qsort(values, 4, sizeof(int), compareInts);
    QCOMPARE(QList<int>(std::begin(values), std::end(values)), QList<int>({-3, 0, 5, 9}));
}

void tst_SdlBinding::windowsBuildCallsSdlOnlyThroughItsForwarders()
{
    // What the compiled Windows build refers to: no SDL function directly, and exactly the
    // forwarding functions of the names that a library must export for it.
    QSet<QString> forwarders;
    const QStringList objects = QStringLiteral(WINDOWS_BUILD_OBJECTS).split(QLatin1Char('|'));
    QVERIFY(!objects.isEmpty());
    for (const QString &object : objects) {
        QProcess nm;
        // With -u only undefined symbols are listed, which are those an object needs from
        // elsewhere; -P puts the name first on each line.
        nm.start(QStringLiteral("nm"), {QStringLiteral("-u"), QStringLiteral("-P"), object});
        QVERIFY(nm.waitForFinished(60000));
        QCOMPARE(nm.exitCode(), 0);
        const QStringList lines
                = QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QString symbol = line.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(!symbol.startsWith(QStringLiteral("SDL_")),
                    qPrintable(object + QLatin1Char(' ') + symbol));
            // Dropping the five characters of "qsdl_" turns "qsdl_SDL_Init" into "SDL_Init", the
            // form in which qsdl_used_names lists it. The empty text after the last line break
            // matches neither prefix.
            if (symbol.startsWith(QStringLiteral("qsdl_SDL_")))
                forwarders.insert(symbol.mid(5));
        }
    }
    QSet<QString> used;
    for (const char *name : qsdl_used_names)
        used.insert(QString::fromLatin1(name));
    // Equality works both ways: a forwarder that is called but not listed fails, and so does a
    // listed name that no object refers to.
    QCOMPARE(forwarders, used);
}

VEXLO_TEST_APPLESS_MAIN(tst_SdlBinding)

#include "tst_sdlbinding.moc"
