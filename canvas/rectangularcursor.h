#ifndef RECTANGULARCURSOR_H
#define RECTANGULARCURSOR_H

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The square brush outline drawn over the canvas in place of the hidden system cursor: a dashed
// one-pixel rectangle along the inside of the item's bounds, visible on any colour. QML places
// and sizes it.
class RectangularCursor : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RectangularCursor(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};

#endif // RECTANGULARCURSOR_H
