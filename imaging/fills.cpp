#include "fills.h"

#include "fillcolourprovider.h"
#include "rawcolourmatcher.h"
#include "texturedfillparameters.h"
#include "variancetexturefillcolourprovider.h"

#include <QLoggingCategory>

#include <bit>
#include <vector>

Q_LOGGING_CATEGORY(lcPixelFloodFill, "app.pixelFloodFill")

namespace {

QString colourName(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

// The pixels that a flood fill covers: one bit per image pixel, in row-major order.
class FillRegion
{
public:
    explicit FillRegion(const QSize &size)
        : mWidth(size.width())
        , mBits((qsizetype(size.width()) * size.height() + 63) / 64)
        , mTop(size.height())
    {
    }

    bool contains(int x, int y) const
    {
        const qsizetype index = qsizetype(y) * mWidth + x;
        return (mBits[index >> 6] >> (index & 63)) & 1;
    }

    void addSpan(int y, int west, int east)
    {
        const qsizetype rowStart = qsizetype(y) * mWidth;
        for (qsizetype index = rowStart + west; index <= rowStart + east; ++index)
            mBits[index >> 6] |= quint64(1) << (index & 63);
        mCount += east - west + 1;
        mTop = std::min(mTop, y);
        mBottom = std::max(mBottom, y);
    }

    qsizetype count() const
    {
        return mCount;
    }

    // Calls f(x, y) for every pixel of the region, row by row from the top, left to right.
    template <typename F>
    void forEachPixel(F f) const
    {
        for (int y = mTop; y <= mBottom; ++y) {
            const qsizetype rowStart = qsizetype(y) * mWidth;
            const qsizetype rowEnd = rowStart + mWidth;
            for (qsizetype word = rowStart >> 6; word <= (rowEnd - 1) >> 6; ++word) {
                quint64 bits = mBits[word];
                const qsizetype wordStart = word << 6;
                if (wordStart < rowStart)
                    bits &= ~quint64(0) << (rowStart - wordStart);
                if (rowEnd - wordStart < 64)
                    bits &= ~(~quint64(0) << (rowEnd - wordStart));
                while (bits) {
                    f(int(wordStart + std::countr_zero(bits) - rowStart), y);
                    bits &= bits - 1;
                }
            }
        }
    }

private:
    int mWidth;
    std::vector<quint64> mBits;
    qsizetype mCount = 0;
    int mTop;
    int mBottom = -1;
};

// Pixel access of the fills for the 32-bit formats: straight on the scan lines.
class RawPixels
{
public:
    RawPixels(const QImage &source, QImage &result, const QColor &targetColour)
        : mSource(source.constBits())
        , mSourceStride(source.bytesPerLine())
        , mResult(result.bits())
        , mResultStride(result.bytesPerLine())
        , mFormat(source.format())
        , mMatcher(source.format(), targetColour)
    {
    }

    bool matches(int x, int y) const
    {
        return mMatcher.matches(reinterpret_cast<const QRgb *>(mSource + y * mSourceStride)[x]);
    }

    void paint(int x, int y, const QColor &colour)
    {
        // As QImage::setPixelColor(), which refuses invalid colours.
        if (!colour.isValid())
            return;
        // Fills mostly paint one colour or few, so the last conversion is worth keeping.
        const QRgba64 components = colour.rgba64();
        if (!mHasLastPixel || components != mLastComponents) {
            mLastComponents = components;
            mLastPixel = mFormat.pixel(components);
            mHasLastPixel = true;
        }
        reinterpret_cast<QRgb *>(mResult + y * mResultStride)[x] = mLastPixel;
    }

private:
    const uchar *mSource;
    qsizetype mSourceStride;
    uchar *mResult;
    qsizetype mResultStride;
    RawPixelFormat mFormat;
    RawColourMatcher mMatcher;
    QRgba64 mLastComponents;
    QRgb mLastPixel = 0;
    bool mHasLastPixel = false;
};

// Pixel access of the fills for every other format, through QColor.
class ColourPixels
{
public:
    ColourPixels(const QImage &source, QImage &result, const QColor &targetColour)
        : mSource(source)
        , mResult(result)
        , mTargetColour(targetColour)
    {
    }

    bool matches(int x, int y) const
    {
        return mSource.pixelColor(x, y) == mTargetColour;
    }

    void paint(int x, int y, const QColor &colour)
    {
        mResult.setPixelColor(x, y, colour);
    }

private:
    const QImage &mSource;
    QImage &mResult;
    QColor mTargetColour;
};

// Runs fill(pixels) on a copy of the source with the pixel access that suits its format, and
// returns the copy.
template <typename Fill>
QImage fillCopy(const QImage &source, const QColor &targetColour, Fill fill)
{
    QImage result = source.copy();
    if (RawPixelFormat::supports(source.format())) {
        RawPixels pixels(source, result, targetColour);
        fill(pixels);
    } else {
        ColourPixels pixels(source, result, targetColour);
        fill(pixels);
    }
    return result;
}

// The 4-connected area of matching pixels around the start, found span by span: each popped seed
// grows into the longest run of its row, and the runs of matching pixels above and below that run
// become new seeds. The seed stack keeps large fills off the call stack.
template <typename Pixels>
FillRegion floodRegion(const QSize &size, const QPoint &start, const Pixels &pixels)
{
    FillRegion region(size);
    std::vector<QPoint> seeds{start};
    const auto open = [&](int x, int y) {
        return !region.contains(x, y) && pixels.matches(x, y);
    };
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y();
        if (region.contains(seed.x(), y))
            continue;

        int west = seed.x();
        while (west > 0 && open(west - 1, y))
            --west;
        int east = seed.x();
        while (east < size.width() - 1 && open(east + 1, y))
            ++east;
        region.addSpan(y, west, east);

        for (const int neighbourY : {y - 1, y + 1}) {
            if (neighbourY < 0 || neighbourY >= size.height())
                continue;
            bool inRun = false;
            for (int x = west; x <= east; ++x) {
                const bool isOpen = open(x, neighbourY);
                if (isOpen && !inRun)
                    seeds.emplace_back(x, neighbourY);
                inRun = isOpen;
            }
        }
    }
    return region;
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
        qCDebug(lcPixelFloodFill).nospace() << "The pixel at " << startPos
            << " is not within the image bounds (" << image->rect() << ")";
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
    qCDebug(lcPixelFloodFill) << "The fill colour provider" << &provider << "cannot provide colours for us";
    return false;
}

// Runs fill with the provider that the parameters' texture type calls for.
template <typename Fill>
QImage withTextureProvider(const TexturedFillParameters &parameters, QRandomGenerator *generator, Fill fill)
{
    if (parameters.type() == TexturedFillParameters::VarianceFillType)
        return fill(VarianceTextureFillColourProvider(parameters, generator));
    qWarning() << "No fill colour provider for the textured fill type" << parameters.type();
    return QImage();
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
        qCDebug(lcPixelFloodFill).nospace().noquote() << "The pixel at " << startPos << " ("
            << colourName(startColour) << ") " << "is the same as what we want to replace it with ("
            << colourName(replacementColour) << ") " << "and the fill colour provider ("
            << provider.debugName() << ") doesn't allow this";
        return QImage();
    }
    if (startColour != targetColour) {
        qCDebug(lcPixelFloodFill).nospace().noquote() << "The pixel at " << startPos << " ("
            << colourName(startColour) << ") " << "is not the same as our target colour: "
            << colourName(targetColour);
        return QImage();
    }
    if (!providesColours(provider))
        return QImage();

