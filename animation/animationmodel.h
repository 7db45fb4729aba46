#ifndef ANIMATIONMODEL_H
#define ANIMATIONMODEL_H

#include "animation/animationsystem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The animations of an animation system as a list, one row per animation under one role. It holds
// no data of its own: it turns the system's paired change signals into row notifications.
class AnimationModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(AnimationSystem *animationSystem READ animationSystem WRITE setAnimationSystem NOTIFY
                    animationSystemChanged)
    QML_ELEMENT

public:
    enum Roles {
        AnimationRole = Qt::UserRole
    };
    Q_ENUM(Roles)

    explicit AnimationModel(QObject *parent = nullptr);

    AnimationSystem *animationSystem() const;
    void setAnimationSystem(AnimationSystem *animationSystem);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void animationSystemChanged();

public slots:
    void onPreAnimationAdded(int index);
    void onPostAnimationAdded(int index);
    void onAnimationModified(int index);
    void onPreAnimationRemoved(int index);
    void onPostAnimationRemoved(int index);
    void onPreAnimationMoved(int fromIndex, int toIndex);
    void onPostAnimationMoved(int fromIndex, int toIndex);

private slots:
    void onAnimationSystemDestroyed();

private:
    AnimationSystem *mAnimationSystem = nullptr;
};

#endif // ANIMATIONMODEL_H
