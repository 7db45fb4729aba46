#ifndef CANVASVIEWSTATE_H
#define CANVASVIEWSTATE_H

class CanvasGuides;
class CanvasNotes;
class CanvasSelection;
class CanvasView;
class SerialisableState;
class ToolOptions;

// How a canvas showed its project, kept in the project's view-state container so that a project
// reopens as it was left: the panes' zoom and offsets, split screen and splitter, which overlays
// show, guide locking, selection snapping and the last fill tool. It reads and sets them on the
// canvas's parts. The container also holds keys of the user interface's own, which are left alone.
class CanvasViewState
{
public:
    CanvasViewState(CanvasView &view, ToolOptions &options, CanvasGuides &guides,
            CanvasNotes &notes, CanvasSelection &selection);

    void save(SerialisableState &state) const;
    // Keys that are missing take their defaults, except the panes and the last fill tool, which
    // keep what the canvas shows; a project that never saved a view gets centred default panes.
    void restore(const SerialisableState &state);

private:
    CanvasView &mView;
    ToolOptions &mOptions;
    CanvasGuides &mGuides;
    CanvasNotes &mNotes;
    CanvasSelection &mSelection;
};

#endif // CANVASVIEWSTATE_H
