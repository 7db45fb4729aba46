import QtQuick
import QtQuick.Controls

// The column of side panels, a vertical split view whose panels take their heights from the top
// down: each panel leaves the panels below it at least their useful heights, so that every
// expanded panel stays inside the column whatever heights dragging the handles or a project's
// saved state asked for. A panel caps its height with roomFor().
SplitView {
    id: root
    orientation: Qt.Vertical

    readonly property int handleHeight: 4

    handle: Item {
        implicitHeight: root.handleHeight
    }

    // The most height the item may take: the column's height less what the items above it take
    // and what the items below it (and an item above that fills) need at least. It never goes
    // below the item's own minimum, which is all a column too short for every minimum can give.
    function roomFor(item) {
        let room = height
        let above = true
        let shownCount = 0
        for (let i = 0; i < contentChildren.length; ++i) {
            const child = contentChildren[i]
            if (!child.visible)
                continue
            ++shownCount
            if (child === item)
                above = false
            else if (above && !child.SplitView.fillHeight)
                room -= laidOutHeight(child)
            else
                room -= child.SplitView.minimumHeight
        }
        room -= Math.max(0, shownCount - 1) * handleHeight
        return Math.max(item.SplitView.minimumHeight, room)
    }

    // The height the split view gives an item that does not fill: its preferred height (its
    // implicit one when none is set), within its bounds.
    function laidOutHeight(item) {
        const attached = item.SplitView
        const preferred = attached.preferredHeight >= 0 ? attached.preferredHeight : item.implicitHeight
        return Math.max(attached.minimumHeight, Math.min(preferred, attached.maximumHeight))
    }
}
