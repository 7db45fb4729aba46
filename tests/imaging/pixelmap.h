#ifndef PIXELMAP_H
#define PIXELMAP_H

#include <QChar>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Small test images drawn as text, one character per pixel, each character named in a legend.
class PixelMap
{
public:
    explicit PixelMap(const QList<std::pair<QChar, QRgb>> &legend)
        : mLegend(legend)
    {}

    // The image of the rows, converted to the format as a PNG is when it is opened and made
    // editable.
    QImage image(const QStringList &rows, QImage::Format format) const
    {
        QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, pixel(rows.at(y).at(x)));
        }
        return image.convertToFormat(format);
    }

    // The colour of a character as an image of the format stores it.
    QColor colour(QChar c, QImage::Format format) const
    {
        return image({QString(c)}, format).pixelColor(0, 0);
    }

    // The image as text again, each pixel named by the first legend entry of its colour, or '?'.
    QStringList rows(const QImage &image) const
    {
        QStringList rows;
        for (int y = 0; y < image.height(); ++y) {
            QString row;
            for (int x = 0; x < image.width(); ++x) {
                QChar name = u'?';
                for (const auto &[key, pixel] : mLegend) {
                    if (colour(key, image.format()) == image.pixelColor(x, y)) {
                        name = key;
                        break;
                    }
                }
                row += name;
            }
            rows << row;
        }
        return rows;
    }

private:
    QRgb pixel(QChar c) const
    {
        for (const auto &[key, pixel] : mLegend) {
            if (key == c)
                return pixel;
        }
        qFatal("no legend colour for %c", c.toLatin1());
    }

    QList<std::pair<QChar, QRgb>> mLegend;
};

#endif // PIXELMAP_H
