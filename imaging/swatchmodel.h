#ifndef SWATCHMODEL_H
#define SWATCHMODEL_H

#include "imaging/swatch.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One row per colour of a swatch. Single changes arrive as row notifications, bulk changes as a
// reset. The model follows the swatch's destruction and then shows no rows.
class SwatchModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Swatch *swatch READ swatch WRITE setSwatch NOTIFY swatchChanged)
    QML_ELEMENT

public:
    enum Roles {
        NameRole = Qt::UserRole,
        ColourRole,
        ColourHexNameRole
    };

    explicit SwatchModel(QObject *parent = nullptr);

    Swatch *swatch() const;
    void setSwatch(Swatch *swatch);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void swatchChanged();

protected:
    virtual void connectToSwatch();

private slots:
    void onPreColourAdded();
    void onPostColourAdded();
    void onPreColoursAdded();
    void onPostColoursAdded();
    void onColourRenamed(int index);
    void onPreColourRemoved(int index);
    void onPostColourRemoved();
    void onPreSwatchImported();
    void onPostSwatchImported();

private:
    void onSwatchDestroyed();
    void beginSwatchReset();
    void endSwatchReset();

    QPointer<Swatch> mSwatch;
};

#endif // SWATCHMODEL_H
