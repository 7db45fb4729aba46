/*
 * Presents a swatch as a list model by turning the swatch's paired signals into the begin and end
 * calls that Qt requires around a change. Adding or removing one colour becomes a row insertion or
 * removal, while bulk additions and imports become a model reset. The rows are not cached:
 * rowCount() and data() ask the swatch each time, so the signals must bracket the real change
 * exactly.
 */
#include "imaging/swatchmodel.h"

#include "imaging/swatch.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSwatchModel, "app.swatchModel")

SwatchModel::SwatchModel(QObject *parent)
    : QAbstractListModel(parent)
{}

Swatch *SwatchModel::swatch() const
{
    return mSwatch;
}

void SwatchModel::setSwatch(Swatch *swatch)
{
    qCDebug(lcSwatchModel) << "swatch" << swatch << "set on" << this;
    if (swatch == mSwatch)
        return;

    // Drops each connection from the old swatch to this model, those made by subclasses included.
    // Otherwise its changes would still be announced here, and setting it again later would
    // connect it twice.
    if (mSwatch)
        mSwatch->disconnect(this);

    beginResetModel();
    mSwatch = swatch;
    endResetModel();
    emit swatchChanged();

    if (mSwatch) {
        // Connected here rather than in connectToSwatch(), so that it holds even when an override
        // returns early, as ProbabilitySwatchModel's does for a swatch of the wrong type.
        connect(mSwatch, &QObject::destroyed, this, &SwatchModel::onSwatchDestroyed);
        connectToSwatch();
    }
}

int SwatchModel::rowCount(const QModelIndex &) const
{
    return mSwatch ? int(mSwatch->colours().size()) : 0;
}

QVariant SwatchModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index as well as a row past the last colour, so at() below stays in
    // range.
    if (!mSwatch || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();

    const SwatchColour colour = mSwatch->colours().at(index.row());
    switch (role) {
    case NameRole:
        return colour.name();
    case ColourRole:
        return colour.colour();
    case ColourHexNameRole:
        return colour.colour().name(QColor::HexArgb);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SwatchModel::roleNames() const
{
    return {
            {NameRole, "name"},
            {ColourRole, "colour"},
            {ColourHexNameRole, "colourHexName"},
    };
}

void SwatchModel::connectToSwatch()
{
    // Uses mSwatch unchecked: setSwatch() calls this only after storing a swatch that isn't null.
    // An override must call this version to keep the row notifications.
    connect(mSwatch, &Swatch::preColourAdded, this, &SwatchModel::onPreColourAdded);
    connect(mSwatch, &Swatch::postColourAdded, this, &SwatchModel::onPostColourAdded);
    connect(mSwatch, &Swatch::preColoursAdded, this, &SwatchModel::onPreColoursAdded);
    connect(mSwatch, &Swatch::postColoursAdded, this, &SwatchModel::onPostColoursAdded);
    connect(mSwatch, &Swatch::colourRenamed, this, &SwatchModel::onColourRenamed);
    connect(mSwatch, &Swatch::preColourRemoved, this, &SwatchModel::onPreColourRemoved);
    connect(mSwatch, &Swatch::postColourRemoved, this, &SwatchModel::onPostColourRemoved);
    connect(mSwatch, &Swatch::preImported, this, &SwatchModel::onPreSwatchImported);
    connect(mSwatch, &Swatch::postImported, this, &SwatchModel::onPostSwatchImported);
}

void SwatchModel::onPreColourAdded()
{
    // The colour isn't in the list yet, so the count is the row it will take: with three colours
    // present, the new one is row 3.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
}

void SwatchModel::onPostColourAdded()
{
    endInsertRows();
}

void SwatchModel::onPreColoursAdded()
{
    // The signal doesn't say how many colours are coming, which beginInsertRows() would need, so
    // the model is reset instead.
    beginSwatchReset();
}

void SwatchModel::onPostColoursAdded()
{
    endSwatchReset();
}

void SwatchModel::onColourRenamed(int index)
{
    const QModelIndex modelIndex = createIndex(index, 0);
    // Names the one role that changed, so views needn't refresh the colour.
    emit dataChanged(modelIndex, modelIndex, {NameRole});
}

void SwatchModel::onPreColourRemoved(int index)
{
    // Arrives while the colour is still in the list, as beginRemoveRows() expects; the end call
    // follows once it has gone.
    beginRemoveRows(QModelIndex(), index, index);
}

void SwatchModel::onPostColourRemoved()
{
    endRemoveRows();
}

void SwatchModel::onPreSwatchImported()
{
    beginSwatchReset();
}

void SwatchModel::onPostSwatchImported()
{
    endSwatchReset();
}

// No disconnecting is needed, since Qt drops the connections of a destroyed object.
void SwatchModel::onSwatchDestroyed()
{
    // The pointer is already null: only the notifications are left to send.
    beginResetModel();
    endResetModel();
    emit swatchChanged();
}

// Each call must be matched by endSwatchReset() once the list has changed; the swatch's pre and
// post signals provide the pairing.
void SwatchModel::beginSwatchReset()
{
    qCDebug(lcSwatchModel).nospace() << "swatch colours about to change (" << mSwatch.data()
                                     << "); about to call beginResetModel()...";
    beginResetModel();
    qCDebug(lcSwatchModel) << "... called beginResetModel()";
}

void SwatchModel::endSwatchReset()
{
    qCDebug(lcSwatchModel).nospace() << "swatch colours changed (" << mSwatch.data()
                                     << "); about to call endResetModel()...";
    endResetModel();
    qCDebug(lcSwatchModel) << "... called endResetModel()";
}
