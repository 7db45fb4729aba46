/*
 * Passes the project's layer list on to item views as rows, reading count and layer pointers from
 * the project at the time of asking. A change arrives as a pair of signals: the slot for the first
 * opens a row operation while the old list still stands, and the slot for the second closes it
 * once the list has changed. The two halves must therefore arrive in order and without another
 * change between them. Choosing another project, or losing the shown one, goes through a model
 * reset instead.
 */
#include "projects/layermodel.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcLayerModel, "app.layerModel")

LayerModel::LayerModel(QObject *parent)
    : QAbstractListModel(parent)
{
    qCDebug(lcLayerModel) << "constructing" << this;
}

LayerModel::~LayerModel()
{
    qCDebug(lcLayerModel) << "destroying" << this;
}

LayeredImageProject *LayerModel::layeredImageProject() const
{
    return mLayeredImageProject;
}

void LayerModel::setLayeredImageProject(LayeredImageProject *project)
{
    qCDebug(lcLayerModel) << "setLayeredImageProject called on" << this << "with" << project;
    if (project == mLayeredImageProject)
        return;

    // The old project is cut off before the swap. Otherwise its later layer signals would open row
    // operations for a list that the model no longer shows.
    if (mLayeredImageProject)
        mLayeredImageProject->disconnect(this);

    // The pointer changes inside a reset because rowCount() and data() read through it: views drop
    // their old rows and ask again.
    beginResetModel();
    mLayeredImageProject = project;
    endResetModel();
    emit layeredImageProjectChanged();

    if (!mLayeredImageProject)
        return;

    connect(project, &LayeredImageProject::preLayersCleared, this, &LayerModel::onPreLayersCleared);
    connect(project, &LayeredImageProject::postLayersCleared, this,
            &LayerModel::onPostLayersCleared);
    connect(project, &LayeredImageProject::preLayerAdded, this, &LayerModel::onPreLayerAdded);
    connect(project, &LayeredImageProject::postLayerAdded, this, &LayerModel::onPostLayerAdded);
    connect(project, &LayeredImageProject::preLayerRemoved, this, &LayerModel::onPreLayerRemoved);
    connect(project, &LayeredImageProject::postLayerRemoved, this, &LayerModel::onPostLayerRemoved);
    connect(project, &LayeredImageProject::preLayerMoved, this, &LayerModel::onPreLayerMoved);
    connect(project, &LayeredImageProject::postLayerMoved, this, &LayerModel::onPostLayerMoved);
    // A project that goes while shown must not leave the model pointing at it.
    connect(project, &QObject::destroyed, this, [this] { setLayeredImageProject(nullptr); });
}

int LayerModel::rowCount(const QModelIndex &) const
{
    return mLayeredImageProject ? mLayeredImageProject->layerCount() : 0;
}

QVariant LayerModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() refuses an invalid index, one of another model and a row at or past rowCount(),
    // so layerAt() gets a row that the list has.
    if (!mLayeredImageProject || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || role != LayerRole)
        return QVariant();

    ImageLayer *layer = mLayeredImageProject->layerAt(index.row());
    return layer ? QVariant::fromValue(layer) : QVariant();
}

QHash<int, QByteArray> LayerModel::roleNames() const
{
    return {{LayerRole, "layer"}};
}

void LayerModel::onPreLayersCleared()
{
    qCDebug(lcLayerModel) << "about to call beginResetModel()";
    beginResetModel();
    qCDebug(lcLayerModel) << "called beginResetModel()";
}

void LayerModel::onPostLayersCleared()
{
    qCDebug(lcLayerModel) << "about to call endResetModel()";
    endResetModel();
    qCDebug(lcLayerModel) << "called endResetModel()";
}

void LayerModel::onPreLayerAdded(int index)
{
    qCDebug(lcLayerModel) << "onPreLayerAdded index" << index;
    // First and last row are the same, as one layer is added at a time.
    beginInsertRows(QModelIndex(), index, index);
}

void LayerModel::onPostLayerAdded(int index)
{
    qCDebug(lcLayerModel) << "onPostLayerAdded index" << index;
    endInsertRows();
}

void LayerModel::onPreLayerRemoved(int index)
{
    qCDebug(lcLayerModel) << "onPreLayerRemoved index" << index;
    beginRemoveRows(QModelIndex(), index, index);
}

void LayerModel::onPostLayerRemoved(int index)
{
    qCDebug(lcLayerModel) << "onPostLayerRemoved index" << index;
    endRemoveRows();
}

void LayerModel::onPreLayerMoved(int fromIndex, int toIndex)
{
    // The toolkit counts the destination before the moved row is taken out.
    const int destination = toIndex > fromIndex ? toIndex + 1 : toIndex;
    // Moving row 1 to 3 gives destination 4, and moving row 3 to 1 gives 1. Moving a row onto
    // itself, such as 2 to 2, is refused by beginMoveRows(), which returns false.
    mMovingRows = beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(), destination);
    if (!mMovingRows) {
        qWarning() << "beginMoveRows() failed when trying to move" << fromIndex << "to" << toIndex
                   << "- weird stuff might be about to happen since we're not going to cancel the "
                      "move operation";
    }
}

void LayerModel::onPostLayerMoved(int, int)
{
    // endMoveRows() may follow only an accepted beginMoveRows(). The exchange also clears the
    // flag, so one accepted move is ended once.
    if (std::exchange(mMovingRows, false))
        endMoveRows();
}
