#ifndef LAYERMODEL_H
#define LAYERMODEL_H

#include "projects/layeredimageproject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The layers of a layered image project as a list, row 0 being the top layer, each row giving the
// layer object itself. It keeps no copy of the layers: it turns the project's signals around each
// change of its layer list into row notifications.
class LayerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(LayeredImageProject *layeredImageProject READ layeredImageProject WRITE
                    setLayeredImageProject NOTIFY layeredImageProjectChanged)
    QML_ELEMENT

public:
    enum {
        LayerRole = Qt::UserRole
    };

    explicit LayerModel(QObject *parent = nullptr);
    ~LayerModel() override;

    LayeredImageProject *layeredImageProject() const;
    void setLayeredImageProject(LayeredImageProject *project);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void layeredImageProjectChanged();

public slots:
    void onPreLayersCleared();
    void onPostLayersCleared();
    void onPreLayerAdded(int index);
    void onPostLayerAdded(int index);
    void onPreLayerRemoved(int index);
    void onPostLayerRemoved(int index);
    void onPreLayerMoved(int fromIndex, int toIndex);
    void onPostLayerMoved(int fromIndex, int toIndex);

private:
    LayeredImageProject *mLayeredImageProject = nullptr;
    // Whether the toolkit accepted the move that the project announced last, which then has to
    // be ended.
    bool mMovingRows = false;
};

#endif // LAYERMODEL_H
