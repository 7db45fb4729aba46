#ifndef NOTE_H
#define NOTE_H

#include <QDebug>
#include <QPoint>
#include <QSize>
#include <QString>

// A short text pinned to a position of the image. The label keeps its size in screen pixels at
// every zoom, so the size is derived from the text alone. Two notes at the same position with
// the same text are the same note, whatever their sizes.
class Note
{
public:
    Note(const QPoint &position, const QString &text);

    QPoint position() const;
    void setPosition(const QPoint &position);

    QString text() const;
    void setText(const QString &text);

    // The most characters of the text that the label shows: as many as the note dialog takes.
    // Longer text, which only a document can hold, is cut there and ends with an ellipsis, so that
    // measuring and drawing a label costs the same whatever the text.
    static constexpr qsizetype maximumLabelLength = 256;

    // What the label shows: the text, cut to maximumLabelLength.
    QString labelText() const;
    // The size of the label's box, from labelText().
    QSize size() const;
    void updateSize();

    friend bool operator==(const Note &a, const Note &b)
    {
        return a.mPosition == b.mPosition && a.mText == b.mText;
    }

private:
    QPoint mPosition;
    QString mText;
    QSize mSize;
};

QDebug operator<<(QDebug debug, const Note &note);

#endif // NOTE_H
