#ifndef CANVASTYPES_H
#define CANVASTYPES_H

#include <QFlags>
#include <QObject>

// The choices that the canvas's parts share: the tools and their options, what selections snap to
// and how they were changed. QML reaches them under the canvas's name (ImageCanvas.PenTool), and
// C++ under either name.
namespace CanvasTypes {
Q_NAMESPACE

enum Tool {
    PenTool,
    EyeDropperTool,
    EraserTool,
    FillTool,
    SelectionTool,
    TexturedFillTool,
    NoteTool
};
Q_ENUM_NS(Tool)

enum ToolShape {
    SquareToolShape,
    CircleToolShape
};
Q_ENUM_NS(ToolShape)

enum PenToolRightClickBehaviour {
    PenToolRightClickAppliesEraser,
    PenToolRightClickAppliesEyeDropper,
    PenToolRightClickAppliesBackgroundColour
};
Q_ENUM_NS(PenToolRightClickBehaviour)

enum SnapFlag {
    SnapToNone = 0x0,
    SnapToGuides = 0x1,
    SnapToCanvasEdges = 0x2,
    SnapToAll = SnapToGuides | SnapToCanvasEdges
};
Q_DECLARE_FLAGS(SnapFlags, SnapFlag)
Q_FLAG_NS(SnapFlags)

enum SelectionModification {
    NoSelectionModification,
    SelectionPaste,
    SelectionMove,
    SelectionFlip,
    SelectionRotate,
    SelectionHsl
};
Q_ENUM_NS(SelectionModification)

enum AdjustmentAction {
    RollbackAdjustment,
    CommitAdjustment
};
Q_ENUM_NS(AdjustmentAction)

} // namespace CanvasTypes

Q_DECLARE_OPERATORS_FOR_FLAGS(CanvasTypes::SnapFlags)

#endif // CANVASTYPES_H
