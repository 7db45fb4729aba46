/*
 * Keeps a layer's image with its name, visibility and opacity, and converts them to JSON and back.
 * The setters signal only real changes, and both cloning and reading go through them. The image is
 * handed out by pointer, so no signal tells of painting in it.
 */
#include "projects/imagelayer.h"

#include "imaging/base64png.h"

ImageLayer::ImageLayer() = default;

ImageLayer::ImageLayer(QObject *parent, const QImage &image)
    : QObject(parent)
    , mVisible(true)
    , mOpacity(1.0)
    , mImage(image)
{}

QString ImageLayer::name() const
{
    return mName;
}

void ImageLayer::setName(const QString &name)
{
    if (name == mName)
        return;

    mName = name;
    setObjectName(name);
    emit nameChanged();
}

bool ImageLayer::isVisible() const
{
    return mVisible;
}

void ImageLayer::setVisible(bool visible)
{
    if (visible == mVisible)
        return;

    mVisible = visible;
    emit visibleChanged();
}

qreal ImageLayer::opacity() const
{
    return mOpacity;
}

void ImageLayer::setOpacity(const qreal &opacity)
{
    // The comparison is relative, to about one part in 10^12: 0.5 and 0.5 + 1e-14 count as equal,
    // but only 0 equals 0.
    if (qFuzzyCompare(opacity, mOpacity))
        return;

    mOpacity = opacity;
    emit opacityChanged();
}

QImage *ImageLayer::image()
{
    return &mImage;
}

const QImage *ImageLayer::image() const
{
    return &mImage;
}

QSize ImageLayer::size() const
{
    return mImage.isNull() ? QSize(-1, -1) : mImage.size();
}

ImageLayer *ImageLayer::clone() const
{
    // The copy has no parent, so the caller owns it. Its pixels stay shared with this layer's
    // until one of the two images is painted on.
    auto *copy = new ImageLayer;
    copy->setName(mName + QStringLiteral(" copy"));
    copy->setVisible(mVisible);
    copy->setOpacity(mOpacity);
    copy->mImage = mImage;
    return copy;
}

void ImageLayer::read(const QJsonObject &object)
{
    readProperties(object);
    const QImage decoded = Base64Png::decode(
            object.value(QStringLiteral("imageData")).toString().toLatin1());
    // An image that doesn't decode leaves the previous one; the document reader checks for that.
    if (!decoded.isNull())
        mImage = decoded;
}

void ImageLayer::readProperties(const QJsonObject &object)
{
    setName(object.value(QStringLiteral("name")).toString());
    // A layer object without these keys reads as opacity 0 and hidden, the same state the default
    // constructor gives.
    setOpacity(object.value(QStringLiteral("opacity")).toDouble(0.0));
    setVisible(object.value(QStringLiteral("visible")).toBool(false));
}

void ImageLayer::write(QJsonObject &object) const
{
    writeProperties(object);
    object.insert(QStringLiteral("imageData"), QString::fromLatin1(Base64Png::encode(mImage)));
}

void ImageLayer::writeProperties(QJsonObject &object) const
{
    object.insert(QStringLiteral("name"), mName);
    object.insert(QStringLiteral("opacity"), mOpacity);
    object.insert(QStringLiteral("visible"), mVisible);
}
