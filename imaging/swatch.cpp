/*
 * Keeps the colour list and routes changes through public methods to virtual do...() methods,
 * which subclasses override to keep their own data in step. The public side does the logging and
 * index checks, and the do...() side changes the list between a pair of signals. Renaming has no
 * virtual step and emits one signal afterwards. Reading and reset() emit none.
 */
#include "imaging/swatch.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSwatch, "app.swatch")

namespace {

const QString coloursKey = QStringLiteral("colours");

} // namespace

Swatch::Swatch(QObject *parent)
    : QObject(parent)
{}

QList<SwatchColour> Swatch::colours() const
{
    return mColours;
}

void Swatch::addColour(const QString &name, const QColor &colour)
{
    qCDebug(lcSwatch) << "adding colour" << colour << "with name" << name << "to swatch" << this;
    doAddColour(name, colour);
}

void Swatch::addColours(const QList<QColor> &colours)
{
    doAddColours(colours);
}

void Swatch::renameColour(int index, const QString &newName)
{
    if (!isValidIndex(index))
        return;

    qCDebug(lcSwatch) << "renaming colour" << mColours.at(index).name() << "to" << newName;
    mColours[index].setName(newName);
    emit colourRenamed(index);
}

void Swatch::removeColour(int index)
{
    // Checked here so that doRemoveColour() and its overrides get an index within the list when
    // called this way.
    if (!isValidIndex(index))
        return;

    // This reference points into the list and dangles once the colour is removed, so it may be
    // used only before doRemoveColour().
    const SwatchColour &colour = mColours.at(index);
    qCDebug(lcSwatch) << "removing colour" << colour.colour() << "with name" << colour.name()
                      << "from swatch" << this;
    doRemoveColour(index);
}

void Swatch::copy(const Swatch &other)
{
    doCopy(other);
}

bool Swatch::read(const QJsonObject &json, QString &errorMessage)
{
    return doRead(json, errorMessage);
}

void Swatch::write(QJsonObject &json) const
{
    doWrite(json);
}

void Swatch::reset()
{
    mColours.clear();
}

bool Swatch::isValidIndex(int index) const
{
    if (index < 0 || index >= mColours.size()) {
        qWarning() << "Invalid swatch colour index" << index;
        return false;
    }
    return true;
}

int Swatch::indexOfColour(const QColor &colour) const
{
    // The first match wins when a colour occurs twice. QColor equality also compares the spec, so
    // an HSV colour doesn't match an RGB one that looks the same.
    for (int i = 0; i < mColours.size(); ++i) {
        if (mColours.at(i).colour() == colour)
            return i;
    }
    return -1;
}

void Swatch::doAddColour(const QString &name, const QColor &colour)
{
    // Must come before the append: SwatchModel takes the new row's number from the count at this
    // moment.
    emit preColourAdded();
    mColours.append(SwatchColour(name, colour));
    emit postColourAdded();
}

void Swatch::doAddColours(const QList<QColor> &colours)
{
    // One pair of signals covers the whole list, however long, and is sent for an empty list too.
    emit preColoursAdded();
    for (const QColor &colour : colours)
        mColours.append(SwatchColour(QString(), colour));
    emit postColoursAdded();
}

void Swatch::doRemoveColour(int index)
{
    emit preColourRemoved(index);
    mColours.removeAt(index);
    emit postColourRemoved();
}

void Swatch::doCopy(const Swatch &other)
{
    emit preImported();
    mColours = other.mColours;
    emit postImported();
}

bool Swatch::doRead(const QJsonObject &json, QString &errorMessage)
{
    // Colours are appended as they are read, each only once its own entry has succeeded; the index
    // isn't needed here.
    return readColours(
            json, errorMessage, [this](int, const QJsonObject &entry, QString &entryError) {
                SwatchColour colour;
                if (!colour.read(entry, entryError))
                    return false;
                mColours.append(colour);
                return true;
            });
}

void Swatch::doWrite(QJsonObject &json) const
{
    // Array order is list order, so reading restores the same indices. An empty swatch still
    // writes its key, which readColours() requires.
    QJsonArray array;
    for (const SwatchColour &colour : mColours) {
        QJsonObject entry;
        colour.write(entry);
        array.append(entry);
    }
    json[coloursKey] = array;
}

bool Swatch::readColours(const QJsonObject &json, QString &errorMessage,
        const std::function<bool(int, const QJsonObject &, QString &)> &readEntry)
{
    // Tested before reset(), so that a missing key leaves the present colours alone.
    if (!json.contains(coloursKey)) {
        errorMessage = QStringLiteral("No colours property");
        return false;
    }

    // Reading announces nothing: callers that need models to follow read into a temporary
    // swatch and copy it.
    reset();
    // A value that isn't an array reads as an empty one, which leaves the swatch empty and still
    // returns true.
    const QJsonArray array = json.value(coloursKey).toArray();
    for (int i = 0; i < array.size(); ++i) {
        // An element that isn't an object arrives as an empty object, which SwatchColour::read()
        // rejects for its missing name.
        if (!readEntry(i, array.at(i).toObject(), errorMessage))
            return false;
    }
    return true;
}
