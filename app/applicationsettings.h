#ifndef APPLICATIONSETTINGS_H
#define APPLICATIONSETTINGS_H

#include <QColor>
#include <QSettings>
#include <QStringList>
#include <QVariant>

// Every shortcut setting, in the order of the properties, each written once here: the property,
// which is also its key in the store; the same with a capital, for the setter's name; the default,
// a standard key of the platform or a sequence in portable text; the name the options dialog
// shows; Image or Tileset for a shortcut that the dialog knows to act only in that kind of
// project, so that it may share a sequence with those of the other kind, else Every; and its row
// in the options dialog, or -1 for none (the user keeps the stored sequence).
#define VEXLO_SHORTCUT_SETTINGS(X)                                                                 \
    X(newShortcut, NewShortcut, QKeySequence::New, "New Project", Every, 0)                        \
    X(openShortcut, OpenShortcut, QKeySequence::Open, "Open Project", Every, 1)                    \
    X(saveShortcut, SaveShortcut, QKeySequence::Save, "Save Project", Every, 2)                    \
    X(saveAsShortcut, SaveAsShortcut, QKeySequence::SaveAs, "Save Project As", Every, 3)           \
    X(exportShortcut, ExportShortcut, "Ctrl+Shift+E", "Export Project", Every, 4)                  \
    X(closeShortcut, CloseShortcut, QKeySequence::Close, "Close Project", Every, 5)                \
    X(revertShortcut, RevertShortcut, "Ctrl+Shift+R", "Revert To Last Save", Every, 6)             \
    X(quitShortcut, QuitShortcut, QKeySequence::Quit, "Quit", Every, -1)                           \
    X(undoShortcut, UndoShortcut, QKeySequence::Undo, "Undo Action", Every, 7)                     \
    X(redoShortcut, RedoShortcut, QKeySequence::Redo, "Redo Action", Every, 8)                     \
    X(flipHorizontallyShortcut, FlipHorizontallyShortcut, "H", "Flip Horizontally", Image, 9)      \
    X(flipVerticallyShortcut, FlipVerticallyShortcut, "V", "Flip Vertically", Image, 10)           \
    X(resizeCanvasShortcut, ResizeCanvasShortcut, "Ctrl+Shift+C", "Resize Canvas", Every, 11)      \
    X(resizeImageShortcut, ResizeImageShortcut, "Ctrl+Shift+I", "Resize Image", Image, 12)         \
    X(moveContentsShortcut, MoveContentsShortcut, "Alt+Shift+C", "Move Contents", Image, 13)       \
    X(gridVisibleShortcut, GridVisibleShortcut, "Ctrl+'", "Toggle Grid Visibility", Tileset, 17)   \
    X(rulersVisibleShortcut, RulersVisibleShortcut, "Ctrl+R", "Toggle Ruler Visibility", Every,    \
            18)                                                                                    \
    X(guidesVisibleShortcut, GuidesVisibleShortcut, "Ctrl+;", "Toggle Guide Visibility", Every,    \
            19)                                                                                    \
    X(centreShortcut, CentreShortcut, "Ctrl+Space", "Centre View", Every, 14)                      \
    X(zoomInShortcut, ZoomInShortcut, QKeySequence::ZoomIn, "Zoom In", Every, 15)                  \
    X(zoomOutShortcut, ZoomOutShortcut, QKeySequence::ZoomOut, "Zoom Out", Every, 16)              \
    X(splitScreenShortcut, SplitScreenShortcut, "Ctrl+E", "Toggle Split Screen", Every, 20)        \
    X(splitterLockedShortcut, SplitterLockedShortcut, "Ctrl+Alt+E", "Lock Splitter", Every, -1)    \
    X(animationPlaybackShortcut, AnimationPlaybackShortcut, "A", "Animation Playback", Image, 21)  \
    X(optionsShortcut, OptionsShortcut, "Ctrl+Alt+T", "Options", Every, 22)                        \
    X(penToolShortcut, PenToolShortcut, "B", "Pen Tool", Every, 23)                                \
    X(eyeDropperToolShortcut, EyeDropperToolShortcut, "I", "Eye Dropper Tool", Every, 24)          \
    X(eraserToolShortcut, EraserToolShortcut, "E", "Eraser Tool", Every, 26)                       \
    X(fillToolShortcut, FillToolShortcut, "G", "Fill Tool", Every, 25)                             \
    X(selectionToolShortcut, SelectionToolShortcut, "M", "Selection Tool", Image, 27)              \
    X(noteToolShortcut, NoteToolShortcut, "N", "Note Tool", Every, -1)                             \
    X(toolModeShortcut, ToolModeShortcut, "T", "Toggle Tool Mode", Tileset, 28)                    \
    X(decreaseToolSizeShortcut, DecreaseToolSizeShortcut, "[", "Decrease Tool Size", Every, 29)    \
    X(increaseToolSizeShortcut, IncreaseToolSizeShortcut, "]", "Increase Tool Size", Every, 30)    \
    X(swatchLeftShortcut, SwatchLeftShortcut, "A", "Move Swatch Selection Left", Tileset, 31)      \
    X(swatchRightShortcut, SwatchRightShortcut, "D", "Move Swatch Selection Right", Tileset, 32)   \
    X(swatchUpShortcut, SwatchUpShortcut, "W", "Move Swatch Selection Up", Tileset, 33)            \
    X(swatchDownShortcut, SwatchDownShortcut, "S", "Move Swatch Selection Down", Tileset, 34)      \
    X(fullScreenToggleShortcut, FullScreenToggleShortcut, "F11", "Toggle fullscreen", Every, 35)   \
    X(selectNextLayerUpShortcut, SelectNextLayerUpShortcut, "Ctrl+Up", "Select Next Layer Up",     \
            Every, 36)                                                                             \
    X(selectNextLayerDownShortcut, SelectNextLayerDownShortcut, "Ctrl+Down",                       \
            "Select Next Layer Down", Every, 37)

