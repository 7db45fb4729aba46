/*
 * Turns presses, moves and releases on the canvas into changes of the project's guides. A press
 * looks for a ruler first and for a guide only if no ruler is hit; moves merely repaint or signal;
 * the release decides from the place of the drop which command to add, if any, and clears the
 * drag. Hit tests on rulers search the list that findRulers filled, so it has to run after the
 * ruler items exist. A grabbed guide is remembered by its index in the project's list, which is
 * valid only while that list keeps its order.
 */
#include "canvas/canvasguides.h"

#include "canvas/canvasview.h"
#include "canvas/ruler.h"
#include "commands/addguidescommand.h"
#include "commands/deleteguidescommand.h"
#include "commands/moveguidecommand.h"
#include "projects/project.h"
#include "projects/projectutils.h"

#include <QLoggingCategory>
#include <QQuickItem>

#include <cmath>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcCanvasGuides, "app.canvas.guides")

namespace {

// Depth-first, children in item order.
void collectRulers(const QQuickItem *item, QList<QPointer<Ruler>> &rulers)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (auto *ruler = qobject_cast<Ruler *>(child))
            rulers.append(ruler);
        // The children of a ruler are searched too, so a ruler nested in another one is also
        // listed.
        collectRulers(child, rulers);
    }
}

} // namespace

CanvasGuides::CanvasGuides(CanvasView &view, const QQuickItem &item)
    : mView(view)
    , mItem(item)
{}

// Stores the pointer without taking ownership. Null is accepted: guide lookups then find nothing,
// and adding spaced guides or removing all guides does nothing.
void CanvasGuides::setProject(Project *project)
{
    mProject = project;
}

bool CanvasGuides::areRulersVisible() const
{
    return mRulersVisible;
}

void CanvasGuides::setRulersVisible(bool rulersVisible)
{
    if (rulersVisible == mRulersVisible)
        return;

    mRulersVisible = rulersVisible;
    emit rulersVisibleChanged();
}

bool CanvasGuides::areGuidesVisible() const
{
    return mGuidesVisible;
}

void CanvasGuides::setGuidesVisible(bool guidesVisible)
{
    qCDebug(lcCanvasGuides) << "setting guidesVisible to" << guidesVisible;
    if (guidesVisible == mGuidesVisible)
        return;

    mGuidesVisible = guidesVisible;
    emit guidesVisibleChanged();
}

bool CanvasGuides::areGuidesLocked() const
{
    return mGuidesLocked;
}

void CanvasGuides::setGuidesLocked(bool guidesLocked)
{
    if (guidesLocked == mGuidesLocked)
        return;

    mGuidesLocked = guidesLocked;
    emit guidesLockedChanged();
}

void CanvasGuides::findRulers()
{
    // The test is on the list, so a search that found nothing may be repeated. After a successful
    // one, another search would append the same rulers again.
    if (!mRulers.isEmpty()) {
        qWarning() << "findRulers can only be called once";
        return;
    }

    collectRulers(&mItem, mRulers);
    if (mRulers.isEmpty())
        qWarning() << "Failed to find rulers!";
}

Ruler *CanvasGuides::rulerAtCursorPos() const
{
    if (!mRulersVisible)
        return nullptr;

    const QPointF cursor(mView.cursorX(), mView.cursorY());
    // The cursor is in the canvas item's coordinates and is mapped into those of each ruler before
    // the test. A QPointer becomes null when its ruler is destroyed, so such entries are skipped.
    // The first hit in item order wins.
    for (const QPointer<Ruler> &ruler : mRulers) {
        // A hidden pane's rulers are hidden with it.
        if (ruler && ruler->isVisible() && ruler->contains(ruler->mapFromItem(&mItem, cursor)))
            return ruler;
    }
    return nullptr;
}

Ruler *CanvasGuides::pressedRuler() const
{
    return mPressedRuler;
}

void CanvasGuides::setPressedRuler(Ruler *ruler)
{
    if (ruler == mPressedRuler)
        return;

    mPressedRuler = ruler;
    emit pressedRulerChanged();
}

int CanvasGuides::pressedGuideIndex() const
{
    return mPressedGuideIndex;
}

QPair<int, int> CanvasGuides::guideIndicesClosestToScenePos(
        const QPointF &scenePos, int maxDistance) const
{
    int horizontal = -1;
    int vertical = -1;
    if (!mProject)
        return {horizontal, vertical};

    const QList<Guide> guides = mProject->guides();
    for (int i = 0; i < guides.size(); ++i) {
        const Guide &guide = guides.at(i);
        const bool isHorizontal = guide.orientation() == Qt::Horizontal;
        int &found = isHorizontal ? horizontal : vertical;
        // The first guide in reach is kept even if a later one is nearer: with horizontal guides
        // at 10 and then 11 and a maxDistance of 1, y 11 gives the one at 10.
        if (found != -1)
            continue;
        const qreal coordinate = isHorizontal ? scenePos.y() : scenePos.x();
        const qreal distance = std::abs(coordinate - guide.position());
        // The fraction is cut off, so a distance of 1.9 still passes a maxDistance of 1. The first
        // comparison keeps the conversion to int within range at extreme distances.
        if (distance < std::numeric_limits<int>::max() && int(distance) <= maxDistance)
            found = i;
    }
    return {horizontal, vertical};
}

int CanvasGuides::guideIndexAtCursorPos() const
{
    const QPointF scenePos = mView.cursorScenePosF();
    // Grabbing works on whole scene pixels.
    const QPair<int, int> indices = guideIndicesClosestToScenePos(
            QPointF(std::trunc(scenePos.x()), std::trunc(scenePos.y())), 1);
    // Where two guides cross, the horizontal one is grabbed. With the truncation above, a guide at
    // 10 can be grabbed from 9 up to, but not including, 12.
    return indices.first != -1 ? indices.first : indices.second;
}

