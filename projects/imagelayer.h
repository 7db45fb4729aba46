#ifndef IMAGELAYER_H
#define IMAGELAYER_H

#include <QImage>
#include <QJsonObject>
#include <QObject>

// One layer of a layered image project: a named image with a visibility flag and an opacity.
// The opacity is kept and saved, but flattening only skips layers whose opacity is zero.
class ImageLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    // For the meta-type system and clone() only: hidden, opacity 0, no image.
    ImageLayer();
    ImageLayer(QObject *parent, const QImage &image);

    QString name() const;
    void setName(const QString &name);

    bool isVisible() const;
    void setVisible(bool visible);

    qreal opacity() const;
    void setOpacity(const qreal &opacity);

    QImage *image();
    const QImage *image() const;
    QSize size() const;

    ImageLayer *clone() const;

    void read(const QJsonObject &object);
    void write(QJsonObject &object) const;
    // Everything but the image ("imageData"), which documents encode and decode side by side.
    void readProperties(const QJsonObject &object);
    void writeProperties(QJsonObject &object) const;

signals:
    void nameChanged();
    void opacityChanged();
    void visibleChanged();

private:
    QString mName;
    bool mVisible = false;
    qreal mOpacity = 0.0;
    QImage mImage;
};

#endif // IMAGELAYER_H
