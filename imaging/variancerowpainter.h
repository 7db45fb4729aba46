#ifndef VARIANCEROWPAINTER_H
#define VARIANCEROWPAINTER_H

#include "imaging/hslpixeltable.h"
#include "imaging/hslvariation.h"
#include "imaging/rawpixelformat.h"

#include <QColor>
#include <QImage>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class VarianceTextureFillColourProvider;

// Writes the rows of a variance-textured fill of an image in one of the RawPixelFormat formats.
// Each row's random numbers are drawn when the row is handed over, so the fill gets the pixels that
// painting row by row gives; the pixels are worked out a block of rows at a time by helper threads
// while the numbers of the next block are drawn. Whatever rows of a block the helpers haven't taken
// by then, the drawing thread works out itself, so a loaded machine that runs the helpers late
// slows the fill down no further than working alone would.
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
        std::vector<double> draws;
        qsizetype pixels = 0;

        void clear();
    };

    // Hands the block that paint() has gathered to the helpers, once the one before is done.
    void flush();
    // Works out rows of the published block until none is left to take, and returns how many.
    qsizetype convertRemainingRows(const Block &block);
    void convert(const Block &block, qsizetype row) const;
    void help();

    const VarianceTextureFillColourProvider &mProvider;
    const HslVariation mVariation;
    const RawPixelFormat mFormat;
    const int mWidth;
    const int mWordCount;
    // Set up for the fills large enough to go to the helpers, when one component alone varies.
    std::optional<HslPixelTable> mTable;
    Block mGathered;
    Block mPublished;

    // What the helpers share with the drawing thread, under mMutex but for the next row to take.
    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    const Block *mBlock = nullptr;
    quint64 mGeneration = 0;
    qsizetype mFinishedRows = 0;
    int mBusyHelpers = 0;
    bool mStopping = false;
    std::atomic<qsizetype> mNextRow = 0;
    std::vector<std::thread> mHelpers;
};

#endif // VARIANCEROWPAINTER_H
