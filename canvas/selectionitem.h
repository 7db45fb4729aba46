#ifndef SELECTIONITEM_H
#define SELECTIONITEM_H

#include "canvas/paneoverlayitem.h"

#include <QtQml/qqmlregistration.h>

// The marquee of the canvas's selection over one pane: a dashed outline on the outermost pixels
// of the selection area, at the pane's zoom and offset. Visible only while there is a selection.
class SelectionItem : public PaneOverlayItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SelectionItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    void connectToCanvas(ImageCanvas *canvas) override;
    void connectToPane(CanvasPane *pane) override;
};

#endif // SELECTIONITEM_H
