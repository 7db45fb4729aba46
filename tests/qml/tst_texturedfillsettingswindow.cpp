#include "canvas/imagecanvas.h"
#include "editor.h"
#include "imaging/texturedfillparameters.h"
#include "qml/texturedfillpreviewitem.h"
#include "testregistry.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

// Opens the dialog through the Edit menu, as a user does.
QObject *openDialog(const Editor &editor)
{
    QObject *dialog = editor.find(QStringLiteral("texturedFillSettingsDialog"));
    if (!editor.triggerMenuItem(1, QStringLiteral("texturedFillSettingsMenuItem")))
        return nullptr;
    return QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }) ? dialog
                                                                                     : nullptr;
}

bool clickAndWaitForClose(const Editor &editor, QObject *dialog, const char *buttonName)
{
    QTest::mouseClick(
            editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(item(editor, buttonName)));
    return QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); });
}

} // namespace

class tst_TexturedFillSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cancelLeavesTheCanvasParametersAndOkCopiesThem();
    void swatchPageWithZeroProbabilitiesDisablesThePreview();
};

void tst_TexturedFillSettingsWindow::init()
{
    QSettings(QStringLiteral("Vexlo"), QStringLiteral("Vexlo")).clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/(qml|qt/qml/Vexlo/Ui)/")));
}

void tst_TexturedFillSettingsWindow::cancelLeavesTheCanvasParametersAndOkCopiesThem()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    QQuickWindow *window = editor.window();
    TexturedFillParameters *canvasParameters = editor.canvas()->texturedFillParameters();
    canvasParameters->lightness()->setEnabled(true);
    canvasParameters->lightness()->setVarianceLowerBound(-0.05);

    QObject *dialog = openDialog(editor);
    QVERIFY(dialog);
    auto *preview = qobject_cast<TexturedFillPreviewItem *>(
            editor.find(QStringLiteral("texturedFillSettingsPreviewItem")));
    QVERIFY(preview);
    TexturedFillParameters *working = preview->parameters();
    QVERIFY(working != canvasParameters);
    // The working copy starts as the canvas's parameters.
    QVERIFY(working->lightness()->isEnabled());
    QCOMPARE(working->lightness()->varianceLowerBound(), -0.05);
    QVERIFY(item(editor, "lightnessVarianceCheckBox")->property("checked").toBool());
    QVERIFY(item(editor, "lightnessVarianceSlider")->isEnabled());
    QVERIFY(!item(editor, "hueVarianceSlider")->isEnabled());

    QQuickItem *hueCheckBox = item(editor, "hueVarianceCheckBox");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hueCheckBox));
    QVERIFY(working->hue()->isEnabled());
    QVERIFY(item(editor, "hueVarianceSlider")->isEnabled());
    QVERIFY(!canvasParameters->hue()->isEnabled());

    // Cancel drops the change; reopening shows the canvas's parameters again.
    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsCancelButton"));
    QVERIFY(!canvasParameters->hue()->isEnabled());
    QVERIFY(openDialog(editor));
    QVERIFY(!working->hue()->isEnabled());
    QVERIFY(!hueCheckBox->property("checked").toBool());

    // OK copies every setting.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(hueCheckBox));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
            sceneCentre(item(editor, "lightnessVarianceCheckBox")));
    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsDialogOkButton"));
    QVERIFY(canvasParameters->hue()->isEnabled());
    QVERIFY(!canvasParameters->lightness()->isEnabled());
    QCOMPARE(canvasParameters->lightness()->varianceLowerBound(), -0.05);
}

void tst_TexturedFillSettingsWindow::swatchPageWithZeroProbabilitiesDisablesThePreview()
{
    Editor editor;
    QVERIFY(editor.focusCanvas());
    TexturedFillParameters *canvasParameters = editor.canvas()->texturedFillParameters();
    canvasParameters->setType(TexturedFillParameters::SwatchFillType);
    canvasParameters->swatch()->addColoursWithProbabilities(
            {QColor(200, 10, 10), QColor(10, 200, 10)}, {0.0, 0.0});
    QVERIFY(!canvasParameters->swatch()->hasNonZeroProbabilitySum());

    QObject *dialog = openDialog(editor);
    QVERIFY(dialog);
    QCOMPARE(item(editor, "fillTypeComboBox")->property("currentIndex").toInt(), 1);
    QQuickItem *list = item(editor, "texturedFillSwatchListView");
    QTRY_COMPARE(list->property("count").toInt(), 2);
    QVERIFY(list->isVisible());
    QQuickItem *preview = item(editor, "texturedFillSettingsPreviewItem");
    QVERIFY(!preview->isEnabled());
    QVERIFY(!item(editor, "previewScaleSlider")->isEnabled());

    // A probability set in the list enables the preview; the canvas keeps its zeros until OK.
    auto *working = qobject_cast<TexturedFillPreviewItem *>(preview)->parameters();
    working->swatch()->setProbability(1, 0.5);
    QVERIFY(preview->isEnabled());
    QVERIFY(item(editor, "previewScaleSlider")->isEnabled());
    QVERIFY(!canvasParameters->swatch()->hasNonZeroProbabilitySum());

    // The delete button of a row removes its colour from the working copy only.
    QQuickItem *deleteButton = item(editor, "deleteTexturedFillSwatchColourButton");
    QVERIFY(deleteButton);
    QTest::mouseClick(editor.window(), Qt::LeftButton, Qt::NoModifier, sceneCentre(deleteButton));
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QCOMPARE(canvasParameters->swatch()->colours().size(), 2);

    QVERIFY(clickAndWaitForClose(editor, dialog, "texturedFillSettingsDialogOkButton"));
    QCOMPARE(canvasParameters->swatch()->colours().size(), 1);
    QVERIFY(canvasParameters->swatch()->hasNonZeroProbabilitySum());
}

VEXLO_TEST_APPLESS_MAIN(tst_TexturedFillSettingsWindow)

#include "tst_texturedfillsettingswindow.moc"
