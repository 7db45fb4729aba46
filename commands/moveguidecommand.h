#ifndef MOVEGUIDECOMMAND_H
#define MOVEGUIDECOMMAND_H

#include "projects/guide.h"
#include "projects/undocommand.h"

#include <QDebug>

class Project;

// Moves a guide to a new position. Guides are found by value, so undo moves whichever guide now
// lies at the new position with the same orientation back to the previous position.
class MoveGuideCommand : public UndoCommand
{
public:
    MoveGuideCommand(
            Project *project, const Guide &guide, int newPosition, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    Project *mProject = nullptr;
    Guide mGuide;
    int mPreviousPosition = 0;
    int mNewPosition = 0;
};

#endif // MOVEGUIDECOMMAND_H
