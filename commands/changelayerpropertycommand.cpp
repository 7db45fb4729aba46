/*
 * Carries out undo and redo for one layer property by sending the stored old or new value through
 * apply() to the setter in the property's descriptor. The descriptor is held by reference and has
 * to outlive the command.
 */
#include "commands/changelayerpropertycommand.h"

#include "projects/layeredimageproject.h"

template<typename Value>
ChangeLayerPropertyCommand<Value>::ChangeLayerPropertyCommand(const Property &property,
        LayeredImageProject *project, int layerIndex, const Value &previousValue,
        const Value &newValue, UndoCommand *parent)
    : UndoCommand(parent)
    , mProperty(property)
    , mProject(project)
    , mLayerIndex(layerIndex)
    , mPreviousValue(previousValue)
    , mNewValue(newValue)
{}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::undo()
{
    logUndoing();
    apply(mPreviousValue);
}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::redo()
{
    logRedoing();
    apply(mNewValue);
}

template<typename Value>
bool ChangeLayerPropertyCommand<Value>::modifiesContents() const
{
    return mProperty.modifiesContents;
}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::apply(const Value &value)
{
    // Looked up by index each time, so the index must name the same layer as at construction;
    // undoing and redoing in stack order keeps that true.
    mProperty.set(*mProject->layerAt(mLayerIndex), value);
}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::writeFields(QDebug &debug) const
{
    const char *name = mProperty.name;
    debug << " layerIndex=" << mLayerIndex << " previous" << name << "=" << mPreviousValue << " new"
          << name << "=" << mNewValue;
}

// The member definitions are in a .cpp file, so a further value type needs its own instantiation
// here or its users won't link.
template class ChangeLayerPropertyCommand<QString>;
template class ChangeLayerPropertyCommand<bool>;
template class ChangeLayerPropertyCommand<qreal>;
