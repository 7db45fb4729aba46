/*
 * Adds the fonts of a Windows host to those Qt finds by itself. populateFontDatabase() records the
 * families it registers there, and defaultFont() picks its font from that record, so it has to run
 * first.
 */
#include "qzerezuzafontdatabase.h"

#include "hostsystem.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFont>

namespace QZerezUzaX11 {

QString qzerezuzaCosmoPath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "C:\Windows" has become "C:/Windows" by now and leaves as "/C/Windows". Paths without a
    // drive keep just the slash change.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return QLatin1Char('/') + path.at(0) + path.mid(2);
    return path;
}

QZerezUzaFontDatabase::QZerezUzaFontDatabase() = default;

QZerezUzaFontDatabase::~QZerezUzaFontDatabase() = default;

void QZerezUzaFontDatabase::populateFontDatabase()
{
    QFreeTypeFontDatabase::populateFontDatabase();
    if (!HostSystem::isWindows())
        return;

    const QString systemRoot = qEnvironmentVariableIsSet("SystemRoot")
            ? qEnvironmentVariable("SystemRoot")
            : QStringLiteral("C:\\Windows");
    const QString fontsFolder = qzerezuzaCosmoPath(systemRoot) + QStringLiteral("/Fonts");
    static const QSet<QString> suffixes = {
            QStringLiteral("ttf"), QStringLiteral("ttc"), QStringLiteral("otf")};
    QDirIterator entries(fontsFolder, QDir::Files);
    while (entries.hasNext()) {
        const QFileInfo file = entries.nextFileInfo();
        // The suffix is lowered first, so "ARIAL.TTF" is accepted as well.
        if (!suffixes.contains(file.suffix().toLower()))
            continue;
        const QStringList families = addTTFile(QByteArray(), file.filePath().toLocal8Bit());
        for (const QString &family : families)
            mSystemFamilies.insert(family);
    }
}

QFont QZerezUzaFontDatabase::defaultFont() const
{
    // The set stays empty on other hosts, which therefore get "Sans Serif".
    if (mSystemFamilies.contains(QStringLiteral("Segoe UI")))
        return QFont(QStringLiteral("Segoe UI"), 9);
    return QFont(QStringLiteral("Sans Serif"), 9);
}

QSet<QString> QZerezUzaFontDatabase::systemFamilies() const
{
    return mSystemFamilies;
}

} // namespace QZerezUzaX11
