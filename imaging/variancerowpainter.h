#ifndef VARIANCEROWPAINTER_H
#define VARIANCEROWPAINTER_H

#include "imaging/hslpixeltable.h"
#include "imaging/hslvariation.h"
#include "imaging/rawpixelformat.h"

#include <QColor>
#include <QImage>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class VarianceTextureFillColourProvider;

// Writes the rows of a variance-textured fill of an image in one of the RawPixelFormat formats.
// Each row's random numbers are drawn when the row is handed over, so the fill gets the pixels that
// painting row by row gives. Drawing is the one part that can't be shared out, so the drawing
// thread does nothing else while it can: it fills a ring of blocks of rows with numbers, and
// helper threads work out the pixels of the blocks handed over, oldest first. Only when every
// block of the ring waits for the helpers does the drawing thread work out rows of the oldest
// itself, so a loaded machine that runs the helpers late slows the fill down no further than
// working alone would.
class VarianceRowPainter
{
public:
    VarianceRowPainter(const VarianceTextureFillColourProvider &provider, const QColor &colour,
            QImage::Format format, int width);
    ~VarianceRowPainter();
    Q_DISABLE_COPY_MOVE(VarianceRowPainter)

    // Has result written with the pixels of source, those whose bits are set painted. Both rows
    // must stay until finish().
    void paint(const QRgb *source, QRgb *result, const quint64 *words);
    // Returns once every row handed over is written.
    void finish();

private:
    struct Row
    {
        const QRgb *source;
        QRgb *result;
        qsizetype firstWord;
        qsizetype firstDraw;
    };

    struct Block
    {
        std::vector<Row> rows;
        std::vector<quint64> words;
        // The block's part of mDraws.
        quint64 *draws = nullptr;
        qsizetype drawCount = 0;
        qsizetype pixels = 0;
        // The next row for a thread to take; under mMutex, how many are written and how many
        // helpers may still take rows.
        std::atomic<qsizetype> nextRow = 0;
        qsizetype finishedRows = 0;
        int busyHelpers = 0;

        void clear();
        bool hasRowsToTake() const { return nextRow < qsizetype(rows.size()); }
    };

    static constexpr int ringSize = 4;

    qsizetype blockDrawCapacity() const;
    Block &gathering() { return mRing[size_t(mGathering)]; }
    Block &oldestPublished() { return mRing[size_t(mOldestPublished)]; }
    // Hands the gathered block to the helpers and moves on to the next block of the ring, first
    // finishing that one if it is still being worked on.
    void publish();
    // Works out the rows of the oldest published block that the helpers haven't taken, waits for
    // the rest, and frees the block.
    void retireOldest();
    void startHelpers();
    // The oldest published block with rows left to take, if any; under mMutex.
    Block *blockToHelpWith();
    // Works out rows of the block until none is left to take, and returns how many.
    qsizetype convertRemainingRows(Block &block) const;
    void convert(const Block &block, qsizetype row) const;
    void help();

    const VarianceTextureFillColourProvider &mProvider;
    const HslVariation mVariation;
    const RawPixelFormat mFormat;
    const int mWidth;
    const int mWordCount;
    // Set up for the fills large enough to go to the helpers, when one component alone varies.
    std::optional<HslPixelTable> mTable;
    // Room for the draws of every block of the ring, set aside once, in huge pages: a vector
    // would write each element before the generator does, and fresh memory costs a page fault per
    // page, both on the drawing thread.
    const std::unique_ptr<quint64[], decltype(&std::free)> mDraws;
    std::array<Block, ringSize> mRing;
    int mGathering = 0;

    // What the helpers share with the drawing thread, under mMutex but for the rows to take.
    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    int mOldestPublished = 0;
    int mPublishedCount = 0;
    bool mStopping = false;
    std::vector<std::thread> mHelpers;
};

#endif // VARIANCEROWPAINTER_H
