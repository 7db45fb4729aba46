#ifndef LAYERCLIPBOARD_H
#define LAYERCLIPBOARD_H

#include <QImage>
#include <QList>

// Where a layered project's copy across layers goes and its paste across layers comes from: one
// image per layer, top first. The program's clipboard implements it, so that a copy outlives the
// project it was made in.
class LayerClipboard
{
public:
    virtual ~LayerClipboard() = default;

    virtual QList<QImage> copiedLayerImages() const = 0;
    virtual void setCopiedLayerImages(const QList<QImage> &images) = 0;
};

#endif // LAYERCLIPBOARD_H
