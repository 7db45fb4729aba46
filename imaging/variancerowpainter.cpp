/*
 * Splits a fill between one drawing thread and its helpers. paint() takes a row's random numbers
 * at once and gathers row, mask and numbers in a block; a full block is published, and threads
 * then take its rows through an atomic counter and write the pixels. The drawing thread alone
 * touches the block being gathered, while the published range of the ring changes under mMutex.
 * paint() and finish() must be called from one thread.
 */
#include "imaging/variancerowpainter.h"

#include "imaging/bitrows.h"
#include "imaging/hugepages.h"
#include "imaging/variancetexturefillcolourprovider.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <bit>
#include <new>

namespace {

// Pixels per block: enough that handing a block over costs little beside working it out, few enough
// that the numbers of a block stay in the caches.
constexpr qsizetype blockPixels = 1 << 16;
// Fills that end before they have this many pixels are worked out here and now, without helpers.
constexpr qsizetype parallelPixels = 1 << 14;

} // namespace

// mDraws is sized by blockDrawCapacity(), which reads mVariation and mWidth, so both must stay
// declared before it. The word count rounds up: a width of 65 takes two words.
VarianceRowPainter::VarianceRowPainter(const VarianceTextureFillColourProvider &provider,
        const QColor &colour, QImage::Format format, int width)
    : mProvider(provider)
    , mVariation(provider.variation(colour))
    , mFormat(format)
    , mWidth(width)
    , mWordCount((width + 63) / 64)
    , mDraws(static_cast<quint64 *>(
                     allocateInHugePages(sizeof(quint64) * size_t(ringSize * blockDrawCapacity()))),
              std::free)
{
    if (!mDraws)
        throw std::bad_alloc();
    for (int block = 0; block < ringSize; ++block)
        mRing[size_t(block)].draws = mDraws.get() + block * blockDrawCapacity();
}

// The last row joins at 65535 pixels at most, so with a width of 1000 a block ends at no more than
// 66535, within the 66536 counted here.
qsizetype VarianceRowPainter::blockDrawCapacity() const
{
    // A block takes rows until it has blockPixels pixels.
    return (blockPixels + mWidth) * mVariation.drawsPerPixel();
}

VarianceRowPainter::~VarianceRowPainter()
{
    finish();
    {
        std::lock_guard lock(mMutex);
        // Set under the mutex, or a helper that has checked its condition but isn't waiting yet
        // could miss the wake-up, and join() would hang.
        mStopping = true;
    }
    mWork.notify_all();
    for (std::thread &helper : mHelpers)
        helper.join();
}

// The mask is copied, so unlike the rows it may be reused at once. Bits past the width must be
// clear, since each set bit is counted and given numbers.
void VarianceRowPainter::paint(const QRgb *source, QRgb *result, const quint64 *words)
{
    qsizetype count = 0;
    for (int word = 0; word < mWordCount; ++word)
        count += std::popcount(words[word]);
    Block &block = gathering();
    block.rows.push_back({source, result, qsizetype(block.words.size()), block.drawCount});
    block.words.insert(block.words.end(), words, words + mWordCount);
    mProvider.draw(block.draws + block.drawCount, count * mVariation.drawsPerPixel());
    block.drawCount += count * mVariation.drawsPerPixel();
    block.pixels += count;
    if (block.pixels >= blockPixels)
        publish();
}

void VarianceRowPainter::finish()
{
    Block &block = gathering();
    if (mHelpers.empty() && block.pixels < parallelPixels) {
        for (qsizetype row = 0; row < qsizetype(block.rows.size()); ++row)
            convert(block, row);
        block.clear();
        return;
    }
    if (!block.rows.empty())
        publish();
    // Only this thread changes the count.
    while (mPublishedCount > 0)
        retireOldest();
}

void VarianceRowPainter::publish()
{
    if (mHelpers.empty())
        startHelpers();
    {
        std::lock_guard lock(mMutex);
        Block &block = gathering();
        // The counters are reset before the block counts as published, because helpers may take
        // rows as soon as it does.
        block.nextRow = 0;
        block.finishedRows = 0;
        ++mPublishedCount;
    }
    mWork.notify_all();
    mGathering = (mGathering + 1) % ringSize;
    // The block after the last one published is the oldest when the whole ring is handed over.
    if (mPublishedCount == ringSize)
        retireOldest();
}

