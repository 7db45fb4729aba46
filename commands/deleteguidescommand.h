#ifndef DELETEGUIDESCOMMAND_H
#define DELETEGUIDESCOMMAND_H

#include "commands/projectitemcommand.h"
#include "projects/guide.h"

#include <QDebug>
#include <QList>

// Removes guides from a project; undo appends them again at the end of the guide list, in this
// command's order, repeats included.
class DeleteGuidesCommand : public ProjectItemCommand<QList<Guide>>
{
public:
    DeleteGuidesCommand(
            Project *project, const QList<Guide> &guides, UndoCommand *parent = nullptr);
};

#endif // DELETEGUIDESCOMMAND_H
