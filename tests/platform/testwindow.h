#ifndef TESTWINDOW_H
#define TESTWINDOW_H

#include <QColor>
#include <QList>
#include <QRasterWindow>
#include <QStringList>
#include <QUrl>

// A window that paints itself in one colour and records the key, mouse, wheel and drop events it
// receives.
class TestWindow : public QRasterWindow
{
public:
    struct Key
    {
        QEvent::Type type;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
    };

    struct Mouse
    {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QPointF position;
        QPointF globalPosition;
    };

    explicit TestWindow(QColor colour = Qt::blue);

    QList<Key> keys;
    QList<Mouse> clicks;
    QList<QPoint> wheelDeltas;
    QList<QList<QUrl>> droppedUrls;
    QList<QStringList> droppedFormats;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QColor mColour;
};

#endif // TESTWINDOW_H
