#ifndef LAYEREDIMAGEDOCUMENTREADER_H
#define LAYEREDIMAGEDOCUMENTREADER_H

#include "projects/io/documentfile.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class LayeredImageProject;

// Reads a .vlp document into a closed layered image project. The layers' images, nearly all of the
// text, are read from the file in place and decoded side by side; everything a document may hold
// is checked before the project is given it, and a refusal reaches the project's error().
class LayeredImageDocumentReader
{
public:
    LayeredImageDocumentReader(LayeredImageProject &project, const QString &filePath);

    // True when the project now holds the document; the caller announces it.
    bool read();

private:
    // The layers of the document's object, bottom first; false, with the error reported, when
    // there are none or more than a project may have.
    bool readLayerArray(const QJsonObject &projectObject, QJsonArray &layers);
    // False, with the error reported, when the layers' images would together exceed the memory
    // budget of a document.
    bool fitsMemoryBudget(const QList<QByteArray> &imageTexts);
    // Makes the layers, each on top of those before it; false, with the error reported and no
    // layer left, when an image is missing or unlike the layers below it.
    bool addLayers(const QJsonArray &layers, QList<QImage> &images);
    // The empty string when the image of layer index fits the layers below it.
    QString layerError(qsizetype index, const QImage &image) const;
    void readProjectProperties(const QJsonObject &projectObject);

    static QList<QImage> decodedImages(const QList<QByteArray> &imageTexts);

    LayeredImageProject &mProject;
    QString mFilePath;
    DocumentFile mFile;
};

#endif // LAYEREDIMAGEDOCUMENTREADER_H
