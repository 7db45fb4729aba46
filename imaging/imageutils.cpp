#include "imaging/imageutils.h"

#include "imaging/hslcolour.h"
#include "imaging/parallelbands.h"
#include "imaging/rawpixelformat.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

Q_LOGGING_CATEGORY(lcUtils, "app.utils")
Q_LOGGING_CATEGORY(lcRearrangeContentsIntoGrid, "app.utils.rearrangeContentsIntoGrid")

namespace {

// A copy of image with paint(painter) drawn on it.
template<typename Paint>
QImage paintedCopy(const QImage &image, Paint paint)
{
    QImage result = image.copy();
    QPainter painter(&result);
    paint(painter);
    painter.end();
    return result;
}

bool isIndexed(const QImage &image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono
            || image.format() == QImage::Format_MonoLSB;
}

// The colour with the deltas added to its HSL components and alpha, as QColor's conversions give
// it.
QRgba64 adjustedHsl(QRgba64 colour, double hue, double saturation, double lightness, double alpha,
        AlphaAdjustment::AlphaAdjustmentFlags flags)
{
    const HslColour hsl = HslColour::fromRgba64(colour);
    const float oldAlpha = hsl.alphaF();
    const bool keepAlpha = (oldAlpha == 0.0f
                                   && flags.testFlag(
                                           AlphaAdjustment::DoNotModifyFullyTransparentPixels))
            || (qFuzzyCompare(oldAlpha, 1.0f)
                    && flags.testFlag(AlphaAdjustment::DoNotModifyFullyOpaquePixels));
    // Clamped, not wrapped; an achromatic pixel's hue -1 clamps to red once a delta is added.
    const auto clamped = [](double value) {
        return float(std::clamp(value, 0.0, 1.0));
    };
    return HslColour::fromHslF(clamped(hsl.hueF() + hue), clamped(hsl.saturationF() + saturation),
            clamped(hsl.lightnessF() + lightness), keepAlpha ? oldAlpha : clamped(oldAlpha + alpha))
            .toRgba64();
}

// The colours that a search has found, with their indices. Colours are QColor-equal exactly when
// an RGB colour has the same components, so those are found by hashing; colours of other specs
// (the extended RGB of floating-point images compares fuzzily) are searched one by one.
class ColourIndex
{
public:
    explicit ColourIndex(QList<QColor> &colours)
        : mColours(colours)
    {
        for (qsizetype i = 0; i < mColours.size(); ++i)
            remember(i);
    }

    // The index of the colour in the list, appending it when the list doesn't hold it yet.
    qsizetype insert(const QColor &colour)
    {
        if (colour.spec() == QColor::Rgb) {
            const auto found = mRgbIndices.constFind(colour.rgba64());
            if (found != mRgbIndices.cend())
                return *found;
            for (const qsizetype i : mOtherIndices) {
                if (mColours.at(i) == colour)
                    return i;
            }
        } else {
            const qsizetype i = mColours.indexOf(colour);
            if (i != -1)
                return i;
        }
        mColours.append(colour);
        remember(mColours.size() - 1);
        return mColours.size() - 1;
    }

private:
    void remember(qsizetype i)
    {
        if (mColours.at(i).spec() == QColor::Rgb)
            mRgbIndices.insert(mColours.at(i).rgba64(), i);
        else
            mOtherIndices.append(i);
    }

