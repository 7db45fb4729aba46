/*
 * Renders a TexturedFillPreviewItem in two ways and checks the pixels, repaints and click reports.
 * The colour tests call painted(), which runs paint() straight onto an image, so they need a size
 * and a canvas on the item but no window. The repaint and click tests put the item in an exposed
 * QQuickWindow, since frames and mouse events come only from there. Each test builds its own
 * canvas and item, and changes the fill through the parameters object that the item hands out.
 */
#include "canvas/imagecanvas.h"
#include "qml/texturedfillpreviewitem.h"
#include "testregistry.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// Calls paint() directly, so the result is ready at once without a scene graph. The image takes
// its dimensions from the item, which therefore needs a non-empty size first.
QImage painted(TexturedFillPreviewItem &item)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Starting from transparent makes a pixel that
    // paint() left alone recognisable.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

} // namespace

class tst_TexturedFillPreviewItem : public QObject
{
    Q_OBJECT

private slots:
    void fillsWithThePenColourOverItsInverse();
    void blackPenVariesAroundBlack();
    void emptySwatchShowsBlack();
    void repaintsOnEveryParameterChange();
    void clicksReportSwatchColoursOnly();
    void sameCanvasTwiceNotifiesOnce();
};

void tst_TexturedFillPreviewItem::fillsWithThePenColourOverItsInverse()
{
    ImageCanvas canvas;
    canvas.setPenForegroundColour(QColor(255, 0, 0));
    TexturedFillPreviewItem item;
    item.setSize(QSizeF(20, 10));
    QCOMPARE(item.parameters()->objectName(), QStringLiteral("texturedFillPreviewItemParameters"));
    // Without a canvas there is no pen colour to show, so the transparent start value must
    // survive.
    QVERIFY(painted(item).pixelColor(0, 0) == QColor(Qt::transparent));

    item.setCanvas(&canvas);
    // No variance: every pixel is the pen colour, the whole area being the fill's target.
    const QImage image = painted(item);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(255, 0, 0));
    }
}

void tst_TexturedFillPreviewItem::blackPenVariesAroundBlack()
{
    ImageCanvas canvas;
    canvas.setPenForegroundColour(Qt::black);
    TexturedFillPreviewItem item;
    item.setSize(QSizeF(40, 40));
    item.setCanvas(&canvas);
    item.parameters()->lightness()->setEnabled(true);
    // Lightness runs from 0 to 1 here, so 0.2 is 51 on the 0 to 255 scale of QColor::lightness().
    // The limit of 52 below leaves one step for rounding.
    item.parameters()->lightness()->setVarianceLowerBound(-0.2);
    item.parameters()->lightness()->setVarianceUpperBound(0.2);
    const QImage image = painted(item);
    // Counts the fully black pixels among 40 x 40 = 1600. Half would be 800, and the accepted
    // range reaches 300 to either side because the offsets vary.
    int black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Black has no saturation, so changing its lightness alone may give only greys.
            QCOMPARE(colour.red(), colour.green());
            QVERIFY(colour.lightness() <= 52);
            black += colour.lightness() == 0;
        }
    }
    // About half of the offsets are negative and clamp at black.
    QVERIFY2(black > 500 && black < 1100, qPrintable(QString::number(black)));
}

void tst_TexturedFillPreviewItem::emptySwatchShowsBlack()
{
    ImageCanvas canvas;
    canvas.setPenForegroundColour(QColor(255, 0, 0));
    TexturedFillPreviewItem item;
    item.setSize(QSizeF(8, 8));
    item.setCanvas(&canvas);
    // The swatch has no colours yet. With a red pen on the canvas, a black pixel cannot have come
    // from the pen colour.
    item.parameters()->setType(TexturedFillParameters::SwatchFillType);
    const QImage image = painted(item);
    QCOMPARE(image.pixelColor(3, 3), QColor(Qt::black));
}

