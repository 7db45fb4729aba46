#ifndef PARALLELBANDS_H
#define PARALLELBANDS_H

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <thread>
#include <vector>

// Runs work(first, end) over consecutive bands of the items 0 to count - 1, side by side on up to
// QThread::idealThreadCount() threads, the calling one among them, and returns once every band is
// done. Each band holds at least minimumBand items, so that small jobs stay on the calling thread
// rather than pay for starting threads. The bands must not write anything that they share.
template<typename Work>
void inParallelBands(qsizetype count, qsizetype minimumBand, Work work)
{
    const qsizetype bands = std::clamp<qsizetype>(
            count / std::max<qsizetype>(minimumBand, 1), 1, QThread::idealThreadCount());
    std::vector<std::thread> threads;
    threads.reserve(size_t(bands - 1));
    for (qsizetype band = 1; band < bands; ++band)
        threads.emplace_back(work, count * band / bands, count * (band + 1) / bands);
    work(qsizetype(0), count / bands);
    for (std::thread &thread : threads)
        thread.join();
}

#endif // PARALLELBANDS_H
