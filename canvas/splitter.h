#ifndef SPLITTER_H
#define SPLITTER_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The divider between the canvas's two panes. Its position is a share of the canvas width, kept
// between 10% and 90% so that neither pane can be dragged out of reach. While it isn't enabled
// (locked) the canvas ignores presses on it.
class Splitter : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(bool pressed READ isPressed WRITE setPressed NOTIFY pressedChanged FINAL)
    Q_PROPERTY(bool hovered READ isHovered WRITE setHovered NOTIFY hoveredChanged FINAL)

public:
    explicit Splitter(QObject *parent = nullptr);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    qreal position() const;
    void setPosition(qreal position);

    int width() const;
    void setWidth(int width);

    bool isPressed() const;
    void setPressed(bool pressed);

    bool isHovered() const;
    void setHovered(bool hovered);

signals:
    void enabledChanged();
    void positionChanged();
    void widthChanged();
    void pressedChanged();
    void hoveredChanged();

private:
    bool mEnabled = false;
    qreal mPosition = 0.0;
    int mWidth = 0;
    bool mPressed = false;
    bool mHovered = false;
};

#endif // SPLITTER_H
