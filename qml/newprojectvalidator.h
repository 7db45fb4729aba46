/*
 * Lets QML write a tile width and height and bind to what follows from them: an error message and
 * a validity flag for each direction, and the number of tiles across and down. The results have no
 * public setters; validate() produces them, and each has its own change signal, so a binding is
 * evaluated again only when its value changes.
 */
#ifndef NEWPROJECTVALIDATOR_H
#define NEWPROJECTVALIDATOR_H

#include "qml/filevalidator.h"

#include <QtQml/qqmlregistration.h>

// Checks an existing tileset image for the New Tileset dialog: the tile size must divide the
// image's size, which then gives the number of tiles.
class NewProjectValidator : public FileValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int calculatedTilesWide READ calculatedTilesWide NOTIFY calculatedTilesWideChanged)
    Q_PROPERTY(int calculatedTilesHigh READ calculatedTilesHigh NOTIFY calculatedTilesHighChanged)
    Q_PROPERTY(int tileWidth READ tileWidth WRITE setTileWidth NOTIFY tileWidthChanged)
    Q_PROPERTY(int tileHeight READ tileHeight WRITE setTileHeight NOTIFY tileHeightChanged)
    Q_PROPERTY(QString tileWidthErrorMessage READ tileWidthErrorMessage NOTIFY
                    tileWidthErrorMessageChanged)
    Q_PROPERTY(QString tileHeightErrorMessage READ tileHeightErrorMessage NOTIFY
                    tileHeightErrorMessageChanged)
    Q_PROPERTY(bool tileWidthValid READ isTileWidthValid NOTIFY tileWidthValidChanged)
    Q_PROPERTY(bool tileHeightValid READ isTileHeightValid NOTIFY tileHeightValidChanged)

public:
    explicit NewProjectValidator(QObject *parent = nullptr);

    int calculatedTilesWide() const;
    int calculatedTilesHigh() const;
    int tileWidth() const;
    void setTileWidth(int tileWidth);
    int tileHeight() const;
    void setTileHeight(int tileHeight);
    QString tileWidthErrorMessage() const;
    QString tileHeightErrorMessage() const;
    bool isTileWidthValid() const;
    bool isTileHeightValid() const;

signals:
    void calculatedTilesWideChanged();
    void calculatedTilesHighChanged();
    void tileWidthChanged();
    void tileHeightChanged();
    void tileWidthErrorMessageChanged();
    void tileHeightErrorMessageChanged();
    void tileWidthValidChanged();
    void tileHeightValidChanged();

protected:
    // Runs on each change of a tile size, and updates the messages before the counts.
    void validate() override;

private:
    // The message setters also emit the validity signals, so messages must not be assigned
    // directly.
    void setTileWidthErrorMessage(const QString &message);
    void setTileHeightErrorMessage(const QString &message);

    // The counts change only when both directions are valid.
    int mCalculatedTilesWide = 0;
    int mCalculatedTilesHigh = 0;
    int mTileWidth = 0;
    int mTileHeight = 0;
    // Empty means valid, so both directions start out valid until a first validation with a URL.
    QString mTileWidthErrorMessage;
    QString mTileHeightErrorMessage;
};

#endif // NEWPROJECTVALIDATOR_H
