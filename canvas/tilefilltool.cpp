#include "canvas/tilefilltool.h"

#include "commands/applytilefillcommand.h"
#include "projects/projectutils.h"
#include "projects/tilesetproject.h"

#include <QSet>

void TileFillTool::apply(const CanvasInput &input)
{
    QPoint start;
    TilesetProject *tilesetProject = cellUnder(input, start);
    if (!tilesetProject)
        return;

    const int previousId = tilesetProject->tileIdAtTilePos(start);
    const int id = penTileId();
    if (id == previousId)
        return;

    QList<QPoint> cells;
    QList<QPoint> pending{start};
    QSet<QPoint> seen{start};
    while (!pending.isEmpty()) {
        const QPoint cell = pending.takeLast();
        cells.append(cell);
        for (const QPoint &step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            const QPoint next = cell + step;
            if (seen.contains(next) || !tilesetProject->isTilePosWithinBounds(next)
                    || tilesetProject->tileIdAtTilePos(next) != previousId)
                continue;
            seen.insert(next);
            pending.append(next);
        }
    }

    ProjectUtils::addChangeInMacro(tilesetProject,
            QStringLiteral("TileFillTool"),
                    new ApplyTileFillCommand(tilesetProject, cells, previousId, id));
}
