/*
 * Checks the persistent settings object: its defaults, when a setter writes and notifies, the two
 * resets, and the list of recent files. Much of it walks the Qt meta-object instead of naming
 * settings, using writableProperties() to find them and differentValue() to move each one off its
 * current value. That works because a setting's property name is also its key in the store. The
 * store outlives the settings objects, so init() empties it before each test function and data
 * row, and the tests count on starting without keys.
 */
#include "app/applicationsettings.h"
#include "canvas/imagecanvas.h"
#include "testregistry.h"

#include <QKeySequence>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// A value other than the given one, of the same type.
QVariant differentValue(const QVariant &value)
{
    // The result must differ from the input, or the tests that expect a change signal fail.
    // Examples: true gives false, 1.0 gives 0.5, "B" gives "B+X". Halving leaves 0.0 as it is, so
    // this needs a double setting whose value is not zero.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 2;
    case QMetaType::Double:
        return value.toDouble() / 2;
    case QMetaType::QColor:
        // Red is the usual answer, and green takes its place when the value is red already.
        return QColor(Qt::red) == value.value<QColor>() ? QColor(Qt::green) : QColor(Qt::red);
    case QMetaType::QString:
        return value.toString() + QStringLiteral("+X");
    default:
        // A writable setting of another type, such as a list, aborts the run here until a case is
        // added for it.
        qFatal("no different value for type %s", value.typeName());
    }
}

// Lists the properties with a setter that ApplicationSettings itself declares. Starting at
// propertyOffset() leaves out those of its base classes, such as QObject's objectName.
QList<QMetaProperty> writableProperties(const ApplicationSettings &settings)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = settings.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isWritable())
            properties.append(meta->property(i));
    }
    return properties;
}

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

class tst_ApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshStoreReadsDefaults();
    void everySetterWritesOnlyWhenTheEffectiveValueChanges();
    void scrollZoomWritesTheDefaultOnceAnotherValueWasStored();
    void valuesSurviveANewSettingsObject();

    void shortcutDefaults();
    void resetShortcutsRestoresDefaultsAndNotifiesChangedOnes();
    void shortcutTableCoversEveryShortcutSettingOnce();
    void resetToDefaultsForgetsEveryPreferenceButTheRecentFiles();

    void recentFilesKeepTheTwentyNewest();
    void recentFileAlreadyPresentMovesToTheFront();
    void removeInvalidRecentFiles();
    void clearRecentFiles();
    void displayableFilePath_data();
    void displayableFilePath();
};

// Qt Test calls this once, before the first init(). QSettings derives its default location from
// these two names, so they have to be in place before a settings object is created.
void tst_ApplicationSettings::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VexloTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Vexlo"));
}

// Clears through a short-lived object of its own, so each test then opens a store that is already
// empty.
void tst_ApplicationSettings::init()
{
    ApplicationSettings settings;
    settings.clear();
}

void tst_ApplicationSettings::freshStoreReadsDefaults()
{
    ApplicationSettings settings;
    QCOMPARE(settings.loadLastOnStartup(), false);
    QCOMPARE(settings.recentFiles(), QStringList());
    QCOMPARE(settings.scrollZoom(), true);
    QCOMPARE(settings.isFpsVisible(), false);
    QCOMPARE(settings.showCurrentLayerInStatusBar(), true);
    QCOMPARE(settings.areGesturesEnabled(), false);
    QCOMPARE(settings.isAutoSwatchEnabled(), false);
    QCOMPARE(settings.isAlwaysShowCrosshair(), false);
    QCOMPARE(settings.windowOpacity(), 1.0);
    QCOMPARE(settings.checkerColour1(), QColor(0x44, 0x44, 0x44));
    QCOMPARE(settings.checkerColour2(), QColor(0x7e, 0x7e, 0x7e));
    // Stored as a plain number, whose default must stay the canvas's eraser.
    QCOMPARE(settings.penToolRightClickBehaviour(),
            int(ImageCanvas::PenToolRightClickAppliesEraser));
    QCOMPARE(settings.language(), QStringLiteral("en_GB"));

    // The separate default getters, spot-checked here, have to agree with what an empty store
    // reads.
    QCOMPARE(settings.defaultLanguage(), settings.language());
    QCOMPARE(settings.defaultCheckerColour2(), settings.checkerColour2());
    QCOMPARE(settings.defaultScrollZoom(), settings.scrollZoom());

    // Reading every property, shortcuts included, must not write anything.
    const QMetaObject *meta = settings.metaObject();
    // Covers read-only properties too, unlike writableProperties(), since any getter could write
    // by accident.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        meta->property(i).read(&settings);
    QCOMPARE(settings.allKeys(), QStringList());
}

