/*
 * Holds what the kinds of project share: URL and loaded state, undo stack, guides, notes, swatch,
 * UI state and animation. A kind supplies its pixels and file format through doLoad(), doClose()
 * and doSaveAs(), which load(), close() and saveAs() call at fixed points. Undo steps enter
 * through addChange(), grouped by beginMacro() and endMacro(), and the stack's clean index decides
 * whether there are unsaved changes. State changed outside the stack, such as an imported swatch,
 * has to go through markUnsaved(). Setters compare derived states like hasLoaded() and canSave()
 * before and after a change, and announce the ones that differ.
 */
#include "projects/project.h"

#include "projects/jsonutils.h"
#include "projects/livepreview.h"
#include "projects/undocommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcProject, "app.project")
Q_LOGGING_CATEGORY(lcProjectGuides, "app.project.guides")
Q_LOGGING_CATEGORY(lcProjectNotes, "app.project.notes")
Q_LOGGING_CATEGORY(lcProjectLifecycle, "app.project.lifecycle")

namespace {

// These keys are part of the document format, shared by the write and read functions below. With a
// changed key, an existing document would read as if it lacked that section.
const QString guidesKey = QStringLiteral("guides");
const QString notesKey = QStringLiteral("notes");
const QString uiStateKey = QStringLiteral("uiState");
const QString swatchKey = QStringLiteral("swatch");
const QString creationVersionKey = QStringLiteral("creationVersion");
const QString modificationVersionKey = QStringLiteral("modificationVersion");

QVersionNumber applicationVersion()
{
    return QVersionNumber::fromString(QCoreApplication::applicationVersion());
}

// Qt::Orientation only holds the values 0 to 3; anything else that a document holds reads as 0,
// like a missing value.
Qt::Orientation orientationFromJson(int value)
{
    // Casting a number outside the enum's range is undefined behaviour in C++, so the check comes
    // before the cast: 2 becomes Qt::Vertical, while 7 and -1 become 0.
    return value >= 0 && value <= 3 ? static_cast<Qt::Orientation>(value)
                                    : static_cast<Qt::Orientation>(0);
}

// The guides in their order, each only where it first appears. A document may hold tens of
// thousands of guides, so the repeats are found through a hash rather than by searching the list.
QList<Guide> withoutRepeats(const QList<Guide> &guides)
{
    QList<Guide> unique;
    unique.reserve(guides.size());
    QSet<Guide> seen;
    seen.reserve(guides.size());
    // The list keeps the order and the set answers whether a guide was seen, so guides A, B, A
    // give A, B.
    for (const Guide &guide : guides) {
        if (!seen.contains(guide)) {
            seen.insert(guide);
            unique.append(guide);
        }
    }
    return unique;
}

} // namespace

Project::Project()
    : mAnimationHelper(this, &mAnimationSystem, &mUsingAnimation)
{
    // Pushes, undos and redos that cross the saved step reach the project's own signals through
    // this connection.
    connect(&mUndoStack, &QUndoStack::cleanChanged, this, &Project::onCleanChanged);
}

Project::~Project()
{
    // The stack clears itself when it goes; by then the kind is gone, so nothing may be announced.
    mUndoStack.disconnect(this);
}

Project::Type Project::type() const
{
    return UnknownType;
}

QSize Project::size() const
{
    return QSize(0, 0);
}

void Project::setSize(const QSize &) {}

int Project::widthInPixels() const
{
    return 0;
}

int Project::heightInPixels() const
{
    return 0;
}

QRect Project::bounds() const
{
    return QRect();
}

int Project::currentLayerIndex() const
{
    // No layer is current, as opposed to 0, which is the top layer of a layered project.
    return -1;
}

QImage Project::exportedImage() const
{
    return QImage();
}

QString Project::typeString() const
{
    return typeToString(type());
}

