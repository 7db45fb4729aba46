#ifndef TEXTUREDFILLPREVIEWITEM_H
#define TEXTUREDFILLPREVIEWITEM_H

#include "canvas/imagecanvas.h"
#include "imaging/texturedfillparameters.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Shows what the textured fill gives with a set of parameters of its own, filling the whole item
// with the canvas's pen colour, so that the settings dialog can let the user try settings before
// handing them to the canvas. With the swatch texture, a click reports the colour under it.
class TexturedFillPreviewItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(ImageCanvas *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(TexturedFillParameters *parameters READ parameters CONSTANT)
    QML_ELEMENT

public:
    explicit TexturedFillPreviewItem(QQuickItem *parent = nullptr);

    ImageCanvas *canvas() const;
    void setCanvas(ImageCanvas *canvas);

    TexturedFillParameters *parameters();

    void paint(QPainter *painter) override;

signals:
    void canvasChanged();
    void colourClicked(const QColor &colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void repaint();

    QPointer<ImageCanvas> mCanvas;
    TexturedFillParameters mParameters;
    QImage mPreviewImage;
};

#endif // TEXTUREDFILLPREVIEWITEM_H
