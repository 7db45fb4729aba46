#ifndef SWATCH_H
#define SWATCH_H

#include "imaging/swatchcolour.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// An ordered list of named colours. Every change is announced by a signal before and one after
// it, so that list models can bracket their row notifications.
class Swatch : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Swatch(QObject *parent = nullptr);

    QList<SwatchColour> colours() const;

    Q_INVOKABLE void addColour(const QString &name, const QColor &colour);
    void addColours(const QList<QColor> &colours);
    Q_INVOKABLE void renameColour(int index, const QString &newName);
    Q_INVOKABLE void removeColour(int index);
    void copy(const Swatch &other);

    bool read(const QJsonObject &json, QString &errorMessage);
    void write(QJsonObject &json) const;

    // Empties the swatch without announcing it.
    virtual void reset();

    bool isValidIndex(int index) const;
    int indexOfColour(const QColor &colour) const;

signals:
    void preColourAdded();
    void preColoursAdded();
    void postColourAdded();
    void postColoursAdded();
    void colourRenamed(int index);
    void preColourRemoved(int index);
    void postColourRemoved();
    void preImported();
    void postImported();

protected:
    virtual void doAddColour(const QString &name, const QColor &colour);
    virtual void doAddColours(const QList<QColor> &colours);
    virtual void doRemoveColour(int index);
    virtual void doCopy(const Swatch &other);
    virtual bool doRead(const QJsonObject &json, QString &errorMessage);
    virtual void doWrite(QJsonObject &json) const;

    // Reads the "colours" array, calling readEntry for each element until one fails. Returns
    // false when the key is missing (nothing changes) or when an entry fails (the entries read
    // before it stay).
    bool readColours(const QJsonObject &json, QString &errorMessage,
            const std::function<bool(int index, const QJsonObject &entry, QString &errorMessage)>
                    &readEntry);

    QList<SwatchColour> mColours;
};

#endif // SWATCH_H
