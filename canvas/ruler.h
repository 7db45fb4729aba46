#ifndef RULER_H
#define RULER_H

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A ruler along one edge of a canvas pane, counting image pixels at the pane's zoom and offset:
// a labelled tick every 50 pixels, a tick every 10, and finer ticks once the zoom leaves room for
// them. It knows nothing of the canvas: QML binds the pane's offset and zoom to it.
class Ruler : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY
                    orientationChanged)
    Q_PROPERTY(int zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(int from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(QColor foregroundColour READ foregroundColour WRITE setForegroundColour NOTIFY
                    foregroundColourChanged)
    Q_PROPERTY(QColor backgroundColour READ backgroundColour WRITE setBackgroundColour NOTIFY
                    backgroundColourChanged)
    Q_PROPERTY(bool drawCorner READ drawCorner WRITE setDrawCorner NOTIFY drawCornerChanged)

public:
    explicit Ruler(QQuickItem *parent = nullptr);

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    int zoomLevel() const;
    void setZoomLevel(int zoomLevel);
    // Where image coordinate 0 lies along the ruler, in ruler pixels; may be negative.
    int from() const;
    void setFrom(int from);
    QColor foregroundColour() const;
    void setForegroundColour(const QColor &colour);
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor &colour);
    bool drawCorner() const;
    void setDrawCorner(bool drawCorner);

    void paint(QPainter *painter) override;

signals:
    void orientationChanged();
    void zoomLevelChanged();
    void fromChanged();
    void foregroundColourChanged();
    void backgroundColourChanged();
    void drawCornerChanged();

private:
    // A tick of the given length at position along the ruler, standing on the edge that faces
    // the image.
    void drawTick(QPainter *painter, int position, int length, int thickness) const;
    void drawLabel(QPainter *painter, int position, int value) const;

    Qt::Orientation mOrientation = Qt::Horizontal;
    int mZoomLevel = 1;
    int mFrom = 0;
    QColor mForegroundColour = QColor(0xaa, 0xaa, 0xaa);
    QColor mBackgroundColour = QColor(0x46, 0x46, 0x46);
    bool mDrawCorner = false;
};

#endif // RULER_H
