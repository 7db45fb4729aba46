#ifndef SELECTIONCURSORGUIDE_H
#define SELECTIONCURSORGUIDE_H

#include "canvas/paneoverlayitem.h"

#include <QtQml/qqmlregistration.h>

// Dotted lines across one pane through the pixel under the cursor, which help to place the first
// corner of a selection. QML shows it while the selection tool has nothing selected.
class SelectionCursorGuide : public PaneOverlayItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SelectionCursorGuide(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    void connectToCanvas(ImageCanvas *canvas) override;
};

#endif // SELECTIONCURSORGUIDE_H
