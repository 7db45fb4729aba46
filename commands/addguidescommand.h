#ifndef ADDGUIDESCOMMAND_H
#define ADDGUIDESCOMMAND_H

#include "commands/projectitemcommand.h"
#include "projects/guide.h"

#include <QDebug>
#include <QList>

// Adds guides to a project; undo removes exactly the added values.
class AddGuidesCommand : public ProjectItemCommand<QList<Guide>>
{
public:
    AddGuidesCommand(Project *project, const QList<Guide> &guides, UndoCommand *parent = nullptr);
};

#endif // ADDGUIDESCOMMAND_H
