#ifndef CANVASSELECTION_H
#define CANVASSELECTION_H

#include "canvas/canvastool.h"
#include "canvas/canvastypes.h"
#include "imaging/alphaadjustment.h"

#include <QBasicTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QPoint>
#include <QPointF>
#include <QRect>

class CanvasView;
class UndoCommand;

Q_DECLARE_LOGGING_CATEGORY(lcCanvasSelection)

// The rectangular selection of an image canvas and everything done with it. The selection tool
// drags out an area (snapped to the image's edges and the guides as asked) or moves the area under
// the cursor, panning the view while the drag is past the canvas's edge. Moving, rotating or
// recolouring lifts the area's pixels into floating contents: the image stays untouched, and the
// canvas shows the preview image instead, the lifted area erased and the contents painted where
// the selection is now. Confirming makes all those changes one "ModifySelection" undo step.
// Pastes float too, over the image, and are on the undo stack from the start ("PasteCommand").
//
// Rectangles have inclusive right and bottom edges; the null rectangle means no selection. The
// selection acts on the current layer; the canvas settles it (confirms what floats, drops the
// rest) before anything else edits the project.
class CanvasSelection : public CanvasTool
{
    Q_OBJECT

public:
    CanvasSelection(ToolOptions *options, CanvasView *view);
    ~CanvasSelection() override;

    void setProject(Project *project) override;

    bool hasSelection() const;
    QRect area() const;
    bool hasModifiedSelection() const;
    bool isAdjustingImage() const;
    bool isFromPaste() const;
    CanvasTypes::SnapFlags snapTo() const;
    void setSnapTo(CanvasTypes::SnapFlags flags);
    bool isCursorOverSelection() const;
    // A selection drag keeps to the pane it started in.
    bool keepsPane() const;
    // Whether the panes show previewImage() in place of the current image.
    bool floats() const;
    QImage previewImage() const;

    bool press(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;
    // The arrow keys move the selection by a pixel and Escape settles it; false for other keys.
    bool keyPress(int key);

    void setArea(const QRect &area);
    void moveBy(const QPoint &distance);
    // Confirms what floats and drops a plain selection.
    void finalise();
    void clear();
    void confirmModification();
    void confirmPaste();
    void flip(Qt::Orientation orientation);
    void rotate(int angle);
    void beginModifyingHsl();
    void modifyHsl(double hue, double saturation, double lightness, double alpha,
            AlphaAdjustment::AlphaAdjustmentFlags flags);
    void endModifyingHsl(CanvasTypes::AdjustmentAction action);

    void copy();
    void paste();
    void deleteSelectionOrContents();
    void selectAll();
    void addSelectedColoursToTexturedFillSwatch();

    // Undo and redo of the project's stack with the selection settled first: a selection drawn
    // but not changed is only dropped, and the step of a changed paste goes with the paste.
    void undo();
    void redo();

    // Forgets the selection and the last copy.
    void reset();

signals:
    void hasSelectionChanged();
    void selectionAreaChanged();
    void hasModifiedSelectionChanged();
    void adjustingImageChanged();
    void snapToChanged();
    void pasteSelectionConfirmed();
    void contentPaintRequested();

protected:
    // A drag step: pans at the edge, then drags out or moves the area.
    void apply(const CanvasInput &input) override;
    void timerEvent(QTimerEvent *event) override;

private:
    enum PanReason {
        PanMouseMove,
        PanTimerTick
    };

    void onToolChanged();
    void onAboutToBeginMacro(const QString &text);
    void onUndoIndexChanged();
    void updateArea();
    void moveArea();
    void updateOrMoveArea();
    void beginMove();
    void panIfAtEdge(PanReason reason);
    void stopEdgePan();
    QRect clamped(const QRect &area) const;
    QRect bounded(const QRect &area) const;
    QPointF snappedScenePos(const QPointF &pos) const;
    void liftContents();
    void updatePreviewImage();
    void setLastModification(CanvasTypes::SelectionModification modification);
    void setHasModifiedSelection(bool hasModifiedSelection);
    // The image that the selection works on: the current layer's, or the image project's.
    LayerImage image() const;
    QSize imageSize() const;
    // Pushes a command in a macro of its own, without the undo-stack change clearing the selection.
    void push(const QString &macroText, UndoCommand *command);
    void undoStep();
    void redoStep();

    CanvasView *mView = nullptr;
    QRect mArea;
    bool mButtonHeld = false;
    bool mPotentiallySelecting = false;
    QPointF mPressScenePosF;
    QPoint mPressScenePixel;
    bool mMoving = false;
    bool mFromPaste = false;
    QRect mAreaBeforeFirstModification;
    QRect mAreaBeforeLastMove;
    QRect mLastValidArea;
    QImage mContents;
    // The image of the paste that the contents came from.
    QImage mPasteImage;
    QImage mPreviewImage;
    CanvasTypes::SelectionModification mLastModification = CanvasTypes::NoSelectionModification;
    bool mHasModifiedSelection = false;
    QImage mContentsBeforeAdjustment;
    CanvasTypes::SelectionModification mLastModificationBeforeAdjustment
            = CanvasTypes::NoSelectionModification;
    CanvasTypes::SnapFlags mSnapTo = CanvasTypes::SnapToNone;
    QRect mLastCopiedArea;
    QImage mLastCopiedImage;
    // Set while the selection pushes or the stack undoes or redoes for it: the stack's changes
    // then don't drop the selection, and nothing settles by pushing.
    bool mChangingStack = false;
    QBasicTimer mEdgePanTimer;
};

#endif // CANVASSELECTION_H
