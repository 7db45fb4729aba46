/*
 * Builds the application and exits with 1 if QML created no root object.
 */
#include "app/application.h"

#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    Application application(argc, argv, QStringLiteral("Vexlo"));
    if (application.qmlEngine()->rootObjects().isEmpty())
        return 1;

    return application.run();
}
