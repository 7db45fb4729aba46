#ifndef CANVASTOOL_H
#define CANVASTOOL_H

#include "canvas/canvasinputhandler.h"
#include "commands/layerimage.h"

#include <QObject>

class Project;
class ToolOptions;

// A tool of the canvas: it takes every press that reaches it and edits the project's current
// image (or the tool options) with the options it is given. Most tools act once per press and
// again at each point that a drag passes; the cursor over the image is drawn by the canvas unless
// the tool asks for a cursor shape of its own.
class CanvasTool : public QObject, public CanvasInputHandler
{
    Q_OBJECT

public:
    explicit CanvasTool(ToolOptions *options);

    Project *project() const;
    virtual void setProject(Project *project);

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

    // The window cursor while the tool is over the image; Qt::BlankCursor leaves it to the canvas.
    virtual Qt::CursorShape cursorShape() const;

signals:
    void errorOccurred(const QString &message);

protected:
    // What a press does, and a move while the button is held.
    virtual void apply(const CanvasInput &input) = 0;

    // The image that the tool edits: the current layer's, or the image project's.
    LayerImage currentImage() const;
    // The pixel's colour in the current image, or an invalid colour outside it.
    QColor currentImagePixel(const QPoint &scenePixel) const;

    ToolOptions *mOptions = nullptr;

private:
    Project *mProject = nullptr;
};

#endif // CANVASTOOL_H