QString Project::typeToString(Type type)
{
    // valueToKey() returns null for a number that is no enumerator, which becomes an empty string
    // here.
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

QUrl Project::url() const
{
    return mUrl;
}

QUrl Project::dirUrl() const
{
    if (mUrl.isEmpty())
        return QUrl();

    // The file's path is taken as a directory and left by one level: /art/cat.vlp gives /art.
    // cdUp() fails when the parent directory doesn't exist, and the result is then an empty URL.
    QDir dir(mUrl.toLocalFile());
    if (!dir.cdUp())
        return QUrl();
    return QUrl::fromLocalFile(dir.path());
}

QString Project::displayUrl() const
{
    return mUrl.toDisplayString(QUrl::PreferLocalFile);
}

QString Project::fileBaseName() const
{
    // baseName() stops at the first dot, so cat.v2.vlp gives cat.
    return QFileInfo(mUrl.toLocalFile()).baseName();
}

bool Project::hasLoaded() const
{
    // There is no separate loaded flag: a project counts as loaded when it is new or has a valid
    // URL. A doLoad() that fails must therefore leave the URL unset, since load() judges the
    // outcome by this.
    return mFromNew || mUrl.isValid();
}

bool Project::isNewProject() const
{
    return mFromNew;
}

void Project::setNewProject(bool newProject)
{
    if (newProject == mFromNew)
        return;

    // Both answers depend on mFromNew, so they are taken before it changes and compared
    // afterwards.
    const bool wasLoaded = hasLoaded();
    const bool couldSave = canSave();
    mFromNew = newProject;
    // Stamped on a change of the flag in either direction. A document read later replaces it
    // through readVersionNumbers().
    mCreationVersion = applicationVersion();

    if (hasLoaded() != wasLoaded)
        emit loadedChanged();
    if (canSave() != couldSave)
        emit canSaveChanged();
    emit newProjectChanged();
}

QUndoStack *Project::undoStack()
{
    return &mUndoStack;
}

QObject *Project::settings() const
{
    return mSettings;
}

void Project::setSettings(QObject *settings)
{
    if (settings == mSettings)
        return;

    mSettings = settings;
    emit settingsChanged();
}

Swatch *Project::swatch()
{
    return &mSwatch;
}

const Swatch *Project::swatch() const
{
    return &mSwatch;
}

SerialisableState *Project::uiState()
{
    return &mUiState;
}

QVersionNumber Project::creationVersion() const
{
    return mCreationVersion;
}

QVersionNumber Project::modificationVersion() const
{
    return mModificationVersion;
}

// Lifecycle

void Project::setUrl(const QUrl &url)
{
    if (url == mUrl)
        return;

    const bool wasLoaded = hasLoaded();
    mUrl = url;
    if (hasLoaded() != wasLoaded)
        emit loadedChanged();
    emit urlChanged();
}

// Makes url the project's file and the current undo step the saved one. saveAs() itself changes
// neither of them.
void Project::markSaved(const QUrl &url)
{
    mUsingTempImage = false;
    if (mFromNew)
        setNewProject(false);
    setUrl(url);
    mUndoStack.setClean();
    mHadUnsavedChangesBeforeMacro = false;
}

void Project::load(const QUrl &url)
{
    qCDebug(lcProject) << "loading project:" << url;
    // Closing first gives doLoad() an empty undo stack and no URL. It also means that a failed
    // load leaves no project open rather than the previous one.
    close();
    doLoad(url);
    if (hasLoaded())
        qCDebug(lcProject) << "loaded project";
    else
        qCDebug(lcProject) << "failed to load project";
}

void Project::close()
{
    if (!hasLoaded())
        return;

    qCDebug(lcProject) << "closing project:" << mUrl;
    // After these two calls hasLoaded() is false, so a second close() returns at once.
    setNewProject(false);
    setUrl(QUrl());
    // A preview that was running is dropped without a command, and the next one starts afresh.
    if (mLivePreview)
        mLivePreview->drop();
    mUndoStack.clear();
    // clear() leaves an empty stack as it is, also one marked by a change outside it.
    mUndoStack.setClean();
    mUiState.reset({});
    mUsingAnimation = false;
    mHasUsedAnimation = false;
    mAnimationSystem.reset();
    // Runs after the undo stack is emptied, so no command is left that could act on what the kind
    // lets go of here.
    doClose();
    qCDebug(lcProject) << "closed project";
}

bool Project::save()
{
    // Without a URL, as for a new project that has no file yet, saveAs() refuses and reports the
    // error.
    return saveAs(mUrl);
}

bool Project::saveAs(const QUrl &url)
{
    // Sent before the checks, so listeners also hear it for a save that is then refused.
    // postProjectSaved follows a successful one only.
    emit preProjectSaved();

    if (!hasLoaded()) {
        error(QStringLiteral("Internal error: cannot save project as none has been loaded"));
        return false;
    }
    if (url.isEmpty()) {
        error(QStringLiteral("Internal error: cannot save project with empty URL"));
        return false;
    }

    const bool saved = doSaveAs(url);
    if (saved)
        emit postProjectSaved();
    return saved;
}

void Project::revert()
{
    qCDebug(lcProject) << "reverting changes...";
    if (!hasLoaded())
        return;

    // After "save, undo below the saved step, new edit" the saved state is no longer on the
    // stack; rolling the stack back would land on the state at load, so the saved file is read
    // again instead.
    if (mUndoStack.cleanIndex() < 0 && mUrl.isValid()) {
        const QString filePath = mUrl.toLocalFile();
        if (!QFileInfo::exists(filePath)) {
            error(QStringLiteral("Cannot revert to the saved project, as its file no longer exists:\n\n%1")
                            .arg(filePath));
            return;
        }
        // The URL is copied because load() takes a reference and closes the project first, which
        // empties mUrl. With mUrl itself passed, doLoad() would get an empty URL.
        load(QUrl(mUrl));
    } else {
        returnToCleanState();
    }
    qCDebug(lcProject) << "... reverted changes";
}

void Project::doLoad(const QUrl &) {}

void Project::doClose() {}

bool Project::doSaveAs(const QUrl &)
{
    return false;
}

void Project::error(const QString &message)
{
    qCDebug(lcProject) << "emitting errorOccurred with message" << message;
    emit errorOccurred(message);
}

QUrl Project::createTemporaryImage(int width, int height, const QColor &colour)
{
    if (!mTempDir.isValid()) {
        error(QStringLiteral("Failed to create temporary image directory: %1").arg(
                mTempDir.errorString()));
        return QUrl();
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);

    // The file gets a name that no other file in the directory has, however quickly images are
    // created one after another.
    QTemporaryFile file(mTempDir.filePath(QStringLiteral("tmp-image-XXXXXX.png")));
    // The steps run in order and stop at the first failure. flush() is part of the test because
    // buffered bytes may fail to reach the disk only then. On failure the temporary file still
    // removes itself when the function returns.
    if (!file.open() || !image.save(&file, "PNG") || !file.flush()) {
        error(QStringLiteral("Failed to save temporary image to %1").arg(file.fileName()));
        return QUrl();
    }
    // Without this the file would be deleted at the end of the function, and the returned URL
    // would lead nowhere.
    file.setAutoRemove(false);
    const QString filePath = file.fileName();

    qCDebug(lcProject) << "Successfully created temporary image:" << filePath;
    mUsingTempImage = true;
    return QUrl::fromLocalFile(filePath);
}

// Undo protocol

void Project::addChange(UndoCommand *undoCommand)
{
    qCDebug(lcProject) << "adding change" << undoCommand;
    // Asked before the push: a command that merges into its predecessor is deleted by the stack.
    const bool modifiesContents = undoCommand->modifiesContents();
    // The stack takes ownership and runs the command's redo() at once, so the change is in place
    // before contentsModified is emitted.
    mUndoStack.push(undoCommand);
    if (modifiesContents)
        emit contentsModified();
}

void Project::beginMacro(const QString &text)
{
    // Always announced, so that listeners (the canvas settling a selection) run even when the
    // macro itself is refused.
    emit aboutToBeginMacro(text);

    if (mComposingMacro) {
        // The refused macro opens no level on the stack, so commands pushed after it land in the
        // macro that is already open.
        qCDebug(lcProject).nospace()
                << "tried to begin macro " << text << ", but we're busy composing "
                << mComposingMacroText << " right now";
        return;
    }

    qCDebug(lcProject) << "beginning macro" << text;
    // Read before the stack opens the macro, because isClean() answers false for as long as one is
    // open.
    mHadUnsavedChangesBeforeMacro = hasUnsavedChanges();
    mUndoStack.beginMacro(text);
    setComposingMacro(true, text);
}

void Project::endMacro()
{
    qCDebug(lcProject) << "ending macro";
    mUndoStack.endMacro();
    // Follows the stack's endMacro() so that canSave() sees the real clean state again. Ended the
    // other way round, a macro still open would count as unsaved changes.
    setComposingMacro(false, QString());
    if (mHadUnsavedChangesBeforeMacro != hasUnsavedChanges())
        emit unsavedChangesChanged();
}

void Project::announcePixelsChanged(int layerIndex, const QRect &area)
{
    emit pixelsChanged(layerIndex, area);
}

bool Project::isComposingMacro() const
{
    return mComposingMacro;
}

bool Project::hasUnsavedChanges() const
{
    return !mUndoStack.isClean();
}

bool Project::canSave() const
{
    // A half-composed macro must not be saved, so saving is off until endMacro(), even for a new
    // project.
    if (mComposingMacro)
        return false;
    return mFromNew || hasUnsavedChanges();
}

void Project::clearChanges()
{
    returnToCleanState();
}

void Project::setComposingMacro(bool composingMacro, const QString &macroText)
{
    if (composingMacro == mComposingMacro)
        return;

    // canSave() depends on the flag set below, so its old answer has to be taken first.
    const bool couldSave = canSave();
    mComposingMacro = composingMacro;
    mComposingMacroText = macroText;
    if (canSave() != couldSave)
        emit canSaveChanged();
}

void Project::onCleanChanged()
{
    emit unsavedChangesChanged();
    // Outside a macro and for a saved project, canSave follows the clean state; the Save action
    // would otherwise keep a stale enabled state after an undo back to the saved step.
    if (!mComposingMacro && !mFromNew)
        emit canSaveChanged();
}

void Project::markUnsaved()
{
    // No step of the stack is the saved state any more; cleanChanged announces the change.
    mUndoStack.resetClean();
}

void Project::returnToCleanState()
{
    const bool wasClean = mUndoStack.isClean();
    if (mUndoStack.cleanIndex() >= 0) {
        // Goes back or forward as needed: with the saved step at 3, index 5 undoes two steps and
        // index 1 redoes two.
        mUndoStack.setIndex(mUndoStack.cleanIndex());
    } else {
        // A change outside the stack left no step as the saved state: a project with no file to
        // read again goes back to its first step, which then counts as saved.
        mUndoStack.setIndex(0);
        mUndoStack.setClean();
    }
    mHadUnsavedChangesBeforeMacro = false;
    if (mUndoStack.isClean() != wasClean)
        emit unsavedChangesChanged();
}

// Guides

QList<Guide> Project::guides() const
{
    return mGuides;
}

void Project::addGuides(const QList<Guide> &guides)
{
    qCDebug(lcProjectGuides).nospace() << "addGuides called with:\n"
                                       << guides << "\nexisting guides:\n"
                                       << mGuides;

    appendGuides(withoutRepeats(guides));
}

void Project::restoreGuides(const QList<Guide> &guides)
{
    qCDebug(lcProjectGuides).nospace() << "restoreGuides called with:\n" << guides;
    // Puts the list back as given, skipping the filter for repeats that addGuides() applies.
    appendGuides(guides);
}

void Project::appendGuides(const QList<Guide> &guides)
{
    if (guides.isEmpty())
        return;

    // Gives the first new index and the count while the list is still unchanged: two guides added
    // to three are announced as 3 and 2. An empty list returns above without a signal.
    emit preGuidesAdded(int(mGuides.size()), int(guides.size()));
    mGuides.append(guides);
    emit postGuidesAdded();
}

void Project::removeGuides(const QList<Guide> &guides)
{
    emit preGuidesRemoved();
    // Removes one equal guide for each one passed, the first found. A guide that isn't in the list
    // is passed over, and the two signals are sent all the same.
    for (const Guide &guide : guides)
        mGuides.removeOne(guide);
    emit postGuidesRemoved();
}

void Project::moveGuide(const Guide &guide, int to)
{
    // The guide is found by value, so the caller passes it as it is before the move. If no guide
    // equals it, nothing changes and no signal is sent.
    const qsizetype index = mGuides.indexOf(guide);
    if (index == -1)
        return;

    mGuides[index].setPosition(to);
    emit guideMoved(int(index));
}

// Notes

QList<Note> Project::notes() const
{
    return mNotes;
}

bool Project::hasNotes() const
{
    return !mNotes.isEmpty();
}

bool Project::isValidNoteIndex(int index) const
{
    return index >= 0 && index < mNotes.size();
}

QPoint Project::notePositionAtIndex(int index) const
{
    if (!isValidNoteIndex(index)) {
        qWarning() << "Note index" << index << "is invalid!";
        // The fallback is also a real position, so the warning is the only sign of a bad index.
        return QPoint(0, 0);
    }
    return mNotes.at(index).position();
}

QString Project::noteTextAtIndex(int index) const
{
    if (!isValidNoteIndex(index)) {
        qWarning() << "Note index" << index << "is invalid!";
        return QString();
    }
    return mNotes.at(index).text();
}

void Project::addNote(const Note &note)
{
    // Notes are equal when position and text are, so the same text may be pinned at two positions,
    // but not twice at one.
    if (mNotes.contains(note))
        return;

    qCDebug(lcProjectNotes) << "adding note" << note;
    mNotes.append(note);
    emit notesChanged();
}

void Project::removeNote(const Note &note)
{
    qCDebug(lcProjectNotes) << "removing note" << note;
    // Listeners are told just when a note was really removed.
    if (mNotes.removeOne(note))
        emit notesChanged();
}

void Project::modifyNote(int index, const Note &note)
{
    if (!isValidNoteIndex(index)) {
        qWarning() << "Cannot modify note at index" << index << "as it is an invalid index!";
        return;
    }

    qCDebug(lcProjectNotes) << "modifying note at index" << index << "with" << note;
    mNotes[index] = note;
    emit notesChanged();
}

// Sections of the JSON documents

void Project::writeVersionNumbers(QJsonObject &json)
{
    json[creationVersionKey] = mCreationVersion.toString();
    // Writing stamps the running application's version on the project itself, which is why this
    // function isn't const. The creation version is written as it stands.
    mModificationVersion = applicationVersion();
    json[modificationVersionKey] = mModificationVersion.toString();
}

void Project::readVersionNumbers(const QJsonObject &json)
{
    // A document without a creation version leaves both numbers as they are, even if it has a
    // modification version.
    if (!json.contains(creationVersionKey))
        return;

    mCreationVersion = QVersionNumber::fromString(json.value(creationVersionKey).toString());
    mModificationVersion = QVersionNumber::fromString(
            json.value(modificationVersionKey).toString());
}

void Project::writeGuides(QJsonObject &json) const
{
    QJsonArray array;
    for (const Guide &guide : mGuides) {
        array.append(QJsonObject{
                {QStringLiteral("position"), guide.position()},
                        {QStringLiteral("orientation"), int(guide.orientation())},
                });
    }
    json[guidesKey] = array;
}

void Project::readGuides(const QJsonObject &json)
{
    const QJsonArray array = json.value(guidesKey).toArray();
    QList<Guide> read;
    read.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        // toInt() gives 0 for a missing value or one that is no whole number, so a damaged entry
        // becomes a guide at 0 rather than stopping the load.
        read.append(Guide(object.value(QStringLiteral("position")).toInt(),
                orientationFromJson(object.value(QStringLiteral("orientation")).toInt())));
    }
    // The list is replaced directly, without the signals that appendGuides() sends. A changed size
    // shows that repeats were left out.
    mGuides = withoutRepeats(read);
    if (mGuides.size() != read.size())
        qCWarning(lcProjectGuides) << "Project contains duplicate guides; they will be removed";
}

