#ifndef IMAGEFILEREADER_H
#define IMAGEFILEREADER_H

#include <QImageReader>
#include <QString>

// Reads an image file, its format taken from its content. Only a regular file is read: opening a
// named pipe waits for a writer, and a device may never end, so any other path (a pipe, a device,
// a folder) reads as no image.
class ImageFileReader : public QImageReader
{
public:
    explicit ImageFileReader(const QString &filePath);
};

#endif // IMAGEFILEREADER_H
