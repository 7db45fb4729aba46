#ifndef LAYERIMAGE_H
#define LAYERIMAGE_H

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

class Project;

// Names one editable image of a document: the image project's image (layer -1), the image of a
// layered project's layer or a tileset project's tileset image (layer -1). Pixel commands keep one
// so that redo and undo reach the document itself, whatever view made the edit.
class LayerImage
{
public:
    // Where a part of the scene lies in the image: the image pixel of a scene pixel is the scene
    // pixel plus the offset, and only the area of the image belongs to that part of the scene.
    struct Placement
    {
        QPoint offset;
        QRect area;
    };

    LayerImage(Project *project, int layerIndex);

    int layerIndex() const;
    // The image, or null when the project has no image of that index.
    QImage *image() const;
    // The parts of the image that the scene area shows: the whole image at the scene's origin, or
    // for a tileset, the tile of every cell that the area meets (a tile may be shown by several).
    QList<Placement> placementsIn(const QRect &sceneArea) const;
    // The placement that shows the scene pixel, if any.
    bool placementAt(const QPoint &scenePixel, Placement &placement) const;
    // Replaces the whole image.
    void replace(const QImage &image) const;
    // The pixels of the area; those outside the image are transparent.
    QImage copy(const QRect &area) const;
    // Draws pixels at the area's top-left, blended over the old ones.
    void paint(const QRect &area, const QImage &pixels) const;
    // Puts pixels at the area's top-left in place of the old ones, transparency included, so that
    // saved pixels come back exactly.
    void replace(const QRect &area, const QImage &pixels) const;
    // Makes the area transparent.
    void erase(const QRect &area) const;
    // Tells the project's views that the area of the image changed.
    void announceChanged(const QRect &area) const;

private:
    Project *mProject = nullptr;
    int mLayerIndex = -1;
};

#endif // LAYERIMAGE_H