void Project::writeNotes(QJsonObject &json) const
{
    QJsonArray array;
    for (const Note &note : mNotes) {
        array.append(QJsonObject{
                {QStringLiteral("positionX"), note.position().x()},
                        {QStringLiteral("positionY"), note.position().y()},
                                {QStringLiteral("text"), note.text()},
                        });
    }
    json[notesKey] = array;
}

void Project::readNotes(const QJsonObject &json)
{
    // Cleared first, so a document without a notes section ends with no notes rather than with the
    // previous ones.
    mNotes.clear();
    const QJsonArray array = json.value(notesKey).toArray();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const QPoint position(object.value(QStringLiteral("positionX")).toInt(),
                object.value(QStringLiteral("positionY")).toInt());
        mNotes.append(Note(position, object.value(QStringLiteral("text")).toString()));
    }
}

void Project::writeUiState(QJsonObject &json)
{
    json[uiStateKey] = QJsonObject::fromVariantMap(mUiState.map());
}

void Project::readUiState(const QJsonObject &json)
{
    // A missing section reads as an empty map, which resets the state instead of keeping the old
    // one.
    mUiState.reset(json.value(uiStateKey).toObject().toVariantMap());
}

// Swatch

void Project::writeJsonSwatch(QJsonObject &json) const
{
    QJsonObject swatchObject;
    mSwatch.write(swatchObject);
    json[swatchKey] = swatchObject;
}

