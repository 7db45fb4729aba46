#ifndef NOTESITEM_H
#define NOTESITEM_H

#include "canvas/paneoverlayitem.h"

#include <QtQml/qqmlregistration.h>

// Paints the notes of a canvas's project over one pane: each note a filled label box with its
// text, the label keeping its size on screen at every zoom. Later notes lie over earlier ones, and
// the note being dragged is drawn under the cursor.
class NotesItem : public PaneOverlayItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotesItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    void connectToCanvas(ImageCanvas *canvas) override;
    void connectToPane(CanvasPane *pane) override;
};

#endif // NOTESITEM_H
