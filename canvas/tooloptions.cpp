/*
 * Keeps the user's tool choices and announces each real change: a setter compares first, stores,
 * then emits, so writing back the current value ends there without a signal. The tools read the
 * result through effectiveTool(), penColour() and pen(), which combine the pressed button with the
 * tool, colours, size and shape held at that moment. Digit keys, the eyedropper and the colour
 * reset go through the same setters, so their changes are announced too.
 */
#include "canvas/tooloptions.h"

#include <QLoggingCategory>

// The options are the canvas's, and their messages go to the canvas's category.
Q_DECLARE_LOGGING_CATEGORY(lcImageCanvas)

ToolOptions::ToolOptions()
{
    mTexturedFillParameters.hue()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.hue()->setVarianceUpperBound(0.2);
    mTexturedFillParameters.saturation()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.saturation()->setVarianceUpperBound(0.2);
    // Of the three, only lightness is switched on here; hue and saturation just get their bounds
    // and keep the enabled state that TexturedFillParameters gave them.
    mTexturedFillParameters.lightness()->setEnabled(true);
    mTexturedFillParameters.lightness()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.lightness()->setVarianceUpperBound(0.2);
}

CanvasTypes::Tool ToolOptions::tool() const
{
    return mTool;
}

void ToolOptions::setTool(CanvasTypes::Tool tool)
{
    if (tool == mTool)
        return;

    mTool = tool;
    // The fill tool is remembered before toolChanged() goes out, so a listener that asks for
    // lastFillToolUsed() there gets the new one.
    if (mTool == CanvasTypes::FillTool || mTool == CanvasTypes::TexturedFillTool)
        setLastFillToolUsed(mTool);
    emit toolChanged();
}

CanvasTypes::Tool ToolOptions::lastFillToolUsed() const
{
    return mLastFillToolUsed;
}

void ToolOptions::setLastFillToolUsed(CanvasTypes::Tool tool)
{
    qCDebug(lcImageCanvas) << "setting lastFillToolUsed to" << tool;
    if (tool == mLastFillToolUsed)
        return;

    mLastFillToolUsed = tool;
    emit lastFillToolUsedChanged();
}

// Switches away from the fill tool used last, not from the current tool. setTool() records the new
// choice, which is what makes the next call switch back.
void ToolOptions::cycleFillTools()
{
    setTool(mLastFillToolUsed == CanvasTypes::FillTool ? CanvasTypes::TexturedFillTool
                                                       : CanvasTypes::FillTool);
}

int ToolOptions::toolSize() const
{
    return mToolSize;
}

void ToolOptions::setToolSize(int toolSize)
{
    // With the limit at 100, a request for 0 gives 1 and one for 250 gives 100. The clamped value
    // is the one compared, so asking for 250 at size 100 emits nothing.
    const int clamped = qBound(1, toolSize, mMaxToolSize);
    if (clamped == mToolSize)
        return;

    mToolSize = clamped;
    emit toolSizeChanged();
}

int ToolOptions::maxToolSize() const
{
    return mMaxToolSize;
}

CanvasTypes::ToolShape ToolOptions::toolShape() const
{
    return mToolShape;
}

void ToolOptions::setToolShape(CanvasTypes::ToolShape toolShape)
{
    if (toolShape == mToolShape)
        return;

    mToolShape = toolShape;
    emit toolShapeChanged();
}

QColor ToolOptions::penForegroundColour() const
{
    return mPenForegroundColour;
}

void ToolOptions::setPenForegroundColour(const QColor &colour)
{
    // An invalid colour leaves the current one in place and emits nothing.
    if (!colour.isValid()) {
        qWarning() << "Invalid penForegroundColour";
        return;
    }

    // Pickers hand over HSL colours; stored as RGB, equal colours compare equal whatever their spec.
    const QColor rgb = colour.toRgb();
    if (rgb == mPenForegroundColour)
        return;

    mPenForegroundColour = rgb;
    emit penForegroundColourChanged();
}

QColor ToolOptions::penBackgroundColour() const
{
    return mPenBackgroundColour;
}

