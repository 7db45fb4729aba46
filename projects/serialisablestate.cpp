/*
 * Holds variants under string keys in one map, changed key by key or replaced whole, with Base64
 * helpers that let binary values be kept as text.
 */
#include "projects/serialisablestate.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSerialisableState, "app.serialisableState")

SerialisableState::SerialisableState() = default;

bool SerialisableState::contains(const QString &key) const
{
    return mMap.contains(key);
}

QVariant SerialisableState::value(const QString &key, const QVariant &defaultValue) const
{
    return mMap.value(key, defaultValue);
}

void SerialisableState::setValue(const QString &key, const QVariant &value)
{
    qCDebug(lcSerialisableState) << "setting serialisable value at key" << key << "to" << value;
    mMap.insert(key, value);
}

QByteArray SerialisableState::base64ToBinary(const QString &base64String)
{
    // Decoding skips characters outside the Base64 alphabet, so damaged text gives different
    // bytes, not an error.
    return QByteArray::fromBase64(base64String.toLatin1());
}

QString SerialisableState::binaryToBase64(const QByteArray &binaryByteArray)
{
    return QString::fromLatin1(binaryByteArray.toBase64());
}

QMap<QString, QVariant> SerialisableState::map() const
{
    return mMap;
}

void SerialisableState::reset(const QMap<QString, QVariant> &map)
{
    // Nothing is merged: keys absent from the new map are gone afterwards.
    mMap = map;
}
