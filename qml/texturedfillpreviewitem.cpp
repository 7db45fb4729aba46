/*
 * Paints a sample of a textured fill in the canvas's pen colour and reports the colour of a
 * clicked pixel. The item holds the fill parameters itself, and their change signals, like the pen
 * colour's, lead to repaint(). paint() keeps its result in mPreviewImage, where
 * mouseReleaseEvent() looks up the colour, so a click does not compute the texture again.
 */
#include "qml/texturedfillpreviewitem.h"

#include "imaging/fills.h"
#include "imaging/imageutils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

TexturedFillPreviewItem::TexturedFillPreviewItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    mParameters.setObjectName(QStringLiteral("texturedFillPreviewItemParameters"));
    setAcceptedMouseButtons(Qt::LeftButton);

    // Every setting shows at once. The connections live as long as the item and its parameters.
    connect(&mParameters, &TexturedFillParameters::typeChanged, this,
            &TexturedFillPreviewItem::repaint);
    for (TexturedFillVarianceParameter *parameter :
            {mParameters.hue(), mParameters.saturation(), mParameters.lightness()}) {
        connect(parameter, &TexturedFillVarianceParameter::enabledChanged, this,
                &TexturedFillPreviewItem::repaint);
        connect(parameter, &TexturedFillVarianceParameter::varianceLowerBoundChanged, this,
                &TexturedFillPreviewItem::repaint);
        connect(parameter, &TexturedFillVarianceParameter::varianceUpperBoundChanged, this,
                &TexturedFillPreviewItem::repaint);
    }
    ProbabilitySwatch *swatch = mParameters.swatch();
    // Swatch changes ask for a repaint whatever the fill type is.
    connect(swatch, &Swatch::postColoursAdded, this, &TexturedFillPreviewItem::repaint);
    connect(swatch, &Swatch::postColourAdded, this, &TexturedFillPreviewItem::repaint);
    connect(swatch, &Swatch::postColourRemoved, this, &TexturedFillPreviewItem::repaint);
    connect(swatch, &Swatch::postImported, this, &TexturedFillPreviewItem::repaint);
    connect(swatch, &ProbabilitySwatch::probabilityChanged, this,
            &TexturedFillPreviewItem::repaint);
}

ImageCanvas *TexturedFillPreviewItem::canvas() const
{
    return mCanvas;
}

void TexturedFillPreviewItem::setCanvas(ImageCanvas *canvas)
{
    if (canvas == mCanvas)
        return;
    // Otherwise the pen colour of the old canvas would go on causing repaints.
    if (mCanvas)
        mCanvas->disconnect(this);
    mCanvas = canvas;
    // The preview is filled with the pen colour: follow it.
    if (mCanvas)
        connect(mCanvas, &ImageCanvas::penForegroundColourChanged, this,
                &TexturedFillPreviewItem::repaint);
    // The new canvas may have another pen colour.
    repaint();
    emit canvasChanged();
}

TexturedFillParameters *TexturedFillPreviewItem::parameters()
{
    return &mParameters;
}

void TexturedFillPreviewItem::paint(QPainter *painter)
{
    if (!mCanvas)
        return;

    const QColor penColour = mCanvas->penForegroundColour();
    // The background is the pen colour's inverse: a pen of 255, 128, 0 gives 0, 127, 255. A
    // component x never equals 255 - x, so background and pen always differ.
    const QColor background = penColour == QColor(Qt::black)
            ? QColor(Qt::white)
            : QColor(255 - penColour.red(), 255 - penColour.green(), 255 - penColour.blue());
    const int width = qFloor(this->width());
    const int height = qFloor(this->height());
    if (width <= 0 || height <= 0)
        return;

    if (mParameters.type() == TexturedFillParameters::SwatchFillType
            && !mParameters.swatch()->hasNonZeroProbabilitySum()) {
        // With no probability above zero, no swatch colour can be chosen, so plain black stands in
        // and texturedFill() is not called.
        painter->fillRect(0, 0, width, height, Qt::black);
        return;
    }

    // The image starts out entirely in the background colour, which texturedFill() receives along
    // with the pen colour.
    const QImage filled = ImageUtils::filledImage(width, height, background);
    mPreviewImage = texturedFill(&filled, QPoint(0, 0), background, penColour, mParameters);
    painter->drawImage(0, 0, mPreviewImage);
}

void TexturedFillPreviewItem::mousePressEvent(QMouseEvent *event)
{
    // Only swatch colours can be looked up; a variance texture lets the click through.
    if (mParameters.type() == TexturedFillParameters::VarianceFillType) {
        // An ignored press also means that no release arrives here, so colourClicked() is not
        // emitted.
        event->ignore();
        return;
    }
    event->accept();
}

void TexturedFillPreviewItem::mouseReleaseEvent(QMouseEvent *event)
{
    // The preview is drawn unscaled at 0, 0, so item coordinates serve as its pixel coordinates.
    const QPoint pixel = event->position().toPoint();
    // Outside the last preview, pixelColor() would warn: the colour there is none.
    emit colourClicked(mPreviewImage.valid(pixel) ? mPreviewImage.pixelColor(pixel) : QColor());
}

void TexturedFillPreviewItem::repaint()
{
    // Several calls before the next frame lead to a single paint.
    update();
}
