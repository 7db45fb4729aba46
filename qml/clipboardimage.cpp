/*
 * Holds a copy of an image and answers its size; a null image reads as 0 by 0.
 */
#include "qml/clipboardimage.h"

ClipboardImage::ClipboardImage(const QImage &image, QObject *parent)
    : QObject(parent)
    , mImage(image)
{}

int ClipboardImage::width() const
{
    return mImage.width();
}

int ClipboardImage::height() const
{
    return mImage.height();
}

void ClipboardImage::setImage(const QImage &image)
{
    mImage = image;
}
