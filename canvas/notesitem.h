#ifndef NOTESITEM_H
#define NOTESITEM_H

#include "canvas/canvaspane.h"
#include "canvas/imagecanvas.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Paints the notes of a canvas's project over one pane: each note a filled label box with its
// text, the label keeping its size on screen at every zoom. Later notes lie over earlier ones, and
// the note being dragged is drawn under the cursor.
class NotesItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(CanvasPane *pane READ pane WRITE setPane NOTIFY paneChanged)
    Q_PROPERTY(int paneIndex READ paneIndex WRITE setPaneIndex NOTIFY paneIndexChanged)

public:
    explicit NotesItem(QQuickItem *parent = nullptr);

    ImageCanvas *canvas() const;
    void setCanvas(ImageCanvas *canvas);
    CanvasPane *pane() const;
    void setPane(CanvasPane *pane);
    int paneIndex() const;
    void setPaneIndex(int paneIndex);

    void paint(QPainter *painter) override;

signals:
    void canvasChanged();
    void paneChanged();
    void paneIndexChanged();

private:
    QPointer<ImageCanvas> mCanvas;
    QPointer<CanvasPane> mPane;
    int mPaneIndex = -1;
};

#endif // NOTESITEM_H
