#ifndef APPLYPIXELLINECOMMAND_H
#define APPLYPIXELLINECOMMAND_H

#include "commands/pixelcanvas.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRect>

// One segment of a pen or eraser stroke. The constructor draws the segment into the image and
// keeps copies of only the rectangles it can touch, before and after; redo and undo hand those
// copies back to the canvas. Segments never merge: a stroke is a macro of one command each.
class ApplyPixelLineCommand : public UndoCommand
{
public:
    struct SubImageData
    {
        PixelCanvas::SubImage subImage;
        QRect bounds;
        QImage undoImage;
        QImage redoImage;
    };

    ApplyPixelLineCommand(PixelCanvas *canvas, int layerIndex, QImage &image, const QPointF &point1,
            const QPointF &point2, const QPointF &newLastPixelPenReleaseScenePos,
            const QPointF &oldLastPixelPenReleaseScenePos, QPainter::CompositionMode mode,
            UndoCommand *parent = nullptr);
    ~ApplyPixelLineCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    bool modifiesContents() const override;

private:
    friend QDebug operator<<(QDebug debug, const ApplyPixelLineCommand *command);

    PixelCanvas *mCanvas = nullptr;
    int mLayerIndex = -1;
    QPointF mNewLastPixelPenReleaseScenePos;
    QPointF mOldLastPixelPenReleaseScenePos;
    QList<SubImageData> mSubImageData;
};

QDebug operator<<(QDebug debug, const ApplyPixelLineCommand *command);

#endif // APPLYPIXELLINECOMMAND_H
