#ifndef IMAGEMEMORYBUDGET_H
#define IMAGEMEMORYBUDGET_H

#include <QSize>
#include <QString>
#include <QtGlobal>

// How much pixel memory one document may hold, and what images of a size take of it. The editor
// keeps every image in a 32-bit format and holds it several times over (undo steps, the flattened
// image, previews), so a file whose images declare more than the budget is refused before anything
// of their size is allocated.
class ImageMemoryBudget
{
public:
    // An eighth of the machine's memory, within 256 MB and 2 GB.
    static qint64 bytes();
    // What an image of that size takes in the editor's 32-bit format.
    static qint64 bytesFor(const QSize &size);
    // Whole megabytes, rounded up, for messages.
    static QString megabytes(qint64 bytes);
    // The message that refuses an image of the declared size, beginning with what it is (for
    // example "The image at <path>"); empty when the image is within the budget.
    static QString refusal(const QString &image, const QSize &declared);
};

#endif // IMAGEMEMORYBUDGET_H