    qsizetype filled = 0;
    const QImage result = fillCopy(*image, targetColour, [&](auto &pixels) {
        const FillRegion region = floodRegion(image->size(), startPos, pixels);
        region.forEachPixel([&](int x, int y) {
            pixels.paint(x, y, provider.colour(replacementColour));
        });
        filled = region.count();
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
        qCDebug(lcPixelFloodFill).nospace().noquote() << "The pixel at " << startPos << " ("
            << colourName(startColour) << ") " << "is the same as what we want to replace it with: "
            << colourName(replacementColour);
        return QImage();
    }
    if (!providesColours(provider))
        return QImage();

    return fillCopy(*image, targetColour, [&](auto &pixels) {
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                if (pixels.matches(x, y))
                    pixels.paint(x, y, provider.colour(replacementColour));
            }
        }
    });
}

QImage texturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
    const QColor &replacementColour, const TexturedFillParameters &parameters, QRandomGenerator *generator)
{
    return withTextureProvider(parameters, generator, [&](const FillColourProvider &provider) {
        return imagePixelFloodFill(image, startPos, targetColour, replacementColour, provider);
    });
}

QImage greedyTexturedFill(const QImage *image, const QPoint &startPos, const QColor &targetColour,
    const QColor &replacementColour, const TexturedFillParameters &parameters, QRandomGenerator *generator)
{
    return withTextureProvider(parameters, generator, [&](const FillColourProvider &provider) {
        return imageGreedyPixelFill(image, startPos, targetColour, replacementColour, provider);
    });
}
