/*
 * Extends the swatch model with a probability role and a colour lookup for QML.
 */
#ifndef PROBABILITYSWATCHMODEL_H
#define PROBABILITYSWATCHMODEL_H

#include "imaging/swatchmodel.h"

#include <QColor>

class ProbabilitySwatch;

// The swatch model with one more role for each colour's probability.
class ProbabilitySwatchModel : public SwatchModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum ProbabilityRoles {
        // Continues from the last base role so that the values can't collide: Qt::UserRole is 256,
        // the base roles take 256 to 258 and this one is 259.
        ProbabilityRole = ColourHexNameRole + 1
    };

    explicit ProbabilitySwatchModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int indexOfColour(const QColor &colour) const;

protected:
    void connectToSwatch() override;

private slots:
    void onProbabilityChanged(int index);

private:
    // Null when no swatch is set or it is of another type.
    ProbabilitySwatch *probabilitySwatch() const;
};

#endif // PROBABILITYSWATCHMODEL_H