bool Project::readJsonSwatch(const QJsonObject &json, SerialisationFailurePolicy policy)
{
    // Read into a local swatch, so a failure under ReturnIfFailed leaves the project's colours
    // untouched. Under another policy a failed read is not reported, and the local swatch is
    // copied as far as it was filled.
    Swatch swatch;
    QString errorMessage;
    const bool read = swatch.read(json.value(swatchKey).toObject(), errorMessage);
    if (!read && policy == ReturnIfFailed) {
        error(QStringLiteral("Failed to read Vexlo (JSON) swatch: ") + errorMessage);
        return false;
    }

    mSwatch.copy(swatch);
    return true;
}

bool Project::readPaintNetSwatch(QFile &file)
{
    Swatch swatch;
    // One decoder for the whole file: it skips a byte-order mark at the start of the file, which
    // belongs to the encoding rather than to the first line, and only there.
    QStringDecoder decoder(QStringConverter::Utf8);
    int lineNumber = 1;
    while (!file.atEnd()) {
        // Trimming takes off the line ending, and spaces around the digits with it.
        const QString line = QString(decoder.decode(file.readLine())).trimmed();

        if (!line.startsWith(QLatin1Char(';'))) {
            // The digits are in the order that Qt reads after a hash sign, alpha first: FF102030
            // becomes #FF102030, opaque with red 16, green 32 and blue 48.
            const QString colourName = QLatin1Char('#') + line;
            if (!QColor::isValidColorName(colourName)) {
                error(QStringLiteral("Invalid colour %1 at line %2 of paint.net swatch file %3") .arg(line,
                                QString::number(lineNumber), file.fileName()));
                // One bad line refuses the whole file. The colours gathered so far are in the
                // local swatch and go with it.
                return false;
            }
            swatch.addColour(QString(), QColor::fromString(colourName));
        }
        // Lines starting with a semicolon are counted too, so the number in an error message
        // matches the file.
        ++lineNumber;
    }

    mSwatch.copy(swatch);
    return true;
}

