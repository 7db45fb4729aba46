#ifndef GUIDE_H
#define GUIDE_H

#include <QDebug>
#include <QList>
#include <QtGlobal>

// A horizontal or vertical line at a whole-pixel position of the image. Guides are values: the
// project finds them by equality, not by identity.
class Guide
{
public:
    Guide() = default;
    Guide(int position, Qt::Orientation orientation);

    int position() const;
    void setPosition(int position);

    Qt::Orientation orientation() const;
    void setOrientation(const Qt::Orientation &orientation);

    friend bool operator==(const Guide &a, const Guide &b) = default;

private:
    int mPosition = 0;
    Qt::Orientation mOrientation = Qt::Vertical;
};

size_t qHash(const Guide &guide, size_t seed = 0);

QDebug operator<<(QDebug debug, const Guide &guide);
QDebug operator<<(QDebug debug, const QList<Guide> &guides);

#endif // GUIDE_H
