#ifndef GUIDEMODEL_H
#define GUIDEMODEL_H

#include "projects/project.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A project's guides as a list, one row per guide in the project's order, so that each canvas pane
// can draw a line per guide. While the canvas drags a guide, the row of that guide reports the
// cursor's position instead of the stored one, so the line follows the cursor before any command
// moves the guide.
//
// The canvas sits above the document, so the model knows it only as an object with the property
// "pressedGuideIndex", the properties "cursorSceneX" and "cursorSceneY" and the signal
// "existingGuideDragged(int)".
class GuideModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Project *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QObject *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)

public:
    enum {
        OrientationRole = Qt::UserRole,
        PositionRole
    };

    explicit GuideModel(QObject *parent = nullptr);

    Project *project() const;
    void setProject(Project *project);
    QObject *canvas() const;
    void setCanvas(QObject *canvas);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void projectChanged();
    void canvasChanged();

public slots:
    void onPreGuidesAdded(int index, int count);
    void onPostGuidesAdded();
    void onGuideMoved(int index);
    void onPreGuidesRemoved();
    void onPostGuidesRemoved();

private:
    QPointer<Project> mProject;
    QPointer<QObject> mCanvas;
};

#endif // GUIDEMODEL_H