void Project::importSwatch(Project::SwatchImportFormat format, const QUrl &swatchUrl)
{
    const QString filePath = swatchUrl.toLocalFile();
    if (!QFile::exists(filePath)) {
        error(QStringLiteral("Swatch file does not exist:\n\n%1").arg(filePath));
        return;
    }

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("Failed to open swatch file:\n\n%1").arg(filePath));
        return;
    }

    // Stays false when the reader fails, so a refused file doesn't mark the project as changed.
    bool imported = false;
    switch (format) {
    case VexloSwatch:
        // Text that is not JSON gives an empty document, which then fails for its missing colours.
        imported = readJsonSwatch(QJsonDocument::fromJson(file.readAll()).object(), ReturnIfFailed);
        break;
    case PaintNetSwatch:
        imported = readPaintNetSwatch(file);
        break;
    }
    // An image file keeps no swatch; the other documents do.
    if (imported && type() != ImageType)
        markUnsaved();
}

void Project::exportSwatch(const QUrl &swatchUrl)
{
    const QString filePath = swatchUrl.toLocalFile();
    QJsonObject root;
    writeJsonSwatch(root);

    // The message is empty on success; otherwise it is the text for the step that failed, ready to
    // be reported.
    const QString message = JsonUtils::writeDocument(filePath, root, {},
            {QStringLiteral("Failed to open swatch file:\n\n%1"),
                    QStringLiteral("Failed to create swatch file:\n\n%1"),
                    QStringLiteral("Failed to write to swatch file:\n\n%1")});
    if (!message.isEmpty())
        error(message);
}

