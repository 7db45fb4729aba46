/*
 * Copies the canvas's view settings into a keyed state container and back. save() asks the
 * canvas's parts for their values and stores them under the string keys below, and restore() reads
 * the same keys and sets the values on the same parts, so a setting has to be added to both.
 * Enumerations are stored as key names instead of numbers, and panes as nested maps. The class
 * holds references to the parts, which must outlive it, and has no state of its own.
 */
#include "canvas/canvasviewstate.h"

#include "canvas/canvasguides.h"
#include "canvas/canvasnotes.h"
#include "canvas/canvasselection.h"
#include "canvas/canvasview.h"
#include "canvas/tooloptions.h"
#include "projects/serialisablestate.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>

Q_LOGGING_CATEGORY(lcCanvasUiState, "app.canvas.uistate")

namespace {

// These strings are what a stored state is looked up by: after a change to one, a value stored
// under the old string is no longer found and restore() treats it as missing.
const QString lastFillToolUsedKey = QStringLiteral("lastFillToolUsed");
const QString firstPaneKey = QStringLiteral("firstPane");
const QString secondPaneKey = QStringLiteral("secondPane");
const QString rulersVisibleKey = QStringLiteral("rulersVisible");
const QString guidesVisibleKey = QStringLiteral("guidesVisible");
const QString guidesLockedKey = QStringLiteral("guidesLocked");
const QString notesVisibleKey = QStringLiteral("notesVisible");
const QString snapSelectionsToKey = QStringLiteral("snapSelectionsTo");
const QString animationMarkersVisibleKey = QStringLiteral("animationMarkersVisible");
const QString splitScreenKey = QStringLiteral("splitScreen");
// Holds whether the splitter can be dragged, despite its name.
const QString splitterLockedKey = QStringLiteral("splitterLocked");

QVariantMap paneMap(const CanvasPane *pane)
{
    // The pane writes itself as JSON, and the conversion to a variant map lets readPane() rebuild
    // the same object from the container.
    QJsonObject json;
    pane->write(json);
    return json.toVariantMap();
}

// Reads a pane's map if the state has one; returns whether it had.
bool readPane(const SerialisableState &state, const QString &key, CanvasPane *pane)
{
    if (!state.contains(key))
        return false;
    pane->read(QJsonObject::fromVariantMap(state.value(key).toMap()));
    return true;
}

bool boolValue(const SerialisableState &state, const QString &key, bool defaultValue)
{
    return state.value(key, defaultValue).toBool();
}

} // namespace

CanvasViewState::CanvasViewState(CanvasView &view, ToolOptions &options, CanvasGuides &guides,
        CanvasNotes &notes, CanvasSelection &selection)
    : mView(view)
    , mOptions(options)
    , mGuides(guides)
    , mNotes(notes)
    , mSelection(selection)
{}

void CanvasViewState::save(SerialisableState &state) const
{
    qCDebug(lcCanvasUiState) << "saving UI state...";
    const QMetaEnum tools = QMetaEnum::fromType<CanvasTypes::Tool>();
    const QMetaEnum snapFlags = QMetaEnum::fromType<CanvasTypes::SnapFlags>();
    // valueToKeys() joins the names of the set flags with "|", the form that keysToValue() takes
    // apart again in restore().
    QString snapSelectionsTo = QString::fromLatin1(
            snapFlags.valueToKeys(mSelection.snapTo().toInt()));
    if (snapSelectionsTo.isEmpty())
        snapSelectionsTo = QStringLiteral("SnapToNone");

    state.setValue(lastFillToolUsedKey,
            QString::fromLatin1(tools.valueToKey(mOptions.lastFillToolUsed())));
    state.setValue(firstPaneKey, paneMap(mView.firstPane()));
    state.setValue(secondPaneKey, paneMap(mView.secondPane()));
    state.setValue(rulersVisibleKey, mGuides.areRulersVisible());
    state.setValue(guidesVisibleKey, mGuides.areGuidesVisible());
    state.setValue(guidesLockedKey, mGuides.areGuidesLocked());
    state.setValue(notesVisibleKey, mNotes.areNotesVisible());
    state.setValue(snapSelectionsToKey, snapSelectionsTo);
    state.setValue(animationMarkersVisibleKey, mView.areAnimationMarkersVisible());
    state.setValue(splitScreenKey, mView.isSplitScreen());
    // Neither this line nor restore() inverts the value, so the two agree; negating only one of
    // them would flip the splitter at each reopening.
    state.setValue(splitterLockedKey, mView.splitter()->isEnabled());
    qCDebug(lcCanvasUiState) << "... saved UI state:" << state.map();
}

void CanvasViewState::restore(const SerialisableState &state)
{
    qCDebug(lcCanvasUiState) << "restoring UI state:" << state.map();

    if (state.contains(lastFillToolUsedKey)) {
        const QMetaEnum tools = QMetaEnum::fromType<CanvasTypes::Tool>();
        bool ok = false;
        const int tool = tools.keyToValue(
                state.value(lastFillToolUsedKey).toString().toLocal8Bit().constData(), &ok);
        // A word that names no tool leaves the last fill tool as it is.
        if (ok)
            mOptions.setLastFillToolUsed(CanvasTypes::Tool(tool));
    }

    // Both panes are read before the split is set, and the two results decide at the end whether
    // default sizes are needed.
    const bool hadFirstPane = readPane(state, firstPaneKey, mView.firstPane());
    const bool hadSecondPane = readPane(state, secondPaneKey, mView.secondPane());

    mGuides.setRulersVisible(boolValue(state, rulersVisibleKey, true));
    mGuides.setGuidesVisible(boolValue(state, guidesVisibleKey, true));
    mGuides.setGuidesLocked(boolValue(state, guidesLockedKey, false));
    mNotes.setNotesVisible(boolValue(state, notesVisibleKey, true));
    const QMetaEnum snapFlags = QMetaEnum::fromType<CanvasTypes::SnapFlags>();
    bool ok = false;
    // One unknown word makes the whole conversion fail, so a partly readable set of flags falls
    // back to no snapping instead of being applied in part.
    const int snapSelectionsTo = snapFlags.keysToValue(state.value(
            snapSelectionsToKey, QStringLiteral("SnapToNone")).toString().toLatin1().constData(),
            &ok);
    mSelection.setSnapTo(ok ? CanvasTypes::SnapFlags(snapSelectionsTo)
                            : CanvasTypes::SnapFlags(CanvasTypes::SnapToNone));
    mView.setAnimationMarkersVisible(boolValue(state, animationMarkersVisibleKey, true));

    // The pane maps have been read by now, hence the request to keep the pane sizes while the
    // split changes.
    mView.setSplitScreen(boolValue(state, splitScreenKey, false), CanvasView::KeepPaneSizes);
    mView.splitter()->setEnabled(boolValue(state, splitterLockedKey, false));

    // One stored pane is enough to keep the layout as read; the defaults are laid out only when
    // neither key was there.
    if (!hadFirstPane && !hadSecondPane) {
        mView.setDefaultPaneSizes();
        mView.centrePanes(true);
    }
    qCDebug(lcCanvasUiState) << "... restored UI state.";
}
