/*
 * A value type pairing a name with a colour, with JSON reading and writing and debug output.
 */
#ifndef SWATCHCOLOUR_H
#define SWATCHCOLOUR_H

#include <QColor>
#include <QDebug>
#include <QJsonObject>
#include <QString>

// One named colour of a swatch.
class SwatchColour
{
public:
    // Starts with an empty name and an invalid colour, ready for read().
    SwatchColour() = default;
    SwatchColour(const QString &name, const QColor &colour);

    QString name() const;
    void setName(const QString &name);

    QColor colour() const;
    void setColour(const QColor &colour);

    bool read(const QJsonObject &json, QString &errorMessage);
    void write(QJsonObject &json) const;

    // Compares name and colour, so one colour under two names counts as different.
    friend bool operator==(const SwatchColour &a, const SwatchColour &b) = default;

private:
    QString mName;
    QColor mColour;
};

QDebug operator<<(QDebug debug, const SwatchColour &colour);

#endif // SWATCHCOLOUR_H
