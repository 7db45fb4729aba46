#ifndef BUILDINFO_H
#define BUILDINFO_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the About dialog tells of the build: the source revision it was built from.
class BuildInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit BuildInfo(QObject *parent = nullptr);

    QString version() const;
};

#endif // BUILDINFO_H
