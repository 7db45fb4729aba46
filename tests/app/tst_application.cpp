/*
 * Starts complete Application objects inside the test process and checks them from construction to
 * teardown. The first test inspects the global names, logging categories, QML context, fonts,
 * image providers and root object, then runs the event loop and records the order in which the
 * main objects die. The second builds and destroys an application several times in a row to show
 * that QML animations still advance in a later one. Both depend on scope: leaving the block that
 * holds the application is what tears it down.
 */
#include "app/application.h"
#include "app/applicationsettings.h"
#include "app/projectmanager.h"
#include "testregistry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

// Builds the whole application once, in this process, with a main document that quits as soon as
// the event loop runs.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void startsRunsAndTearsDownInOrder();
    void runsAnimationsWhenCreatedAgain();
};

void tst_Application::startsRunsAndTearsDownInOrder()
{
    // Declared outside the block because the handlers connected below still append to it while the
    // application is being destroyed.
    QStringList destroyed;
    {
        // QApplication keeps a reference to argc and uses argv for its whole life, so these are
        // declared first and outlive the application.
        int argc = 1;
        char name[] = "tst_application";
        char *argv[] = {name, nullptr};
        Application application(argc, argv, QStringLiteral("Vexlo"));

        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vexlo"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("0.10.0"));
        QCOMPARE(QGuiApplication::applicationDisplayName(),
                QStringLiteral("Vexlo - Pixel Art Editor"));
        QVERIFY(!QCoreApplication::organizationName().isEmpty());
        QVERIFY(!QCoreApplication::organizationDomain().isEmpty());

        // The program's own categories are off unless the toolkit's logging rules turn them on.
        QVERIFY(!QLoggingCategory("app.application").isWarningEnabled());
        QVERIFY(!QLoggingCategory("ui.saveChangesDialog").isDebugEnabled());
        QVERIFY(!QLoggingCategory("tests.anything").isDebugEnabled());

        // The context property and the C++ accessor must give the same object; a second settings
        // object would not share its change signals with the QML bindings.
        QQmlContext *context = application.qmlEngine()->rootContext();
        QCOMPARE(context->contextProperty(QStringLiteral("settings")).value<QObject *>(),
                application.settings());
        QCOMPARE(context->contextProperty(QStringLiteral("qtVersion")).toString(),
                QStringLiteral(QT_VERSION_STR));

        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("FontAwesome")));
        QVERIFY(families.contains(QStringLiteral("Roboto")));

        QVERIFY(application.qmlEngine()->imageProvider(QStringLiteral("sprite")));

        // QCOMPARE leaves the test on a mismatch, so constFirst() below is not reached with an
        // empty list.
        QCOMPARE(application.qmlEngine()->rootObjects().size(), 1);
        QObject *root = application.qmlEngine()->rootObjects().constFirst();
        QCOMPARE(root->property("projectManager").value<QObject *>(), application.projectManager());
        QCOMPARE(application.projectManager()->applicationSettings(), application.settings());
        QVERIFY(application.qmlEngine()->imageProvider(QStringLiteral("project")));
        // Naming a type through fromType() does not register it, so these pass only if something
        // else already did.
        QVERIFY(QMetaType::fromType<Project::Type>().isRegistered());
        QVERIFY(QMetaType::fromType<QUndoStack *>().isRegistered());

        // QObject emits destroyed from its own destructor, so the list records the real order of
        // destruction, without needing an event loop.
        QObject::connect(application.qmlEngine(), &QObject::destroyed,
                [&] { destroyed.append(QStringLiteral("engine")); });
        QObject::connect(application.projectManager(), &QObject::destroyed,
                [&] { destroyed.append(QStringLiteral("project manager")); });
        QObject::connect(application.settings(), &QObject::destroyed,
                [&] { destroyed.append(QStringLiteral("settings")); });
        QObject::connect(qApp, &QObject::destroyed,
                [&] { destroyed.append(QStringLiteral("application")); });

        QCOMPARE(application.run(), 0);
    }
    QCOMPARE(destroyed,
            (QStringList{QStringLiteral("engine"),
                    QStringLiteral("project manager"),
                            QStringLiteral("settings"), QStringLiteral("application")}));
}

// Each application leaves with a QML animation still running; the next one in the same process
// must still find the toolkit's animation timer working.
void tst_Application::runsAnimationsWhenCreatedAgain()
{
    // Round 0 is the first animation of this test; rounds 1 and 2 start after an application was
    // destroyed with one still running.
    for (int round = 0; round < 3; ++round) {
        int argc = 1;
        char name[] = "tst_application";
        char *argv[] = {name, nullptr};
        Application application(argc, argv, QStringLiteral("Vexlo"));
        // Declared after the application, so the component is destroyed before the engine it
        // belongs to.
        QQmlComponent component(application.qmlEngine());
        component.setData("import QtQuick\n"
                          "Item { NumberAnimation on x { from: 0; to: 1000; duration: 100000 } }",
                QUrl());
        QObject *item = component.create();
        QVERIFY2(item, qPrintable(component.errorString()));
        // Goes with the engine, as the documents' items do.
        item->setParent(application.qmlEngine());
        // The macro runs the event loop while it waits. At 1000 units in 100 seconds, x passes 0
        // almost at once, yet the animation is far from finished when the round ends. A failure
        // prints the round.
        QTRY_VERIFY2(item->property("x").toReal() > 0, qPrintable(QString::number(round)));
    }
}

// Each test creates its own application object, and Qt allows just one at a time in a process.
VEXLO_TEST_APPLESS_MAIN(tst_Application)
#include "tst_application.moc"
