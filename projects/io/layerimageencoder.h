#ifndef LAYERIMAGEENCODER_H
#define LAYERIMAGEENCODER_H

#include "projects/jsonutils.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

// Encodes layer images as Base64 PNG side by side, from the last image to the first (the order in
// which a document holds the layers), starting at once. Each image's text goes to the document as
// a large string, handed over as soon as it is ready and let go once written. The encoders are
// joined when this goes, however the save ends.
class LayerImageEncoder
{
public:
    explicit LayerImageEncoder(const QList<QImage> &images);

    // The large string of each image, in the images' order, under the placeholder given to it by
    // placeholder(index).
    const QList<JsonUtils::LargeString> &largeStrings() const;
    QString placeholder(qsizetype index) const;

private:
    void encodeInFileOrder();

    const QList<QImage> mImages;
    std::vector<std::promise<QByteArray>> mEncodedImages;
    std::vector<std::future<QByteArray>> mImageFutures;
    QList<JsonUtils::LargeString> mLargeStrings;
    std::atomic<qsizetype> mNextInFile = 0;
    // Declared after all that they use, the encoders are joined before it goes.
    std::vector<std::jthread> mEncoders;
};

#endif // LAYERIMAGEENCODER_H
