#include <QColor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

// The style is fixed once per process, so this test runs twice: under the style that the
// controls configuration names, and with the environment choosing the Universal style.
class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themeFollowsTheStyle();
    void toolButtonTakesTheThemeSize();
    void styleVariantsReplaceTheBaseDocuments();

private:
    QObject *probeChild(const char *objectName) const;

    QQmlApplicationEngine mEngine;
    QObject *mProbe = nullptr;
    QString mStyle;
};

namespace {

// Loaded as if it sat beside the main document, so that it sees the document directory the same
// way and the engine's file selectors pick each style's variants.
const char probeDocument[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtQuick.Controls.Universal as U
import "ui" as Ui

Item {
    property QtObject theme: Ui.Theme
    readonly property color materialBlue: M.Material.color(M.Material.Blue, M.Material.Shade200)
    readonly property color universalCobalt: U.Universal.color(U.Universal.Cobalt)

    ToolButton {
        objectName: "toolButton"
        text: "A"
        width: Ui.Theme.toolButtonWidth
        height: Ui.Theme.toolButtonHeight
    }
    Ui.TextField { objectName: "textField" }
    Ui.DialogButton { objectName: "dialogButton" }
    Ui.SwatchFocusRectangle { objectName: "swatchFocusRectangle" }
    Ui.ToolBarBase { objectName: "toolBarBase" }
    Ui.VerticalSeparator { objectName: "verticalSeparator" }
}
)";

QObject *attachedStyle(QObject *object, const char *className)
{
    // A style's attached properties object is a child of the object it is attached to.
    for (QObject *child : object->children()) {
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    }
    return nullptr;
}

QColor colour(QObject *object, const char *name)
{
    return object->property(name).value<QColor>();
}

} // namespace

void tst_Theme::initTestCase()
{
    mEngine.loadData(probeDocument, QUrl(QStringLiteral("qrc:/qml/themeprobe.qml")));
    QCOMPARE(mEngine.rootObjects().size(), 1);
    mProbe = mEngine.rootObjects().first();
    mStyle = QQuickStyle::name();
    QVERIFY2(mStyle == QLatin1String("Material") || mStyle == QLatin1String("Universal"), qPrintable(mStyle));
}

QObject *tst_Theme::probeChild(const char *objectName) const
{
    return mProbe->findChild<QObject *>(QLatin1String(objectName));
}

void tst_Theme::themeFollowsTheStyle()
{
    QObject *theme = mProbe->property("theme").value<QObject *>();
    QVERIFY(theme);
    QCOMPARE(theme->property("styleName").toString(), mStyle);

    if (mStyle == QLatin1String("Material")) {
        // The configuration's dark theme, blue accent and background.
        QCOMPARE(colour(theme, "focusColour"), colour(mProbe, "materialBlue"));
        QCOMPARE(colour(theme, "canvasBackgroundColour"), QColor(QStringLiteral("#303030")));
        QCOMPARE(colour(theme, "panelColour"), QColor(QStringLiteral("#424242")));
        QCOMPARE(colour(theme, "rulerBackgroundColour"), QColor(QStringLiteral("#424242")));
        QCOMPARE(colour(theme, "splitColour"), QColor(QStringLiteral("#424242")).lighter(120));
        QCOMPARE(colour(theme, "rulerForegroundColour"), QColor(Qt::white).darker(140));
        QVERIFY(!theme->property("toolButtonWidth").isValid());
        QVERIFY(!theme->property("toolButtonHeight").isValid());
    } else {
        QCOMPARE(colour(theme, "focusColour"), colour(mProbe, "universalCobalt"));
        QCOMPARE(colour(theme, "canvasBackgroundColour"), QColor(QStringLiteral("#222")));
        QCOMPARE(colour(theme, "panelColour"), QColor(QStringLiteral("#282828")));
        QCOMPARE(colour(theme, "rulerBackgroundColour"), QColor(QStringLiteral("#333")));
        QCOMPARE(colour(theme, "splitColour"), QColor(QStringLiteral("#444")));
        QCOMPARE(colour(theme, "rulerForegroundColour"), QColor(Qt::white));
        QCOMPARE(theme->property("toolButtonWidth").toInt(), 48);
        QCOMPARE(theme->property("toolButtonHeight").toInt(), 38);
    }
}

void tst_Theme::toolButtonTakesTheThemeSize()
{
    auto *button = qobject_cast<QQuickItem *>(probeChild("toolButton"));
    QVERIFY(button);
    if (mStyle == QLatin1String("Universal")) {
        QCOMPARE(button->size(), QSizeF(48, 38));
    } else {
        // An undefined theme size leaves the style's own size in force.
        QVERIFY(button->implicitWidth() > 0);
        QCOMPARE(button->width(), button->implicitWidth());
        QCOMPARE(button->height(), button->implicitHeight());
    }
}

void tst_Theme::styleVariantsReplaceTheBaseDocuments()
{
    const bool material = mStyle == QLatin1String("Material");

    QObject *dialogButton = probeChild("dialogButton");
    QVERIFY(dialogButton);
    QCOMPARE(dialogButton->property("flat").toBool(), material);

    QObject *focusRectangle = probeChild("swatchFocusRectangle");
    QVERIFY(focusRectangle);
    const QColor accent = colour(mProbe, material ? "materialBlue" : "universalCobalt");
    QCOMPARE(colour(focusRectangle, "focusColour"), accent);
    QCOMPARE(colour(focusRectangle, "color"), accent);

    QObject *textField = probeChild("textField");
    QVERIFY(textField);
    QObject *toolBar = probeChild("toolBarBase");
    QVERIFY(toolBar);
    if (material) {
        QObject *textFieldStyle = attachedStyle(textField, "QQuickMaterialStyle");
        QVERIFY(textFieldStyle);
        QCOMPARE(textFieldStyle->property("containerStyle").toInt(), 1); // Material.Outlined
        QObject *toolBarStyle = attachedStyle(toolBar, "QQuickMaterialStyle");
        QVERIFY(toolBarStyle);
        QCOMPARE(toolBarStyle->property("elevation").toInt(), 4);
    }

    QObject *separator = probeChild("verticalSeparator");
    QVERIFY(separator);
    auto *rule = separator->property("contentItem").value<QQuickItem *>();
    QVERIFY(rule);
    if (material) {
        QVERIFY(rule->implicitWidth() != 188.0);
    } else {
        QCOMPARE(rule->implicitWidth(), 188.0);
        QCOMPARE(rule->implicitHeight(), 1.0);
        QCOMPARE(colour(rule, "color"), QColor(QStringLiteral("#4a4a4a")));
        QVERIFY(!separator->property("background").value<QQuickItem *>());
    }
}

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
