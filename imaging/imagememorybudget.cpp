/*
 * Derives a per-document limit from the machine's memory and words the refusal of images above it.
 * Sizes are compared in bytes; whole megabytes serve only the message.
 */
#include "imaging/imagememorybudget.h"

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr qint64 megabyte = 1024 * 1024;
constexpr qint64 smallestBudget = 256 * megabyte;
constexpr qint64 largestBudget = 2048 * megabyte;

qint64 physicalMemory()
{
#ifdef Q_OS_UNIX
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * pageSize;
#endif
    return 0;
}

} // namespace

qint64 ImageMemoryBudget::bytes()
{
    // A machine whose memory cannot be found gets the largest budget, as one with plenty would.
    const qint64 memory = physicalMemory();
    // 1 GB would give 128 MB, raised to 256 MB; 4 GB gives 512 MB.
    return memory > 0 ? std::clamp(memory / 8, smallestBudget, largestBudget) : largestBudget;
}

qint64 ImageMemoryBudget::bytesFor(const QSize &size)
{
    // A default QSize is -1 by -1, whose product would be positive.
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    // Widened before multiplying: 30000 x 30000 pixels take 3.6 billion bytes, beyond a 32-bit
    // int.
    return qint64(size.width()) * size.height() * 4;
}

QString ImageMemoryBudget::megabytes(qint64 bytes)
{
    return QString::number((bytes + megabyte - 1) / megabyte);
}

QString ImageMemoryBudget::refusal(const QString &image, const QSize &declared)
{
    const qint64 needed = bytesFor(declared);
    const qint64 budget = bytes();
    if (needed <= budget)
        return QString();
    // One arg() call fills all the places at once, so a %2 within the image's description stays as
    // it is.
    return QStringLiteral("%1 is %2 x %3 pixels: it needs %4 MB of memory, more than the %5 MB "
                          "that a document may use")
                    .arg(image, QString::number(declared.width()),
                            QString::number(declared.height()), megabytes(needed),
                            megabytes(budget));
}
