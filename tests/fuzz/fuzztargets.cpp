#include "fuzztargets.h"

#include <QFile>
#include <QGuiApplication>

#include <map>
#include <string>

namespace FuzzTargets {

namespace {

std::map<std::string, Harness> &harnesses()
{
    static std::map<std::string, Harness> registered;
    return registered;
}

} // namespace

bool add(const char *name, Harness harness)
{
    harnesses()[name] = harness;
    return true;
}

Harness find(const QString &name)
{
    const auto it = harnesses().find(name.toStdString());
    return it == harnesses().end() ? nullptr : it->second;
}

Harness only()
{
    return harnesses().size() == 1 ? harnesses().begin()->second : nullptr;
}

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false;*.debug=false");
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;

    prepareEnvironment();
    // It lives until the fuzzer ends the process.
    static int argc = 1;
    static char name[] = "vexlo-fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
}

InputFile::InputFile(const std::uint8_t *data, std::size_t size, const QString &fileName)
    : mPath(mDir.filePath(fileName))
{
    QFile file(mPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
}

QUrl InputFile::url() const
{
    return QUrl::fromLocalFile(mPath);
}

} // namespace FuzzTargets