void VarianceRowPainter::retireOldest()
{
    Block &block = oldestPublished();
    const qsizetype converted = convertRemainingRows(block);
    {
        std::unique_lock lock(mMutex);
        block.finishedRows += converted;
        // Having all rows written isn't enough: a helper that found no row left may still be
        // reading the block's size, so it must have signed off before clear() empties the vectors.
        mIdle.wait(lock, [&] {
            return block.busyHelpers == 0 && block.finishedRows == qsizetype(block.rows.size());
        });
        mOldestPublished = (mOldestPublished + 1) % ringSize;
        --mPublishedCount;
    }
    block.clear();
}

void VarianceRowPainter::startHelpers()
{
    // Made before the threads start, because they read it without a lock.
    if (mVariation.onlyVariedComponent() >= 0)
        mTable.emplace(mVariation, mFormat.format());
    for (int i = 1; i < QThread::idealThreadCount(); ++i)
        mHelpers.emplace_back([this] { help(); });
}

VarianceRowPainter::Block *VarianceRowPainter::blockToHelpWith()
{
    for (int i = 0; i < mPublishedCount; ++i) {
        Block &block = mRing[size_t((mOldestPublished + i) % ringSize)];
        if (block.hasRowsToTake())
            return &block;
    }
    return nullptr;
}

qsizetype VarianceRowPainter::convertRemainingRows(Block &block) const
{
    qsizetype converted = 0;
    // The atomic increment gives each row to one thread. Each thread also overshoots once: with 10
    // rows and three threads the counter ends at 13, so it can't serve as the number of rows done.
    for (qsizetype row = block.nextRow++; row < qsizetype(block.rows.size());
            row = block.nextRow++) {
        convert(block, row);
        ++converted;
    }
    return converted;
}

void VarianceRowPainter::convert(const Block &block, qsizetype row) const
{
    const Row &line = block.rows[size_t(row)];
    std::copy_n(line.source, mWidth, line.result);
    const quint64 *draws = block.draws + line.firstDraw;
    const int drawsPerPixel = mVariation.drawsPerPixel();
    const quint64 *words = block.words.data() + line.firstWord;
    // The numbers of the pixel that the draws stand for.
    const auto numbers = [&](qsizetype pixel) {
        // pixel counts the set bits, not the columns: with three numbers each and bits at columns
        // 2 and 5, column 5 is pixel 1 and takes the row's numbers 3 to 5.
        std::array<double, 3> numbers{};
        for (int i = 0; i < drawsPerPixel; ++i)
            numbers[size_t(i)] = FillColourProvider::unitDouble(draws[pixel * drawsPerPixel + i]);
        return numbers;
    };
    if (mTable) {
        forEachBit(words, mWordCount, [&](int x, qsizetype pixel) {
            line.result[x] = mTable->pixel(numbers(pixel).data());
        });
    } else {
        forEachBit(words, mWordCount, [&](int x, qsizetype pixel) {
            line.result[x] = mFormat.pixel(mVariation.rgba64(numbers(pixel).data()));
        });
    }
}

void VarianceRowPainter::help()
{
    for (;;) {
        Block *block = nullptr;
        {
            std::unique_lock lock(mMutex);
            mWork.wait(lock, [&] { return mStopping || (block = blockToHelpWith()); });
            if (mStopping)
                return;
            // Counted under the same lock as the search, so the drawing thread can't retire and
            // empty the block in between.
            ++block->busyHelpers;
        }
        const qsizetype converted = convertRemainingRows(*block);
        {
            std::lock_guard lock(mMutex);
            block->finishedRows += converted;
            --block->busyHelpers;
        }
        mIdle.notify_all();
    }
}

// The vectors keep their capacity for the block's next turn in the ring. The row counters are left
// to publish().
void VarianceRowPainter::Block::clear()
{
    rows.clear();
    words.clear();
    drawCount = 0;
    pixels = 0;
}
