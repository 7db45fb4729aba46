/*
 * Preferences pass through two templates, storedOrDefault() for reading and store() for writing,
 * and a macro wraps them into a getter, setter and default for each setting. The shortcut list
 * from the header is expanded twice, once into a constant table that feeds the options dialog and
 * the resets, and once into accessors. Recent files have their own functions, which write the
 * whole list and emit the signal themselves. Resets find settings through the meta-object, so a
 * setting's key in the store and its property name must be identical.
 */
#include "app/applicationsettings.h"

#include <QFile>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QUrl>

#include <algorithm>

// Application switches off the app.* categories, so these messages appear only if a rule of higher
// precedence, such as one in QT_LOGGING_RULES, switches them on again.
Q_LOGGING_CATEGORY(lcApplicationSettings, "app.applicationsettings")

namespace {

constexpr int maximumRecentFiles = 20;
const QString recentFilesKey = QStringLiteral("recentFiles");

// The platform's first binding for a standard action, computed when asked since it depends on the
// platform theme in use.
QString shortcutDefault(QKeySequence::StandardKey key)
{
    // The result is empty where the platform has no binding for the key. Portable text keeps the
    // stored form independent of the user's language.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The default of a shortcut given as a sequence in portable text.
QString shortcutDefault(const char *sequence)
{
    return QString::fromLatin1(sequence);
}

// The kinds of project in which alone a shortcut acts, as far as the options dialog knows.
enum class ShortcutKind {
    // The list in the header names these values without a prefix and the macro below adds it, so
    // renaming one means changing the list too.
    Every,
    Image,
    Tileset
};

// What the options dialog needs of a shortcut setting.
struct ShortcutSetting
{
    // Both pointers refer to string literals and stay valid for the whole run. The name is source
    // text, translated only when a description is built.
    const char *key;
    const char *name;
    ShortcutKind kind;
    int row;
};

// The default sequence is left out because a standard key's binding is known only at run time,
// which would keep the table from being constant.
#define VEXLO_SHORTCUT_ENTRY(key, Key, defaultSequence, name, kind, row)                           \
    ShortcutSetting{#key, name, ShortcutKind::kind, row},

constexpr ShortcutSetting shortcutSettings[] = {VEXLO_SHORTCUT_SETTINGS(VEXLO_SHORTCUT_ENTRY)};

#undef VEXLO_SHORTCUT_ENTRY

// The dialog's rows are numbered from 0 without gaps, each number used once.
constexpr bool rowsAreNumberedOnce()
{
    // With n rows shown, each number from 0 to n - 1 must occur exactly once, which rules out gaps
    // and duplicates together. Rows 0, 1 and 3 give n = 3, and the check fails at 2, which no
    // entry uses.
    int rowCount = 0;
    for (const ShortcutSetting &shortcut : shortcutSettings)
        rowCount += shortcut.row >= 0 ? 1 : 0;
    for (int row = 0; row < rowCount; ++row) {
        int uses = 0;
        for (const ShortcutSetting &shortcut : shortcutSettings)
            uses += shortcut.row == row ? 1 : 0;
        if (uses != 1)
            return false;
    }
    return true;
}
static_assert(
        rowsAreNumberedOnce(), "every shortcut row of the options dialog needs its own place");

QVariantMap shortcutDescription(const ShortcutSetting &shortcut)
{
    QVariantMap description{{QStringLiteral("key"), QString::fromLatin1(shortcut.key)},
            {QStringLiteral("name"), ApplicationSettings::tr(shortcut.name)}};
    if (shortcut.kind != ShortcutKind::Every) {
        description.insert(QStringLiteral("only"),
                shortcut.kind == ShortcutKind::Image ? QStringLiteral("image")
                                                     : QStringLiteral("tileset"));
    }
    return description;
}

QString localFileOf(const QString &urlText)
{
    return QUrl(urlText, QUrl::TolerantMode).toLocalFile();
}

} // namespace

// The base class picks its store from the organisation and application names in force now, so they
// must be set before construction; changing them later does not redirect this object.
ApplicationSettings::ApplicationSettings(QObject *parent)
    : QSettings(parent)
{
    qCDebug(lcApplicationSettings) << "Loading settings from" << fileName();
}

template<typename T>
T ApplicationSettings::storedOrDefault(const QString &key, const T &defaultValue) const
{
    // The default stands in only for an absent key. A stored value that cannot be converted yields
    // a default-constructed T instead.
    return contains(key) ? value(key).template value<T>() : defaultValue;
}

// Writes the key only when the effective value changes; returns whether it did.
template<typename T>
bool ApplicationSettings::store(const QString &key, const T &defaultValue, const T &newValue)
{
    // The comparison is with the effective value, so a default can end up stored. For scrollZoom,
    // true on an empty store writes nothing, false writes the key, and true after that writes true
    // rather than removing it.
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

// The third argument serves as the key in the store, the stem of the signal and the property name
// that resets look up. Changing it abandons values users have already stored. Setters do no range
// checking, so callers must pass usable values.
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
    // This writes unconditionally and emits nothing; each caller decides whether to announce the
    // change.
    setValue(recentFilesKey, files);
}

void ApplicationSettings::addRecentFile(const QString &filePath)
{
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the front instead of listing it twice:
    // adding c to a, b, c gives c, a, b. The match is by exact text, so two spellings of one URL
    // count as different files.
    files.removeOne(filePath);
    files.prepend(filePath);
    // One call adds at most one entry, so dropping a single one brings 21 back to 20.
    if (files.size() > maximumRecentFiles)
        files.removeLast();

    setRecentFiles(files);
    emit recentFilesChanged();
}

void ApplicationSettings::removeInvalidRecentFiles()
{
    // Without this check an empty list would be written into a store that has none.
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
    // An empty list is left alone so that listeners are not notified for nothing.
    if (recentFiles().isEmpty())
        return;

    setRecentFiles(QStringList());
    emit recentFilesChanged();
}

QString ApplicationSettings::displayableFilePath(const QString &filePath) const
{
    return localFileOf(filePath);
}

#define VEXLO_SHORTCUT(key, Key, defaultSequence, name, kind, row)                                 \
    VEXLO_SETTING(                                                                                 \
            QString, const QString &, key, Key, key, set##Key, shortcutDefault(defaultSequence))

// Each default is worked out again at every call, so a shortcut the user never changed follows the
// platform theme. The type of the list entry, standard key or text, selects the overload of
// shortcutDefault().
VEXLO_SHORTCUT_SETTINGS(VEXLO_SHORTCUT)

#undef VEXLO_SHORTCUT
#undef VEXLO_SETTING

QVariantList ApplicationSettings::shortcutRows() const
{
    // The pointers refer to the constant table, so sorting them moves no entries and they cannot
    // dangle.
    QList<const ShortcutSetting *> rows;
    for (const ShortcutSetting &shortcut : shortcutSettings) {
        if (shortcut.row >= 0)
            rows.append(&shortcut);
    }
    // The sort is needed because the list follows the property order: centreShortcut has row 14
    // but comes after guidesVisibleShortcut with row 19. Rows are unique, so no ties arise.
    std::ranges::sort(rows, {}, &ShortcutSetting::row);
    QVariantList list;
    for (const ShortcutSetting *shortcut : std::as_const(rows))
        list.append(shortcutDescription(*shortcut));
    return list;
}

QVariantList ApplicationSettings::shortcutsWithoutRow() const
{
    QVariantList list;
    for (const ShortcutSetting &shortcut : shortcutSettings) {
        if (shortcut.row < 0)
            list.append(shortcutDescription(shortcut));
    }
    return list;
}

void ApplicationSettings::resetShortcutsToDefaults()
{
    // Built once on first use, which is enough because the table never changes. Shortcuts without
    // a row are included and reset as well.
    static const QStringList keys = [] {
        QStringList shortcutKeys;
        for (const ShortcutSetting &shortcut : shortcutSettings)
            shortcutKeys.append(QLatin1String(shortcut.key));
        return shortcutKeys;
    }();
    resetKeys(keys);
}

// Every writable property is a preference stored under its name.
QStringList ApplicationSettings::preferenceKeys() const
{
    QStringList keys;
    const QMetaObject *meta = metaObject();
    // Starting at the offset skips inherited properties. The recent files and the two shortcut
    // lists have no setter, so they stay out and a full reset keeps the recent files.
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
        // An absent key already has its default, so there is nothing to remove or announce.
        if (!contains(key))
            continue;

        const QMetaProperty property = meta->property(
                meta->indexOfProperty(key.toLatin1().constData()));
        // The old value must be read before the key goes, since afterwards the getter returns the
        // default. A stored fpsVisible of true changes to false and is signalled; a stored false
        // equals the default and is removed silently.
        const QVariant before = property.read(this);
        remove(key);
        if (property.read(this) != before)
            property.notifySignal().invoke(this);
    }
}

QStringList ApplicationSettings::standardKeySequences(int standardKey) const
{
    QStringList sequences;
    // The number comes from QML as a plain int and is converted unchecked. A key without bindings
    // gives an empty list.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(
            QKeySequence::StandardKey(standardKey));
    for (const QKeySequence &binding : bindings)
        sequences.append(binding.toString(QKeySequence::PortableText));
    return sequences;
}
