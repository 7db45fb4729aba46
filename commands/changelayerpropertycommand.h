#ifndef CHANGELAYERPROPERTYCOMMAND_H
#define CHANGELAYERPROPERTYCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QLoggingCategory>

class ImageLayer;
class LayeredImageProject;

// What the commands that change one property of one layer share: redo sets the new value, undo
// the previous one. The kinds differ in the property (its type, name and setter), whether it
// changes the pixels shown, their names and their logging categories. Made for QString, bool and
// qreal.
template<typename Value>
class ChangeLayerPropertyCommand : public UndoCommand
{
public:
    // What a kind tells about its property.
    struct Property
    {
        const QLoggingCategory &(*category)();
        const char *className;
        // As it follows "previous" and "new" in the debug form, e.g. "Name".
        const char *name;
        void (*set)(ImageLayer &layer, const Value &value);
        bool modifiesContents;
    };

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

    // The debug form of every kind: the class name, the layer index and both values.
    static QDebug writeDebugForm(
            QDebug debug, const char *className, const ChangeLayerPropertyCommand *command);

protected:
    ChangeLayerPropertyCommand(const Property &property, LayeredImageProject *project,
            int layerIndex, const Value &previousValue, const Value &newValue, UndoCommand *parent);

private:
    void apply(const Value &value);

    // The form that the log lines show, with the kind's class name.
    friend QDebug operator<<(QDebug debug, const ChangeLayerPropertyCommand *command)
    {
        return writeDebugForm(debug, command->mProperty.className, command);
    }

    const Property &mProperty;
    LayeredImageProject *mProject = nullptr;
    int mLayerIndex = 0;
    Value mPreviousValue;
    Value mNewValue;
};

#endif // CHANGELAYERPROPERTYCOMMAND_H
