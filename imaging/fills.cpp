#include "imaging/fills.h"

#include "imaging/bitrows.h"
#include "imaging/fillcolourprovider.h"
#include "imaging/hugepages.h"
#include "imaging/rawcolourmatcher.h"
#include "imaging/swatchtexturefillcolourprovider.h"
#include "imaging/texturedfillparameters.h"
#include "imaging/variancerowpainter.h"
#include "imaging/variancetexturefillcolourprovider.h"

#include <QColorSpace>
#include <QLoggingCategory>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

Q_LOGGING_CATEGORY(lcPixelFloodFill, "app.pixelFloodFill")

namespace {

QString colourName(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

// One bit per pixel, each row starting on a word of its own, so that runs of pixels can be found
// and set a word at a time.
class PixelBits
{
public:
    PixelBits(int width, int height)
        : mWordsPerRow((width + 63) / 64)
        , mWords(std::size_t(mWordsPerRow) * std::size_t(height))
    {}

    int wordsPerRow() const { return mWordsPerRow; }

    quint64 *row(int y) { return mWords.data() + qsizetype(y) * mWordsPerRow; }

    const quint64 *row(int y) const { return mWords.data() + qsizetype(y) * mWordsPerRow; }

    bool test(int x, int y) const { return (row(y)[x >> 6] >> (x & 63)) & 1; }

private:
    int mWordsPerRow;
    std::vector<quint64> mWords;
};

// The bits below position count of a word.
quint64 lowBits(int count)
{
    return count >= 64 ? ~quint64(0) : (quint64(1) << count) - 1;
}

// The bits from position first of a word upwards.
quint64 highBits(int first)
{
    return first >= 64 ? 0 : ~quint64(0) << first;
}

// The bits of word number word that fall within the columns first to last.
quint64 columnBits(int word, int first, int last)
{
    return highBits(std::max(first - word * 64, 0)) & lowBits(std::min(last - word * 64, 63) + 1);
}

void setBits(quint64 *words, int first, int last)
{
    for (int word = first >> 6; word <= last >> 6; ++word)
        words[word] |= columnBits(word, first, last);
}

// An image with the source's size, format and metadata, its pixels not yet written. A large one's
// pixels sit in transparent huge pages where the system allows it: first touching a fresh 64 MB
// image page by page costs more than the whole fill of it.
QImage blankImage(const QImage &source)
{
    // Lines as QImage lays them out itself, whatever padding the source's own lines have, so that
    // the fill leaves no byte unwritten.
    const qsizetype bytesPerLine = (qsizetype(source.width()) * source.depth() + 31) / 32 * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(source.height());
    QImage image;
    if (bytes >= 8 * 1024 * 1024) {
        if (void *pixels = allocateInHugePages(bytes)) {
            image = QImage(static_cast<uchar *>(pixels), source.width(), source.height(),
                    bytesPerLine, source.format(), std::free, pixels);
        }
    } else {
        image = QImage(source.size(), source.format());
    }
    if (image.isNull())
        return image;
    // What QImage::copy() keeps besides the pixels.
    image.setDotsPerMeterX(source.dotsPerMeterX());
    image.setDotsPerMeterY(source.dotsPerMeterY());
    image.setOffset(source.offset());
    image.setDevicePixelRatio(source.devicePixelRatio());
    image.setColorSpace(source.colorSpace());
    for (const QString &key : source.textKeys())
        image.setText(key, source.text(key));
    return image;
}

// Pixel access of the fills for the 32-bit formats: straight on the scan lines. The result starts
// blank: a fill writes each of its rows once, through fillRow(), replaceRow() or copyRow(), and may
// then paint single pixels of a copied row.
class RawPixels
{
public:
    RawPixels(const QImage &source, QImage &result, const QColor &targetColour)
        : mWidth(source.width())
        , mSource(source.constBits())
        , mSourceStride(source.bytesPerLine())
        , mResult(result.bits())
        , mResultStride(result.bytesPerLine())
        , mFormat(source.format())
        , mMatcher(source.format(), targetColour)
    {}

    static QImage result(const QImage &source) { return blankImage(source); }

    // Sets the bits of the pixels of row y that have the target colour, and clears the others.
    void matchRow(int y, quint64 *words) const
    {
        const QRgb *line = sourceLine(y);
        for (int word = 0; word * 64 < mWidth; ++word)
            words[word] = mMatcher.matches(line + word * 64, std::min(64, mWidth - word * 64));
    }

    void copyRow(int y) { std::copy_n(sourceLine(y), mWidth, line(y)); }

    // Writes row y: the colour where the bits are set, the source pixels elsewhere.
    void fillRow(int y, const quint64 *words, const QColor &colour)
    {
        // As QImage::setPixelColor(), which refuses invalid colours.
        if (!colour.isValid()) {
            copyRow(y);
            return;
        }
        const QRgb value = pixel(colour);
        const QRgb *source = sourceLine(y);
        QRgb *result = line(y);
        for (int first = 0; first < mWidth; first += 64) {
            const quint64 bits = words[first >> 6];
            const int count = std::min(64, mWidth - first);
            if (!bits) {
                std::copy_n(source + first, count, result + first);
            } else if (bits == ~quint64(0)) {
                std::fill_n(result + first, count, value);
            } else {
                // Without branches: scattered pixels would stall them.
                for (int i = 0; i < count; ++i)
                    result[first + i] = (bits >> i) & 1 ? value : source[first + i];
            }
        }
    }

    // Writes row y with the colour in place of every pixel of the target colour.
    void replaceRow(int y, const QColor &colour)
    {
        if (colour.isValid())
            mMatcher.replace(sourceLine(y), line(y), mWidth, pixel(colour));
        else
            copyRow(y);
    }

    void paint(int x, int y, const QColor &colour)
    {
        if (colour.isValid())
            line(y)[x] = pixel(colour);
    }

    // Takes the colours that paintFromPalette() paints, each converted once.
    void setPalette(const QList<QColor> &palette)
    {
        mPalette.clear();
        for (const QColor &colour : palette)
            mPalette.push_back(
                    colour.isValid() ? std::optional<QRgb>(pixel(colour)) : std::nullopt);
    }

    void paintFromPalette(int x, int y, qsizetype index)
    {
        if (const std::optional<QRgb> value = mPalette[size_t(index)])
            line(y)[x] = *value;
    }

    QImage::Format format() const { return mFormat.format(); }

    const QRgb *sourceLine(int y) const
    {
        return reinterpret_cast<const QRgb *>(mSource + y * mSourceStride);
    }

    QRgb *line(int y) { return reinterpret_cast<QRgb *>(mResult + y * mResultStride); }

private:
    QRgb pixel(const QColor &colour)
    {
        // Fills mostly paint one colour or few, so the last conversion is worth keeping.
        const QRgba64 components = colour.rgba64();
        if (!mHasLastPixel || components != mLastComponents) {
            mLastComponents = components;
            mLastPixel = mFormat.pixel(components);
            mHasLastPixel = true;
        }
        return mLastPixel;
    }

    int mWidth;
    const uchar *mSource;
    qsizetype mSourceStride;
    uchar *mResult;
    qsizetype mResultStride;
    RawPixelFormat mFormat;
    RawColourMatcher mMatcher;
    QRgba64 mLastComponents;
    QRgb mLastPixel = 0;
    bool mHasLastPixel = false;
    std::vector<std::optional<QRgb>> mPalette;
};

// Pixel access of the fills for every other format, through QColor, on a copy of the source.
class ColourPixels
{
public:
    ColourPixels(const QImage &source, QImage &result, const QColor &targetColour)
        : mSource(source)
        , mResult(result)
        , mTargetColour(targetColour)
    {}

    static QImage result(const QImage &source) { return source.copy(); }

    void matchRow(int y, quint64 *words) const
    {
        std::fill(words, words + (mSource.width() + 63) / 64, 0);
        for (int x = 0; x < mSource.width(); ++x) {
            if (mSource.pixelColor(x, y) == mTargetColour)
                words[x >> 6] |= quint64(1) << (x & 63);
        }
    }

    void copyRow(int) {}

    void fillRow(int y, const quint64 *words, const QColor &colour)
    {
        for (int x = 0; x < mResult.width(); ++x) {
            if ((words[x >> 6] >> (x & 63)) & 1)
                mResult.setPixelColor(x, y, colour);
        }
    }

    void replaceRow(int y, const QColor &colour)
    {
        for (int x = 0; x < mSource.width(); ++x) {
            if (mSource.pixelColor(x, y) == mTargetColour)
                mResult.setPixelColor(x, y, colour);
        }
    }

    void paint(int x, int y, const QColor &colour) { mResult.setPixelColor(x, y, colour); }

    void setPalette(const QList<QColor> &palette) { mPalette = palette; }

    void paintFromPalette(int x, int y, qsizetype index)
    {
        mResult.setPixelColor(x, y, mPalette.at(index));
    }

private:
    const QImage &mSource;
    QImage &mResult;
    QColor mTargetColour;
    QList<QColor> mPalette;
};

// Writes the rows of a fill's result, one colour from the provider per filled pixel, asked a row
// at a time and handed out from left to right.
class RowPainter
{
public:
    RowPainter(const FillColourProvider &provider, const QColor &replacementColour, int width)
        : mProvider(provider)
        , mReplacementColour(replacementColour)
        // The plain provider's colour is the fill colour itself: a whole row takes one value.
        , mOneColour(typeid(provider) == typeid(FillColourProvider))
        // The swatch provider picks from a few colours, which are better converted once.
        , mSwatch(dynamic_cast<const SwatchTextureFillColourProvider *>(&provider))
        , mVariance(dynamic_cast<const VarianceTextureFillColourProvider *>(&provider))
        , mWidth(width)
        , mMatches(width, 1)
    {
        if (mSwatch)
            mPalette = mSwatch->palette();
        if (mPalette.isEmpty())
            mSwatch = nullptr;
    }

    // Readies the pixel access for the rows.
    template<typename Pixels>
    void prepare(Pixels &pixels)
    {
        if (mSwatch)
            pixels.setPalette(mPalette);
        // The variance texture's pixels each take an HSL conversion, which is worth spreading
        // over the cores where the rows can be written directly.
        if constexpr (std::is_same_v<Pixels, RawPixels>) {
            if (mVariance)
                mVarianceRows.emplace(*mVariance, mReplacementColour, pixels.format(), mWidth);
        }
    }

    // Writes row y with the pixels whose bits are set painted; the variance texture may write it
    // as late as finish().
    template<typename Pixels>
    void paint(Pixels &pixels, int y, const quint64 *words, int wordCount)
    {
        if (mOneColour) {
            pixels.fillRow(y, words, mReplacementColour);
            return;
        }
        if constexpr (std::is_same_v<Pixels, RawPixels>) {
            if (mVarianceRows) {
                mVarianceRows->paint(pixels.sourceLine(y), pixels.line(y), words);
                return;
            }
        }
        pixels.copyRow(y);
        qsizetype count = 0;
        for (int word = 0; word < wordCount; ++word)
            count += std::popcount(words[word]);
        if (mSwatch) {
            mIndices.resize(count);
            mSwatch->colourIndices(mIndices.data(), count);
            forEachBit(words, wordCount,
                    [&](int x, qsizetype i) { pixels.paintFromPalette(x, y, mIndices[i]); });
        } else {
            mColours.resize(count);
            mProvider.colours(mReplacementColour, mColours.data(), count);
            forEachBit(
                    words, wordCount, [&](int x, qsizetype i) { pixels.paint(x, y, mColours[i]); });
        }
    }

    // Writes row y with its pixels of the target colour painted.
    template<typename Pixels>
    void paintMatching(Pixels &pixels, int y)
    {
        if (mOneColour) {
            pixels.replaceRow(y, mReplacementColour);
            return;
        }
        pixels.matchRow(y, mMatches.row(0));
        paint(pixels, y, mMatches.row(0), mMatches.wordsPerRow());
    }

    // Returns once every row is written.
    void finish()
    {
        if (mVarianceRows)
            mVarianceRows->finish();
    }

private:
    const FillColourProvider &mProvider;
    QColor mReplacementColour;
    bool mOneColour;
    const SwatchTextureFillColourProvider *mSwatch;
    const VarianceTextureFillColourProvider *mVariance;
    std::optional<VarianceRowPainter> mVarianceRows;
    int mWidth;
    QList<QColor> mPalette;
    PixelBits mMatches;
    std::vector<QColor> mColours;
    std::vector<qsizetype> mIndices;
};

// Runs fill(pixels) on a new result with the pixel access given, and returns the result; a null
// image when there is no memory for one.
template<typename Pixels, typename Fill>
QImage fillWith(const QImage &source, const QColor &targetColour, Fill fill)
{
    QImage result = Pixels::result(source);
    if (result.isNull()) {
        qWarning() << "Not enough memory to fill an image of" << source.size();
        return result;
    }
    Pixels pixels(source, result, targetColour);
    fill(pixels);
    return result;
}

// Runs fill(pixels) with the pixel access that suits the source's format.
template<typename Fill>
QImage fillCopy(const QImage &source, const QColor &targetColour, Fill fill)
{
    if (RawPixelFormat::supports(source.format()))
        return fillWith<RawPixels>(source, targetColour, fill);
    return fillWith<ColourPixels>(source, targetColour, fill);
}

struct FilledArea
{
    PixelBits pixels;
    qsizetype count = 0;
    int top = 0;
    int bottom = -1;
};

// The 4-connected area of matching pixels around the start, found run by run: each seed grows
// into the longest run of open (matching, not yet filled) pixels of its row, and every run of
// open pixels above and below that run gives a new seed. Whether pixels match is worked out a
// whole row at a time, when a row is first reached. The seed stack keeps large fills off the
// call stack.
template<typename Pixels>
FilledArea floodArea(const QSize &size, const QPoint &start, const Pixels &pixels)
{
    const int width = size.width();
    FilledArea area{PixelBits(width, size.height()), 0, start.y(), start.y()};
    PixelBits matches(width, size.height());
    std::vector<bool> matchesKnown(size.height(), false);
    const auto openBits = [&](int y, int word) {
        if (!matchesKnown[y]) {
            pixels.matchRow(y, matches.row(y));
            matchesKnown[y] = true;
        }
        return matches.row(y)[word] & ~area.pixels.row(y)[word];
    };

    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y();
        if (area.pixels.test(seed.x(), y))
            continue;

        // West to the column after the nearest closed pixel before the seed, east to the column
        // before the nearest one after it. Columns past the width never match, so they close.
        int word = seed.x() >> 6;
        quint64 closed = ~openBits(y, word) & lowBits(seed.x() & 63);
        while (!closed && word > 0)
            closed = ~openBits(y, --word);
        const int west = closed ? word * 64 + 64 - std::countl_zero(closed) : 0;
        word = seed.x() >> 6;
        closed = ~openBits(y, word) & highBits((seed.x() & 63) + 1);
        while (!closed && word < area.pixels.wordsPerRow() - 1)
            closed = ~openBits(y, ++word);
        const int east = closed ? word * 64 + std::countr_zero(closed) - 1 : width - 1;

        setBits(area.pixels.row(y), west, east);
        area.count += east - west + 1;
        area.top = std::min(area.top, y);
        area.bottom = std::max(area.bottom, y);

        for (const int neighbourY : {y - 1, y + 1}) {
            if (neighbourY < 0 || neighbourY >= size.height())
                continue;
            // A run starts at an open pixel whose left neighbour within the span isn't open.
            quint64 openBefore = 0;
            for (int neighbourWord = west >> 6; neighbourWord <= east >> 6; ++neighbourWord) {
                const quint64 open = openBits(neighbourY, neighbourWord)
                        & columnBits(neighbourWord, west, east);
                for (quint64 starts = open & ~((open << 1) | openBefore); starts;
                        starts &= starts - 1)
                    seeds.emplace_back(neighbourWord * 64 + std::countr_zero(starts), neighbourY);
                openBefore = open >> 63;
            }
        }
    }
    return area;
}

// The refusals that both fills share. True when the fill may go on.
bool canFillAt(const QImage *image, const QPoint &startPos, const QColor &replacementColour)
{
    if (!image) {
        qWarning() << "Cannot fill a null image pointer";
        return false;
    }
    if (!replacementColour.isValid()) {
        qWarning() << "Cannot fill with an invalid colour";
        return false;
    }
    if (!image->rect().contains(startPos)) {
        qCDebug(lcPixelFloodFill).nospace()
                << "The pixel at " << startPos << " is not within the image bounds ("
                << image->rect() << ")";
        return false;
    }
    // Painting would change nothing in an indexed image, so the fill would be an empty undo step.
    if (image->format() == QImage::Format_Indexed8 || image->format() == QImage::Format_Mono
            || image->format() == QImage::Format_MonoLSB) {
        qWarning() << "Cannot fill an image with the indexed format" << image->format();
        return false;
    }
    return true;
}

bool providesColours(const FillColourProvider &provider)
{
    if (provider.canProvideColours())
        return true;
    qCDebug(lcPixelFloodFill) << "The fill colour provider" << &provider
                              << "cannot provide colours for us";
    return false;
}

// Runs fill with the provider that the parameters' texture type calls for.
template<typename Fill>
QImage withTextureProvider(
        const TexturedFillParameters &parameters, QRandomGenerator *generator, Fill fill)
{
    if (parameters.type() == TexturedFillParameters::VarianceFillType)
        return fill(VarianceTextureFillColourProvider(parameters, generator));
    return fill(SwatchTextureFillColourProvider(parameters, generator));
}

} // namespace

