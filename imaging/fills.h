#ifndef FILLS_H
#define FILLS_H

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRandomGenerator>

class FillColourProvider;
class TexturedFillParameters;

// The pixel fills of the fill tools. Each returns a filled copy of the image, or a null image when
// it refuses: the start outside the image, an indexed image, a fill that would change nothing, a
// provider without colours. Pixels count as the target when QImage::pixelColor() equals
// targetColour, so in premultiplied images every fully transparent pixel is one colour. Each
// filled pixel takes one colour from the provider, given replacementColour.

// The 4-connected area of the target colour that holds startPos.
QImage imagePixelFloodFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const FillColourProvider &provider);
// Every pixel of the target colour in the image; refused when the start pixel already has the
// replacement colour.
QImage imageGreedyPixelFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const FillColourProvider &provider);

// The same fills with the colours that the parameters' texture gives. The random numbers come
// from generator.
QImage texturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const TexturedFillParameters &parameters,
        QRandomGenerator *generator = QRandomGenerator::global());
QImage greedyTexturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const TexturedFillParameters &parameters,
        QRandomGenerator *generator = QRandomGenerator::global());

#endif // FILLS_H
