#ifndef SELECTIONSNAPPING_H
#define SELECTIONSNAPPING_H

#include "canvas/canvastypes.h"
#include "projects/guide.h"

#include <QList>
#include <QPointF>
#include <QSize>

// Where the corners of a new selection land: near the image's edges or near a guide they jump to
// it. Moves of an existing selection are not snapped.
namespace SelectionSnapping {

// The distance in scene pixels within which a point snaps at the pane's integer zoom level: 13
// screen pixels, in whole scene pixels.
int threshold(int integerZoomLevel);

// pos snapped as flags ask, to the edges of an image of imageSize and to the guides. A coordinate
// snaps to the left or top edge from anywhere up to the threshold past it (also from outside the
// image), and to the right or bottom edge only from inside. Edges win over guides; each
// coordinate not snapped to an edge takes the closest guide of its direction within the
// threshold.
QPointF snapped(const QPointF &pos, CanvasTypes::SnapFlags flags, const QSize &imageSize,
        int threshold, const QList<Guide> &guides);

} // namespace SelectionSnapping

#endif // SELECTIONSNAPPING_H