// What the class declares for each shortcut setting.
#define VEXLO_SHORTCUT_PROPERTY(key, Key, defaultSequence, name, kind, row)                        \
    Q_PROPERTY(QString key READ key WRITE set##Key NOTIFY key##Changed)
#define VEXLO_SHORTCUT_ACCESSORS(key, Key, defaultSequence, name, kind, row)                       \
    QString key() const;                                                                           \
    void set##Key(const QString &shortcut);                                                        \
    QString default##Key() const;
#define VEXLO_SHORTCUT_SIGNAL(key, Key, defaultSequence, name, kind, row) void key##Changed();

// The user's preferences, recent files and keyboard shortcuts, kept in the platform's per-user
// settings store. Defaults live here and are never written: a key is stored only when a setter
// changes the effective value, and every read goes to the store.
class ApplicationSettings : public QSettings
{
    Q_OBJECT
    Q_PROPERTY(bool loadLastOnStartup READ loadLastOnStartup WRITE setLoadLastOnStartup NOTIFY
                    loadLastOnStartupChanged)
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    Q_PROPERTY(bool scrollZoom READ scrollZoom WRITE setScrollZoom NOTIFY scrollZoomChanged)
    Q_PROPERTY(bool fpsVisible READ isFpsVisible WRITE setFpsVisible NOTIFY fpsVisibleChanged)
    Q_PROPERTY(bool showCurrentLayerInStatusBar READ showCurrentLayerInStatusBar WRITE
                    setShowCurrentLayerInStatusBar NOTIFY showCurrentLayerInStatusBarChanged)
    Q_PROPERTY(bool gesturesEnabled READ areGesturesEnabled WRITE setGesturesEnabled NOTIFY
                    gesturesEnabledChanged)
    Q_PROPERTY(bool autoSwatchEnabled READ isAutoSwatchEnabled WRITE setAutoSwatchEnabled NOTIFY
                    autoSwatchEnabledChanged)
    Q_PROPERTY(bool alwaysShowCrosshair READ isAlwaysShowCrosshair WRITE setAlwaysShowCrosshair
                    NOTIFY alwaysShowCrosshairChanged)
    Q_PROPERTY(qreal windowOpacity READ windowOpacity WRITE setWindowOpacity NOTIFY
                    windowOpacityChanged)
    Q_PROPERTY(QColor checkerColour1 READ checkerColour1 WRITE setCheckerColour1 NOTIFY
                    checkerColour1Changed)
    Q_PROPERTY(QColor checkerColour2 READ checkerColour2 WRITE setCheckerColour2 NOTIFY
                    checkerColour2Changed)
    Q_PROPERTY(int penToolRightClickBehaviour READ penToolRightClickBehaviour WRITE
                    setPenToolRightClickBehaviour NOTIFY penToolRightClickBehaviourChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // The shortcut settings' properties, each with its getter, setter, default and signal below.
    VEXLO_SHORTCUT_SETTINGS(VEXLO_SHORTCUT_PROPERTY)
    // The options dialog's shortcut rows, in their order, and the shortcut settings without a
    // row: maps of "key" (the setting), "name" (the shown name) and, for a shortcut that acts in
    // one kind of project only, "only" ("image" or "tileset").
    Q_PROPERTY(QVariantList shortcutRows READ shortcutRows CONSTANT)
    Q_PROPERTY(QVariantList shortcutsWithoutRow READ shortcutsWithoutRow CONSTANT)

public:
    explicit ApplicationSettings(QObject *parent = nullptr);

    bool loadLastOnStartup() const;
    void setLoadLastOnStartup(bool value);
    bool defaultLoadLastOnStartup() const;

    QStringList recentFiles() const;

    bool scrollZoom() const;
    void setScrollZoom(bool value);
    bool defaultScrollZoom() const;

    bool isFpsVisible() const;
    void setFpsVisible(bool value);
    bool defaultFpsVisible() const;

    bool showCurrentLayerInStatusBar() const;
    void setShowCurrentLayerInStatusBar(bool value);
    bool defaultShowCurrentLayerInStatusBar() const;

    bool areGesturesEnabled() const;
    void setGesturesEnabled(bool value);
    bool defaultGesturesEnabled() const;

    bool isAutoSwatchEnabled() const;
    void setAutoSwatchEnabled(bool value);
    bool defaultAutoSwatchEnabled() const;

    bool isAlwaysShowCrosshair() const;
    void setAlwaysShowCrosshair(bool value);
    bool defaultAlwaysShowCrosshair() const;

    qreal windowOpacity() const;
    void setWindowOpacity(qreal value);
    qreal defaultWindowOpacity() const;

    QColor checkerColour1() const;
    void setCheckerColour1(const QColor &value);
    QColor defaultCheckerColour1() const;

    QColor checkerColour2() const;
    void setCheckerColour2(const QColor &value);
    QColor defaultCheckerColour2() const;

    int penToolRightClickBehaviour() const;
    void setPenToolRightClickBehaviour(int value);
    int defaultPenToolRightClickBehaviour() const;

    QString language() const;
    void setLanguage(const QString &value);
    QString defaultLanguage() const;

    void addRecentFile(const QString &filePath);
    void removeInvalidRecentFiles();
    Q_INVOKABLE void clearRecentFiles();
    Q_INVOKABLE QString displayableFilePath(const QString &filePath) const;

    VEXLO_SHORTCUT_SETTINGS(VEXLO_SHORTCUT_ACCESSORS)

    QVariantList shortcutRows() const;
    QVariantList shortcutsWithoutRow() const;

    Q_INVOKABLE void resetShortcutsToDefaults();
    // Every preference and shortcut, the recent files aside.
    Q_INVOKABLE void resetToDefaults();
    // The platform's bindings of a standard key (a QKeySequence::StandardKey) as portable text,
    // for the shortcuts that are not settings.
    Q_INVOKABLE QStringList standardKeySequences(int standardKey) const;

signals:
    void loadLastOnStartupChanged();
    void recentFilesChanged();
    void scrollZoomChanged();
    void fpsVisibleChanged();
    void showCurrentLayerInStatusBarChanged();
    void gesturesEnabledChanged();
    void autoSwatchEnabledChanged();
    void alwaysShowCrosshairChanged();
    void windowOpacityChanged();
    void checkerColour1Changed();
    void checkerColour2Changed();
    void penToolRightClickBehaviourChanged();
    void languageChanged();
    VEXLO_SHORTCUT_SETTINGS(VEXLO_SHORTCUT_SIGNAL)

private:
    template<typename T>
    T storedOrDefault(const QString &key, const T &defaultValue) const;
    template<typename T>
    bool store(const QString &key, const T &defaultValue, const T &value);

    void setRecentFiles(const QStringList &files);
    QStringList preferenceKeys() const;
    void resetKeys(const QStringList &keys);
};

#undef VEXLO_SHORTCUT_SIGNAL
#undef VEXLO_SHORTCUT_ACCESSORS
#undef VEXLO_SHORTCUT_PROPERTY

#endif // APPLICATIONSETTINGS_H