// Takes every writable setting through the same three writes: its default, another value, and that
// value again. Only the second may touch the store and emit.
void tst_ApplicationSettings::everySetterWritesOnlyWhenTheEffectiveValueChanges()
{
    ApplicationSettings settings;
    const QList<QMetaProperty> properties = writableProperties(settings);
    // 12 preferences and 41 shortcuts make 53. Adding or removing a setting breaks this count on
    // purpose of the check, so the numbers here and in the shortcut table test have to change
    // together.
    QCOMPARE(properties.size(), 12 + 41);

    for (const QMetaProperty &property : properties) {
        const QString key = QString::fromLatin1(property.name());
        QVERIFY2(property.hasNotifySignal(), qPrintable(key));
        // The signal name follows from the property name: "scrollZoom" notifies through
        // "scrollZoomChanged".
        QCOMPARE(property.notifySignal().name(), property.name() + QByteArray("Changed"));

        // Every other key is untouched so far, so this reads the default.
        const QVariant defaultValue = property.read(&settings);
        QSignalSpy spy(&settings, property.notifySignal());

        // The default on a fresh store: nothing written, nothing emitted.
        QVERIFY(property.write(&settings, defaultValue));
        QVERIFY2(!settings.contains(key), qPrintable(key));
        QCOMPARE(spy.count(), 0);

        const QVariant other = differentValue(defaultValue);
        QVERIFY(property.write(&settings, other));
        QVERIFY2(settings.contains(key), qPrintable(key));
        QCOMPARE(property.read(&settings), other);
        QCOMPARE(spy.count(), 1);

        // The same value again changes nothing.
        QVERIFY(property.write(&settings, other));
        QCOMPARE(spy.count(), 1);
    }
}

// A setter compares with the value in effect, not with the default. Setting true on an empty store
// is no change, but after false was stored it is one, and true is then written as an explicit key
// instead of the key being removed.
void tst_ApplicationSettings::scrollZoomWritesTheDefaultOnceAnotherValueWasStored()
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::scrollZoomChanged);

    settings.setScrollZoom(true);
    QVERIFY(!settings.contains(QStringLiteral("scrollZoom")));
    QCOMPARE(spy.count(), 0);

    settings.setScrollZoom(false);
    QCOMPARE(settings.value(QStringLiteral("scrollZoom")).toBool(), false);
    QCOMPARE(spy.count(), 1);

    settings.setScrollZoom(true);
    QVERIFY(settings.contains(QStringLiteral("scrollZoom")));
    QCOMPARE(settings.value(QStringLiteral("scrollZoom")).toBool(), true);
    QCOMPARE(spy.count(), 2);
}

// The inner block destroys the first object before the second one reads, so the values have to
// come from the store.
void tst_ApplicationSettings::valuesSurviveANewSettingsObject()
{
    {
        ApplicationSettings settings;
        // An alpha of 0x78 shows that transparency is stored along with the three colour channels.
        settings.setCheckerColour1(QColor(0x12, 0x34, 0x56, 0x78));
        settings.setWindowOpacity(0.55);
        settings.setLanguage(QStringLiteral("nb_NO"));
        settings.setPenToolRightClickBehaviour(2);
        settings.setUndoShortcut(QStringLiteral("Ctrl+Shift+U"));
        settings.addRecentFile(fileUrl(QStringLiteral("/tmp/a.vlp")));
    }
    ApplicationSettings settings;
    QCOMPARE(settings.checkerColour1(), QColor(0x12, 0x34, 0x56, 0x78));
    QCOMPARE(settings.windowOpacity(), 0.55);
    QCOMPARE(settings.language(), QStringLiteral("nb_NO"));
    QCOMPARE(settings.penToolRightClickBehaviour(), 2);
    QCOMPARE(settings.undoShortcut(), QStringLiteral("Ctrl+Shift+U"));
    QCOMPARE(settings.recentFiles(), QStringList{fileUrl(QStringLiteral("/tmp/a.vlp"))});
}

