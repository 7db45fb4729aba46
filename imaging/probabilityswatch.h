#ifndef PROBABILITYSWATCH_H
#define PROBABILITYSWATCH_H

#include "imaging/swatch.h"

#include <QList>

// A swatch whose every colour carries a probability: the relative weight with which the swatch
// fill picks that colour for a pixel. Probabilities are never negative.
class ProbabilitySwatch : public Swatch
{
    Q_OBJECT
    Q_PROPERTY(bool nonZeroProbabilitySum READ hasNonZeroProbabilitySum NOTIFY
                    nonZeroProbabilitySumChanged)
    QML_ANONYMOUS

public:
    explicit ProbabilitySwatch(QObject *parent = nullptr);

    QList<double> probabilities() const;
    bool hasNonZeroProbabilitySum() const;

    Q_INVOKABLE void setProbability(int index, double probability);
    void addColoursWithProbabilities(
            const QList<QColor> &colours, const QList<double> &probabilities);
    void calculateProbabilitySum();

    void reset() override;

signals:
    void probabilityChanged(int index);
    void nonZeroProbabilitySumChanged();

protected:
    void doAddColour(const QString &name, const QColor &colour) override;
    void doAddColours(const QList<QColor> &colours) override;
    void doRemoveColour(int index) override;
    void doCopy(const Swatch &other) override;
    bool doRead(const QJsonObject &json, QString &errorMessage) override;
    void doWrite(QJsonObject &json) const override;

private:
    // Appends each colour with an empty name and its probability, unless an equal entry is
    // already there, between preColoursAdded() and postColoursAdded().
    void addUnnamedColours(const QList<QColor> &colours, const QList<double> &probabilities);

    QList<double> mProbabilities;
    double mProbabilitySum = 0.0;
};

#endif // PROBABILITYSWATCH_H
