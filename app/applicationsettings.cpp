#include "app/applicationsettings.h"

#include <QFile>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QUrl>

Q_LOGGING_CATEGORY(lcApplicationSettings, "app.applicationsettings")

namespace {

constexpr int maximumRecentFiles = 20;
const QString recentFilesKey = QStringLiteral("recentFiles");

// The platform's first binding for a standard action, computed when asked since it depends on the
// platform theme in use.
QString standardShortcut(QKeySequence::StandardKey key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString localFileOf(const QString &urlText)
{
    return QUrl(urlText, QUrl::TolerantMode).toLocalFile();
}

} // namespace

ApplicationSettings::ApplicationSettings(QObject *parent)
    : QSettings(parent)
{
    qCDebug(lcApplicationSettings) << "Loading settings from" << fileName();
}

template<typename T>
T ApplicationSettings::storedOrDefault(const QString &key, const T &defaultValue) const
{
    return contains(key) ? value(key).template value<T>() : defaultValue;
}

// Writes the key only when the effective value changes; returns whether it did.
template<typename T>
bool ApplicationSettings::store(const QString &key, const T &defaultValue, const T &newValue)
{
    if (newValue == storedOrDefault(key, defaultValue))
        return false;

    setValue(key, QVariant::fromValue(newValue));
    return true;
}

// Getter, setter and default of one setting; every setting works the same way.
#define VEXLO_SETTING(Type, ParameterType, key, Key, getter, setter, defaultValue)                 \
    Type ApplicationSettings::getter() const                                                       \
    {                                                                                              \
        return storedOrDefault(QStringLiteral(#key), default##Key());                              \
    }                                                                                              \
    void ApplicationSettings::setter(ParameterType value)                                          \
    {                                                                                              \
        if (store(QStringLiteral(#key), default##Key(), value))                                    \
            emit key##Changed();                                                                   \
    }                                                                                              \
    Type ApplicationSettings::default##Key() const                                                 \
    {                                                                                              \
        return defaultValue;                                                                       \
    }

VEXLO_SETTING(bool, bool, loadLastOnStartup, LoadLastOnStartup, loadLastOnStartup,
        setLoadLastOnStartup, false)
VEXLO_SETTING(bool, bool, scrollZoom, ScrollZoom, scrollZoom, setScrollZoom, true)
VEXLO_SETTING(bool, bool, fpsVisible, FpsVisible, isFpsVisible, setFpsVisible, false)
VEXLO_SETTING(bool, bool, showCurrentLayerInStatusBar, ShowCurrentLayerInStatusBar,
        showCurrentLayerInStatusBar, setShowCurrentLayerInStatusBar, true)
VEXLO_SETTING(
        bool, bool, gesturesEnabled, GesturesEnabled, areGesturesEnabled, setGesturesEnabled, false)
VEXLO_SETTING(bool, bool, autoSwatchEnabled, AutoSwatchEnabled, isAutoSwatchEnabled,
        setAutoSwatchEnabled, false)
VEXLO_SETTING(bool, bool, alwaysShowCrosshair, AlwaysShowCrosshair, isAlwaysShowCrosshair,
        setAlwaysShowCrosshair, false)
VEXLO_SETTING(qreal, qreal, windowOpacity, WindowOpacity, windowOpacity, setWindowOpacity, 1.0)
VEXLO_SETTING(QColor, const QColor &, checkerColour1, CheckerColour1, checkerColour1,
        setCheckerColour1, QColor(0x44, 0x44, 0x44))
VEXLO_SETTING(QColor, const QColor &, checkerColour2, CheckerColour2, checkerColour2,
        setCheckerColour2, QColor(0x7e, 0x7e, 0x7e))
// 0 is ImageCanvas::PenToolRightClickAppliesEraser, named by its number so that the settings
// need nothing of the canvas.
VEXLO_SETTING(int, int, penToolRightClickBehaviour, PenToolRightClickBehaviour,
        penToolRightClickBehaviour, setPenToolRightClickBehaviour, 0)
VEXLO_SETTING(QString, const QString &, language, Language, language, setLanguage,
        QStringLiteral("en_GB"))

QStringList ApplicationSettings::recentFiles() const
{
    return storedOrDefault(recentFilesKey, QStringList());
}

void ApplicationSettings::setRecentFiles(const QStringList &files)
{
    setValue(recentFilesKey, files);
}

void ApplicationSettings::addRecentFile(const QString &filePath)
{
    QStringList files = recentFiles();
    files.removeOne(filePath);
    files.prepend(filePath);
    if (files.size() > maximumRecentFiles)
        files.removeLast();

    setRecentFiles(files);
    emit recentFilesChanged();
}

void ApplicationSettings::removeInvalidRecentFiles()
{
    if (!contains(recentFilesKey))
        return;

    QStringList files = recentFiles();
    const qsizetype removed = files.removeIf([](const QString &file) {
        return file.isEmpty() || !QFile::exists(localFileOf(file));
    });
    setRecentFiles(files);
    if (removed > 0)
        emit recentFilesChanged();
}

void ApplicationSettings::clearRecentFiles()
{
    if (recentFiles().isEmpty())
        return;

    setRecentFiles(QStringList());
    emit recentFilesChanged();
}

QString ApplicationSettings::displayableFilePath(const QString &filePath) const
{
    return localFileOf(filePath);
}

#define VEXLO_SHORTCUT(key, Key, defaultValue)                                                     \
    VEXLO_SETTING(QString, const QString &, key, Key, key, set##Key, defaultValue)

VEXLO_SHORTCUT(newShortcut, NewShortcut, standardShortcut(QKeySequence::New))
VEXLO_SHORTCUT(openShortcut, OpenShortcut, standardShortcut(QKeySequence::Open))
VEXLO_SHORTCUT(saveShortcut, SaveShortcut, standardShortcut(QKeySequence::Save))
VEXLO_SHORTCUT(saveAsShortcut, SaveAsShortcut, standardShortcut(QKeySequence::SaveAs))
VEXLO_SHORTCUT(exportShortcut, ExportShortcut, QStringLiteral("Ctrl+Shift+E"))
VEXLO_SHORTCUT(closeShortcut, CloseShortcut, standardShortcut(QKeySequence::Close))
VEXLO_SHORTCUT(revertShortcut, RevertShortcut, QStringLiteral("Ctrl+Shift+R"))
VEXLO_SHORTCUT(quitShortcut, QuitShortcut, standardShortcut(QKeySequence::Quit))
VEXLO_SHORTCUT(undoShortcut, UndoShortcut, standardShortcut(QKeySequence::Undo))
VEXLO_SHORTCUT(redoShortcut, RedoShortcut, standardShortcut(QKeySequence::Redo))
VEXLO_SHORTCUT(flipHorizontallyShortcut, FlipHorizontallyShortcut, QStringLiteral("H"))
VEXLO_SHORTCUT(flipVerticallyShortcut, FlipVerticallyShortcut, QStringLiteral("V"))
VEXLO_SHORTCUT(resizeCanvasShortcut, ResizeCanvasShortcut, QStringLiteral("Ctrl+Shift+C"))
VEXLO_SHORTCUT(resizeImageShortcut, ResizeImageShortcut, QStringLiteral("Ctrl+Shift+I"))
VEXLO_SHORTCUT(moveContentsShortcut, MoveContentsShortcut, QStringLiteral("Alt+Shift+C"))
VEXLO_SHORTCUT(gridVisibleShortcut, GridVisibleShortcut, QStringLiteral("Ctrl+'"))
VEXLO_SHORTCUT(rulersVisibleShortcut, RulersVisibleShortcut, QStringLiteral("Ctrl+R"))
VEXLO_SHORTCUT(guidesVisibleShortcut, GuidesVisibleShortcut, QStringLiteral("Ctrl+;"))
VEXLO_SHORTCUT(centreShortcut, CentreShortcut, QStringLiteral("Ctrl+Space"))
VEXLO_SHORTCUT(zoomInShortcut, ZoomInShortcut, standardShortcut(QKeySequence::ZoomIn))
VEXLO_SHORTCUT(zoomOutShortcut, ZoomOutShortcut, standardShortcut(QKeySequence::ZoomOut))
VEXLO_SHORTCUT(splitScreenShortcut, SplitScreenShortcut, QStringLiteral("Ctrl+E"))
VEXLO_SHORTCUT(splitterLockedShortcut, SplitterLockedShortcut, QStringLiteral("Ctrl+Alt+E"))
VEXLO_SHORTCUT(animationPlaybackShortcut, AnimationPlaybackShortcut, QStringLiteral("A"))
VEXLO_SHORTCUT(optionsShortcut, OptionsShortcut, QStringLiteral("Ctrl+Alt+T"))
VEXLO_SHORTCUT(penToolShortcut, PenToolShortcut, QStringLiteral("B"))
VEXLO_SHORTCUT(eyeDropperToolShortcut, EyeDropperToolShortcut, QStringLiteral("I"))
VEXLO_SHORTCUT(eraserToolShortcut, EraserToolShortcut, QStringLiteral("E"))
VEXLO_SHORTCUT(fillToolShortcut, FillToolShortcut, QStringLiteral("G"))
VEXLO_SHORTCUT(selectionToolShortcut, SelectionToolShortcut, QStringLiteral("M"))
VEXLO_SHORTCUT(noteToolShortcut, NoteToolShortcut, QStringLiteral("N"))
VEXLO_SHORTCUT(toolModeShortcut, ToolModeShortcut, QStringLiteral("T"))
VEXLO_SHORTCUT(decreaseToolSizeShortcut, DecreaseToolSizeShortcut, QStringLiteral("["))
VEXLO_SHORTCUT(increaseToolSizeShortcut, IncreaseToolSizeShortcut, QStringLiteral("]"))
VEXLO_SHORTCUT(swatchLeftShortcut, SwatchLeftShortcut, QStringLiteral("A"))
VEXLO_SHORTCUT(swatchRightShortcut, SwatchRightShortcut, QStringLiteral("D"))
VEXLO_SHORTCUT(swatchUpShortcut, SwatchUpShortcut, QStringLiteral("W"))
VEXLO_SHORTCUT(swatchDownShortcut, SwatchDownShortcut, QStringLiteral("S"))
VEXLO_SHORTCUT(fullScreenToggleShortcut, FullScreenToggleShortcut, QStringLiteral("F11"))
VEXLO_SHORTCUT(selectNextLayerUpShortcut, SelectNextLayerUpShortcut, QStringLiteral("Ctrl+Up"))
VEXLO_SHORTCUT(
        selectNextLayerDownShortcut, SelectNextLayerDownShortcut, QStringLiteral("Ctrl+Down"))

#undef VEXLO_SHORTCUT
#undef VEXLO_SETTING

// Every property whose name ends in "Shortcut" is a shortcut setting stored under that name.
QStringList ApplicationSettings::shortcutKeys() const
{
    QStringList keys;
    const QMetaObject *meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name.endsWith(QLatin1String("Shortcut")))
            keys.append(name);
    }
    return keys;
}

void ApplicationSettings::resetShortcutsToDefaults()
{
    static const QStringList keys = shortcutKeys();
    resetKeys(keys);
}

// Every writable property is a preference stored under its name.
QStringList ApplicationSettings::preferenceKeys() const
{
    QStringList keys;
    const QMetaObject *meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isWritable())
            keys.append(QString::fromLatin1(meta->property(i).name()));
    }
    return keys;
}

void ApplicationSettings::resetToDefaults()
{
    static const QStringList keys = preferenceKeys();
    resetKeys(keys);
}

void ApplicationSettings::resetKeys(const QStringList &keys)
{
    // Bound shortcuts must learn of every key whose effective value the reset changes, or they
    // would keep the old sequence until the next start.
    const QMetaObject *meta = metaObject();
    for (const QString &key : keys) {
        if (!contains(key))
            continue;

        const QMetaProperty property = meta->property(
                meta->indexOfProperty(key.toLatin1().constData()));
        const QVariant before = property.read(this);
        remove(key);
        if (property.read(this) != before)
            property.notifySignal().invoke(this);
    }
}

QStringList ApplicationSettings::standardKeySequences(int standardKey) const
{
    QStringList sequences;
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(
            QKeySequence::StandardKey(standardKey));
    for (const QKeySequence &binding : bindings)
        sequences.append(binding.toString(QKeySequence::PortableText));
    return sequences;
}