void tst_ApplicationSettings::shortcutDefaults()
{
    ApplicationSettings settings;
    // Gives the platform's first key sequence for a standard action, in the portable text form in
    // which shortcuts are stored. The expected value may therefore differ between desktops, unlike
    // the fixed texts below.
    const auto standard = [](QKeySequence::StandardKey key) {
        return QKeySequence(key).toString(QKeySequence::PortableText);
    };
    QCOMPARE(settings.exportShortcut(), QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(settings.decreaseToolSizeShortcut(), QStringLiteral("["));
    QCOMPARE(settings.gridVisibleShortcut(), QStringLiteral("Ctrl+'"));
    QCOMPARE(settings.selectNextLayerDownShortcut(), QStringLiteral("Ctrl+Down"));
    // These two share one default, so equal default keys are not an error in themselves.
    QCOMPARE(settings.animationPlaybackShortcut(), settings.swatchLeftShortcut());
    QCOMPARE(settings.newShortcut(), standard(QKeySequence::New));
    QCOMPARE(settings.saveAsShortcut(), standard(QKeySequence::SaveAs));
    QCOMPARE(settings.quitShortcut(), standard(QKeySequence::Quit));
    QCOMPARE(settings.zoomOutShortcut(), standard(QKeySequence::ZoomOut));
    // A standard key without a binding gives an empty text, and the comparison above would also
    // pass with both sides empty.
    QVERIFY(!settings.newShortcut().isEmpty());
    QCOMPARE(settings.defaultRedoShortcut(), standard(QKeySequence::Redo));
}

void tst_ApplicationSettings::resetShortcutsRestoresDefaultsAndNotifiesChangedOnes()
{
    ApplicationSettings settings;
    settings.setPenToolShortcut(QStringLiteral("P"));
    settings.setNoteToolShortcut(QStringLiteral("Shift+N"));
    // Stored explicitly, but equal to the default: the reset changes nothing a binding can see.
    settings.setExportShortcut(QStringLiteral("X"));
    // The detour through "X" is needed: on an empty store, setting the default would write no key
    // at all.
    settings.setExportShortcut(QStringLiteral("Ctrl+Shift+E"));
    settings.setScrollZoom(false);

    // The spies come after the setup, so they count only what the resets and the later setter
    // emit.
    QSignalSpy penSpy(&settings, &ApplicationSettings::penToolShortcutChanged);
    QSignalSpy noteSpy(&settings, &ApplicationSettings::noteToolShortcutChanged);
    QSignalSpy exportSpy(&settings, &ApplicationSettings::exportShortcutChanged);
    QSignalSpy eraserSpy(&settings, &ApplicationSettings::eraserToolShortcutChanged);

    settings.resetShortcutsToDefaults();
    QCOMPARE(settings.penToolShortcut(), QStringLiteral("B"));
    QCOMPARE(settings.noteToolShortcut(), QStringLiteral("N"));
    QCOMPARE(penSpy.count(), 1);
    QCOMPARE(noteSpy.count(), 1);
    QCOMPARE(exportSpy.count(), 0);
    QCOMPARE(eraserSpy.count(), 0);
    // The reset removes the shortcut keys, including the one that held its default, and leaves
    // other preferences alone.
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("scrollZoom")});

    // The key list is kept from the first call; a second reset still works.
    settings.setPenToolShortcut(QStringLiteral("Q"));
    settings.resetShortcutsToDefaults();
    QCOMPARE(settings.penToolShortcut(), QStringLiteral("B"));
    // One signal from the first reset, one from setting "Q" and one from the second reset.
    QCOMPARE(penSpy.count(), 3);
}