QImage imagePixelFloodFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const FillColourProvider &provider)
{
    qCDebug(lcPixelFloodFill) << "attempting to fill starting with pixel at" << startPos << "...";
    if (!canFillAt(image, startPos, replacementColour))
        return QImage();

    const QColor startColour = image->pixelColor(startPos);
    if (!provider.allowsNoOpFills() && startColour == replacementColour) {
        qCDebug(lcPixelFloodFill).nospace().noquote()
                << "The pixel at " << startPos << " (" << colourName(startColour) << ") "
                << "is the same as what we want to replace it with ("
                << colourName(replacementColour) << ") "
                << "and the fill colour provider (" << provider.debugName()
                << ") doesn't allow this";
        return QImage();
    }
    if (startColour != targetColour) {
        qCDebug(lcPixelFloodFill).nospace().noquote()
                << "The pixel at " << startPos << " (" << colourName(startColour) << ") "
                << "is not the same as our target colour: " << colourName(targetColour);
        return QImage();
    }
    if (!providesColours(provider))
        return QImage();

    qsizetype filled = 0;
    RowPainter painter(provider, replacementColour, image->width());
    const QImage result = fillCopy(*image, targetColour, [&](auto &pixels) {
        painter.prepare(pixels);
        const FilledArea area = floodArea(image->size(), startPos, pixels);
        for (int y = 0; y < image->height(); ++y) {
            if (y < area.top || y > area.bottom)
                pixels.copyRow(y);
            else
                painter.paint(pixels, y, area.pixels.row(y), area.pixels.wordsPerRow());
        }
        painter.finish();
        filled = area.count;
    });
    qCDebug(lcPixelFloodFill) << "... filled" << filled << "pixels.";
    return result;
}

