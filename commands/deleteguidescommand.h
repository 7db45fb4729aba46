#ifndef DELETEGUIDESCOMMAND_H
#define DELETEGUIDESCOMMAND_H

#include "projects/guide.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QList>

class Project;

// Removes guides from a project; undo appends them again at the end of the guide list, in this
// command's order, repeats included.
class DeleteGuidesCommand : public UndoCommand
{
public:
    DeleteGuidesCommand(
            Project *project, const QList<Guide> &guides, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    friend QDebug operator<<(QDebug debug, const DeleteGuidesCommand *command);

    Project *mProject = nullptr;
    QList<Guide> mGuides;
};

QDebug operator<<(QDebug debug, const DeleteGuidesCommand *command);

#endif // DELETEGUIDESCOMMAND_H
