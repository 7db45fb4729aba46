/*
 * Checks the application's shared clipboard object from C++ and from QML: the list of copied
 * layers it holds, and the image object that mirrors what the system clipboard contains. There is
 * one instance for the whole run, so what a test leaves in it is still there in the next, and the
 * order of the tests matters.
 */
#include "qml/clipboard.h"
#include "qml/clipboardimage.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

class tst_Clipboard : public QObject
{
    Q_OBJECT

private slots:
    void copiedLayersReplaceTheListAndAlwaysNotify();
    void qmlSeesTheSameObjectAndNeverDeletesIt();
    void imageFollowsTheSystemClipboard();
};

void tst_Clipboard::copiedLayersReplaceTheListAndAlwaysNotify()
{
    Clipboard *clipboard = Clipboard::instance();
    QVERIFY(clipboard);
    // Holds because this function runs first; Qt Test calls the slots in declaration order.
    QCOMPARE(clipboard->copiedLayerCount(), 0);
    QVERIFY(clipboard->copiedLayerImages().isEmpty());

    QSignalSpy spy(clipboard, &Clipboard::copiedLayersChanged);
    QImage red(2, 2, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    QImage blue(2, 2, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    const QList<QImage> layers = {red, blue, red};
    clipboard->setCopiedLayerImages(layers);
    QCOMPARE(clipboard->copiedLayerCount(), 3);
    QCOMPARE(clipboard->copiedLayerImages(), layers);
    QCOMPARE(spy.count(), 1);

    // The very same list is announced again, so listeners can't take the signal as proof of a
    // difference.
    clipboard->setCopiedLayerImages(layers);
    QCOMPARE(spy.count(), 2);

    // The copy is a snapshot: painting the source afterwards does not reach it.
    red.fill(Qt::green);
    QCOMPARE(clipboard->copiedLayerImages().first().pixelColor(0, 0), QColor(Qt::red));
}

void tst_Clipboard::qmlSeesTheSameObjectAndNeverDeletesIt()
{
    Clipboard::instance()->setCopiedLayerImages(
            {QImage(1, 1, QImage::Format_ARGB32_Premultiplied)});
    {
        // The engine lives in a scope of its own so that it is gone before the checks that follow.
        // An engine deletes the objects it owns, and the shared clipboard must not be among them.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Vexlo\nQtObject {\n"
                          "    property QtObject clipboard: Clipboard\n"
                          "    property int count: Clipboard.copiedLayerCount\n"
                          "    property QtObject image: Clipboard.image()\n}",
                QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("clipboard").value<QObject *>(), Clipboard::instance());
        QCOMPARE(object->property("count").toInt(), 1);
        QCOMPARE(object->property("image").value<QObject *>(), Clipboard::instance()->image());
    }
    QVERIFY(Clipboard::instance());
    QCOMPARE(Clipboard::instance()->copiedLayerCount(), 1);
}

void tst_Clipboard::imageFollowsTheSystemClipboard()
{
    ClipboardImage *image = Clipboard::instance()->image();
    QImage copied(5, 7, QImage::Format_ARGB32);
    copied.fill(Qt::yellow);
    QGuiApplication::clipboard()->setImage(copied);
    QCOMPARE(Clipboard::instance()->image(), image);
    // The system clipboard may report its change later, hence the retry; width and height are
    // expected to change together, so the height is compared directly.
    QTRY_COMPARE(image->width(), 5);
    QCOMPARE(image->height(), 7);

    QGuiApplication::clipboard()->setText(QStringLiteral("not an image"));
    QCOMPARE(Clipboard::instance()->image(), image);
    // Text on the clipboard leaves the same object with a size of 0 x 0.
    QTRY_COMPARE(image->width(), 0);
    QCOMPARE(image->height(), 0);
}

VEXLO_TEST_MAIN(tst_Clipboard)
#include "tst_clipboard.moc"
