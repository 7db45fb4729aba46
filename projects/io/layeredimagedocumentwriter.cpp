#include "projects/io/layeredimagedocumentwriter.h"

#include "projects/io/documentfile.h"
#include "projects/io/documentsections.h"
#include "projects/io/layeredimagedocumentkeys.h"
#include "projects/io/layerimageencoder.h"
#include "projects/layeredimageproject.h"

#include <QFileInfo>

namespace LayeredKeys = LayeredImageDocumentKeys;

namespace {

const JsonUtils::FailureMessages layeredImageFailureMessages = {
        .openFailed = QStringLiteral("Failed to open project's JSON file:\n\n%1"),
        .createFailed = QStringLiteral("Failed to create project's JSON file:\n\n%1"),
        .writeFailed = QStringLiteral(
                "Failed to save project - couldn't write to JSON project file:\n\n%1"),
};

} // namespace

LayeredImageDocumentWriter::LayeredImageDocumentWriter(LayeredImageProject &project)
    : mProject(project)
{}

bool LayeredImageDocumentWriter::write(const QUrl &url)
{
    const QString filePath = url.toLocalFile();
    // Encoding the layers as PNG and writing the file are nearly all the time that saving a large
    // project takes. The layers are encoded side by side while this thread writes each one's text
    // as soon as it is ready; the text goes from its own memory into the file, never through the
    // document's text, which holds a placeholder in its place.
    const LayerImageEncoder encoder(mProject.layerImages());
    QJsonObject projectObject;
    projectObject[LayeredKeys::layers] = layerArray(encoder);
    projectObject[LayeredKeys::currentLayerIndex] = mProject.currentLayerIndex();
    DocumentSections::write(mProject, projectObject);

    if (mProject.isAutoExportEnabled()) {
        projectObject[LayeredKeys::autoExportEnabled] = true;
        // Exported before the document is written: a failed export fails the save. "%p" stands
        // for the document being written, which may not be the one the project came from.
        if (!mProject.writeExportedImages(
                    LayeredImageProject::autoExportFilePath(url), QFileInfo(filePath).baseName()))
            return false;
    }
    writeAnimation(projectObject);
    return writeFile(filePath, projectObject, encoder.largeStrings());
}

QJsonArray LayeredImageDocumentWriter::layerArray(const LayerImageEncoder &encoder) const
{
    QJsonArray layers;
    for (int i = mProject.layerCount() - 1; i >= 0; --i) {
        QJsonObject layer;
        mProject.layerAt(i)->writeProperties(layer);
        layer[LayeredKeys::imageData] = encoder.placeholder(i);
        layers.append(layer);
    }
    return layers;
}

void LayeredImageDocumentWriter::writeAnimation(QJsonObject &projectObject) const
{
    if (mProject.isUsingAnimation())
        projectObject[LayeredKeys::usingAnimation] = true;
    if (mProject.mHasUsedAnimation) {
        projectObject[LayeredKeys::hasUsedAnimation] = true;
        QJsonObject animationSystem;
        mProject.mAnimationSystem.write(animationSystem);
        projectObject[LayeredKeys::animationSystem] = animationSystem;
    }
}

bool LayeredImageDocumentWriter::writeFile(const QString &filePath,
        const QJsonObject &projectObject, const QList<JsonUtils::LargeString> &imageTexts)
{
    const QString message = JsonUtils::writeDocument(filePath,
            QJsonObject{{DocumentFile::projectKey, projectObject}}, imageTexts,
            layeredImageFailureMessages);
    if (message.isEmpty())
        return true;
    mProject.error(message);
    return false;
}
