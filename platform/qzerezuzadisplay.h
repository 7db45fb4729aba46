#ifndef QZEREZUZADISPLAY_H
#define QZEREZUZADISPLAY_H

#include <QRect>
#include <QString>

namespace QZerezUzaX11 {

// What SDL reports of one display, collected on the SDL thread.
struct QZerezUzaDisplay
{
    quint32 id = 0;
    QString name;
    QRect bounds;
    QRect usableBounds;
    float scale = 1.0f;
    float refreshRate = 60.0f;

    bool operator==(const QZerezUzaDisplay &) const = default;

    // SDL reports 0 or less when it cannot tell.
    static float scaleOrDefault(float scale) { return scale > 0 ? scale : 1.0f; }
    static float refreshRateOrDefault(float rate) { return rate > 0 ? rate : 60.0f; }

    // Stands in when SDL reports no display at all.
    static QZerezUzaDisplay fallback()
    {
        return {0,
                QStringLiteral("fallback"), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 1.0f,
                        60.0f};
    }
};

} // namespace QZerezUzaX11

#endif // QZEREZUZADISPLAY_H