    QList<QColor> &mColours;
    QHash<quint64, qsizetype> mRgbIndices;
    QList<qsizetype> mOtherIndices;
};

// The row loop of the unique-colour searches: calls countPixel(index) with the colour index of
// every pixel scanned.
template<typename CountPixel>
ImageUtils::FindUniqueColoursResult collectColours(
        const QImage &image, int maximumColours, QList<QColor> &colours, CountPixel countPixel)
{
    const auto tooManyColours = [&] {
        if (colours.size() <= maximumColours)
            return false;
        qCDebug(lcUtils).nospace() << "Exceeded maxium unique colours (" << maximumColours
                                   << "); bailing out of finding unique colours";
        return true;
    };

    ColourIndex index(colours);
    std::optional<RawPixelFormat> format;
    if (RawPixelFormat::supports(image.format()))
        format.emplace(image.format());
    // Neighbouring pixels mostly share their colour; a hash of stored values spares the rest the
    // conversion to a colour.
    QHash<QRgb, qsizetype> pixelIndices;
    QRgb lastPixel = 0;
    qsizetype lastIndex = -1;

    for (int y = 0; y < image.height(); ++y) {
        if (QThread::currentThread()->isInterruptionRequested()) {
            qCDebug(lcUtils) << "Interrupt requested on the current thread; bailing out of finding "
                                "unique colours";
            return ImageUtils::FindUniqueColoursInterrupted;
        }
        if (tooManyColours())
            return ImageUtils::FindUniqueColoursTooManyColours;

        if (format) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (lastIndex == -1 || line[x] != lastPixel) {
                    lastPixel = line[x];
                    const auto found = pixelIndices.constFind(lastPixel);
                    lastIndex = found != pixelIndices.cend()
                            ? *found
                            : *pixelIndices.insert(
                                    lastPixel, index.insert(format->colour(lastPixel)));
                }
                countPixel(lastIndex);
            }
        } else {
            for (int x = 0; x < image.width(); ++x)
                countPixel(index.insert(image.pixelColor(x, y)));
        }
    }
    // Also after the last row, so that a search that ends there over the limit says so.
    return tooManyColours() ? ImageUtils::FindUniqueColoursTooManyColours
                            : ImageUtils::FindUniqueColoursFinished;
}

} // namespace

namespace ImageUtils {

QImage filledImage(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage filledImage(const QSize &size, const QColor &colour)
{
    return filledImage(size.width(), size.height(), colour);
}

QImage paintImageOntoPortionOfImage(
        const QImage &image, const QRect &portion, const QImage &portionImage)
{
    return paintedCopy(
            image, [&](QPainter &painter) { painter.drawImage(portion.topLeft(), portionImage); });
}

QImage replacePortionOfImage(const QImage &image, const QRect &portion, const QImage &portionImage)
{
    return paintedCopy(image, [&](QPainter &painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(portion.topLeft(), portionImage);
    });
}

QImage erasePortionOfImage(const QImage &image, const QRect &portion)
{
    return paintedCopy(image, [&](QPainter &painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(portion, Qt::transparent);
    });
}

QImage rotate(const QImage &image, int angle)
{
    const QPoint centre = image.rect().center();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(angle);
    // The toolkit sizes the result to the turned bounds, which cancels the translation.
    return image.transformed(transform, Qt::FastTransformation);
}

QImage rotateAreaWithinImage(const QImage &image, const QRect &area, int angle, QRect &rotatedArea)
{
    // Coordinates may be negative: divide (truncating toward zero), don't shift.
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    QImage contents = rotate(image.copy(area), angle);
    QRect placed(centre.x() - (contents.width() - 1) / 2, centre.y() - (contents.height() - 1) / 2,
            contents.width(), contents.height());
    placed = ensureWithinArea(placed, image.size());
    // Turned contents larger than the image are cut to it: the area starts at the image's edge,
    // where the kept top-left part of the contents is placed.
    if (placed.width() > image.width()) {
        placed.setLeft(0);
        placed.setWidth(image.width());
    }
    if (placed.height() > image.height()) {
        placed.setTop(0);
        placed.setHeight(image.height());
    }
    if (placed.size() != contents.size())
        contents = contents.copy(0, 0, placed.width(), placed.height());
    rotatedArea = placed;
    return contents;
}

QImage moveContents(const QImage &image, int xDistance, int yDistance)
{
    QImage moved = filledImage(image.size(), Qt::transparent);
    QPainter painter(&moved);
    painter.drawImage(xDistance, yDistance, image);
    painter.end();
    return moved;
}

QImage resizeContents(const QImage &image, const QSize &size, bool smooth)
{
    return image.scaled(size, Qt::IgnoreAspectRatio,
            smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

QImage resizeContents(const QImage &image, int width, int height, bool smooth)
{
    return resizeContents(image, QSize(width, height), smooth);
}

QRect ensureWithinArea(const QRect &rect, const QSize &size)
{
    QRect moved = rect;
    if (moved.x() + moved.width() > size.width())
        moved.moveLeft(size.width() - moved.width());
    else if (moved.x() < 0)
        moved.moveLeft(0);

    if (moved.y() + moved.height() > size.height())
        moved.moveTop(size.height() - moved.height());
    else if (moved.y() < 0)
        moved.moveTop(0);
    return moved;
}

void modifyHsl(QImage &image, double hue, double saturation, double lightness, double alpha,
        AlphaAdjustment::AlphaAdjustmentFlags flags)
{
    if (isIndexed(image)) {
        qWarning() << "Cannot adjust the colours of an image with the indexed format"
                   << image.format();
        return;
    }

    if (!RawPixelFormat::supports(image.format())) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y,
                        QColor(adjustedHsl(image.pixelColor(x, y).rgba64(), hue, saturation,
                                lightness, alpha, flags)));
        }
        return;
    }

    // The result depends on the stored pixel alone, and pixel art has few colours: each band of
    // rows remembers its conversions in a small table indexed by a hash of the pixel.
    struct Conversion
    {
        QRgb from = 0;
        QRgb to = 0;
        bool known = false;
    };
    const RawPixelFormat format(image.format());
    // Taken once: scanLine() on a shared image would copy it, which the bands must not race to do.
    uchar *const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const int width = image.width();
    inParallelBands(image.height(), std::max(1, (1 << 16) / std::max(width, 1)),
            [&](qsizetype firstRow, qsizetype endRow) {
                std::vector<Conversion> conversions(4096);
                for (qsizetype y = firstRow; y < endRow; ++y) {
                    QRgb *line = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
                    for (int x = 0; x < width; ++x) {
                        Conversion &conversion = conversions[(line[x] * 0x9e3779b1u) >> 20];
                        if (!conversion.known || conversion.from != line[x]) {
                            const QRgba64 adjusted = adjustedHsl(format.components(line[x]), hue,
                                    saturation, lightness, alpha, flags);
                            conversion = Conversion{line[x], format.pixel(adjusted), true};
                        }
                        line[x] = conversion.to;
                    }
                }
            });
}

void strokeRectWithDashes(QPainter *painter, const QRect &rect)
{
    static const QColor darkDashColour(0, 0, 0, 180);
    static const QColor lightDashColour(255, 255, 255, 180);

    painter->save();
    QPainterPath path;
    path.addRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1));
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    stroker.setJoinStyle(Qt::BevelJoin);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setDashPattern({4, 4});
    painter->fillPath(stroker.createStroke(path), darkDashColour);
    // The light dashes fill the gaps between the dark ones.
    stroker.setDashOffset(4);
    painter->fillPath(stroker.createStroke(path), lightDashColour);
    painter->restore();
}

