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
{
    qCDebug(mProperty.category) << "constructed" << this;
}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::undo()
{
    qCDebug(mProperty.category) << "undoing" << this;
    apply(mPreviousValue);
}

template<typename Value>
void ChangeLayerPropertyCommand<Value>::redo()
{
    qCDebug(mProperty.category) << "redoing" << this;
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
    mProperty.set(*mProject->layerAt(mLayerIndex), value);
}

template<typename Value>
QDebug ChangeLayerPropertyCommand<Value>::writeDebugForm(
        QDebug debug, const char *className, const ChangeLayerPropertyCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << className << "(0x0)";

    const char *name = command->mProperty.name;
    debug.nospace() << "(" << className << " layerIndex=" << command->mLayerIndex << " previous"
                    << name << "=" << command->mPreviousValue << " new" << name << "="
                    << command->mNewValue << ")";
    return debug;
}

template class ChangeLayerPropertyCommand<QString>;
template class ChangeLayerPropertyCommand<bool>;
template class ChangeLayerPropertyCommand<qreal>;
