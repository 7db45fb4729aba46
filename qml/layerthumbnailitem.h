#ifndef LAYERTHUMBNAILITEM_H
#define LAYERTHUMBNAILITEM_H

#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A small picture of one layer's image, scaled to fit the item over a checker. A project can hold
// hundreds of large layers, so a thumbnail draws again only when its own layer's image is no longer
// the one it drew: the project's change signals do not all say which layer changed, but an image
// that was written to or replaced has a new cache key.
class LayerThumbnailItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(LayeredImageProject *project READ project WRITE setProject NOTIFY projectChanged)
    // An ImageLayer of the project; the layer model's rows give it as a plain object.
    Q_PROPERTY(QObject *imageLayer READ imageLayer WRITE setImageLayer NOTIFY imageLayerChanged)
    // How often the thumbnail has been drawn, which measurements of the layer panel count.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)
    QML_ELEMENT

public:
    explicit LayerThumbnailItem(QQuickItem *parent = nullptr);

    LayeredImageProject *project() const;
    void setProject(LayeredImageProject *project);

    QObject *imageLayer() const;
    void setImageLayer(QObject *imageLayer);

    int paintCount() const;

    void paint(QPainter *painter) override;

signals:
    void projectChanged();
    void imageLayerChanged();
    void painted();

private:
    void updateIfImageChanged();

    QPointer<LayeredImageProject> mProject;
    QPointer<ImageLayer> mLayer;
    // The cache key of the image drawn last; 0 before the first drawing.
    qint64 mPaintedCacheKey = 0;
    int mPaintCount = 0;
};

#endif // LAYERTHUMBNAILITEM_H
