/*
 * Stores a name with a colour and converts the pair to and from a JSON object. Reading needs both
 * keys to be present but is lenient about their values. Writing always sets both, so what it
 * writes can be read back.
 */
#include "imaging/swatchcolour.h"

#include <QJsonValue>

namespace {

const QString nameKey = QStringLiteral("name");
const QString colourKey = QStringLiteral("colour");

} // namespace

SwatchColour::SwatchColour(const QString &name, const QColor &colour)
    : mName(name)
    , mColour(colour)
{}

QString SwatchColour::name() const
{
    return mName;
}

void SwatchColour::setName(const QString &name)
{
    mName = name;
}

QColor SwatchColour::colour() const
{
    return mColour;
}

void SwatchColour::setColour(const QColor &colour)
{
    mColour = colour;
}

bool SwatchColour::read(const QJsonObject &json, QString &errorMessage)
{
    if (!json.contains(nameKey)) {
        errorMessage = QStringLiteral("Missing name property in SwatchColour");
        return false;
    }
    // Takes effect even if the colour turns out to be missing below, so a failed read can leave a
    // new name beside the old colour. Swatch::doRead() reads into a fresh object and drops it on
    // failure.
    mName = json.value(nameKey).toString();

    if (!json.contains(colourKey)) {
        errorMessage = QStringLiteral("Missing colour property in SwatchColour");
        return false;
    }
    // Text that is no colour gives an invalid colour rather than failing the whole swatch.
    mColour = QColor::fromString(json.value(colourKey).toString());
    return true;
}

void SwatchColour::write(QJsonObject &json) const
{
    json[nameKey] = mName;
    // Alpha first (#aarrggbb), so that translucent colours survive the round trip.
    json[colourKey] = mColour.name(QColor::HexArgb);
}

QDebug operator<<(QDebug debug, const SwatchColour &colour)
{
    // Restores the caller's spacing settings, which nospace() changes, on return.
    QDebugStateSaver saver(debug);
    debug.nospace() << "SwatchColour(name=" << colour.name()
                    << " colour=" << qUtf8Printable(colour.colour().name()) << ")";
    return debug;
}