// Live preview

void Project::setLivePreview(LivePreview *livePreview)
{
    // Stored but not owned: in a layered project the preview is a member of the kind. A kind that
    // sets none gets the warnings below, and close() skips its preview step.
    mLivePreview = livePreview;
}

void Project::beginLivePreview()
{
    if (!mLivePreview) {
        qWarning() << "This project type doesn't support live preview!";
        return;
    }
    mLivePreview->begin();
}

void Project::endLivePreview(Project::LivePreviewModificationAction modificationAction)
{
    if (!mLivePreview) {
        qWarning() << "This project type doesn't support live preview!";
        return;
    }
    mLivePreview->end(modificationAction);
}

bool Project::canSaveTo(const QString &filePath)
{
    // Compares the target's directory with the temporary one, both as clean absolute paths. With
    // /tmp/x as the temporary directory, /tmp/x/cat.vlp is refused.
    if (mTempDir.isValid()
            && QDir::cleanPath(mTempDir.path()) == QFileInfo(filePath).absolutePath()) {
        error(QStringLiteral("Cannot save project in internal temporary directory"));
        return false;
    }
    return true;
}

// True means that the warning was given and the caller has to stop, as LivePreview::preview()
// does. A kind without live preview counts as inactive.
bool Project::warnIfLivePreviewNotActive(const QString &action) const
{
    if (mLivePreview && mLivePreview->isActive())
        return false;

    qWarning().noquote() << "Cannot" << action << "as live preview isn't active";
    return true;
}

