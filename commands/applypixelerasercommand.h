#ifndef APPLYPIXELERASERCOMMAND_H
#define APPLYPIXELERASERCOMMAND_H

#include "commands/layerimage.h"
#include "projects/undocommand.h"

#include <QColor>
#include <QDebug>
#include <QList>
#include <QPoint>

class Project;

// Makes pixels of the document's image transparent and remembers the colour each had. Eraser
// commands of one stroke merge, so a long stroke is one command whose lists grow.
class ApplyPixelEraserCommand : public UndoCommand
{
public:
    ApplyPixelEraserCommand(Project *project, int layerIndex, const QList<QPoint> &scenePositions,
            const QList<QColor> &previousColours, UndoCommand *parent = nullptr);
    ~ApplyPixelEraserCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    // Puts the colours at the positions, last to first when reversed.
    void setPixels(const QList<QColor> &colours, bool reversed) const;

    LayerImage mTarget;
    QList<QPoint> mScenePositions;
    QList<QColor> mPreviousColours;
};

#endif // APPLYPIXELERASERCOMMAND_H
