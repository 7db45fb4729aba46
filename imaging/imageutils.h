#ifndef IMAGEUTILS_H
#define IMAGEUTILS_H

#include "imaging/alphaadjustment.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QRect>
#include <QSize>
#include <QVarLengthArray>

class QPainter;

// Stateless image operations shared by the canvas, the projects and the commands. They take their
// inputs by const reference and return new images, except modifyHsl(), which works in place.
// Images made from scratch are premultiplied ARGB32.
// The image operations', the frame cut's among them.
Q_DECLARE_LOGGING_CATEGORY(lcUtils)

namespace ImageUtils {

QImage filledImage(int width, int height, const QColor &colour);
QImage filledImage(const QSize &size, const QColor &colour);

// A copy of image with portionImage drawn, at its own size, at the portion's top-left corner,
// blended over the old pixels.
QImage paintImageOntoPortionOfImage(
        const QImage &image, const QRect &portion, const QImage &portionImage);
// The same, with the drawn pixels, transparency included, replacing the old ones.
QImage replacePortionOfImage(const QImage &image, const QRect &portion, const QImage &portionImage);
// A copy of image with the part of the portion inside it made fully transparent.
QImage erasePortionOfImage(const QImage &image, const QRect &portion);

// The image turned clockwise by angle degrees about its centre, without smoothing, in a result
// sized to hold it: a quarter turn swaps width and height.
QImage rotate(const QImage &image, int angle);
// The pixels of area turned by angle degrees. rotatedArea receives where they go: a rectangle of
// the turned size centred on the area's centre, moved inside the image and, when larger than the
// image, cut to it (the contents then keep their top-left part).
QImage rotateAreaWithinImage(const QImage &image, const QRect &area, int angle, QRect &rotatedArea);

// A transparent image of the same size with image drawn at (xDistance, yDistance); what moves past
// an edge is lost.
QImage moveContents(const QImage &image, int xDistance, int yDistance);
// The image scaled to exactly the size, bilinear when smooth and nearest-neighbour otherwise; an
// empty size gives a null image.
QImage resizeContents(const QImage &image, const QSize &size, bool smooth);
QImage resizeContents(const QImage &image, int width, int height, bool smooth);

// rect moved, never resized, into a width x height area: first so that it doesn't pass the right
// or bottom edge, then so that it doesn't start before 0. A rectangle larger than the area ends
// flush with its right or bottom edge.
QRect ensureWithinArea(const QRect &rect, const QSize &size);

// Adds the deltas to every pixel's HSL hue, saturation and lightness and to its alpha, each result
// clamped to [0, 1] (an achromatic pixel's hue is -1 before its delta is added). The flags keep
// the alpha of fully transparent or fully opaque pixels.
void modifyHsl(QImage &image, double hue, double saturation, double lightness, double alpha,
        AlphaAdjustment::AlphaAdjustmentFlags flags);

// Outlines rect through the centres of its edge pixels with alternating dark and light dashes.
void strokeRectWithDashes(QPainter *painter, const QRect &rect);

// Re-lays each image, a sheet of cellWidth x cellHeight cells read row by row, into columns x rows
// cells in the same reading order. Partial cells at the right and bottom are dropped, as are cells
// beyond the new grid; new cells are transparent. An empty result means refused (no images, or an
// argument that isn't positive).
QList<QImage> rearrangeContentsIntoGrid(
        const QList<QImage> &images, int cellWidth, int cellHeight, int columns, int rows);

// Pastes pastedImages[i] at (pasteX, pasteY) into a copy of layerImages[i] for every layer i whose
// pasteIntoLayer[i] is set, the pasted pixels (transparent ones included) replacing those below;
// the other layers' images come back unchanged. An empty result means refused: the three lists
// must be equally long and not empty.
QList<QImage> pasteAcrossLayers(const QList<QImage> &layerImages, const QList<QImage> &pastedImages,
        const QList<bool> &pasteIntoLayer, int pasteX, int pasteY);

enum FindUniqueColoursResult {
    FindUniqueColoursInterrupted = 0,
    FindUniqueColoursTooManyColours = 1,
    FindUniqueColoursFinished = 2
};

// Appends the distinct colours of the image, in order of first appearance, to colours. Stops with
// FindUniqueColoursTooManyColours once more than maximumColours were found (checked after each
// row) and with FindUniqueColoursInterrupted when interruption of the current thread is requested
// (checked before each row); the colours found so far stay in the list.
FindUniqueColoursResult findUniqueColours(
        const QImage &image, int maximumColours, QList<QColor> &colours);
// The same, also giving each colour the share of the image's pixels that have it, in the
// parallel list probabilities.
FindUniqueColoursResult findUniqueColoursAndProbabilities(const QImage &image, int maximumColours,
        QList<QColor> &colours, QList<double> &probabilities);
// Up to 256 distinct colours of the image as 0xAARRGGBB values (not premultiplied), in order of
// first appearance, reading rows from the top and pixels from the left.
QVarLengthArray<QRgb, 256> findMax256UniqueArgbColours(const QImage &image);

} // namespace ImageUtils

#endif // IMAGEUTILS_H
