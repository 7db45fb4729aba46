#ifndef PIXELCANVAS_H
#define PIXELCANVAS_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>

// What the pixel commands need of the canvas they edit through: how a pen line is drawn and how
// far it reaches, which parts of the edited image a scene rectangle touches, and how edits reach a
// layer's image. The canvas item implements it, so the commands stay free of the user interface.
class PixelCanvas
{
public:
    // One part of an editable image that a scene rectangle touches: bounds in the edited image,
    // shown with its top-left corner at the scene position offset.
    struct SubImage
    {
        QRect bounds;
        QPoint offset;
    };

    virtual ~PixelCanvas();

    // The scene rectangle that a line between the two points can change with the current tool.
    virtual QRect normalisedLineRect(const QPointF &point1, const QPointF &point2) const = 0;
    // Draws a line with the current tool's colour, size and shape.
    virtual void drawLine(QPainter *painter, QPointF point1, QPointF point2,
            QPainter::CompositionMode mode) const = 0;
    virtual QList<SubImage> subImagesInBounds(const QRect &sceneRect) const = 0;
    // Layer -1 stands for the image project's image.
    virtual void applyPixelPenTool(
            int layerIndex, const QPoint &scenePos, const QColor &colour, bool markAsLastRelease)
            = 0;
    virtual void applyPixelLineTool(int layerIndex, const QImage &lineImage, const QRect &lineRect,
            const QPointF &lastPixelPenPressScenePositionF)
            = 0;
    virtual void replaceImage(int layerIndex, const QImage &image) = 0;
};

#endif // PIXELCANVAS_H
