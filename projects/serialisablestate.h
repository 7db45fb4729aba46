#ifndef SERIALISABLESTATE_H
#define SERIALISABLESTATE_H

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// How the user last looked at a project: one string-keyed map of values that the canvas and the
// QML documents fill with keys of their own and that the project saves with itself. The container
// knows none of the keys.
class SerialisableState : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SerialisableState();

    Q_INVOKABLE bool contains(const QString &key) const;
    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);

    Q_INVOKABLE QByteArray base64ToBinary(const QString &base64String);
    Q_INVOKABLE QString binaryToBase64(const QByteArray &binaryByteArray);

    QMap<QString, QVariant> map() const;
    void reset(const QMap<QString, QVariant> &map);

private:
    QMap<QString, QVariant> mMap;
};

#endif // SERIALISABLESTATE_H
