#ifndef APPLYPIXELLINECOMMAND_H
#define APPLYPIXELLINECOMMAND_H

#include "commands/layerimage.h"
#include "commands/pixelpen.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

class Project;

// One segment of a pen or eraser stroke. The constructor draws the segment into the document's
// image with the pen it is given and keeps copies of only the rectangle it can touch, before and
// after; redo and undo put those copies back into the document. Segments never merge: a stroke is
// a macro of one command each. The command also carries where the next Shift line starts once it
// is done and where it started before, for the views that draw that line.
class ApplyPixelLineCommand : public UndoCommand
{
public:
    ApplyPixelLineCommand(Project *project, int layerIndex, const PixelPen &pen,
            const QPointF &point1, const QPointF &point2,
            const QPointF &newLastPixelPenReleaseScenePos,
            const QPointF &oldLastPixelPenReleaseScenePos, QPainter::CompositionMode mode,
            UndoCommand *parent = nullptr);
    ~ApplyPixelLineCommand() override;

    QPointF newLastPixelPenReleaseScenePos() const;
    QPointF oldLastPixelPenReleaseScenePos() const;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    void apply(const QImage &image) const;

    LayerImage mTarget;
    QPointF mNewLastPixelPenReleaseScenePos;
    QPointF mOldLastPixelPenReleaseScenePos;
    // The part of the image the segment can change; empty when it lies outside the image.
    QRect mBounds;
    QImage mUndoImage;
    QImage mRedoImage;
};

#endif // APPLYPIXELLINECOMMAND_H
