#ifndef ADDGUIDESCOMMAND_H
#define ADDGUIDESCOMMAND_H

#include "projects/guide.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QList>

class Project;

// Adds guides to a project; undo removes exactly the added values.
class AddGuidesCommand : public UndoCommand
{
public:
    AddGuidesCommand(Project *project, const QList<Guide> &guides, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    friend QDebug operator<<(QDebug debug, const AddGuidesCommand *command);

    Project *mProject = nullptr;
    QList<Guide> mGuides;
};

QDebug operator<<(QDebug debug, const AddGuidesCommand *command);

#endif // ADDGUIDESCOMMAND_H
