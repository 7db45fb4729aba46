#ifndef LAYEREDIMAGEDOCUMENTWRITER_H
#define LAYEREDIMAGEDOCUMENTWRITER_H

#include "projects/jsonutils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

class LayerImageEncoder;
class LayeredImageProject;

// Writes a layered image project as a .vlp document, and its auto-export images when it has them
// on. The layers are encoded side by side while the document is put together and written; a
// refusal reaches the project's error(), and a failed write leaves the file on disk as it was.
class LayeredImageDocumentWriter
{
public:
    explicit LayeredImageDocumentWriter(LayeredImageProject &project);

    // True when the document is at url; the caller marks the project saved.
    bool write(const QUrl &url);

private:
    // The layers bottom first, each with the placeholder of its image.
    QJsonArray layerArray(const LayerImageEncoder &encoder) const;
    void writeAnimation(QJsonObject &projectObject) const;
    bool writeFile(const QString &filePath, const QJsonObject &projectObject,
            const QList<JsonUtils::LargeString> &imageTexts);

    LayeredImageProject &mProject;
};

#endif // LAYEREDIMAGEDOCUMENTWRITER_H
