/*
 * Checks that the Theme object and the style-specific QML documents match the Qt Quick Controls
 * style of the current process. initTestCase() loads a small probe document into the engine and
 * fills mExpected for the running style; the test functions then only compare the probe's objects
 * with it. They change nothing, so their order does not matter, but all of them need the probe
 * loaded.
 */
#include "testregistry.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

// The style is fixed once per process, so this test runs once under the style that the controls
// configuration names and again for each other style, chosen through the environment.
class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themeFollowsTheStyle();
    void toolButtonTakesTheThemeSize();
    void styleVariantsReplaceTheBaseDocuments();

private:
    // Returns null when the probe has no such object, so callers verify the result before using
    // it.
    QObject *probeChild(const char *objectName) const;

    // What the theme and the variant documents give under the style of this run.
    struct Expected
    {
        // The members are filled by position in initTestCase(). Most of them are QColor, so
        // reordering them would still compile while moving expected values to the wrong property.
        QString styleName;
        QColor focus;
        QColor canvasBackground;
        QColor split;
        QColor rulerForeground;
        QColor rulerBackground;
        QColor panel;
        QColor swatchFocus;
        QSize toolButton; // invalid: the style's own size
        bool flatDialogButton = false;
    };

    // Owns the objects made from the probe document, so it has to live as long as mProbe is used.
    QQmlApplicationEngine mEngine;
    // The root item of the probe, owned by the engine and not deleted here.
    QObject *mProbe = nullptr;
    Expected mExpected;
};

namespace {

// Loaded as if it sat beside the main document and importing the documents' module as it does, so
// that the engine's file selectors pick each style's variants.
const char probeDocument[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtQuick.Controls.Universal as U
import Vexlo.Ui as Ui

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

// The style classes are private to Qt, so the object is recognised by its class name instead of a
// cast. Null means that no such attached object exists, as under a different style.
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
    // A missing property gives an invalid colour, which differs from every expected colour, so a
    // misspelt or removed property fails the comparison.
    return object->property(name).value<QColor>();
}

} // namespace

void tst_Theme::initTestCase()
{
    // The URL names no real document; it only sets the place from which the probe's imports and
    // types are resolved. Loading from data finishes before the call returns.
    mEngine.loadData(probeDocument, QUrl(QStringLiteral("qrc:/qml/themeprobe.qml")));
    // A document with errors yields no root object. Failing here makes Qt Test skip the test
    // functions, which would otherwise use a null mProbe.
    QCOMPARE(mEngine.rootObjects().size(), 1);
    mProbe = mEngine.rootObjects().first();

    const QString style = QQuickStyle::name();
    // Both accents are read from the styles' own palettes through the probe, so they follow the
    // installed Qt instead of being written out here.
    const QColor materialAccent = colour(mProbe, "materialBlue");
    const QColor universalAccent = colour(mProbe, "universalCobalt");
    const QColor imagineBlue(QStringLiteral("#4fc1e9"));
    // The split and ruler colours are derived: lighter(120) raises the brightness of #424242 from
    // 66 to about 79, and darker(140) lowers white from 255 to about 182.
    if (style == QLatin1String("Material")) {
        // The configuration's dark theme, blue accent and background.
        mExpected = {style, materialAccent,
                QColor(QStringLiteral("#303030")),
                        QColor(QStringLiteral("#424242")).lighter(120),
                                QColor(Qt::white).darker(140),
                                QColor(QStringLiteral("#424242")),
                                        QColor(QStringLiteral("#424242")), materialAccent, QSize(),
                                                true};
    } else if (style == QLatin1String("Universal")) {
        // The only branch with a valid tool button size. The others pass an empty QSize(), which
        // makes the tests expect the style's own size.
        mExpected = {style, universalAccent,
                QColor(QStringLiteral("#222")),
                        QColor(QStringLiteral("#444")), QColor(Qt::white),
                                QColor(QStringLiteral("#333")),
                                        QColor(QStringLiteral("#282828")), universalAccent,
                                                QSize(48, 38), false};
    } else if (style == QLatin1String("Imagine")) {
        // The ruler background and the panel share one colour, the blue with its brightness
        // divided by 1.12: 233 becomes about 208.
        mExpected = {style, QColor(Qt::white),
                QColor(QStringLiteral("#ddd")), imagineBlue, QColor(Qt::white),
                        imagineBlue.darker(112), imagineBlue.darker(112), QColor(Qt::yellow),
                        QSize(), false};
    } else {
        // A style without its own documents gets the base ones.
        const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
        // The expected name is the literal Basic, not the running style's name, because the base
        // Theme reports that under any style without a variant. The panel colour comes from the
        // application's palette, so it can differ between systems.
        mExpected = {QStringLiteral("Basic"), QColor(Qt::red),
                QColor(QStringLiteral("#666")),
                        QColor(QStringLiteral("#444")),
                                QColor(QStringLiteral("#ccc")),
                                        QColor(QStringLiteral("#666")), window, QColor(Qt::yellow),
                                                QSize(), false};
    }
}

