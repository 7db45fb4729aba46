/*
 * Worker threads share an atomic counter that hands out image indexes, and each result passes
 * through a promise to the future that the image's large string waits on. The document's writer
 * can thus start before the encoding is done.
 */
#include "projects/io/layerimageencoder.h"

#include "imaging/base64png.h"

#include <QThread>
#include <QUuid>

#include <algorithm>

LayerImageEncoder::LayerImageEncoder(const QList<QImage> &images)
    : mImages(images)
    , mEncodedImages(size_t(images.size()))
    , mLargeStrings(images.size())
{
    // The futures are taken before a thread starts, so no promise is fulfilled while this loop
    // still runs.
    for (std::promise<QByteArray> &encoded : mEncodedImages)
        mImageFutures.push_back(encoded.get_future());
    const QString placeholderPrefix = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (qsizetype i = 0; i < mImages.size(); ++i) {
        mLargeStrings[i].placeholder = placeholderPrefix + QString::number(i);
        // A future gives its value once, so each text may be asked for only once, while this
        // encoder lives.
        mLargeStrings[i].text = [this, i] {
            return mImageFutures[size_t(i)].get();
        };
    }
    const qsizetype encoderCount = std::min<qsizetype>(QThread::idealThreadCount(), images.size());
    for (qsizetype i = 0; i < encoderCount; ++i)
        mEncoders.emplace_back([this] { encodeInFileOrder(); });
}

const QList<JsonUtils::LargeString> &LayerImageEncoder::largeStrings() const
{
    return mLargeStrings;
}

QString LayerImageEncoder::placeholder(qsizetype index) const
{
    return mLargeStrings.at(index).placeholder;
}

void LayerImageEncoder::encodeInFileOrder()
{
    for (qsizetype n = mNextInFile++; n < mImages.size(); n = mNextInFile++) {
        // Of 5 images, n = 0 takes index 4 and n = 4 takes index 0.
        const qsizetype i = mImages.size() - 1 - n;
        mEncodedImages[size_t(i)].set_value(Base64Png::encode(mImages.at(i)));
    }
}
