#ifndef AUTOSWATCHMODEL_H
#define AUTOSWATCHMODEL_H

#include "canvas/imagecanvas.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Every distinct colour of the canvas's project image, kept up to date while the user edits. The
// search runs on a thread of its own, one search at a time, and the GUI thread never waits for
// it: an edit interrupts the running search, edits that come meanwhile collapse into one search
// of the newest image, and results of an older image are dropped.
class AutoSwatchModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ImageCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(
            bool findingUniqueColours READ isFindingUniqueColours NOTIFY findingUniqueColoursChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)
    QML_ELEMENT

public:
    enum Roles {
        ColourRole = Qt::UserRole,
        ColourHexNameRole
    };

    // The largest image searched, in pixels.
    static constexpr int maximumPixelCount = 2048 * 2048;

    explicit AutoSwatchModel(QObject *parent = nullptr);
    ~AutoSwatchModel() override;

    ImageCanvas *canvas() const;
    void setCanvas(ImageCanvas *canvas);

    bool isFindingUniqueColours() const;
    QString failureMessage() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void canvasChanged();
    void findingUniqueColoursChanged();
    void failureMessageChanged();

private slots:
    void onProjectChanged();
    void onProjectClosed();
    void updateColours();

private:
    bool hasLoadedProject() const;
    void startSearch();
    void interruptSearch();
    void onFoundAllUniqueColours(const QList<QColor> &colours, int generation);
    void onErrorOccurred(const QString &errorMessage, int generation);
    void onSearchFinished();
    void resetColours(const QList<QColor> &colours);
    void setFindingUniqueColours(bool finding);
    void setFailureMessage(const QString &failureMessage);

    QPointer<ImageCanvas> mCanvas;
    QList<QColor> mColours;
    // The thread of the running search, if any.
    std::unique_ptr<QThread> mSearchThread;
    // Counts requests; a result counts only when it belongs to the latest.
    int mGeneration = 0;
    // A request came while a search ran: search again, once, when it ends.
    bool mSearchPending = false;
    bool mFindingUniqueColours = false;
    QString mFailureMessage;
};

#endif // AUTOSWATCHMODEL_H
