#include "testregistry.h"

#include <QByteArray>
#include <QtLogging>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

// A name taken twice ends the program: one of the tests could never run.
bool TestRegistry::add(const char *name, Runner runner)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!runners().emplace(key, runner).second)
        qFatal("two tests of this executable are named %s", key.c_str());
    return true;
}

int TestRegistry::run(int argc, char **argv)
{
    const auto found = argc > 1 ? runners().find(argv[1]) : runners().end();
    if (found == runners().end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test arguments]\ntests:\n", argv[0]);
        for (const auto &[name, runner] : runners())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }

    // The test sees the command line of an executable named after it: the toolkit derives the
    // application name (and with it the settings and standard paths) from the program's name.
    QByteArray program(argv[0]);
    program.truncate(program.lastIndexOf('/') + 1);
    program += argv[1];
    std::vector<char *> arguments{program.data()};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    return found->second(count, arguments.data());
}

std::map<std::string, TestRegistry::Runner> &TestRegistry::runners()
{
    // Made on first use: the registrations run while other units' statics are still being made.
    static std::map<std::string, Runner> registered;
    return registered;
}