void ToolOptions::setPenBackgroundColour(const QColor &colour)
{
    if (!colour.isValid()) {
        qWarning() << "Invalid penBackgroundColour";
        return;
    }

    // Converted before the comparison, as for the foreground colour, so the same colour in another
    // spec is no change.
    const QColor rgb = colour.toRgb();
    if (rgb == mPenBackgroundColour)
        return;

    mPenBackgroundColour = rgb;
    emit penBackgroundColourChanged();
}

CanvasTypes::PenToolRightClickBehaviour ToolOptions::penToolRightClickBehaviour() const
{
    return mPenToolRightClickBehaviour;
}

void ToolOptions::setPenToolRightClickBehaviour(CanvasTypes::PenToolRightClickBehaviour behaviour)
{
    if (behaviour == mPenToolRightClickBehaviour)
        return;

    mPenToolRightClickBehaviour = behaviour;
    emit penToolRightClickBehaviourChanged();
}

TexturedFillParameters *ToolOptions::texturedFillParameters()
{
    return &mTexturedFillParameters;
}

const TexturedFillParameters *ToolOptions::texturedFillParameters() const
{
    return &mTexturedFillParameters;
}

// Only a right press with the pen is translated; another button or tool gives the current tool
// unchanged.
CanvasTypes::Tool ToolOptions::effectiveTool(Qt::MouseButton button) const
{
    if (button != Qt::RightButton || mTool != CanvasTypes::PenTool)
        return mTool;

    switch (mPenToolRightClickBehaviour) {
    case CanvasTypes::PenToolRightClickAppliesEraser:
        return CanvasTypes::EraserTool;
    case CanvasTypes::PenToolRightClickAppliesEyeDropper:
        return CanvasTypes::EyeDropperTool;
    case CanvasTypes::PenToolRightClickAppliesBackgroundColour:
        // The pen stays the pen here; its different colour comes from penColour(), which gives the
        // background colour for the right button.
        break;
    }
    return CanvasTypes::PenTool;
}

QColor ToolOptions::penColour(Qt::MouseButton button) const
{
    return button == Qt::RightButton ? mPenBackgroundColour : mPenForegroundColour;
}

PixelPen ToolOptions::pen(Qt::MouseButton button) const
{
    // The pen is built from the options of this moment, so it has to be fetched again after a
    // change of colour, size or shape.
    return PixelPen(penColour(button), mToolSize,
            mToolShape == CanvasTypes::SquareToolShape ? PixelPen::Square : PixelPen::Round);
}

void ToolOptions::setPenColourThroughEyedropper(const QColor &colour, Qt::MouseButton button)
{
    // A right pick while the right button applies the eraser sets the background colour; while it
    // applies the eyedropper, the same pick sets the foreground colour, as a left pick does.
    if (button == Qt::RightButton
            && mPenToolRightClickBehaviour != CanvasTypes::PenToolRightClickAppliesEyeDropper) {
        setPenBackgroundColour(colour);
    } else {
        setPenForegroundColour(colour);
    }
}

void ToolOptions::resetColours()
{
    setPenForegroundColour(Qt::black);
    setPenBackgroundColour(Qt::white);
}

bool ToolOptions::selectToolForDigitKey(int key, bool selectionToolSupported)
{
    switch (key) {
    case Qt::Key_1:
        setTool(CanvasTypes::PenTool);
        return true;
    case Qt::Key_2:
        setTool(CanvasTypes::EyeDropperTool);
        return true;
    case Qt::Key_3:
        setTool(CanvasTypes::EraserTool);
        return true;
    case Qt::Key_4:
        // Starting from the pen, repeated presses of "4" give the plain fill, the textured fill,
        // then the plain fill again.
        if (mTool == CanvasTypes::FillTool || mTool == CanvasTypes::TexturedFillTool)
            cycleFillTools();
        else
            setTool(CanvasTypes::FillTool);
        return true;
    case Qt::Key_5:
        // Without selection support the tool stays as it is, but the key still counts as handled.
        if (selectionToolSupported)
            setTool(CanvasTypes::SelectionTool);
        return true;
    case Qt::Key_6:
        setTool(CanvasTypes::NoteTool);
        return true;
    default:
        return false;
    }
}
