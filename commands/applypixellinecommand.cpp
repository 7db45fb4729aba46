#include "commands/applypixellinecommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcApplyPixelLineCommand, "app.undo.applyPixelLineCommand")

ApplyPixelLineCommand::ApplyPixelLineCommand(PixelCanvas *canvas, int layerIndex, QImage &image,
        const QPointF &point1, const QPointF &point2, const QPointF &newLastPixelPenReleaseScenePos,
        const QPointF &oldLastPixelPenReleaseScenePos, QPainter::CompositionMode mode,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mCanvas(canvas)
    , mLayerIndex(layerIndex)
    , mNewLastPixelPenReleaseScenePos(newLastPixelPenReleaseScenePos)
    , mOldLastPixelPenReleaseScenePos(oldLastPixelPenReleaseScenePos)
{
    const QRect lineRect = mCanvas->normalisedLineRect(point1, point2);
    const QList<PixelCanvas::SubImage> subImages = mCanvas->subImagesInBounds(lineRect);
    for (const PixelCanvas::SubImage &subImage : subImages) {
        const QPoint sceneToImage = subImage.bounds.topLeft() - subImage.offset;
        SubImageData data;
        data.subImage = subImage;
        data.bounds = subImage.bounds & lineRect.translated(sceneToImage);
        data.undoImage = image.copy(data.bounds);
        {
            QPainter painter(&image);
            painter.setClipRect(data.bounds, Qt::ReplaceClip);
            mCanvas->drawLine(&painter, point1 + sceneToImage, point2 + sceneToImage, mode);
        }
        data.redoImage = image.copy(data.bounds);
        mSubImageData.append(data);
    }

    qCDebug(lcApplyPixelLineCommand) << "constructed" << this;
}

ApplyPixelLineCommand::~ApplyPixelLineCommand()
{
    qCDebug(lcApplyPixelLineCommand) << "destructed" << this;
}

void ApplyPixelLineCommand::undo()
{
    qCDebug(lcApplyPixelLineCommand) << "undoing" << this;
    // Last to first: where two parts show the same pixels, the earliest copy holds them as they
    // were before the segment.
    for (auto it = mSubImageData.crbegin(); it != mSubImageData.crend(); ++it)
        mCanvas->applyPixelLineTool(
                mLayerIndex, it->undoImage, it->bounds, mOldLastPixelPenReleaseScenePos);
}

void ApplyPixelLineCommand::redo()
{
    qCDebug(lcApplyPixelLineCommand) << "redoing" << this;
    for (const SubImageData &data : std::as_const(mSubImageData))
        mCanvas->applyPixelLineTool(
                mLayerIndex, data.redoImage, data.bounds, mNewLastPixelPenReleaseScenePos);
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

    debug.nospace() << "(ApplyPixelLineCommand layerIndex=" << command->mLayerIndex
                    << ", newLastPixelPenReleaseScenePos="
                    << command->mNewLastPixelPenReleaseScenePos
                    << ", oldLastPixelPenReleaseScenePos="
                    << command->mOldLastPixelPenReleaseScenePos << ")";
    return debug;
}
