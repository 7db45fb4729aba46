/*
 * Keeps a weight for each swatch colour in a list parallel to the colours, together with the
 * running sum of those weights. Single adds, bulk adds, removals, copies and reads change both
 * lists and then recompute the sum through one helper, which also announces it. Apart from reads
 * and resets, these changes run between a pre signal and a post signal, so that receivers of the
 * latter find colours, weights and sum in agreement. Negative weights are turned away at each
 * entrance that takes weights from outside, so a zero sum means that no colour has a weight that
 * counts.
 */
#include "imaging/probabilityswatch.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

const QString probabilityColoursKey = QStringLiteral("colours");
const QString probabilityKey = QStringLiteral("probability");

// The tolerance absorbs rounding: 0.1 + 0.2 - 0.3 leaves about 5.6e-17 in doubles, which must
// still count as zero.
bool isZeroSum(double sum)
{
    return std::abs(sum) <= 1e-12;
}

bool hasNegative(const QList<double> &probabilities)
{
    return std::any_of(
            probabilities.cbegin(), probabilities.cend(), [](double p) { return p < 0.0; });
}

} // namespace

ProbabilitySwatch::ProbabilitySwatch(QObject *parent)
    : Swatch(parent)
{}

QList<double> ProbabilitySwatch::probabilities() const
{
    return mProbabilities;
}

// False for an empty swatch, and also when only zero weights remain, as after removing the first
// of two colours weighted 1 and 0.
bool ProbabilitySwatch::hasNonZeroProbabilitySum() const
{
    return !isZeroSum(mProbabilitySum);
}

// With weights 1 and 1, setting the first to 0 leaves a sum of 1 and is accepted; setting the
// second to 0 as well would leave 0 and is ignored.
void ProbabilitySwatch::setProbability(int index, double probability)
{
    if (!isValidIndex(index))
        return;

    // A negative weight would let the sum reach zero while colours still have weight.
    if (probability < 0.0) {
        qWarning() << "Probabilities cannot be negative:" << probability;
        return;
    }

    const double current = mProbabilities.at(index);
    if (qFuzzyCompare(probability, current))
        return;

    // The last non-zero probability cannot be taken away: the fill needs something to draw from.
    if (isZeroSum(mProbabilitySum - current + probability))
        return;

    mProbabilities[index] = probability;
    calculateProbabilitySum();
    emit probabilityChanged(index);
}

void ProbabilitySwatch::addColoursWithProbabilities(
        const QList<QColor> &colours, const QList<double> &probabilities)
{
    if (colours.size() != probabilities.size()) {
        qWarning() << "Colour count doesn't match probability count";
        return;
    }
    // Checked before anything is added, so one negative value refuses the whole call.
    if (hasNegative(probabilities)) {
        qWarning() << "Probabilities cannot be negative:" << probabilities;
        return;
    }

    addUnnamedColours(colours, probabilities);
}

void ProbabilitySwatch::calculateProbabilitySum()
{
    // Summed afresh rather than adjusted by differences, so rounding errors don't build up over
    // many edits.
    mProbabilitySum = 0.0;
    for (double probability : std::as_const(mProbabilities))
        mProbabilitySum += probability;
    emit nonZeroProbabilitySumChanged();
}

void ProbabilitySwatch::reset()
{
    Swatch::reset();
    mProbabilities.clear();
    mProbabilitySum = 0.0;
}

void ProbabilitySwatch::doAddColour(const QString &name, const QColor &colour)
{
    const SwatchColour entry(name, colour);
    if (mColours.contains(entry))
        return;

    emit preColourAdded();
    mColours.append(entry);
    mProbabilities.append(1.0);
    calculateProbabilitySum();
    emit postColourAdded();
}

void ProbabilitySwatch::doAddColours(const QList<QColor> &colours)
{
    addUnnamedColours(colours, QList<double>(colours.size(), 1.0));
}

// The index isn't checked here and must be valid; the same position is removed from both lists to
// keep them parallel.
void ProbabilitySwatch::doRemoveColour(int index)
{
    emit preColourRemoved(index);
    mColours.removeAt(index);
    mProbabilities.removeAt(index);
    calculateProbabilitySum();
    emit postColourRemoved();
}

void ProbabilitySwatch::doCopy(const Swatch &other)
{
    const auto *otherSwatch = qobject_cast<const ProbabilitySwatch *>(&other);
    if (!otherSwatch) {
        qWarning() << "Cannot copy a swatch without probabilities into a ProbabilitySwatch";
        return;
    }

    emit preImported();
    mColours = otherSwatch->mColours;
    mProbabilities = otherSwatch->mProbabilities;
    calculateProbabilitySum();
    emit postImported();
}

bool ProbabilitySwatch::doRead(const QJsonObject &json, QString &errorMessage)
{
    const bool read = readColours(
            json, errorMessage, [this](int index, const QJsonObject &entry, QString &entryError) {
                SwatchColour colour;
                if (!colour.read(entry, entryError))
                    return false;
                if (!entry.contains(probabilityKey)) {
                    entryError = QStringLiteral("Colour at index %1 has no \"probability\" key").arg(index);
                    return false;
                }
                const double probability = entry.value(probabilityKey).toDouble();
                if (probability < 0.0) {
                    entryError = QStringLiteral("Colour at index %1 has a negative probability").arg(index);
                    return false;
                }
                // Both appends come after the last check, so a rejected entry leaves no colour
                // without a weight.
                mColours.append(colour);
                mProbabilities.append(probability);
                return true;
            });
    // The entries read before a failing one stay, with their sum.
    if (json.contains(probabilityColoursKey))
        calculateProbabilitySum();
    return read;
}

void ProbabilitySwatch::doWrite(QJsonObject &json) const
{
    // The base class writes the colour array first; the loop then adds a weight to each entry by
    // position.
    Swatch::doWrite(json);
    QJsonArray array = json.value(probabilityColoursKey).toArray();
    for (int i = 0; i < array.size(); ++i) {
        QJsonObject entry = array.at(i).toObject();
        entry[probabilityKey] = mProbabilities.at(i);
        // JSON values are copies, so the changed entry goes back into the array, and the array
        // into the object.
        array[i] = entry;
    }
    json[probabilityColoursKey] = array;
}

void ProbabilitySwatch::addUnnamedColours(
        const QList<QColor> &colours, const QList<double> &probabilities)
{
    emit preColoursAdded();
    for (int i = 0; i < colours.size(); ++i) {
        const SwatchColour entry(QString(), colours.at(i));
        // A duplicate, even of a colour added earlier in this call, is skipped along with its
        // weight; the existing entry keeps its own.
        if (mColours.contains(entry))
            continue;
        mColours.append(entry);
        mProbabilities.append(probabilities.at(i));
    }
    calculateProbabilitySum();
    emit postColoursAdded();
}
