/*
 * Draws a line segment during construction and keeps the touched rectangle as it was before and
 * after. The first redo therefore puts back pixels that are already there, and undo and redo are
 * plain copies through apply(). Both copies belong to mBounds, which is set once in image
 * coordinates and must not change afterwards.
 */
#include "commands/applypixellinecommand.h"

ApplyPixelLineCommand::ApplyPixelLineCommand(Project *project, int layerIndex, const PixelPen &pen,
        const QPointF &point1, const QPointF &point2, const QPointF &newLastPixelPenReleaseScenePos,
        const QPointF &oldLastPixelPenReleaseScenePos, QPainter::CompositionMode mode,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mNewLastPixelPenReleaseScenePos(newLastPixelPenReleaseScenePos)
    , mOldLastPixelPenReleaseScenePos(oldLastPixelPenReleaseScenePos)
{
    QImage *image = mTarget.image();
    const QRect lineRect = pen.lineRect(point1, point2);
    // Each part of the image that shows the segment gets it drawn where it shows it; a tile shown
    // in several cells can get it more than once.
    QList<LayerImage::Placement> placements = mTarget.placementsIn(lineRect);
    for (LayerImage::Placement &placement : placements) {
        // A scene position plus the offset is an image position. A line rectangle of 4x2 at (30,
        // 5) with offset (-32, 0) moves to (-2, 5), and the image's edge cuts it to 2x2 at (0, 5).
        placement.area &= lineRect.translated(placement.offset) & image->rect();
        mBounds |= placement.area;
    }
    if (!mBounds.isEmpty()) {
        // Taken before the first placement is drawn, since a later one may paint over the same
        // pixels.
        mUndoImage = image->copy(mBounds);
        {
            QPainter painter(image);
            for (const LayerImage::Placement &placement : std::as_const(placements)) {
                if (placement.area.isEmpty())
                    continue;
                // The clip is in image coordinates, so it has to be set before the translation;
                // without the reset, the offsets of successive placements would add up.
                painter.resetTransform();
                painter.setClipRect(placement.area, Qt::ReplaceClip);
                painter.translate(placement.offset);
                pen.drawLine(&painter, point1, point2, mode);
            }
        }
        mRedoImage = image->copy(mBounds);
    }

    logConstructed();
}

ApplyPixelLineCommand::~ApplyPixelLineCommand()
{
    logDestructed();
}

QPointF ApplyPixelLineCommand::newLastPixelPenReleaseScenePos() const
{
    return mNewLastPixelPenReleaseScenePos;
}

QPointF ApplyPixelLineCommand::oldLastPixelPenReleaseScenePos() const
{
    return mOldLastPixelPenReleaseScenePos;
}

void ApplyPixelLineCommand::undo()
{
    logUndoing();
    apply(mUndoImage);
}

void ApplyPixelLineCommand::redo()
{
    logRedoing();
    apply(mRedoImage);
}

void ApplyPixelLineCommand::apply(const QImage &image) const
{
    if (mBounds.isEmpty())
        return;
    {
        QPainter painter(mTarget.image());
        // Source mode replaces pixels with their alpha; with the default mode, transparent pixels
        // in the copy would leave the present colour standing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(mBounds, image);
    }
    // Announced after the block, when the painter has let go of the image.
    mTarget.announceChanged(mBounds);
}

int ApplyPixelLineCommand::id() const
{
    return 3;
}

bool ApplyPixelLineCommand::mergeWith(const QUndoCommand *)
{
    return false;
}

bool ApplyPixelLineCommand::modifiesContents() const
{
    return true;
}

void ApplyPixelLineCommand::writeFields(QDebug &debug) const
{
    debug << " layerIndex=" << mTarget.layerIndex()
          << ", newLastPixelPenReleaseScenePos=" << mNewLastPixelPenReleaseScenePos
          << ", oldLastPixelPenReleaseScenePos=" << mOldLastPixelPenReleaseScenePos;
}
