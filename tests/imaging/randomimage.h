/*
 * Builds reproducible noise: the fixed seed makes each call with the same arguments give the same
 * pixels.
 */
#ifndef RANDOMIMAGE_H
#define RANDOMIMAGE_H

#include <QImage>
#include <QList>
#include <QRandomGenerator>

// A size x size image of colourCount colours placed at random.
inline QImage randomImage(int size, int colourCount)
{
    QRandomGenerator random(2);
    QList<QRgb> palette;
    // A full alpha keeps each random value valid in the premultiplied format, where no component
    // may exceed alpha.
    for (int i = 0; i < colourCount; ++i)
        palette << (random.generate() | 0xff000000);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = palette.at(random.bounded(colourCount));
    }
    return image;
}

#endif // RANDOMIMAGE_H
