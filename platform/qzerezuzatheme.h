#ifndef QZEREZUZATHEME_H
#define QZEREZUZATHEME_H

#include <qpa/qplatformtheme.h>

namespace QZerezUzaX11 {

// The system's light or dark colour scheme as SDL reports it, and a few hints by host.
class QZerezUzaTheme : public QPlatformTheme
{
public:
    QZerezUzaTheme();
    ~QZerezUzaTheme() override;

    static QString name();
    static Qt::ColorScheme colorSchemeFor(int sdlSystemTheme);

    Qt::ColorScheme colorScheme() const override;
    QVariant themeHint(ThemeHint hint) const override;

    // Reads the system's colour scheme again; true when it changed.
    bool refresh();

private:
    Qt::ColorScheme mColorScheme = Qt::ColorScheme::Unknown;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZATHEME_H