// Animation

bool Project::isUsingAnimation() const
{
    return mUsingAnimation;
}

void Project::setUsingAnimation(bool usingAnimation)
{
    if (usingAnimation == mUsingAnimation)
        return;

    mUsingAnimation = usingAnimation;
    // The first switch-on creates an animation from the project's size, before the signal, so
    // listeners find one. Switching off and on again keeps the existing animations, until close()
    // resets both flags.
    if (mUsingAnimation && !mHasUsedAnimation) {
        mAnimationSystem.addNewAnimation(size());
        mHasUsedAnimation = true;
    }
    emit usingAnimationChanged();
}

AnimationSystem *Project::animationSystem()
{
    return &mAnimationSystem;
}

GifExportProgress *Project::gifExportProgress()
{
    return mAnimationHelper.exportProgress();
}

void Project::addAnimation()
{
    mAnimationHelper.addAnimation();
}

void Project::duplicateAnimation(int index)
{
    mAnimationHelper.duplicateAnimation(index);
}

void Project::modifyAnimation(int index)
{
    mAnimationHelper.modifyAnimation(index);
}

void Project::renameAnimation(int index)
{
    mAnimationHelper.renameAnimation(index);
}

void Project::moveCurrentAnimationUp()
{
    mAnimationHelper.moveCurrentAnimationUp();
}

void Project::moveCurrentAnimationDown()
{
    mAnimationHelper.moveCurrentAnimationDown();
}

void Project::removeAnimation(int index)
{
    mAnimationHelper.removeAnimation(index);
}

void Project::exportGif(const QUrl &url)
{
    QString errorMessage;
    // The helper reports a failure through its result and the text, and error() turns that into
    // the signal used for other failures.
    if (!mAnimationHelper.exportGif(url, errorMessage))
        error(errorMessage);
}
