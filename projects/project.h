#ifndef PROJECT_H
#define PROJECT_H

#include "animation/animationsystem.h"
#include "animation/projectanimationhelper.h"
#include "imaging/swatch.h"
#include "projects/guide.h"
#include "projects/note.h"
#include "projects/serialisablestate.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QVersionNumber>
#include <QtQml/qqmlregistration.h>

class QFile;
class LivePreview;
class UndoCommand;

Q_DECLARE_LOGGING_CATEGORY(lcProject)
Q_DECLARE_LOGGING_CATEGORY(lcProjectLifecycle)

// What every document has, whatever its kind: its location and whether it is loaded or new, a
// private temporary directory, the undo stack with its macro rules, guides, notes, the swatch, the
// view state, the animations and the version stamps. The lifecycle (create, load, close, save,
// revert) runs as fixed sequences around hooks that each kind implements, and every user-facing
// failure leaves through error(), which emits errorOccurred(). Live previews run in the kind's
// LivePreview, which the kind hands over with setLivePreview().
class Project : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(QString typeString READ typeString CONSTANT)
    Q_PROPERTY(bool loaded READ hasLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool newProject READ isNewProject WRITE setNewProject NOTIFY newProjectChanged)
    Q_PROPERTY(bool unsavedChanges READ hasUnsavedChanges NOTIFY unsavedChangesChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(QUrl dirUrl READ dirUrl NOTIFY urlChanged)
    Q_PROPERTY(QString displayUrl READ displayUrl NOTIFY urlChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QUndoStack *undoStack READ undoStack CONSTANT)
    Q_PROPERTY(QObject *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(Swatch *swatch READ swatch CONSTANT)
    Q_PROPERTY(SerialisableState *uiState READ uiState CONSTANT)
    Q_PROPERTY(bool usingAnimation READ isUsingAnimation WRITE setUsingAnimation NOTIFY
                    usingAnimationChanged)
    Q_PROPERTY(AnimationSystem *animationSystem READ animationSystem CONSTANT)
    Q_PROPERTY(GifExportProgress *gifExportProgress READ gifExportProgress CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Type {
        UnknownType,
        TilesetType,
        ImageType,
        LayeredImageType
    };
    Q_ENUM(Type)

    enum SwatchImportFormat {
        VexloSwatch,
        PaintNetSwatch
    };
    Q_ENUM(SwatchImportFormat)

    enum LivePreviewModificationAction {
        RollbackModification,
        CommitModification,
        // The first spelling of CommitModification, which callers written against it still use.
        CommitModificaton = CommitModification
    };
    Q_ENUM(LivePreviewModificationAction)

    enum class LivePreviewModification {
        None,
        Resize,
        MoveContents,
        RearrangeContentsIntoGrid,
        PasteAcrossLayers
    };
    Q_ENUM(LivePreviewModification)

    enum SerialisationFailurePolicy {
        ContinueIfFailed,
        ReturnIfFailed
    };

    Project();
    ~Project() override;

    virtual Type type() const;
    virtual QSize size() const;
    virtual void setSize(const QSize &newSize);
    virtual int widthInPixels() const;
    virtual int heightInPixels() const;
    virtual QRect bounds() const;
    virtual int currentLayerIndex() const;
    Q_INVOKABLE virtual QImage exportedImage() const;

    QString typeString() const;
    static QString typeToString(Type type);

    QUrl url() const;
    QUrl dirUrl() const;
    QString displayUrl() const;
    QString fileBaseName() const;

    bool hasLoaded() const;
    bool isNewProject() const;
    void setNewProject(bool newProject);

    QUndoStack *undoStack();
    // The application settings that the project manager hands over; not owned. Documents sit
    // below the application, so they know it as a plain object.
    QObject *settings() const;
    void setSettings(QObject *settings);
    Swatch *swatch();
    const Swatch *swatch() const;
    SerialisableState *uiState();

    QVersionNumber creationVersion() const;
    QVersionNumber modificationVersion() const;

    // Animation. The first time that a project uses animation, it gets an animation of its size.
    bool isUsingAnimation() const;
    void setUsingAnimation(bool usingAnimation);
    AnimationSystem *animationSystem();
    // How far exportGif() has come; cancelling it stops the export and keeps an existing file.
    GifExportProgress *gifExportProgress();

    // Undo protocol.
    void addChange(UndoCommand *undoCommand);
    void beginMacro(const QString &text);
    void endMacro();
    bool isComposingMacro() const;
    bool hasUnsavedChanges() const;
    bool canSave() const;
    void clearChanges();

    // Guides.
    QList<Guide> guides() const;
    void addGuides(const QList<Guide> &guides);
    // Appends the guides as given, repeats included: brings back guides that a removal took out,
    // even guides that a move had put onto each other.
    void restoreGuides(const QList<Guide> &guides);
    void removeGuides(const QList<Guide> &guides);
    void moveGuide(const Guide &guide, int to);

    // Notes.
    QList<Note> notes() const;
    bool hasNotes() const;
    bool isValidNoteIndex(int index) const;
    Q_INVOKABLE QPoint notePositionAtIndex(int index) const;
    Q_INVOKABLE QString noteTextAtIndex(int index) const;
    void addNote(const Note &note);
    void removeNote(const Note &note);
    void modifyNote(int index, const Note &note);

    // The sections of a JSON document that every kind shares.
    void writeVersionNumbers(QJsonObject &json);
    void readVersionNumbers(const QJsonObject &json);
    void writeGuides(QJsonObject &json) const;
    void readGuides(const QJsonObject &json);
    void writeNotes(QJsonObject &json) const;
    void readNotes(const QJsonObject &json);
    void writeUiState(QJsonObject &json);
    void readUiState(const QJsonObject &json);
    void writeJsonSwatch(QJsonObject &json) const;
    bool readJsonSwatch(const QJsonObject &json, SerialisationFailurePolicy policy);
    bool readPaintNetSwatch(QFile &file);

    // Announces that pixels of an image changed in place: the image project's image (layer -1) or a
    // layer's image. Pixel commands edit images directly and call this so that views repaint.
    void announcePixelsChanged(int layerIndex, const QRect &area);

    void error(const QString &message);
    QUrl createTemporaryImage(int width, int height, const QColor &colour);
    bool warnIfLivePreviewNotActive(const QString &action) const;
    // False, with the error reported, when the file would land in the project's own temporary
    // directory, which goes away with the project.
    bool canSaveTo(const QString &filePath);

public slots:
    void load(const QUrl &url);
    void close();
    virtual bool save();
    bool saveAs(const QUrl &url);
    virtual void revert();
    void importSwatch(Project::SwatchImportFormat format, const QUrl &swatchUrl);
    void exportSwatch(const QUrl &swatchUrl);
    void beginLivePreview();
    void endLivePreview(Project::LivePreviewModificationAction modificationAction);

    void addAnimation();
    void duplicateAnimation(int index);
    void modifyAnimation(int index);
    void renameAnimation(int index);
    void moveCurrentAnimationUp();
    void moveCurrentAnimationDown();
    void removeAnimation(int index);
    void exportGif(const QUrl &url);

signals:
    void projectCreated();
    void projectLoaded();
    void projectClosed();
    void preProjectSaved();
    void postProjectSaved();
    void loadedChanged();
    void newProjectChanged();
    void unsavedChangesChanged();
    void canSaveChanged();
    void urlChanged();
    void sizeChanged();
    void errorOccurred(const QString &errorMessage);
    void settingsChanged();
    void preGuidesAdded(int index, int count);
    void postGuidesAdded();
    void guideMoved(int index);
    void preGuidesRemoved();
    void postGuidesRemoved();
    void notesChanged();
    void aboutToBeginMacro(const QString &text);
    void contentsModified();
    void pixelsChanged(int layerIndex, const QRect &area);
    void usingAnimationChanged();

protected:
    virtual void doLoad(const QUrl &url);
    virtual void doClose();
    virtual bool doSaveAs(const QUrl &url);

    void setUrl(const QUrl &url);
    // Marks a change that the document stores but the undo stack does not hold (such as a swatch
    // import): the project has unsaved changes until it is saved, whatever is undone meanwhile.
    void markUnsaved();
    // The state changes of a document written successfully to url: what every kind's doSaveAs
    // does last.
    void markSaved(const QUrl &url);
    // Gives the project its live preview, which must live as long as the project; without one,
    // the project refuses to preview.
    void setLivePreview(LivePreview *livePreview);

    QVersionNumber mCreationVersion;
    QVersionNumber mModificationVersion;
    QObject *mSettings = nullptr;
    bool mFromNew = false;
    QUrl mUrl;
    QTemporaryDir mTempDir;
    bool mUsingTempImage = false;
    QUndoStack mUndoStack;
    bool mComposingMacro = false;
    QString mComposingMacroText;
    bool mHadUnsavedChangesBeforeMacro = false;
    QList<Guide> mGuides;
    QList<Note> mNotes;
    Swatch mSwatch;
    SerialisableState mUiState;
    bool mUsingAnimation = false;
    bool mHasUsedAnimation = false;
    AnimationSystem mAnimationSystem;

private:
    void setComposingMacro(bool composingMacro, const QString &macroText);
    void onCleanChanged();
    // Moves the undo stack to its clean state and announces a change of the unsaved state.
    void returnToCleanState();
    void appendGuides(const QList<Guide> &guides);

    LivePreview *mLivePreview = nullptr;
    ProjectAnimationHelper mAnimationHelper;
};

#endif // PROJECT_H