void tst_TexturedFillPreviewItem::repaintsOnEveryParameterChange()
{
    QQuickWindow window;
    window.resize(50, 50);
    ImageCanvas canvas;
    auto *item = new TexturedFillPreviewItem(window.contentItem());
    item->setSize(QSizeF(20, 20));
    item->setCanvas(&canvas);
    window.show();
    // A window that is not exposed renders no frames, so every wait below would time out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TexturedFillParameters *parameters = item->parameters();
    // The order matters: index 0 of the swatch exists only between addColour() and removeColour(),
    // and the variance changes come after the type is back to VarianceFillType.
    const QList<std::function<void()>> changes = {
            [&] { parameters->setType(TexturedFillParameters::SwatchFillType); },
            [&] { parameters->swatch()->addColour(QString(), Qt::green); },
            [&] { parameters->swatch()->setProbability(0, 0.25); },
            [&] { parameters->swatch()->removeColour(0); },
            [&] { parameters->setType(TexturedFillParameters::VarianceFillType); },
            [&] { parameters->hue()->setEnabled(true); },
            [&] { parameters->saturation()->setVarianceLowerBound(-0.05); },
            [&] { parameters->lightness()->setVarianceUpperBound(0.05); },
            [&] { canvas.setPenForegroundColour(Qt::blue); },
    };
    for (int i = 0; i < changes.size(); ++i) {
        // A fresh spy for each change keeps frames counted for earlier changes out of this one. It
        // exists before the change is made, so a quick frame is not missed.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        changes.at(i)();
        QVERIFY2(frames.wait(5000), qPrintable(QStringLiteral("change %1").arg(i)));
    }
}

void tst_TexturedFillPreviewItem::clicksReportSwatchColoursOnly()
{
    QQuickWindow window;
    window.resize(50, 50);
    ImageCanvas canvas;
    canvas.setPenForegroundColour(QColor(255, 0, 0));
    auto *item = new TexturedFillPreviewItem(window.contentItem());
    item->setSize(QSizeF(20, 20));
    item->setCanvas(&canvas);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created once and kept for the whole test, so later checks look at the last report rather
    // than at a total.
    QSignalSpy clicked(item, &TexturedFillPreviewItem::colourClicked);

    // The variance texture lets clicks through.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);

    item->parameters()->setType(TexturedFillParameters::SwatchFillType);
    item->parameters()->swatch()->addColour(QString(), QColor(0, 0, 255));
    // The only colour gets the full probability, so whichever pixel is clicked must be blue.
    item->parameters()->swatch()->setProbability(0, 1);
    // The preview shows the swatch's colour once it has repainted.
    const auto clickReportsBlue = [&] {
        // Clicks again on every retry, because a click made before the repaint may report an older
        // colour. The number of reports is therefore not fixed.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The emptiness check has to come first: last() may not be called on an empty list.
        return !clicked.isEmpty() && clicked.last().at(0).value<QColor>() == QColor(0, 0, 255);
    };
    QTRY_VERIFY(clickReportsBlue());

    // A release outside the item reports no colour.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The point (40, 40) is outside the 20 x 20 item but still inside the 50 x 50 window.
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // The report before this one was blue, so the check passes only if the release sent a further
    // signal carrying an invalid colour.
    QVERIFY(!clicked.last().at(0).value<QColor>().isValid());
}

void tst_TexturedFillPreviewItem::sameCanvasTwiceNotifiesOnce()
{
    ImageCanvas canvas;
    TexturedFillPreviewItem item;
    QSignalSpy changed(&item, &TexturedFillPreviewItem::canvasChanged);
    item.setCanvas(&canvas);
    // Setting the same pointer again must not emit, which keeps the count at 1.
    item.setCanvas(&canvas);
    QCOMPARE(changed.count(), 1);
    // Null is a value of its own: going from a canvas to none counts as the second change.
    item.setCanvas(nullptr);
    QCOMPARE(item.canvas(), nullptr);
    QCOMPARE(changed.count(), 2);
}

VEXLO_TEST_MAIN(tst_TexturedFillPreviewItem)

#include "tst_texturedfillpreviewitem.moc"
