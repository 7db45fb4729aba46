#ifndef QZEREZUZAFONTDATABASE_H
#define QZEREZUZAFONTDATABASE_H

#include <QSet>
#include <QString>
#include <QtGui/private/qfreetypefontdatabase_p.h>

namespace QZerezUzaX11 {

// Converts a Windows path to the runtime's form: backslashes become slashes and a drive "C:"
// becomes "/C".
QString qzerezuzaCosmoPath(QString path);

// The toolkit's FreeType font database over the program's font folder (QT_QPA_FONTDIR), with the
// system's Fonts folder added on Windows hosts.
class QZerezUzaFontDatabase : public QFreeTypeFontDatabase
{
public:
    QZerezUzaFontDatabase();
    ~QZerezUzaFontDatabase() override;

    void populateFontDatabase() override;
    QFont defaultFont() const override;

    // The families registered from the system's Fonts folder.
    QSet<QString> systemFamilies() const;

private:
    QSet<QString> mSystemFamilies;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAFONTDATABASE_H
