/*
 * Moves a point to nearby image edges or guides, treating x and y independently. Edges are tried
 * first, and guides only for a coordinate that no edge took. An empty optional means "not
 * snapped", which keeps it apart from a snap to 0.
 */
#include "canvas/selectionsnapping.h"

#include <optional>

namespace {

// With size 100 and threshold 3, 2 and -40 give 0, 98 gives 100, and 100 or 101 give nothing. The
// left or top edge is tested first, so it wins when an image is small enough for both to be in
// reach.
std::optional<qreal> snappedToEdges(qreal coordinate, int size, int threshold)
{
    if (coordinate <= threshold)
        return 0;
    if (coordinate < size && size - coordinate <= threshold)
        return size;
    return std::nullopt;
}

// Horizontal guides give y positions, vertical guides x positions.
std::optional<qreal> snappedToGuides(
        qreal coordinate, Qt::Orientation orientation, int threshold, const QList<Guide> &guides)
{
    std::optional<qreal> closest;
    qreal closestDistance = 0;
    for (const Guide &guide : guides) {
        const qreal distance = qAbs(coordinate - guide.position());
        if (guide.orientation() != orientation || distance > threshold)
            continue;
        // The strict comparison lets the earlier guide in the list win when two are equally close.
        if (!closest || distance < closestDistance) {
            closest = guide.position();
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace

namespace SelectionSnapping {

int threshold(int integerZoomLevel)
{
    // Integer division shrinks the reach as the zoom grows: 13 at zoom 1, 3 at zoom 4, and 0 from
    // zoom 14 on. A zoom of zero or less gives 13 instead of a division by zero.
    return integerZoomLevel > 0 ? 13 / integerZoomLevel : 13;
}

QPointF snapped(const QPointF &pos, CanvasTypes::SnapFlags flags, const QSize &imageSize,
        int threshold, const QList<Guide> &guides)
{
    std::optional<qreal> x;
    std::optional<qreal> y;
    if (flags.testFlag(CanvasTypes::SnapToCanvasEdges)) {
        x = snappedToEdges(pos.x(), imageSize.width(), threshold);
        y = snappedToEdges(pos.y(), imageSize.height(), threshold);
    }
    if (flags.testFlag(CanvasTypes::SnapToGuides)) {
        if (!x)
            x = snappedToGuides(pos.x(), Qt::Vertical, threshold, guides);
        if (!y)
            y = snappedToGuides(pos.y(), Qt::Horizontal, threshold, guides);
    }
    return QPointF(x.value_or(pos.x()), y.value_or(pos.y()));
}

} // namespace SelectionSnapping
