#include "imaging/imagefilereader.h"

#include <QFileInfo>

ImageFileReader::ImageFileReader(const QString &filePath)
{
    setDecideFormatFromContent(true);
    // Without a file the reader has no device: its size is invalid and it reads a null image.
    if (QFileInfo(filePath).isFile())
        setFileName(filePath);
}
