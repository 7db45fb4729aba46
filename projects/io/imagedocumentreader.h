#ifndef IMAGEDOCUMENTREADER_H
#define IMAGEDOCUMENTREADER_H

#include <QImage>
#include <QString>

// Reads the image file that is the whole document of an image project.
class ImageDocumentReader
{
public:
    // The format is taken from the file's content, not from its name, and only a regular file is
    // read. An image whose header declares more pixels than a document may hold is refused before
    // it is decoded, with the reason in errorMessage; any other failure gives the message "Failed
    // to open project's image at ...".
    static QImage read(const QString &filePath, QString &errorMessage);
};

#endif // IMAGEDOCUMENTREADER_H