QList<QImage> rearrangeContentsIntoGrid(
        const QList<QImage> &images, int cellWidth, int cellHeight, int columns, int rows)
{
    if (images.isEmpty()) {
        qWarning() << "rearrangeContentsIntoGrid called with no images";
        return {};
    }
    const qint64 newWidth = qint64(columns) * cellWidth;
    const qint64 newHeight = qint64(rows) * cellHeight;
    if (cellWidth <= 0 || cellHeight <= 0 || columns <= 0 || rows <= 0 || newWidth > INT_MAX
            || newHeight > INT_MAX) {
        qWarning()
                << "rearrangeContentsIntoGrid called with invalid cellWidth/Height or columns/rows:"
                << cellWidth << cellHeight << columns << rows;
        return {};
    }
    const QSize oldSize = images.first().size();
    for (const QImage &image : images) {
        if (image.size() != oldSize) {
            qWarning() << "rearrangeContentsIntoGrid called with images of different sizes:"
                       << oldSize << image.size();
            return {};
        }
    }

    // Partial cells at the right and bottom edges are not cells.
    const int oldColumns = oldSize.width() / cellWidth;
    const int oldRows = oldSize.height() / cellHeight;
    const qint64 cellCount = std::min(qint64(oldColumns) * oldRows, qint64(columns) * rows);
    qCDebug(lcRearrangeContentsIntoGrid).nospace()
            << "rearranging " << images.size() << " layer images into " << cellWidth << "px x "
            << cellHeight << "px cells:"
            << " old column count " << oldColumns << " old row count " << oldRows
            << " new column count " << columns << " new row count " << rows << " rearranging "
            << cellCount << " cells per layer";

    QList<QImage> rearranged;
    rearranged.reserve(images.size());
    const qsizetype cellBytes = qsizetype(cellWidth) * sizeof(QRgb);
    for (const QImage &image : images) {
        // Copying cells byte for byte needs one 32-bit format on both sides; this is the one that
        // drawing the cells would give.
        const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage target(int(newWidth), int(newHeight), QImage::Format_ARGB32_Premultiplied);
        if (target.isNull()) {
            qWarning() << "rearrangeContentsIntoGrid could not allocate an image of" << newWidth
                       << "x" << newHeight;
            return {};
        }
        // Cells cover the whole new image unless the old sheet has fewer of them.
        if (cellCount < qint64(columns) * rows)
            target.fill(Qt::transparent);
        uchar *targetBits = target.bits();
        for (qint64 cell = 0; cell < cellCount; ++cell) {
            const qsizetype sourceX = (cell % oldColumns) * cellWidth;
            const qsizetype sourceY = (cell / oldColumns) * cellHeight;
            const qsizetype targetX = (cell % columns) * cellWidth;
            const qsizetype targetY = (cell / columns) * cellHeight;
            for (int row = 0; row < cellHeight; ++row) {
                std::memcpy(targetBits + (targetY + row) * target.bytesPerLine()
                                + targetX * sizeof(QRgb),
                        source.constBits() + (sourceY + row) * source.bytesPerLine()
                                + sourceX * sizeof(QRgb),
                        cellBytes);
            }
        }
        rearranged.append(target);
    }
    return rearranged;
}

