#ifndef CHANGELAYERPROPERTYCOMMAND_H
#define CHANGELAYERPROPERTYCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class ImageLayer;
class LayeredImageProject;

// What the commands that change one property of one layer share: redo sets the new value, undo
// the previous one. The kinds differ in the property (its type, name and setter), whether it
// changes the pixels shown and their names. Made for QString, bool and qreal.
template<typename Value>
class ChangeLayerPropertyCommand : public UndoCommand
{
public:
    // What a kind tells about its property.
    struct Property
    {
        // As it follows "previous" and "new" in the debug form, e.g. "Name".
        const char *name;
        void (*set)(ImageLayer &layer, const Value &value);
        bool modifiesContents;
    };

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    ChangeLayerPropertyCommand(const Property &property, LayeredImageProject *project,
            int layerIndex, const Value &previousValue, const Value &newValue, UndoCommand *parent);

    // The layer index and both values.
    void writeFields(QDebug &debug) const override;

private:
    void apply(const Value &value);

    const Property &mProperty;
    LayeredImageProject *mProject = nullptr;
    int mLayerIndex = 0;
    Value mPreviousValue;
    Value mNewValue;
};

#endif // CHANGELAYERPROPERTYCOMMAND_H
