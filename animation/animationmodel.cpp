/*
 * Lets views show the list of an AnimationSystem by translating its signals into the calls that
 * QAbstractListModel expects. Insertions, removals, moves and whole-list resets arrive as a pre
 * signal while the list is still old and a post signal once it is new, and the begin and end calls
 * must bracket the change in just that way. setAnimationSystem() connects the signals and swaps
 * the source under a model reset. Row count and data are read from the system at the moment of
 * asking.
 */
#include "animation/animationmodel.h"

#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAnimationModel, "app.animationModel")

AnimationModel::AnimationModel(QObject *parent)
    : QAbstractListModel(parent)
{}

AnimationSystem *AnimationModel::animationSystem() const
{
    return mAnimationSystem;
}

void AnimationModel::setAnimationSystem(AnimationSystem *animationSystem)
{
    if (animationSystem == mAnimationSystem)
        return;

    // Drops all connections from the old system, its destroyed signal included; otherwise its
    // later deletion would make this model forget the new system.
    if (mAnimationSystem)
        disconnect(mAnimationSystem, nullptr, this, nullptr);

    // The two systems may differ in row count, so the pointer is swapped between the begin and end
    // calls.
    beginResetModel();
    mAnimationSystem = animationSystem;
    endResetModel();
    emit animationSystemChanged();

    if (!mAnimationSystem)
        return;

    connect(mAnimationSystem, &AnimationSystem::preAnimationAdded, this,
            &AnimationModel::onPreAnimationAdded);
    connect(mAnimationSystem, &AnimationSystem::postAnimationAdded, this,
            &AnimationModel::onPostAnimationAdded);
    connect(mAnimationSystem, &AnimationSystem::animationModified, this,
            &AnimationModel::onAnimationModified);
    connect(mAnimationSystem, &AnimationSystem::preAnimationMoved, this,
            &AnimationModel::onPreAnimationMoved);
    connect(mAnimationSystem, &AnimationSystem::postAnimationMoved, this,
            &AnimationModel::onPostAnimationMoved);
    connect(mAnimationSystem, &AnimationSystem::preAnimationRemoved, this,
            &AnimationModel::onPreAnimationRemoved);
    connect(mAnimationSystem, &AnimationSystem::postAnimationRemoved, this,
            &AnimationModel::onPostAnimationRemoved);
    // Reading a document and resetting change the whole list at once.
    connect(mAnimationSystem, &AnimationSystem::preAnimationsReset, this,
            &AnimationModel::beginResetModel);
    connect(mAnimationSystem, &AnimationSystem::postAnimationsReset, this,
            &AnimationModel::endResetModel);
    connect(mAnimationSystem, &QObject::destroyed, this,
            &AnimationModel::onAnimationSystemDestroyed);
}

int AnimationModel::rowCount(const QModelIndex &) const
{
    return mAnimationSystem ? mAnimationSystem->animationCount() : 0;
}

QVariant AnimationModel::data(const QModelIndex &index, int role) const
{
    // Without a system the row count is 0, so checkIndex() turns every index down and the pointer
    // used below is not null.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || role != AnimationRole)
        return QVariant();

    return QVariant::fromValue(mAnimationSystem->animationAt(index.row()));
}

QHash<int, QByteArray> AnimationModel::roleNames() const
{
    return {{AnimationRole, "animation"}};
}

void AnimationModel::onPreAnimationAdded(int index)
{
    qCDebug(lcAnimationModel) << "pre-add at index" << index;
    beginInsertRows(QModelIndex(), index, index);
}

void AnimationModel::onPostAnimationAdded(int index)
{
    qCDebug(lcAnimationModel) << "post-add at index" << index;
    endInsertRows();
}

void AnimationModel::onAnimationModified(int index)
{
    const QModelIndex modelIndex = createIndex(index, 0);
    emit dataChanged(modelIndex, modelIndex);
}

void AnimationModel::onPreAnimationRemoved(int index)
{
    qCDebug(lcAnimationModel) << "pre-remove at index" << index;
    beginRemoveRows(QModelIndex(), index, index);
}

void AnimationModel::onPostAnimationRemoved(int index)
{
    qCDebug(lcAnimationModel) << "post-remove at index" << index;
    endRemoveRows();
}

void AnimationModel::onPreAnimationMoved(int fromIndex, int toIndex)
{
    // The destination counts rows in the list as it is before the move.
    const int destination = toIndex > fromIndex ? toIndex + 1 : toIndex;
    // Moving row 0 to 2 passes 3, and moving row 2 to 0 passes 0. Qt refuses a destination equal
    // to the source row or the one after it, since neither would move anything.
    if (!beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(), destination)) {
        qWarning() << "beginMoveRows() failed when trying to move" << fromIndex << "to" << toIndex
                   << "- weird stuff might be about to happen since we're not going to cancel the "
                      "move operation";
    }
}

void AnimationModel::onPostAnimationMoved(int, int)
{
    endMoveRows();
}

void AnimationModel::onAnimationSystemDestroyed()
{
    // The system's list is already gone: forget it before the views ask for rows again.
    mAnimationSystem = nullptr;
    // A full reset rather than a row removal, as the old row count can no longer be read from the
    // system.
    beginResetModel();
    endResetModel();
    emit animationSystemChanged();
}
