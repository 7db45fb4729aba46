#include "imaging/saturationlightnessimage.h"
#include "qml/saturationlightnesssquare.h"
#include "testregistry.h"
#include "xvfbserver.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cstdio>
#include <memory>
#include <rhi/qshader.h>

// The saturation-lightness square under a hardware renderer: OpenGL, rasterised by Mesa on the CPU,
// on a private X server. The editor itself renders with the software scene graph, where the window
// tests check the CPU-drawn square.
class tst_SaturationLightnessShader : public QObject
{
    Q_OBJECT

private slots:
    void shaderIsBuiltIntoTheResources();
    void hardwareRendererDrawsTheSquareWithTheShader();
};

namespace {

const char shaderPath[] = ":/qml/ui/shaders/SaturationLightness.frag.qsb";

// The picker at three times the size of the shader's 64 x 64 rendering, so that every third
// device pixel shows the centre of one of the shader's pixels.
const char pickerDocument[] = R"(
import QtQuick
import Vexlo.Ui

Window {
    width: 192
    height: 192
    color: "black"

    SaturationLightnessPicker {
        objectName: "picker"
        width: 192
        height: 192
        hue: 0.6
    }
}
)";

int channelDistance(const QColor &a, const QColor &b)
{
    return qMax(
            qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

} // namespace

void tst_SaturationLightnessShader::shaderIsBuiltIntoTheResources()
{
    QFile file(QString::fromLatin1(shaderPath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QShader shader = QShader::fromSerialized(file.readAll());
    QVERIFY(shader.isValid());
    QCOMPARE(shader.stage(), QShader::FragmentStage);
    // The OpenGL variants and the uniform the document binds.
    QVERIFY(!shader.shader(QShaderKey(QShader::GlslShader, QShaderVersion(150))).shader().isEmpty());
    bool hasHue = false;
    for (const QShaderDescription::UniformBlock &block : shader.description().uniformBlocks()) {
        for (const QShaderDescription::BlockVariable &member : block.members)
            hasHue = hasHue || member.name == "hue";
    }
    QVERIFY(hasHue);
}

void tst_SaturationLightnessShader::hardwareRendererDrawsTheSquareWithTheShader()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(pickerDocument, QUrl());
    const std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    auto *picker = window->findChild<QQuickItem *>(QStringLiteral("picker"));
    QVERIFY(picker);
    // The shader, not the CPU-drawn square, fills the content.
    QObject *effect = nullptr;
    QTRY_VERIFY(effect = window->findChild<QObject *>(
                        QStringLiteral("saturationLightnessShaderEffect")));
    QVERIFY(window->findChildren<SaturationLightnessSquare *>().isEmpty());
    QTRY_COMPARE(effect->property("status").toInt(), 0); // ShaderEffect.Compiled
    QCOMPARE(effect->property("log").toString(), QString());
    QCOMPARE(effect->property("hue").toDouble(), 0.6);

    // The handle hides part of the square.
    picker->property("handle").value<QQuickItem *>()->setVisible(false);
    QImage grab;
    QTRY_VERIFY((grab = window->grabWindow()).size() == QSize(192, 192));
    for (int row = 0; row < 64; row += 3) {
        for (int column = 0; column < 64; column += 3) {
            const QColor shown = grab.pixelColor(column * 3 + 1, row * 3 + 1);
            const QColor expected = SaturationLightnessImage::colourAt(
                    0.6, (column + 0.5) / 64.0, (row + 0.5) / 64.0);
            QVERIFY2(channelDistance(shown, expected) <= 1,
                    qPrintable(QStringLiteral("at %1,%2: %3, the CPU-drawn square has %4")
                                    .arg(column)
                                    .arg(row)
                                    .arg(shown.name(), expected.name())));
        }
    }

    // A new hue reaches the shader.
    picker->setProperty("hue", 0.1);
    QTRY_COMPARE(effect->property("hue").toDouble(), 0.1);
    const QColor topRight = SaturationLightnessImage::colourAt(0.1, 62.5 / 64, 0.5 / 64);
    const QColor topMiddle = SaturationLightnessImage::colourAt(0.1, 32.5 / 64, 0.5 / 64);
    QTRY_VERIFY(channelDistance(window->grabWindow().pixelColor(32 * 3 + 1, 1), topMiddle) <= 1);
    QVERIFY(channelDistance(window->grabWindow().pixelColor(62 * 3 + 1, 1), topRight) <= 1);
}

static int runOnXvfb(int argc, char **argv)
{
    XvfbServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QSG_RHI_BACKEND", "opengl");
    // The X11 plugin would ask the desktop portal over D-Bus, which the test has not, for the
    // colour scheme, and keep the unanswered request until the end.
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    QGuiApplication application(argc, argv);
    tst_SaturationLightnessShader test;
    return QTest::qExec(&test, argc, argv);
}

VEXLO_TEST_CUSTOM_MAIN(tst_SaturationLightnessShader, runOnXvfb)

#include "tst_saturationlightnessshader.moc"
