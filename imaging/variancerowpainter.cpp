#include "imaging/variancerowpainter.h"

#include "imaging/bitrows.h"
#include "imaging/variancetexturefillcolourprovider.h"

#include <QThread>

#include <algorithm>
#include <bit>

namespace {

// Pixels per block: enough that handing a block over costs little beside working it out, few enough
// that the numbers of a block stay in the caches.
constexpr qsizetype blockPixels = 1 << 16;
// Fills that end before they have this many pixels are worked out here and now, without helpers.
constexpr qsizetype parallelPixels = 1 << 14;

} // namespace

VarianceRowPainter::VarianceRowPainter(const VarianceTextureFillColourProvider &provider,
        const QColor &colour, QImage::Format format, int width)
    : mProvider(provider)
    , mVariation(provider.variation(colour))
    , mFormat(format)
    , mWidth(width)
    , mWordCount((width + 63) / 64)
{
    // Buffers for a whole block from the start: growing them copies, and fresh memory costs a
    // page fault per page.
    for (Block *block : {&mGathered, &mPublished})
        block->draws.reserve(size_t((blockPixels + width) * mVariation.drawsPerPixel()));
}

VarianceRowPainter::~VarianceRowPainter()
{
    finish();
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWork.notify_all();
    for (std::thread &helper : mHelpers)
        helper.join();
}

void VarianceRowPainter::paint(const QRgb *source, QRgb *result, const quint64 *words)
{
    qsizetype count = 0;
    for (int word = 0; word < mWordCount; ++word)
        count += std::popcount(words[word]);
    const qsizetype firstDraw = qsizetype(mGathered.draws.size());
    mGathered.rows.push_back({source, result, qsizetype(mGathered.words.size()), firstDraw});
    mGathered.words.insert(mGathered.words.end(), words, words + mWordCount);
    mGathered.draws.resize(size_t(firstDraw + count * mVariation.drawsPerPixel()));
    mProvider.draw(mGathered.draws.data() + firstDraw, count * mVariation.drawsPerPixel());
    mGathered.pixels += count;
    if (mGathered.pixels >= blockPixels)
        flush();
}

void VarianceRowPainter::finish()
{
    // The first hands the last rows over, the second sees them done.
    flush();
    flush();
}

void VarianceRowPainter::flush()
{
    // Finish the published block, taking what the helpers haven't, and wait for the rows that they
    // are still on.
    if (mBlock) {
        const qsizetype converted = convertRemainingRows(mPublished);
        std::unique_lock lock(mMutex);
        mFinishedRows += converted;
        mIdle.wait(lock, [this] {
            return mBusyHelpers == 0 && mFinishedRows == qsizetype(mPublished.rows.size());
        });
        mBlock = nullptr;
    }
    if (mGathered.rows.empty())
        return;
    if (mHelpers.empty() && mGathered.pixels < parallelPixels) {
        for (qsizetype row = 0; row < qsizetype(mGathered.rows.size()); ++row)
            convert(mGathered, row);
        mGathered.clear();
        return;
    }
    // The numbers of the next block go into the buffers of the one before, which are done with.
    std::swap(mGathered, mPublished);
    mGathered.clear();
    {
        std::lock_guard lock(mMutex);
        mBlock = &mPublished;
        mFinishedRows = 0;
        mNextRow = 0;
        ++mGeneration;
    }
    if (mHelpers.empty()) {
        if (mVariation.onlyVariedComponent() >= 0)
            mTable.emplace(mVariation, mFormat.format());
        for (int i = 1; i < QThread::idealThreadCount(); ++i)
            mHelpers.emplace_back([this] { help(); });
    }
    mWork.notify_all();
}

qsizetype VarianceRowPainter::convertRemainingRows(const Block &block)
{
    qsizetype converted = 0;
    for (qsizetype row = mNextRow++; row < qsizetype(block.rows.size()); row = mNextRow++) {
        convert(block, row);
        ++converted;
    }
    return converted;
}

void VarianceRowPainter::convert(const Block &block, qsizetype row) const
{
    const Row &line = block.rows[size_t(row)];
    std::copy_n(line.source, mWidth, line.result);
    const double *draws = block.draws.data() + line.firstDraw;
    const int drawsPerPixel = mVariation.drawsPerPixel();
    const quint64 *words = block.words.data() + line.firstWord;
    if (mTable) {
        forEachBit(words, mWordCount, [&](int x, qsizetype pixel) {
            line.result[x] = mTable->pixel(draws + pixel * drawsPerPixel);
        });
    } else {
        forEachBit(words, mWordCount, [&](int x, qsizetype pixel) {
            line.result[x] = mFormat.pixel(mVariation.rgba64(draws + pixel * drawsPerPixel));
        });
    }
}

void VarianceRowPainter::help()
{
    quint64 seen = 0;
    for (;;) {
        const Block *block;
        {
            std::unique_lock lock(mMutex);
            mWork.wait(lock, [&] { return mStopping || mGeneration != seen; });
            if (mStopping)
                return;
            seen = mGeneration;
            // A block already finished without this helper.
            if (!mBlock)
                continue;
            block = mBlock;
            ++mBusyHelpers;
        }
        const qsizetype converted = convertRemainingRows(*block);
        {
            std::lock_guard lock(mMutex);
            mFinishedRows += converted;
            --mBusyHelpers;
        }
        mIdle.notify_all();
    }
}

void VarianceRowPainter::Block::clear()
{
    rows.clear();
    words.clear();
    draws.clear();
    pixels = 0;
}
