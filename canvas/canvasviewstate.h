#ifndef CANVASVIEWSTATE_H
#define CANVASVIEWSTATE_H

class ImageCanvas;
class SerialisableState;

// How a canvas showed its project, kept in the project's view-state container so that a project
// reopens as it was left: the panes' zoom and offsets, split screen and splitter, which overlays
// show, guide locking, selection snapping and the last fill tool. The container also holds keys of
// the user interface's own, which are left alone.
class CanvasViewState
{
public:
    static void save(ImageCanvas &canvas, SerialisableState &state);
    // Keys that are missing take their defaults, except the panes and the last fill tool, which
    // keep what the canvas shows; a project that never saved a view gets centred default panes.
    static void restore(ImageCanvas &canvas, const SerialisableState &state);
};

#endif // CANVASVIEWSTATE_H
