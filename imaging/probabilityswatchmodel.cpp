/*
 * Serves each colour's probability as an extra role on top of the base swatch model. The base
 * class holds the swatch, and probabilitySwatch() casts it anew at each use. Once connected, a
 * probabilityChanged signal becomes a dataChanged for that one row.
 */
#include "imaging/probabilityswatchmodel.h"

#include "imaging/probabilityswatch.h"

ProbabilitySwatchModel::ProbabilitySwatchModel(QObject *parent)
    : SwatchModel(parent)
{}

QVariant ProbabilitySwatchModel::data(const QModelIndex &index, int role) const
{
    const ProbabilitySwatch *swatch = probabilitySwatch();
    if (!swatch)
        return QVariant();
    if (role == ProbabilityRole) {
        // The row is checked against the number of colours, so the swatch must keep as many
        // probabilities as colours for at() to stay in range.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return QVariant();
        return swatch->probabilities().at(index.row());
    }
    return SwatchModel::data(index, role);
}

QHash<int, QByteArray> ProbabilitySwatchModel::roleNames() const
{
    QHash<int, QByteArray> names = SwatchModel::roleNames();
    names.insert(ProbabilityRole, "probability");
    return names;
}

int ProbabilitySwatchModel::indexOfColour(const QColor &colour) const
{
    return swatch() ? swatch()->indexOfColour(colour) : -1;
}

void ProbabilitySwatchModel::connectToSwatch()
{
    ProbabilitySwatch *swatch = probabilitySwatch();
    // A swatch of another type gets no connections from here, the base class's included.
    if (!swatch) {
        qWarning() << "Failed to convert swatch to ProbabilitySwatch!";
        return;
    }

    SwatchModel::connectToSwatch();
    connect(swatch, &ProbabilitySwatch::probabilityChanged, this,
            &ProbabilitySwatchModel::onProbabilityChanged);
}

void ProbabilitySwatchModel::onProbabilityChanged(int index)
{
    const QModelIndex modelIndex = createIndex(index, 0);
    emit dataChanged(modelIndex, modelIndex, {ProbabilityRole});
}

ProbabilitySwatch *ProbabilitySwatchModel::probabilitySwatch() const
{
    return qobject_cast<ProbabilitySwatch *>(swatch());
}