// The options dialog's rows and the shortcuts without one come from the table that declares the
// shortcut settings; together they name each setting once, and the reset reaches all of them.
void tst_ApplicationSettings::shortcutTableCoversEveryShortcutSettingOnce()
{
    ApplicationSettings settings;
    QStringList shortcutSettings;
    for (const QMetaProperty &property : writableProperties(settings)) {
        // Relies on naming: a shortcut setting whose property name does not end in "Shortcut"
        // would be missed here and break the count below.
        if (QByteArray(property.name()).endsWith("Shortcut"))
            shortcutSettings.append(QString::fromLatin1(property.name()));
    }
    QCOMPARE(shortcutSettings.size(), 41);

    // Pulls the setting name out of each table entry, which is a map with at least "key" and
    // "name".
    const auto keysOf = [](const QVariantList &shortcuts) {
        QStringList keys;
        for (const QVariant &shortcut : shortcuts)
            keys.append(shortcut.toMap().value(QStringLiteral("key")).toString());
        return keys;
    };
    const QStringList rows = keysOf(settings.shortcutRows());
    const QStringList withoutRow = keysOf(settings.shortcutsWithoutRow());
    for (const QVariant &shortcut : settings.shortcutRows() + settings.shortcutsWithoutRow()) {
        const QVariantMap description = shortcut.toMap();
        QVERIFY2(!description.value(QStringLiteral("name")).toString().isEmpty(),
                qPrintable(description.value(QStringLiteral("key")).toString()));
    }
    // 38 rows and the 3 shortcuts without one add up to the 41 settings.
    QCOMPARE(rows.size(), 38);
    QCOMPARE(withoutRow,
            QStringList({QStringLiteral("quitShortcut"),
                    QStringLiteral("splitterLockedShortcut"), QStringLiteral("noteToolShortcut")}));
    // Both lists are sorted because the table has an order of its own. Comparing them as lists
    // instead of sets also exposes a key that is described twice.
    QStringList described = rows + withoutRow;
    described.sort();
    shortcutSettings.sort();
    QCOMPARE(described, shortcutSettings);

    for (const QString &key : std::as_const(shortcutSettings)) {
        const QByteArray name = key.toLatin1();
        // setProperty() returns true only for a declared property, so a key in the table that
        // matches no setting would fail here too.
        QVERIFY(settings.setProperty(name, differentValue(settings.property(name))));
    }
    // A preference that is not a shortcut, stored to show that the reset passes it by.
    settings.setScrollZoom(false);
    settings.resetShortcutsToDefaults();
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("scrollZoom")});
}

void tst_ApplicationSettings::resetToDefaultsForgetsEveryPreferenceButTheRecentFiles()
{
    ApplicationSettings settings;
    const QList<QMetaProperty> properties = writableProperties(settings);
    for (const QMetaProperty &property : properties)
        QVERIFY(property.write(&settings, differentValue(property.read(&settings))));
    settings.addRecentFile(fileUrl(QStringLiteral("/projects/kept.vlp")));

    // QSignalSpy cannot be copied, hence the shared pointers. The spy at index i watches the
    // property at index i, and the loop after the reset depends on that pairing.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QMetaProperty &property : properties)
        spies.append(std::make_shared<QSignalSpy>(&settings, property.notifySignal()));
    settings.resetToDefaults();

    // Every value differed from its default, so each one announces its change once.
    for (qsizetype i = 0; i < properties.size(); ++i) {
        const QMetaProperty &property = properties.at(i);
        // The key has to be gone, not overwritten with the default, so that the setting reads as
        // it would on a fresh store.
        QVERIFY2(!settings.contains(QString::fromLatin1(property.name())), property.name());
        QVERIFY2(spies.at(i)->count() == 1, property.name());
    }
    QCOMPARE(settings.recentFiles(), QStringList{fileUrl(QStringLiteral("/projects/kept.vlp"))});
}

