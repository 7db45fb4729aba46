#ifndef IMAGEDOCUMENTWRITER_H
#define IMAGEDOCUMENTWRITER_H

#include <QString>

class ImageProject;

// Writes an image project's image as the file that is its whole document, in the format that the
// path's suffix names; a failed write leaves the file on disk as it was.
class ImageDocumentWriter
{
public:
    // True when the image is at filePath; a refusal reaches the project's error().
    static bool write(ImageProject &project, const QString &filePath);
};

#endif // IMAGEDOCUMENTWRITER_H
