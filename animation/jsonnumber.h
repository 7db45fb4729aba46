#ifndef JSONNUMBER_H
#define JSONNUMBER_H

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace JsonNumber {

// The value as an int when it is a whole number that fits one, else the fallback: documents may be
// damaged or hand-made, and a fraction or a huge number must not turn into a surprising int.
inline int toInt(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(number);
}

} // namespace JsonNumber

#endif // JSONNUMBER_H
