#ifndef TESTREGISTRY_H
#define TESTREGISTRY_H

#include <QTest>

#include <map>
#include <string>

// The Qt Test classes linked into one test executable, each under the name of its ctest test (the
// class name in lower case). The executable runs the one named by its first argument, in a process
// of its own as if it were the test's own executable.
class TestRegistry
{
public:
    using Runner = int (*)(int argc, char **argv);

    // Adds a test's main function; called by the registration macros below while the executable
    // starts. Returns true so that the call can initialise a variable.
    static bool add(const char *name, Runner runner);

    // The main function of a test executable: "<executable> <test> [Qt Test arguments ...]".
    static int run(int argc, char **argv);

private:
    static std::map<std::string, Runner> &runners();
};

// Stand-ins for QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN: the same set-up, registered
// instead of defining main().
#define VEXLO_TEST_MAIN_WRAPPER(TestObject, ...)                                                   \
    namespace {                                                                                    \
    int run##TestObject(int argc, char **argv)                                                     \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    const bool registered##TestObject = TestRegistry::add(#TestObject, run##TestObject);           \
    }

#define VEXLO_TEST_MAIN(TestObject) VEXLO_TEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define VEXLO_TEST_GUILESS_MAIN(TestObject)                                                        \
    VEXLO_TEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define VEXLO_TEST_APPLESS_MAIN(TestObject) VEXLO_TEST_MAIN_WRAPPER(TestObject)

// Registers a test that brings its own main function (for example one that starts a server
// first).
#define VEXLO_TEST_CUSTOM_MAIN(TestObject, function)                                               \
    namespace {                                                                                    \
    const bool registered##TestObject = TestRegistry::add(#TestObject, function);                  \
    }

#endif // TESTREGISTRY_H
