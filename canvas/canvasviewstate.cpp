#include "canvas/canvasviewstate.h"

#include "canvas/imagecanvas.h"
#include "canvas/tooloptions.h"
#include "projects/serialisablestate.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>

Q_LOGGING_CATEGORY(lcCanvasUiState, "app.canvas.uistate")

namespace {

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

void CanvasViewState::save(ImageCanvas &canvas, SerialisableState &state)
{
    qCDebug(lcCanvasUiState) << "saving UI state...";
    const QMetaEnum tools = QMetaEnum::fromType<ImageCanvas::Tool>();
    const QMetaEnum snapFlags = QMetaEnum::fromType<ImageCanvas::SnapFlags>();
    QString snapSelectionsTo = QString::fromLatin1(
            snapFlags.valueToKeys(canvas.snapSelectionsTo().toInt()));
    if (snapSelectionsTo.isEmpty())
        snapSelectionsTo = QStringLiteral("SnapToNone");

    state.setValue(
            lastFillToolUsedKey, QString::fromLatin1(tools.valueToKey(canvas.lastFillToolUsed())));
    state.setValue(firstPaneKey, paneMap(canvas.firstPane()));
    state.setValue(secondPaneKey, paneMap(canvas.secondPane()));
    state.setValue(rulersVisibleKey, canvas.areRulersVisible());
    state.setValue(guidesVisibleKey, canvas.areGuidesVisible());
    state.setValue(guidesLockedKey, canvas.areGuidesLocked());
    state.setValue(notesVisibleKey, canvas.areNotesVisible());
    state.setValue(snapSelectionsToKey, snapSelectionsTo);
    state.setValue(animationMarkersVisibleKey, canvas.areAnimationMarkersVisible());
    state.setValue(splitScreenKey, canvas.isSplitScreen());
    state.setValue(splitterLockedKey, canvas.splitter()->isEnabled());
    qCDebug(lcCanvasUiState) << "... saved UI state:" << state.map();
}

void CanvasViewState::restore(ImageCanvas &canvas, const SerialisableState &state)
{
    qCDebug(lcCanvasUiState) << "restoring UI state:" << state.map();

    if (state.contains(lastFillToolUsedKey)) {
        const QMetaEnum tools = QMetaEnum::fromType<ImageCanvas::Tool>();
        bool ok = false;
        const int tool = tools.keyToValue(
                state.value(lastFillToolUsedKey).toString().toLocal8Bit().constData(), &ok);
        // A word that names no tool leaves the last fill tool as it is.
        if (ok)
            canvas.toolOptions()->setLastFillToolUsed(ImageCanvas::Tool(tool));
    }

    const bool hadFirstPane = readPane(state, firstPaneKey, canvas.firstPane());
    const bool hadSecondPane = readPane(state, secondPaneKey, canvas.secondPane());

    canvas.setRulersVisible(boolValue(state, rulersVisibleKey, true));
    canvas.setGuidesVisible(boolValue(state, guidesVisibleKey, true));
    canvas.setGuidesLocked(boolValue(state, guidesLockedKey, false));
    canvas.setNotesVisible(boolValue(state, notesVisibleKey, true));
    const QMetaEnum snapFlags = QMetaEnum::fromType<ImageCanvas::SnapFlags>();
    bool ok = false;
    const int snapSelectionsTo = snapFlags.keysToValue(state.value(
            snapSelectionsToKey, QStringLiteral("SnapToNone")).toString().toLatin1().constData(),
            &ok);
    canvas.setSnapSelectionsTo(ok ? ImageCanvas::SnapFlags(snapSelectionsTo)
                                  : ImageCanvas::SnapFlags(ImageCanvas::SnapToNone));
    canvas.setAnimationMarkersVisible(boolValue(state, animationMarkersVisibleKey, true));

    CanvasView *view = canvas.view();
    view->setSplitScreen(boolValue(state, splitScreenKey, false), CanvasView::KeepPaneSizes);
    canvas.splitter()->setEnabled(boolValue(state, splitterLockedKey, false));

    if (!hadFirstPane && !hadSecondPane) {
        view->setDefaultPaneSizes();
        view->centrePanes(true);
    }
    qCDebug(lcCanvasUiState) << "... restored UI state.";
}