QImage imageGreedyPixelFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const FillColourProvider &provider)
{
    if (!canFillAt(image, startPos, replacementColour))
        return QImage();

    const QColor startColour = image->pixelColor(startPos);
    if (startColour == replacementColour) {
        qCDebug(lcPixelFloodFill).nospace().noquote()
                << "The pixel at " << startPos << " (" << colourName(startColour) << ") "
                << "is the same as what we want to replace it with: "
                << colourName(replacementColour);
        return QImage();
    }
    if (!providesColours(provider))
        return QImage();

    RowPainter painter(provider, replacementColour, image->width());
    return fillCopy(*image, targetColour, [&](auto &pixels) {
        painter.prepare(pixels);
        for (int y = 0; y < image->height(); ++y)
            painter.paintMatching(pixels, y);
        painter.finish();
    });
}

QImage texturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const TexturedFillParameters &parameters,
        QRandomGenerator *generator)
{
    return withTextureProvider(parameters, generator, [&](const FillColourProvider &provider) {
        return imagePixelFloodFill(image, startPos, targetColour, replacementColour, provider);
    });
}

QImage greedyTexturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
        const QColor &replacementColour, const TexturedFillParameters &parameters,
        QRandomGenerator *generator)
{
    return withTextureProvider(parameters, generator, [&](const FillColourProvider &provider) {
        return imageGreedyPixelFill(image, startPos, targetColour, replacementColour, provider);
    });
}