QList<QImage> pasteAcrossLayers(const QList<QImage> &layerImages, const QList<QImage> &pastedImages,
        const QList<bool> &pasteIntoLayer, int pasteX, int pasteY)
{
    // Copied images of another project (another layer count) have no layers to go to.
    if (layerImages.isEmpty() || pastedImages.size() != layerImages.size()
            || pasteIntoLayer.size() != layerImages.size()) {
        qWarning() << "pasteAcrossLayers called with" << pastedImages.size() << "pasted images for"
                   << layerImages.size() << "layer images and" << pasteIntoLayer.size()
                   << "layer flags";
        return {};
    }

    QList<QImage> pasted;
    pasted.reserve(layerImages.size());
    for (qsizetype i = 0; i < layerImages.size(); ++i) {
        if (!pasteIntoLayer.at(i)) {
            pasted.append(layerImages.at(i));
            continue;
        }
        pasted.append(replacePortionOfImage(layerImages.at(i),
                QRect(QPoint(pasteX, pasteY), pastedImages.at(i).size()), pastedImages.at(i)));
    }
    return pasted;
}

FindUniqueColoursResult findUniqueColours(
        const QImage &image, int maximumColours, QList<QColor> &colours)
{
    return collectColours(image, maximumColours, colours, [](qsizetype) {});
}

FindUniqueColoursResult findUniqueColoursAndProbabilities(const QImage &image, int maximumColours,
        QList<QColor> &colours, QList<double> &probabilities)
{
    // Counting and dividing once keeps the shares exact to the last bit, unlike adding 1/n per pixel.
    std::vector<qint64> counts;
    const FindUniqueColoursResult result = collectColours(
            image, maximumColours, colours, [&](qsizetype index) {
                if (index >= qsizetype(counts.size()))
                    counts.resize(index + 1);
                ++counts[index];
            });

    const double pixelCount = double(image.width()) * image.height();
    probabilities.resize(std::max(probabilities.size(), colours.size()));
    for (qsizetype i = 0; i < qsizetype(counts.size()); ++i)
        probabilities[i] += double(counts[i]) / pixelCount;
    return result;
}

QVarLengthArray<QRgb, 256> findMax256UniqueArgbColours(const QImage &image)
{
    QVarLengthArray<QRgb, 256> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Neighbouring pixels tend to repeat the colours found last.
            if (std::find(colours.crbegin(), colours.crend(), row[x]) != colours.crend())
                continue;
            colours.append(row[x]);
            if (colours.size() == 256)
                return colours;
        }
    }
    return colours;
}

} // namespace ImageUtils
