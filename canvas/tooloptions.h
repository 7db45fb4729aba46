#ifndef TOOLOPTIONS_H
#define TOOLOPTIONS_H

#include "canvas/canvastypes.h"
#include "commands/pixelpen.h"
#include "imaging/texturedfillparameters.h"

#include <QColor>
#include <QObject>

// What the user chose for the tools: the tool, its size and shape, the pen colours, the textured
// fill's parameters and what the right button does with the pen. The tools read them when they
// act; the canvas offers them to QML under its own names.
class ToolOptions : public QObject
{
    Q_OBJECT

public:
    ToolOptions();

    CanvasTypes::Tool tool() const;
    void setTool(CanvasTypes::Tool tool);
    // The fill tool chosen last, so that the fill shortcut can return to it or switch between them.
    CanvasTypes::Tool lastFillToolUsed() const;
    // Choosing a fill tool sets it; a restored view sets it too.
    void setLastFillToolUsed(CanvasTypes::Tool tool);
    void cycleFillTools();
    int toolSize() const;
    void setToolSize(int toolSize);
    int maxToolSize() const;
    CanvasTypes::ToolShape toolShape() const;
    void setToolShape(CanvasTypes::ToolShape toolShape);
    QColor penForegroundColour() const;
    void setPenForegroundColour(const QColor &colour);
    QColor penBackgroundColour() const;
    void setPenBackgroundColour(const QColor &colour);
    CanvasTypes::PenToolRightClickBehaviour penToolRightClickBehaviour() const;
    void setPenToolRightClickBehaviour(CanvasTypes::PenToolRightClickBehaviour behaviour);
    TexturedFillParameters *texturedFillParameters();
    const TexturedFillParameters *texturedFillParameters() const;

    // The tool that acts for a press of the button: the right button can make the pen another.
    CanvasTypes::Tool effectiveTool(Qt::MouseButton button) const;
    // The colour that the button paints with: the background colour for the right button.
    QColor penColour(Qt::MouseButton button) const;
    PixelPen pen(Qt::MouseButton button) const;
    // Takes a colour picked with the button: the right button sets the background colour, unless
    // the right button is the pen's eyedropper.
    void setPenColourThroughEyedropper(const QColor &colour, Qt::MouseButton button);

    // The digit keys choose tools on the canvas itself, beside the window's configurable tool
    // shortcuts; "4" switches between the two fills once a fill tool is current. False for other
    // keys.
    bool selectToolForDigitKey(int key, bool selectionToolSupported);

    // Back to black on white. The textured fill keeps the user's settings: they belong to the
    // tool, not to the project that closes.
    void resetColours();

signals:
    void toolChanged();
    void lastFillToolUsedChanged();
    void toolSizeChanged();
    void toolShapeChanged();
    void penForegroundColourChanged();
    void penBackgroundColourChanged();
    void penToolRightClickBehaviourChanged();

private:
    CanvasTypes::Tool mTool = CanvasTypes::PenTool;
    CanvasTypes::Tool mLastFillToolUsed = CanvasTypes::FillTool;
    int mToolSize = 1;
    int mMaxToolSize = 100;
    CanvasTypes::ToolShape mToolShape = CanvasTypes::SquareToolShape;
    QColor mPenForegroundColour = QColor(Qt::black);
    QColor mPenBackgroundColour = QColor(Qt::white);
    CanvasTypes::PenToolRightClickBehaviour mPenToolRightClickBehaviour
            = CanvasTypes::PenToolRightClickAppliesEraser;
    TexturedFillParameters mTexturedFillParameters;
};

#endif // TOOLOPTIONS_H
