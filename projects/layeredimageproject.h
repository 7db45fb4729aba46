#ifndef LAYEREDIMAGEPROJECT_H
#define LAYEREDIMAGEPROJECT_H

#include "projects/imagelayer.h"
#include "projects/layerclipboard.h"
#include "projects/livepreview.h"
#include "projects/project.h"

#include <QDebug>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A stack of image layers saved as one .vlp document. Index 0 is the top layer everywhere except
// in the document, which stores the layers bottom first. Every user operation on the stack is one
// undo step; the commands call back the structural operations (addLayer, takeLayer, moveLayer,
// mergeLayers, setLayerImage and the image-list operations), which announce each change of the
// list with a pair of signals around it.
class LayeredImageProject : public Project, private LivePreview::Target
{
    Q_OBJECT
    Q_PROPERTY(int currentLayerIndex READ currentLayerIndex WRITE setCurrentLayerIndex NOTIFY
                    currentLayerIndexChanged)
    Q_PROPERTY(ImageLayer *currentLayer READ currentLayer NOTIFY postCurrentLayerChanged)
    Q_PROPERTY(int layerCount READ layerCount NOTIFY layerCountChanged)
    Q_PROPERTY(bool autoExportEnabled READ isAutoExportEnabled WRITE setAutoExportEnabled NOTIFY
                    autoExportEnabledChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // Gives the image to draw in place of a layer's own; a null image keeps the layer's.
    using LayerSubstitute = std::function<QImage(int layerIndex)>;

    // The most layers that a document may hold: more than a layer panel can sensibly show, and
    // few enough that loading them stays quick.
    static constexpr int maximumLayerCount = 10000;

    LayeredImageProject();
    ~LayeredImageProject() override;

    Type type() const override;
    QSize size() const override;
    void setSize(const QSize &newSize) override;
    int widthInPixels() const override;
    int heightInPixels() const override;
    QRect bounds() const override;
    int currentLayerIndex() const override;
    QImage exportedImage() const override;

    // Layer stack.
    void setCurrentLayerIndex(int index, bool force = false);
    ImageLayer *currentLayer() const;
    ImageLayer *layerAt(int index) const;
    int layerCount() const;
    // Copies of every layer's image, top first.
    QList<QImage> layerImages() const;
    void addNewLayer(int width, int height, bool transparent, bool undoable);

    // Called by the commands.
    void addLayer(ImageLayer *layer, int index);
    // The caller owns the returned layer.
    ImageLayer *takeLayer(int index);
    void moveLayer(int fromIndex, int toIndex);
    void mergeLayers(int sourceIndex, int targetIndex);
    void setLayerImage(int index, const QImage &image);
    void doSetCanvasSize(const QList<QImage> &images);
    void doSetImageSize(const QList<QImage> &images);
    void doMoveContents(const QList<QImage> &images);
    void doRearrangeContentsIntoGrid(const QList<QImage> &images);
    void doPasteAcrossLayers(const QList<QImage> &images);

    // Flattening and export groups.
    // The part of flattenedImage() that lies in area, as an image of the area's size: what the
    // canvas recomposes where a stroke changed the current layer.
    QImage flattenedArea(const QRect &area, int fromIndex, int toIndex,
            const LayerSubstitute &substitute = {}) const;
    QImage flattenedImage(int fromIndex, int toIndex, const LayerSubstitute &substitute = {}) const;
    QImage flattenedImage(const LayerSubstitute &substitute = {}) const;
    // One image per export group, keyed by the group's file name without suffix; the main group
    // has the empty key.
    QHash<QString, QImage> flattenedImages() const;
    // Where auto-export writes the main image of the document at projectUrl.
    static QString autoExportFilePath(const QUrl &projectUrl);
    QString expandLayerNameVariables(const QString &layerFileName) const;

    bool isAutoExportEnabled() const;
    void setAutoExportEnabled(bool autoExportEnabled);

    // Not owned; without one, copying and pasting across layers is refused.
    void setLayerClipboard(LayerClipboard *clipboard);

public slots:
    void createNew(int imageWidth, int imageHeight, bool transparentBackground);
    bool exportImage(const QUrl &url);

    void addNewLayer();
    void deleteCurrentLayer();
    void moveCurrentLayerUp();
    void moveCurrentLayerDown();
    void mergeCurrentLayerUp();
    void mergeCurrentLayerDown();
    void duplicateCurrentLayer();
    void setLayerName(int layerIndex, const QString &name);
    void setLayerVisible(int layerIndex, bool visible);
    void setLayerOpacity(int layerIndex, double opacity);

    void crop(const QRect &rect);
    void resize(int width, int height, bool smooth);
    void moveContents(int xDistance, int yDistance, bool onlyVisibleContents);
    void rearrangeContentsIntoGrid(int cellWidth, int cellHeight, int columns, int rows);
    void pasteAcrossLayers(int pasteX, int pasteY, bool onlyPasteIntoVisibleLayers);
    void copyAcrossLayers(const QRect &copyArea);

signals:
    void currentLayerIndexChanged();
    void preCurrentLayerChanged();
    void postCurrentLayerChanged();
    void layerCountChanged();
    void autoExportEnabledChanged();
    void preLayersCleared();
    void postLayersCleared();
    void preLayerAdded(int index);
    void postLayerAdded(int index);
    void preLayerRemoved(int index);
    void postLayerRemoved(int index);
    void preLayerMoved(int fromIndex, int toIndex);
    void postLayerMoved(int fromIndex, int toIndex);
    void postLayerImageChanged();
    void contentsMoved();

protected:
    void doLoad(const QUrl &url) override;
    void doClose() override;
    bool doSaveAs(const QUrl &url) override;

private:
    struct ExportGroup
    {
        QString key;
        QImage image;
    };

    // The document's reader and writer see the state that no user operation sets.
    friend class LayeredImageDocumentReader;
    friend class LayeredImageDocumentWriter;

    bool isValidIndex(int index) const;
    // True, with the error reported, when the stack holds as many layers as a document may: the
    // user adds no more, so that every document saved can be opened again.
    bool refuseLayerOverLimit();
    // Stores the index and announces it with the three current-index signals.
    void changeCurrentLayerIndex(int index);
    void clearLayers();
    void replaceLayerImages(const QList<QImage> &images);
    // The layers from toIndex (bottom) up to fromIndex drawn over each other, in area, leaving out
    // those that isDrawn refuses.
    QImage composedArea(const QRect &area, int fromIndex, int toIndex,
            const LayerSubstitute &substitute, bool (*isDrawn)(const ImageLayer *)) const;
    // Replaces every layer's image with its part of area, as one undo step.
    void changeCanvasSize(const QString &macroText, const QRect &area);

    // The export groups in the order in which they were flattened, bottom group first; "%p" in
    // group names stands for baseName.
    QList<ExportGroup> exportGroups(const QString &baseName) const;
    bool writeExportedImages(const QString &filePath, const QString &baseName);

    QList<QImage> livePreviewImages() const override;
    void setLivePreviewImages(const QList<QImage> &images) override;

    QList<ImageLayer *> mLayers;
    int mCurrentLayerIndex = 0;
    int mLayersCreated = 0;
    bool mAutoExportEnabled = false;
    LivePreview mLivePreview;
    LayerClipboard *mLayerClipboard = nullptr;
};

QDebug operator<<(QDebug debug, const LayeredImageProject *project);

#endif // LAYEREDIMAGEPROJECT_H