QObject *tst_Theme::probeChild(const char *objectName) const
{
    // Searches all levels below the root, so the object names in the probe have to be unique.
    return mProbe->findChild<QObject *>(QLatin1String(objectName));
}

void tst_Theme::themeFollowsTheStyle()
{
    // The probe exposes the Theme singleton through an ordinary property, which lets C++ reach it
    // without knowing its type.
    QObject *theme = mProbe->property("theme").value<QObject *>();
    QVERIFY(theme);
    QCOMPARE(theme->property("styleName").toString(), mExpected.styleName);
    QCOMPARE(colour(theme, "focusColour"), mExpected.focus);
    QCOMPARE(colour(theme, "canvasBackgroundColour"), mExpected.canvasBackground);
    QCOMPARE(colour(theme, "splitColour"), mExpected.split);
    QCOMPARE(colour(theme, "rulerForegroundColour"), mExpected.rulerForeground);
    QCOMPARE(colour(theme, "rulerBackgroundColour"), mExpected.rulerBackground);
    QCOMPARE(colour(theme, "panelColour"), mExpected.panel);
    if (mExpected.toolButton.isValid()) {
        QCOMPARE(theme->property("toolButtonWidth").toInt(), mExpected.toolButton.width());
        QCOMPARE(theme->property("toolButtonHeight").toInt(), mExpected.toolButton.height());
    } else {
        // An undefined QML value arrives as an invalid QVariant. Calling toInt() on it would give
        // 0 and hide the difference between undefined and a real zero.
        QVERIFY(!theme->property("toolButtonWidth").isValid());
        QVERIFY(!theme->property("toolButtonHeight").isValid());
    }
}

void tst_Theme::toolButtonTakesTheThemeSize()
{
    auto *button = qobject_cast<QQuickItem *>(probeChild("toolButton"));
    QVERIFY(button);
    if (mExpected.toolButton.isValid()) {
        // The probe binds the button's width and height to the theme, so the result must be
        // exactly 48 x 38 where a size is given.
        QCOMPARE(button->size(), QSizeF(mExpected.toolButton));
    } else {
        // An undefined theme size leaves the style's own size in force.
        QVERIFY(button->implicitWidth() > 0);
        // An item without an explicit width uses its implicit one. The check above that this is
        // positive rules out a match of two zeros.
        QCOMPARE(button->width(), button->implicitWidth());
        QCOMPARE(button->height(), button->implicitHeight());
    }
}

void tst_Theme::styleVariantsReplaceTheBaseDocuments()
{
    const bool material = mExpected.styleName == QLatin1String("Material");
    const bool universal = mExpected.styleName == QLatin1String("Universal");

    QObject *dialogButton = probeChild("dialogButton");
    QVERIFY(dialogButton);
    // Only the Material expectation is true, so this tells its DialogButton variant from the
    // others.
    QCOMPARE(dialogButton->property("flat").toBool(), mExpected.flatDialogButton);

    QObject *focusRectangle = probeChild("swatchFocusRectangle");
    QVERIFY(focusRectangle);
    QCOMPARE(colour(focusRectangle, "focusColour"), mExpected.swatchFocus);
    // Both are checked because focusColour is only the input: color shows that the rectangle is
    // drawn with it.
    QCOMPARE(colour(focusRectangle, "color"), mExpected.swatchFocus);

    QObject *textField = probeChild("textField");
    QVERIFY(textField);
    QObject *toolBar = probeChild("toolBarBase");
    QVERIFY(toolBar);
    if (material) {
        // This attached object exists only under Material, so the container style and the
        // elevation can be read in that run alone.
        QObject *textFieldStyle = attachedStyle(textField, "QQuickMaterialStyle");
        QVERIFY(textFieldStyle);
        QCOMPARE(textFieldStyle->property("containerStyle").toInt(), 1); // Material.Outlined
        QObject *toolBarStyle = attachedStyle(toolBar, "QQuickMaterialStyle");
        QVERIFY(toolBarStyle);
        QCOMPARE(toolBarStyle->property("elevation").toInt(), 4);
    }

    QObject *separator = probeChild("verticalSeparator");
    QVERIFY(separator);
    // The visible line is the separator's content item; the separator itself has no colour to
    // read.
    auto *rule = separator->property("contentItem").value<QQuickItem *>();
    QVERIFY(rule);
    if (universal) {
        QCOMPARE(rule->implicitWidth(), 188.0);
        QCOMPARE(rule->implicitHeight(), 1.0);
        QCOMPARE(colour(rule, "color"), QColor(QStringLiteral("#4a4a4a")));
        // The Universal variant has no background item, so the property holds a null pointer.
        QVERIFY(!separator->property("background").value<QQuickItem *>());
    } else {
        // Under other styles the exact colour is left open. It only has to differ from the
        // Universal one, which shows that the Universal variant was not picked.
        QVERIFY(colour(rule, "color") != QColor(QStringLiteral("#4a4a4a")));
    }
}

VEXLO_TEST_MAIN(tst_Theme)
#include "tst_theme.moc"
