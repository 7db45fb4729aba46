/*
 * Checks the Vexlo QML module from inside the test program: first the text of its qmldir in the
 * resources, then the BuildInfo type as a document reaches it through an import. The two cases
 * share no state.
 */
#include "testregistry.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

class tst_QmlModule : public QObject
{
    Q_OBJECT

private slots:
    void qmldirDescribesTheStaticModule();
    void buildInfoNamesTheSourceRevision();
};

void tst_QmlModule::qmldirDescribesTheStaticModule()
{
    QFile qmldir(QStringLiteral(":/qt/qml/Vexlo/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    const QStringList lines
            = QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each entry has to equal a whole line, as QStringList::contains compares complete strings; a
    // failure prints the entry that is absent.
    for (const char *expected : {"module Vexlo", "linktarget vexloplugin",
                 "optional plugin vexloplugin", "classname VexloPlugin", "typeinfo vexlo.qmltypes",
                 "prefer :/qt/qml/Vexlo/", "depends QtQuick"}) {
        QVERIFY2(lines.contains(QLatin1String(expected)), expected);
    }
}

void tst_QmlModule::buildInfoNamesTheSourceRevision()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
            "import QtQml\nimport Vexlo\nQtObject { property string version: BuildInfo.version }",
            QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const QString version = object->property("version").toString();
    // Exactly seven lowercase hex digits: "1a2b3c4" passes, while an empty version or
    // "1a2b3c4-dirty" fails.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{7}$")).match(version).hasMatch(),
            qPrintable(version));
}

VEXLO_TEST_MAIN(tst_QmlModule)
#include "tst_qmlmodule.moc"
