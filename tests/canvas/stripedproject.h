#ifndef STRIPEDPROJECT_H
#define STRIPEDPROJECT_H

#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"

#include <QColor>
#include <QPainter>

// Fills a new layered project with layers of the given side: half-transparent stripes of a
// colour of their own, so that every layer takes part in what is shown. For the benchmarks.
inline void fillWithStripedLayers(LayeredImageProject &project, int side, int layerCount)
{
    project.createNew(side, side, true);
    for (int i = 1; i < layerCount; ++i)
        project.addNewLayer(side, side, true, false);
    for (int i = 0; i < layerCount; ++i) {
        QPainter painter(project.layerAt(i)->image());
        for (int y = i; y < side; y += 16)
            painter.fillRect(0, y, side, 2, QColor::fromHsv(i * 40, 200, 200, 128));
    }
}

#endif // STRIPEDPROJECT_H
