#ifndef DEBUGTEXT_H
#define DEBUGTEXT_H

#include <QDebug>
#include <QString>

// What a value writes to a debug stream, without the space that the stream adds after it.
template<typename T>
QString debugText(const T &value)
{
    QString text;
    QDebug(&text) << value;
    return text.trimmed();
}

#endif // DEBUGTEXT_H
