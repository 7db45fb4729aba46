#include "projects/io/layeredimagedocumentreader.h"

#include "imaging/base64png.h"
#include "imaging/imagememorybudget.h"
#include "imaging/parallelbands.h"
#include "projects/io/documentsections.h"
#include "projects/io/layeredimagedocumentkeys.h"
#include "projects/jsonutils.h"
#include "projects/layeredimageproject.h"

#include <utility>

namespace LayeredKeys = LayeredImageDocumentKeys;

namespace {

// Image data at least this long is read from the document's text in place.
constexpr qsizetype minimumCutImageDataLength = 4096;

const DocumentFile::Messages layeredImageMessages = {
        .notFound = QStringLiteral("Layered image project does not exist:\n\n%1"),
        .openFailed = QStringLiteral("Failed to open layered image project's .vlp file:\n\n%1"),
        .wrongSuffix = QStringLiteral(
                "Layered image project files must have a .vlp extension:\n\n%1"),
        .missingKey = QStringLiteral(
                "Layered image project file is missing a \"%1\" key:\n\n%2"),
};

} // namespace

LayeredImageDocumentReader::LayeredImageDocumentReader(
        LayeredImageProject &project, const QString &filePath)
    : mProject(project)
    , mFilePath(filePath)
    , mFile(project, filePath, layeredImageMessages)
{}

bool LayeredImageDocumentReader::read()
{
    if (!mFile.open(QStringLiteral("vlp")))
        return false;

    // The images, nearly all of the text, are read from it in place rather than copied by the
    // JSON parser.
    const JsonUtils::CutText cutText(mFile.mappedText(), minimumCutImageDataLength);
    QJsonObject projectObject;
    QJsonArray layers;
    if (!mFile.readProjectObject(cutText.text(), projectObject)
            || !readLayerArray(projectObject, layers))
        return false;

    // Decoding the images is nearly all the time that loading takes: they are decoded side by
    // side, touching no layer object, and the layers are made on this thread afterwards.
    QList<QByteArray> imageTexts;
    imageTexts.reserve(layers.size());
    for (const QJsonValue &layer : std::as_const(layers))
        imageTexts.append(
                cutText.latin1(layer.toObject().value(LayeredKeys::imageData).toString()));
    if (!fitsMemoryBudget(imageTexts))
        return false;
    QList<QImage> images = decodedImages(imageTexts);
    if (!addLayers(layers, images))
        return false;

    readProjectProperties(projectObject);
    DocumentSections::read(mProject, projectObject);
    return true;
}

bool LayeredImageDocumentReader::readLayerArray(
        const QJsonObject &projectObject, QJsonArray &layers)
{
    if (!mFile.requireKey(projectObject, LayeredKeys::layers))
        return false;

    layers = projectObject.value(LayeredKeys::layers).toArray();
    // The canvas always works on a current layer.
    if (layers.isEmpty()) {
        mProject.error(
                QStringLiteral("Layered image project file has no layers:\n\n%1").arg(mFilePath));
        return false;
    }
    if (layers.size() > LayeredImageProject::maximumLayerCount) {
        mProject.error(
                QStringLiteral("Layered image project file has %1 layers, more than the %2 that a "
                               "project may have:\n\n%3")
                                .arg(QString::number(layers.size()),
                                        QString::number(LayeredImageProject::maximumLayerCount),
                                        mFilePath));
        return false;
    }
    return true;
}

bool LayeredImageDocumentReader::fitsMemoryBudget(const QList<QByteArray> &imageTexts)
{
    // A small document can declare layers that take gigabytes once decoded; they are added up
    // from the images' headers before the first one is decoded. Each header is read from the bytes
    // that the decoder reads; a layer without a readable header is no image to the decoder either,
    // and allocates nothing.
    qint64 needed = 0;
    for (const QByteArray &imageText : imageTexts)
        needed += ImageMemoryBudget::bytesFor(Base64Png::declaredSize(imageText));
    const qint64 budget = ImageMemoryBudget::bytes();
    if (needed <= budget)
        return true;

    mProject.error(
            QStringLiteral("The layers of the layered image project need %1 MB of memory, more "
                           "than the %2 MB that a document may use:\n\n%3")
                            .arg(ImageMemoryBudget::megabytes(needed),
                                    ImageMemoryBudget::megabytes(budget), mFilePath));
    return false;
}

QList<QImage> LayeredImageDocumentReader::decodedImages(const QList<QByteArray> &imageTexts)
{
    QList<QImage> images(imageTexts.size());
    inParallelBands(imageTexts.size(), 1, [&](qsizetype first, qsizetype end) {
        for (qsizetype i = first; i < end; ++i) {
            // The PNG decoder gives an opaque layer a format without alpha, in which erasing
            // would paint black; layers work in the format that new layers have.
            images[i] = Base64Png::decode(imageTexts.at(i))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    });
    return images;
}

bool LayeredImageDocumentReader::addLayers(const QJsonArray &layers, QList<QImage> &images)
{
    // The document holds the bottom layer first; each layer read goes on top of the ones before.
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const QString error = layerError(i, images.at(i));
        if (!error.isEmpty()) {
            mProject.clearLayers();
            mProject.setCurrentLayerIndex(0);
            mProject.error(error);
            return false;
        }
        auto *layer = new ImageLayer;
        layer->readProperties(layers.at(i).toObject());
        *layer->image() = std::exchange(images[i], QImage());
        mProject.addLayer(layer, 0);
    }
    return true;
}

QString LayeredImageDocumentReader::layerError(qsizetype index, const QImage &image) const
{
    if (image.isNull())
        return QStringLiteral("Failed to load image for layer:\n\n%1").arg(index);
    if (mProject.layerCount() > 0 && image.size() != mProject.size()) {
        return QStringLiteral("Layer %1 of the layered image project is %2 x %3 pixels, unlike "
                              "the layers below it:\n\n%4")
                        .arg(QString::number(index), QString::number(image.width()),
                                QString::number(image.height()), mFilePath);
    }
    return QString();
}

void LayeredImageDocumentReader::readProjectProperties(const QJsonObject &projectObject)
{
    mProject.mCurrentLayerIndex = qBound(0,
            projectObject.value(LayeredKeys::currentLayerIndex).toInt(), mProject.layerCount() - 1);
    mProject.mAutoExportEnabled = projectObject.value(LayeredKeys::autoExportEnabled).toBool();
    mProject.mUsingAnimation = projectObject.value(LayeredKeys::usingAnimation).toBool();
    mProject.mHasUsedAnimation = projectObject.value(LayeredKeys::hasUsedAnimation).toBool();
    if (mProject.mHasUsedAnimation) {
        // The layout of older documents takes precedence.
        const QString key = projectObject.contains(LayeredKeys::animationPlayback)
                ? LayeredKeys::animationPlayback
                : LayeredKeys::animationSystem;
        mProject.mAnimationSystem.read(projectObject.value(key).toObject());
    }
}
