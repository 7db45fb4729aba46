#include "canvas/tooloptions.h"

ToolOptions::ToolOptions()
{
    mTexturedFillParameters.hue()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.hue()->setVarianceUpperBound(0.2);
    mTexturedFillParameters.saturation()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.saturation()->setVarianceUpperBound(0.2);
    mTexturedFillParameters.lightness()->setEnabled(true);
    mTexturedFillParameters.lightness()->setVarianceLowerBound(-0.2);
    mTexturedFillParameters.lightness()->setVarianceUpperBound(0.2);
}

ImageCanvas::Tool ToolOptions::tool() const
{
    return mTool;
}

void ToolOptions::setTool(ImageCanvas::Tool tool)
{
    if (tool == mTool)
        return;

    mTool = tool;
    if (mTool == ImageCanvas::FillTool || mTool == ImageCanvas::TexturedFillTool)
        setLastFillToolUsed(mTool);
    emit toolChanged();
}

ImageCanvas::Tool ToolOptions::lastFillToolUsed() const
{
    return mLastFillToolUsed;
}

void ToolOptions::setLastFillToolUsed(ImageCanvas::Tool tool)
{
    qCDebug(lcImageCanvas) << "setting lastFillToolUsed to" << tool;
    if (tool == mLastFillToolUsed)
        return;

    mLastFillToolUsed = tool;
    emit lastFillToolUsedChanged();
}

void ToolOptions::cycleFillTools()
{
    setTool(mLastFillToolUsed == ImageCanvas::FillTool ? ImageCanvas::TexturedFillTool
                                                       : ImageCanvas::FillTool);
}

int ToolOptions::toolSize() const
{
    return mToolSize;
}

void ToolOptions::setToolSize(int toolSize)
{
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

ImageCanvas::ToolShape ToolOptions::toolShape() const
{
    return mToolShape;
}

void ToolOptions::setToolShape(ImageCanvas::ToolShape toolShape)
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

    const QColor rgb = colour.toRgb();
    if (rgb == mPenBackgroundColour)
        return;

    mPenBackgroundColour = rgb;
    emit penBackgroundColourChanged();
}

ImageCanvas::PenToolRightClickBehaviour ToolOptions::penToolRightClickBehaviour() const
{
    return mPenToolRightClickBehaviour;
}

void ToolOptions::setPenToolRightClickBehaviour(ImageCanvas::PenToolRightClickBehaviour behaviour)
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

ImageCanvas::Tool ToolOptions::effectiveTool(Qt::MouseButton button) const
{
    if (button != Qt::RightButton || mTool != ImageCanvas::PenTool)
        return mTool;

    switch (mPenToolRightClickBehaviour) {
    case ImageCanvas::PenToolRightClickAppliesEraser:
        return ImageCanvas::EraserTool;
    case ImageCanvas::PenToolRightClickAppliesEyeDropper:
        return ImageCanvas::EyeDropperTool;
    case ImageCanvas::PenToolRightClickAppliesBackgroundColour:
        break;
    }
    return ImageCanvas::PenTool;
}

QColor ToolOptions::penColour(Qt::MouseButton button) const
{
    return button == Qt::RightButton ? mPenBackgroundColour : mPenForegroundColour;
}

PixelPen ToolOptions::pen(Qt::MouseButton button) const
{
    return PixelPen(penColour(button), mToolSize,
            mToolShape == ImageCanvas::SquareToolShape ? PixelPen::Square : PixelPen::Round);
}

void ToolOptions::setPenColourThroughEyedropper(const QColor &colour, Qt::MouseButton button)
{
    if (button == Qt::RightButton
            && mPenToolRightClickBehaviour != ImageCanvas::PenToolRightClickAppliesEyeDropper) {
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
        setTool(ImageCanvas::PenTool);
        return true;
    case Qt::Key_2:
        setTool(ImageCanvas::EyeDropperTool);
        return true;
    case Qt::Key_3:
        setTool(ImageCanvas::EraserTool);
        return true;
    case Qt::Key_4:
        if (mTool == ImageCanvas::FillTool || mTool == ImageCanvas::TexturedFillTool)
            cycleFillTools();
        else
            setTool(ImageCanvas::FillTool);
        return true;
    case Qt::Key_5:
        if (selectionToolSupported)
            setTool(ImageCanvas::SelectionTool);
        return true;
    case Qt::Key_6:
        setTool(ImageCanvas::NoteTool);
        return true;
    default:
        return false;
    }
}
