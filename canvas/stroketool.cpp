#include "canvas/stroketool.h"

#include "canvas/tooloptions.h"
#include "commands/applypixellinecommand.h"
#include "projects/project.h"

namespace {

// The segments of a stroke: the command itself or the children of its macro.
QList<const ApplyPixelLineCommand *> segmentsOf(const QUndoCommand *command)
{
    QList<const ApplyPixelLineCommand *> segments;
    if (!command)
        return segments;
    if (const auto *segment = dynamic_cast<const ApplyPixelLineCommand *>(command))
        segments.append(segment);
    for (int i = 0; i < command->childCount(); ++i) {
        if (const auto *segment = dynamic_cast<const ApplyPixelLineCommand *>(command->child(i)))
            segments.append(segment);
    }
    return segments;
}

} // namespace

StrokeTool::StrokeTool(ToolOptions *options)
    : CanvasTool(options)
{}

void StrokeTool::setProject(Project *project)
{
    disconnect(mUndoStackConnection);
    CanvasTool::setProject(project);
    if (!project)
        return;

    mUndoIndex = project->undoStack()->index();
    mUndoStackConnection = connect(
            project->undoStack(), &QUndoStack::indexChanged, this, &StrokeTool::onUndoIndexChanged);
}

bool StrokeTool::press(const CanvasInput &input)
{
    if (!input.shift)
        mLineStart = input.scenePos;
    apply(input);
    mLastScenePos = input.scenePos;
    return true;
}

void StrokeTool::move(const CanvasInput &input)
{
    if (!input.shift)
        mLineStart = mLastScenePos;
    apply(input);
    mLastScenePos = input.scenePos;
}

void StrokeTool::release(const CanvasInput &)
{
    // Closes the stroke that the press opened.
    if (project()->isComposingMacro())
        project()->endMacro();
}

void StrokeTool::apply(const CanvasInput &input)
{
    const LayerImage target = currentImage();
    if (!target.image())
        return;

    const bool erasing = mOptions->effectiveTool(input.button) == CanvasTypes::EraserTool;
    // Opening a macro while the stroke's macro is open does nothing, so the whole drag is one step.
    project()->beginMacro(
            erasing ? QStringLiteral("PixelEraserTool") : QStringLiteral("PixelLineTool"));
    const QPointF lineStart = mLineStart;
    mLineStart = input.scenePos;
    project()->addChange(new ApplyPixelLineCommand(project(), target.layerIndex(),
            mOptions->pen(input.button), lineStart, input.scenePos, input.scenePos, lineStart,
            erasing ? QPainter::CompositionMode_Clear : QPainter::CompositionMode_Source));
}

QPointF StrokeTool::lineStart() const
{
    return mLineStart;
}

void StrokeTool::resetLineStart()
{
    mLineStart = QPointF();
}

void StrokeTool::onUndoIndexChanged(int index)
{
    const QUndoStack *stack = project()->undoStack();
    // Undone commands leave the line start where the earliest of them found it; redone commands
    // leave it where the last of them put it.
    for (int i = mUndoIndex - 1; i >= index; --i) {
        const QList<const ApplyPixelLineCommand *> segments = segmentsOf(stack->command(i));
        if (!segments.isEmpty())
            mLineStart = segments.first()->oldLastPixelPenReleaseScenePos();
    }
    for (int i = mUndoIndex; i < index; ++i) {
        const QList<const ApplyPixelLineCommand *> segments = segmentsOf(stack->command(i));
        if (!segments.isEmpty())
            mLineStart = segments.last()->newLastPixelPenReleaseScenePos();
    }
    mUndoIndex = index;
}
