#include "projects/imagelayer.h"

#include "imaging/imagememorybudget.h"

#include <QBuffer>

namespace {

QByteArray pngData(const QJsonObject &object)
{
    return QByteArray::fromBase64(object.value(QStringLiteral("imageData")).toString().toLatin1());
}

} // namespace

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
    auto *copy = new ImageLayer;
    copy->setName(mName + QStringLiteral(" copy"));
    copy->setVisible(mVisible);
    copy->setOpacity(mOpacity);
    copy->mImage = mImage;
    return copy;
}

void ImageLayer::read(const QJsonObject &object)
{
    setName(object.value(QStringLiteral("name")).toString());
    setOpacity(object.value(QStringLiteral("opacity")).toDouble(0.0));
    setVisible(object.value(QStringLiteral("visible")).toBool(false));

    const QByteArray png = pngData(object);
    QImage decoded;
    // An image that doesn't decode leaves the previous one; the document reader checks for that.
    if (decoded.loadFromData(png, "PNG"))
        mImage = decoded;
}

QSize ImageLayer::declaredSize(const QJsonObject &object)
{
    return ImageMemoryBudget::declaredSize(pngData(object));
}

void ImageLayer::write(QJsonObject &object) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    mImage.save(&buffer, "PNG");

    object.insert(QStringLiteral("name"), mName);
    object.insert(QStringLiteral("opacity"), mOpacity);
    object.insert(QStringLiteral("visible"), mVisible);
    object.insert(QStringLiteral("imageData"), QString::fromLatin1(png.toBase64()));
}
