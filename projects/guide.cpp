/*
 * Holds a guide's position and orientation and adds the hash and debug output for it. The hash
 * reads the same two fields that the defaulted equality compares, so equal guides hash alike. The
 * debug output has a long form for one guide and a short one for a list.
 */
#include "projects/guide.h"

#include <QHash>
#include <QMetaEnum>

Guide::Guide(int position, Qt::Orientation orientation)
    : mPosition(position)
    , mOrientation(orientation)
{}

int Guide::position() const
{
    return mPosition;
}

void Guide::setPosition(int position)
{
    mPosition = position;
}

Qt::Orientation Guide::orientation() const
{
    return mOrientation;
}

void Guide::setOrientation(const Qt::Orientation &orientation)
{
    mOrientation = orientation;
}

size_t qHash(const Guide &guide, size_t seed)
{
    return quint32(qHash(guide.position(), seed) ^ uint(guide.orientation()));
}

QDebug operator<<(QDebug debug, const Guide &guide)
{
    QDebugStateSaver saver(debug);
    // Null for a value that is no enumerator, hence the "?" below.
    const char *orientation = QMetaEnum::fromType<Qt::Orientation>().valueToKey(
            guide.orientation());
    debug.nospace() << "(Guide position=" << guide.position()
                    << " orientation=Qt::" << (orientation ? orientation : "?") << ")";
    return debug;
}

QDebug operator<<(QDebug debug, const QList<Guide> &guides)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "QVector(";
    for (qsizetype i = 0; i < guides.size(); ++i) {
        if (i > 0)
            debug << ", ";
        // Guides at 10 and 20 print as "QVector((10 h), (20 v))".
        debug << "(" << guides.at(i).position() << " "
              << (guides.at(i).orientation() == Qt::Horizontal ? "h" : "v") << ")";
    }
    debug << ")";
    return debug;
}
