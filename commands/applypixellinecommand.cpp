#include "commands/applypixellinecommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcApplyPixelLineCommand, "app.undo.applyPixelLineCommand")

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
        placement.area &= lineRect.translated(placement.offset) & image->rect();
        mBounds |= placement.area;
    }
    if (!mBounds.isEmpty()) {
        mUndoImage = image->copy(mBounds);
        {
            QPainter painter(image);
            for (const LayerImage::Placement &placement : std::as_const(placements)) {
                if (placement.area.isEmpty())
                    continue;
                painter.resetTransform();
                painter.setClipRect(placement.area, Qt::ReplaceClip);
                painter.translate(placement.offset);
                pen.drawLine(&painter, point1, point2, mode);
            }
        }
        mRedoImage = image->copy(mBounds);
    }

    qCDebug(lcApplyPixelLineCommand) << "constructed" << this;
}

ApplyPixelLineCommand::~ApplyPixelLineCommand()
{
    qCDebug(lcApplyPixelLineCommand) << "destructed" << this;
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
    qCDebug(lcApplyPixelLineCommand) << "undoing" << this;
    apply(mUndoImage);
}

void ApplyPixelLineCommand::redo()
{
    qCDebug(lcApplyPixelLineCommand) << "redoing" << this;
    apply(mRedoImage);
}

void ApplyPixelLineCommand::apply(const QImage &image) const
{
    if (mBounds.isEmpty())
        return;
    {
        QPainter painter(mTarget.image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(mBounds, image);
    }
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

QDebug operator<<(QDebug debug, const ApplyPixelLineCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ApplyPixelLineCommand(0x0)";

    debug.nospace() << "(ApplyPixelLineCommand layerIndex=" << command->mTarget.layerIndex()
                    << ", newLastPixelPenReleaseScenePos="
                    << command->mNewLastPixelPenReleaseScenePos
                    << ", oldLastPixelPenReleaseScenePos="
                    << command->mOldLastPixelPenReleaseScenePos << ")";
    return debug;
}
