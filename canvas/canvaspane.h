#ifndef CANVASPANE_H
#define CANVASPANE_H

#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QDebug;

// The view state of one of the canvas's two panes: its share of the canvas width, its zoom and
// where the image sits inside it. Everything drawn or hit-tested uses the whole-number zoom and
// offset, so one image pixel always covers a square of whole screen pixels.
class CanvasPane : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(int integerZoomLevel READ integerZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(int maxZoomLevel READ maxZoomLevel CONSTANT)
    Q_PROPERTY(QPoint integerOffset READ integerOffset WRITE setIntegerOffset NOTIFY
                    integerOffsetChanged)

public:
    explicit CanvasPane(QObject *parent = nullptr);

    qreal size() const;
    void setSize(const qreal &size);

    qreal zoomLevel() const;
    void setZoomLevel(qreal zoomLevel);
    int integerZoomLevel() const;
    int maxZoomLevel() const;
    QSize zoomedSize(const QSize &size) const;

    QPointF offset() const;
    void setOffset(const QPointF &offset);
    QPoint integerOffset() const;
    void setIntegerOffset(const QPoint &offset);

    bool isSceneCentered() const;
    void setSceneCentered(bool sceneCentered);

    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;
    void reset();

signals:
    void sizeChanged();
    void zoomLevelChanged();
    void integerOffsetChanged();

private:
    qreal mSize = 0.5;
    qreal mZoomLevel = 1.0;
    int mMaxZoomLevel = 48;
    QPointF mOffset;
    bool mSceneCentered = true;
};

QDebug operator<<(QDebug debug, const CanvasPane *pane);

#endif // CANVASPANE_H
