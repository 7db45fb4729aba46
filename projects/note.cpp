#include "projects/note.h"

#include <QFont>
#include <QFontMetrics>

Note::Note(const QPoint &position, const QString &text)
    : mPosition(position)
    , mText(text)
{
    updateSize();
}

QPoint Note::position() const
{
    return mPosition;
}

void Note::setPosition(const QPoint &position)
{
    mPosition = position;
}

QString Note::text() const
{
    return mText;
}

void Note::setText(const QString &text)
{
    if (text == mText)
        return;

    mText = text;
    updateSize();
}

QSize Note::size() const
{
    return mSize;
}

QString Note::labelText() const
{
    if (mText.size() <= maximumLabelLength)
        return mText;
    // A character made of a surrogate pair is left out whole rather than cut in two.
    const qsizetype length = mText.at(maximumLabelLength - 1).isHighSurrogate()
            ? maximumLabelLength - 1
            : maximumLabelLength;
    return mText.first(length) + QChar(0x2026);
}

void Note::updateSize()
{
    // A margin of 4 pixels on every side of the text.
    const QFontMetrics metrics{QFont()};
    mSize = metrics.tightBoundingRect(labelText()).size() + QSize(8, 8);
}

QDebug operator<<(QDebug debug, const Note &note)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "(Note position=" << note.position() << " text=" << note.text()
                    << " size=" << note.size() << ")";
    return debug;
}
