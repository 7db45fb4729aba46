/*
 * The version is a string literal, fixed when this is compiled.
 */
#include "qml/buildinfo.h"

#include "buildrevision.h"

BuildInfo::BuildInfo(QObject *parent)
    : QObject(parent)
{}

QString BuildInfo::version() const
{
    return QStringLiteral(VEXLO_SOURCE_REVISION);
}
