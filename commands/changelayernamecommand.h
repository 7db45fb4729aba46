#ifndef CHANGELAYERNAMECOMMAND_H
#define CHANGELAYERNAMECOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QString>

class LayeredImageProject;

// Renames a layer.
class ChangeLayerNameCommand : public UndoCommand
{
public:
    ChangeLayerNameCommand(LayeredImageProject *project, int layerIndex,
            const QString &previousName, const QString &newName, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    friend QDebug operator<<(QDebug debug, const ChangeLayerNameCommand *command);

    LayeredImageProject *mProject = nullptr;
    int mLayerIndex = 0;
    QString mPreviousName;
    QString mNewName;
};

QDebug operator<<(QDebug debug, const ChangeLayerNameCommand *command);

#endif // CHANGELAYERNAMECOMMAND_H