void tst_ApplicationSettings::recentFilesKeepTheTwentyNewest()
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::recentFilesChanged);
    QStringList added;
    // Adds 0.vlp to 20.vlp, one more than the limit. The expected list is built newest first, so
    // its first 20 entries run from 20.vlp down to 1.vlp, and 0.vlp is the one that drops out.
    for (int i = 0; i < 21; ++i) {
        added.prepend(fileUrl(QStringLiteral("/projects/%1.vlp").arg(i)));
        settings.addRecentFile(added.first());
    }
    QCOMPARE(spy.count(), 21);
    QCOMPARE(settings.recentFiles(), added.mid(0, 20));
}

void tst_ApplicationSettings::recentFileAlreadyPresentMovesToTheFront()
{
    ApplicationSettings settings;
    const QString a = fileUrl(QStringLiteral("/a.vlp"));
    const QString b = fileUrl(QStringLiteral("/b.vlp"));
    const QString c = fileUrl(QStringLiteral("/c.vlp"));
    settings.addRecentFile(a);
    settings.addRecentFile(b);
    settings.addRecentFile(c);
    QCOMPARE(settings.recentFiles(), (QStringList{c, b, a}));

    // Moving b from the middle to the front turns c, b, a into b, c, a. The entry is not
    // duplicated and the others keep their order.
    settings.addRecentFile(b);
    QCOMPARE(settings.recentFiles(), (QStringList{b, c, a}));

    QSignalSpy spy(&settings, &ApplicationSettings::recentFilesChanged);
    settings.addRecentFile(b);
    QCOMPARE(settings.recentFiles(), (QStringList{b, c, a}));
    // Adding the file that is already in front leaves the list as it was but still emits, unlike
    // the plain setters.
    QCOMPARE(spy.count(), 1);
}

void tst_ApplicationSettings::removeInvalidRecentFiles()
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::recentFilesChanged);

    // With no list stored, the clean-up must neither create the key nor notify.
    settings.removeInvalidRecentFiles();
    QVERIFY(!settings.contains(QStringLiteral("recentFiles")));
    QCOMPARE(spy.count(), 0);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.vlp"));
    const QString second = dir.filePath(QStringLiteral("second.png"));
    // Opening for writing creates an empty file, which is enough for an entry to count as valid.
    // The file is closed when the loop body ends.
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    settings.addRecentFile(fileUrl(first));
    settings.addRecentFile(fileUrl(second));
    spy.clear();

    // Both files exist, so nothing is removed and no signal is sent.
    settings.removeInvalidRecentFiles();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(settings.recentFiles(), (QStringList{fileUrl(second), fileUrl(first)}));

    // Two kinds of invalid entry: an empty one, and the URL of a file that was never created. Both
    // go in a single call with one signal, and the two valid entries keep their order.
    settings.addRecentFile(QString());
    settings.addRecentFile(fileUrl(dir.filePath(QStringLiteral("vanished.vlp"))));
    spy.clear();
    settings.removeInvalidRecentFiles();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(settings.recentFiles(), (QStringList{fileUrl(second), fileUrl(first)}));
}

void tst_ApplicationSettings::clearRecentFiles()
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::recentFilesChanged);
    // Clearing an empty list is no change: no signal, and no empty list left in the store.
    settings.clearRecentFiles();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!settings.contains(QStringLiteral("recentFiles")));

    settings.addRecentFile(fileUrl(QStringLiteral("/a.vlp")));
    spy.clear();
    settings.clearRecentFiles();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(settings.recentFiles(), QStringList());
}

// Each row pairs a stored entry with the text to show for it. A local file URL gives its plain
// path, also with an unescaped space in it, while an entry that is not a local file gives an empty
// string.
void tst_ApplicationSettings::displayableFilePath_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("local file") << fileUrl(QStringLiteral("/home/me/art/cat.vlp"))
            << QStringLiteral("/home/me/art/cat.vlp");
    QTest::newRow("space in name") << QStringLiteral("file:///home/me/my art.png")
            << QStringLiteral("/home/me/my art.png");
    QTest::newRow("other scheme") << QStringLiteral("https://example.com/cat.vlp") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_ApplicationSettings::displayableFilePath()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    ApplicationSettings settings;
    QCOMPARE(settings.displayableFilePath(entry), expected);
}

VEXLO_TEST_MAIN(tst_ApplicationSettings)
#include "tst_applicationsettings.moc"
