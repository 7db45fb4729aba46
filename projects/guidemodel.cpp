/*
 * Passes a project's guide list on to views without keeping a copy: rowCount() and data() read the
 * project on every call. The project's signals come in pairs around a change, and the slots turn
 * them into the model's begin and end calls, which must stay matched. Moves from the project and
 * drags from the canvas share one slot, which makes views read the position again.
 */
#include "projects/guidemodel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGuideModel, "app.guideModel")

GuideModel::GuideModel(QObject *parent)
    : QAbstractListModel(parent)
{}

Project *GuideModel::project() const
{
    return mProject;
}

void GuideModel::setProject(Project *project)
{
    qCDebug(lcGuideModel) << "project changed to" << project;
    if (project == mProject)
        return;

    // Without this the old project's signals would still announce changes to rows that are no
    // longer shown.
    if (mProject)
        mProject->disconnect(this);

    beginResetModel();
    mProject = project;
    endResetModel();
    emit projectChanged();

    if (!mProject)
        return;

    connect(mProject, &Project::preGuidesAdded, this, &GuideModel::onPreGuidesAdded);
    connect(mProject, &Project::postGuidesAdded, this, &GuideModel::onPostGuidesAdded);
    connect(mProject, &Project::guideMoved, this, &GuideModel::onGuideMoved);
    connect(mProject, &Project::preGuidesRemoved, this, &GuideModel::onPreGuidesRemoved);
    connect(mProject, &Project::postGuidesRemoved, this, &GuideModel::onPostGuidesRemoved);
}

QObject *GuideModel::canvas() const
{
    return mCanvas;
}

void GuideModel::setCanvas(QObject *canvas)
{
    if (canvas == mCanvas)
        return;

    // The canvas is known only as a QObject, so its signal is connected by name, at run time.
    if (mCanvas)
        disconnect(mCanvas, SIGNAL(existingGuideDragged(int)), this, SLOT(onGuideMoved(int)));
    mCanvas = canvas;
    if (mCanvas)
        connect(mCanvas, SIGNAL(existingGuideDragged(int)), this, SLOT(onGuideMoved(int)));
    emit canvasChanged();
}

int GuideModel::rowCount(const QModelIndex &parent) const
{
    // A list: the rows have no children.
    if (!mProject || parent.isValid())
        return 0;
    return int(mProject->guides().size());
}

QVariant GuideModel::data(const QModelIndex &index, int role) const
{
    // Turns away rows outside rowCount(), so at() below gets an index within the list.
    if (!mProject || !checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid))
        return QVariant();

    const Guide guide = mProject->guides().at(index.row());
    switch (role) {
    case OrientationRole:
        return QVariant::fromValue(guide.orientation());
    case PositionRole:
        // Only the pressed guide's row takes the cursor's position. A vertical guide is placed by
        // its x coordinate, a horizontal one by its y.
        if (mCanvas && mCanvas->property("pressedGuideIndex").toInt() == index.row()) {
            return mCanvas->property(
                    guide.orientation() == Qt::Vertical ? "cursorSceneX" : "cursorSceneY");
        }
        return guide.position();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> GuideModel::roleNames() const
{
    return {{OrientationRole, "orientation"}, {PositionRole, "position"}};
}

void GuideModel::onPreGuidesAdded(int index, int count)
{
    // The last row is inclusive: 2 guides added at index 3 take rows 3 to 4.
    beginInsertRows(QModelIndex(), index, index + count - 1);
}

void GuideModel::onPostGuidesAdded()
{
    endInsertRows();
}

void GuideModel::onGuideMoved(int index)
{
    const QModelIndex modelIndex = createIndex(index, 0);
    emit dataChanged(modelIndex, modelIndex, {PositionRole});
}

void GuideModel::onPreGuidesRemoved()
{
    qCDebug(lcGuideModel) << "guides about to be removed (" << this
                          << "); about to call beginResetModel()...";
    // The slot is told no rows, so the whole model is reset instead of removing a range. The reset
    // has to begin before the list changes and end after it.
    beginResetModel();
    qCDebug(lcGuideModel) << "... called beginResetModel()";
}

void GuideModel::onPostGuidesRemoved()
{
    qCDebug(lcGuideModel) << "guides removed (" << this << "); about to call endResetModel()...";
    endResetModel();
    qCDebug(lcGuideModel) << "... called endResetModel()";
}
