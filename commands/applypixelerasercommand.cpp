/*
 * Writes transparent into recorded pixels and brings them back from a parallel list of colours.
 * Redo and undo share setPixels() and differ only in the colours and the direction. Merging
 * appends to both lists, which must keep the same length and order, because an index pairs a
 * position with its colour.
 */
#include "commands/applypixelerasercommand.h"

ApplyPixelEraserCommand::ApplyPixelEraserCommand(Project *project, int layerIndex,
        const QList<QPoint> &scenePositions, const QList<QColor> &previousColours,
        UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mScenePositions(scenePositions)
    , mPreviousColours(previousColours)
{
    logConstructed();
}

ApplyPixelEraserCommand::~ApplyPixelEraserCommand() = default;

void ApplyPixelEraserCommand::undo()
{
    logUndoing();
    // Last to first: a position recorded twice gets back the colour it had before its first erasure.
    setPixels(mPreviousColours, true);
}

void ApplyPixelEraserCommand::redo()
{
    logRedoing();
    setPixels(QList<QColor>(mScenePositions.size(), Qt::transparent), false);
}

void ApplyPixelEraserCommand::setPixels(const QList<QColor> &colours, bool reversed) const
{
    QImage *image = mTarget.image();
    QRect area;
    for (qsizetype n = 0; n < mScenePositions.size(); ++n) {
        const qsizetype i = reversed ? mScenePositions.size() - 1 - n : n;
        image->setPixelColor(mScenePositions.at(i), colours.at(i));
        // Grows to the rectangle around the pixels: (2, 3) and (5, 3) give a 4x1 area at (2, 3).
        area |= QRect(mScenePositions.at(i), QSize(1, 1));
    }
    mTarget.announceChanged(area);
}

// QUndoStack offers a command for merging only when both ids are equal and not -1.
int ApplyPixelEraserCommand::id() const
{
    return 1;
}

bool ApplyPixelEraserCommand::mergeWith(const QUndoCommand *other)
{
    const auto *otherCommand = dynamic_cast<const ApplyPixelEraserCommand *>(other);
    if (!otherCommand)
        return false;

    // The pixel was erased earlier in this command, and the colour recorded then is the one undo
    // needs. Returning true lets the stack drop the repeated step.
    if (otherCommand->mScenePositions.size() == 1
            && mScenePositions.contains(otherCommand->mScenePositions.first()))
        return true;

    logMerging(otherCommand);
    mScenePositions.append(otherCommand->mScenePositions);
    mPreviousColours.append(otherCommand->mPreviousColours);
    return true;
}

bool ApplyPixelEraserCommand::modifiesContents() const
{
    return true;
}

void ApplyPixelEraserCommand::writeFields(QDebug &debug) const
{
    debug << " layerIndex=" << mTarget.layerIndex() << ", scenePositions=" << mScenePositions
          << ", previousColours=" << mPreviousColours;
}