QList<int> CanvasGuides::guidePositions(Qt::Orientation orientation) const
{
    QList<int> positions;
    if (!mProject)
        return positions;
    const QList<Guide> guides = mProject->guides();
    for (const Guide &guide : guides) {
        if (guide.orientation() == orientation)
            positions.append(guide.position());
    }
    return positions;
}

bool CanvasGuides::isOverRuler() const
{
    return rulerAtCursorPos() != nullptr;
}

bool CanvasGuides::isOverGuide() const
{
    // During a drag the grabbed guide counts as under the cursor wherever the cursor is, whatever
    // the visibility and lock flags say by then.
    if (mPressedGuideIndex != -1)
        return true;
    return mRulersVisible && mGuidesVisible && !mGuidesLocked && guideIndexAtCursorPos() != -1;
}

int CanvasGuides::cursorPosition(Qt::Orientation orientation) const
{
    // A horizontal guide is placed by its y coordinate, a vertical one by its x coordinate.
    return orientation == Qt::Horizontal ? mView.cursorSceneY() : mView.cursorSceneX();
}

// Needs a pressed ruler, whose orientation the new guide takes. If uniqueGuides leaves nothing to
// add, no undo step is made.
void CanvasGuides::addNewGuide()
{
    const Qt::Orientation orientation = mPressedRuler->orientation();
    const QList<Guide> guides = ProjectUtils::uniqueGuides(
            mProject, {Guide(cursorPosition(orientation), orientation)});
    if (guides.isEmpty())
        return;

    ProjectUtils::addChangeInMacro(
            mProject, QStringLiteral("AddGuide"), new AddGuidesCommand(mProject, guides));
}

void CanvasGuides::addNewGuides(int horizontalSpacing, int verticalSpacing)
{
    if (!mProject || horizontalSpacing < 1 || verticalSpacing < 1)
        return;

    QList<Guide> guides;
    ProjectUtils::addGuidesForSpacing(mProject, guides, horizontalSpacing, verticalSpacing);
    if (guides.isEmpty())
        return;

    ProjectUtils::addChangeInMacro(
            mProject, QStringLiteral("AddGuides"), new AddGuidesCommand(mProject, guides));
}

// Needs a valid mPressedGuideIndex, which release checks before calling. The guide is copied, so
// the command is given its old position together with the new one.
void CanvasGuides::moveGuide()
{
    const Guide guide = mProject->guides().at(mPressedGuideIndex);
    const int newPosition = cursorPosition(guide.orientation());
    // A guide put back where it was is no change to undo.
    if (newPosition == guide.position())
        return;

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("MoveGuide"), new MoveGuideCommand(mProject, guide, newPosition));
}

void CanvasGuides::removeGuide()
{
    const Guide guide = mProject->guides().at(mPressedGuideIndex);
    ProjectUtils::addChangeInMacro(
            mProject, QStringLiteral("DeleteGuide"), new DeleteGuidesCommand(mProject, {guide}));
}

void CanvasGuides::removeAllGuides()
{
    // Nothing to delete is no step to undo.
    if (!mProject || mProject->guides().isEmpty())
        return;

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("DeleteGuide"), new DeleteGuidesCommand(mProject, mProject->guides()));
}

// Does not emit existingGuideDragged, which is why release sends that signal itself when a guide
// drag ends.
void CanvasGuides::reset()
{
    setPressedRuler(nullptr);
    mPressedGuideIndex = -1;
}

bool CanvasGuides::press(const CanvasInput &)
{
    // Both have to be visible, even for pulling a new guide out of a ruler.
    if (!mRulersVisible || !mGuidesVisible)
        return false;

    // Locking also stops new guides from being pulled out, not just existing ones from being
    // moved.
    if (mGuidesLocked) {
        setPressedRuler(nullptr);
        return false;
    }

    // Rulers come first, so where a guide runs beneath a ruler the press takes the ruler.
    setPressedRuler(rulerAtCursorPos());
    if (mPressedRuler)
        return true;

    mPressedGuideIndex = guideIndexAtCursorPos();
    return mPressedGuideIndex != -1;
}

void CanvasGuides::move(const CanvasInput &)
{
    // A guide being pulled out of a ruler is not in the project yet and has no index to signal, so
    // only a repaint is requested.
    if (mPressedRuler)
        mView.requestContentPaint(-1);
    else if (mPressedGuideIndex != -1)
        emit existingGuideDragged(mPressedGuideIndex);
}

void CanvasGuides::release(const CanvasInput &)
{
    const Ruler *rulerUnderCursor = rulerAtCursorPos();
    if (mPressedRuler) {
        // Letting go over any ruler, not just the one pressed, abandons the new guide.
        if (!rulerUnderCursor)
            addNewGuide();
    } else if (mPressedGuideIndex != -1) {
        const Qt::Orientation orientation = mProject->guides().at(mPressedGuideIndex).orientation();
        if (!rulerUnderCursor)
            moveGuide();
        else if (rulerUnderCursor->orientation() == orientation)
            removeGuide();
        // A guide dropped on the other ruler, or where it was, stays: its row shows the stored
        // position again.
        const int index = std::exchange(mPressedGuideIndex, -1);
        // The index is cleared before the signal, so a listener that reads pressedGuideIndex sees
        // that the drag is over. A deletion can leave the index past the end: once a list of 3 has
        // shrunk to 2, index 2 has no row left and nothing is emitted.
        if (index < int(mProject->guides().size()))
            emit existingGuideDragged(index);
    }
    // Has to come last, because addNewGuide still reads the pressed ruler.
    reset();
}
