/*
 * Ties a project's notes to the canvas and turns note drags into undoable changes. The project
 * holds the notes: addNote(), modifyNote() and removeNote() hand it commands, and its notesChanged
 * signal comes back through onNotesChanged() to update visibility and ask for a redraw. A drag
 * lives in mPressedNoteIndex and mNotePressOffset, set by press(), read by drawnNotePosition() and
 * cleared by release(), so the project changes only at the drop.
 */
#include "canvas/canvasnotes.h"

#include "canvas/canvasview.h"
#include "canvas/tooloptions.h"
#include "commands/addnotecommand.h"
#include "commands/changenotecommand.h"
#include "commands/deletenotecommand.h"
#include "projects/project.h"
#include "projects/projectutils.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCanvasNotes, "app.canvas.notes")

CanvasNotes::CanvasNotes(CanvasView &view, const ToolOptions &options)
    : mView(view)
    , mOptions(options)
{}

void CanvasNotes::setProject(Project *project)
{
    // A QPointer reads as null once its project is destroyed, so a dead project is skipped here.
    if (mProject)
        mProject->disconnect(this);
    mProject = project;
    if (mProject)
        connect(mProject, &Project::notesChanged, this, &CanvasNotes::onNotesChanged);
}

bool CanvasNotes::areNotesVisible() const
{
    return mNotesVisible;
}

void CanvasNotes::setNotesVisible(bool notesVisible)
{
    qCDebug(lcCanvasNotes) << "setting notesVisible to" << notesVisible;
    if (notesVisible == mNotesVisible)
        return;

    mNotesVisible = notesVisible;
    emit notesVisibleChanged();
}

void CanvasNotes::onNotesChanged()
{
    qCDebug(lcCanvasNotes) << "onNotesChanged";
    // Visibility is settled first, so listeners to notesChanged already read the new
    // areNotesVisible().
    setNotesVisible(mProject->hasNotes());
    emit notesChanged();
}

void CanvasNotes::addNote(const QPoint &position, const QString &text)
{
    if (!mProject)
        return;

    const Note note(position, text);
    // A note equal to an existing one is reported as an error and adds no undo step.
    if (mProject->notes().contains(note)) {
        emit errorOccurred(tr("Note at position %1, %2 with text \"%3\" already exists")
                                   .arg(position.x())
                                   .arg(position.y())
                                   .arg(text));
        return;
    }

    ProjectUtils::addChangeInMacro(
            mProject, QStringLiteral("AddNote"), new AddNoteCommand(mProject, note));
}

void CanvasNotes::modifyNote(int noteIndex, const QPoint &position, const QString &text)
{
    if (!mProject || !mProject->isValidNoteIndex(noteIndex)) {
        qWarning() << "Cannot modify note at index" << noteIndex << "as it's not a valid index";
        return;
    }

    const Note oldNote = mProject->notes().at(noteIndex);
    // An unchanged note adds no undo step, so clicking a note without dragging it leaves the
    // history alone.
    if (oldNote.position() == position && oldNote.text() == text)
        return;

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("ChangeNote"),
                    new ChangeNoteCommand(mProject, noteIndex, oldNote, Note(position, text)));
}

void CanvasNotes::removeNote(int noteIndex)
{
    if (!mProject || !mProject->isValidNoteIndex(noteIndex)) {
        qWarning() << "Cannot remove note at index" << noteIndex << "as it's not a valid index";
        return;
    }

    ProjectUtils::addChangeInMacro(mProject,
            QStringLiteral("DeleteNote"),
                    new DeleteNoteCommand(mProject, mProject->notes().at(noteIndex)));
}

QRect CanvasNotes::sceneLabelRect(const QPoint &position, const QSize &labelSize, int zoom)
{
    // The label size is in screen pixels, so it covers less of the scene as the zoom grows: 50x20
    // at zoom 4 covers 13x5, as 12.5 rounds up. The zoom must not be 0.
    return QRect(position,
            QSize(qRound(qreal(labelSize.width()) / zoom),
                    qRound(qreal(labelSize.height()) / zoom)));
}

int CanvasNotes::currentZoom() const
{
    const CanvasPane *pane = mView.currentPane();
    // Without a current pane, 1 keeps the division in sceneLabelRect() valid.
    return pane ? pane->integerZoomLevel() : 1;
}

int CanvasNotes::noteIndexAtCursorPos() const
{
    if (!mProject)
        return -1;

    const QPoint cursor = mView.cursorScenePos();
    const int zoom = currentZoom();
    const QList<Note> notes = mProject->notes();
    for (int i = 0; i < notes.size(); ++i) {
        if (sceneLabelRect(notes.at(i).position(), notes.at(i).size(), zoom).contains(cursor))
            return i;
    }
    return -1;
}

int CanvasNotes::pressedNoteIndex() const
{
    return mPressedNoteIndex;
}

QPoint CanvasNotes::notePressOffset() const
{
    return mNotePressOffset;
}

QPoint CanvasNotes::drawnNotePosition(int noteIndex) const
{
    // A note at (10, 5) pressed at (12, 7) has the offset (2, 2); with the cursor at (20, 9) it is
    // drawn at (18, 7).
    if (noteIndex == mPressedNoteIndex)
        return mView.cursorScenePos() - mNotePressOffset;
    return mProject->notes().at(noteIndex).position();
}

bool CanvasNotes::isOverNote() const
{
    // During a drag the labels aren't tested, because their stored positions don't follow the
    // cursor.
    if (mPressedNoteIndex != -1)
        return true;
    return mOptions.tool() == CanvasTypes::NoteTool && mNotesVisible
            && noteIndexAtCursorPos() != -1;
}

void CanvasNotes::reset()
{
    mPressedNoteIndex = -1;
    mNotePositionBeforePress = QPoint();
    mNotePressOffset = QPoint();
}

bool CanvasNotes::press(const CanvasInput &input)
{
    if (!mNotesVisible || mOptions.tool() != CanvasTypes::NoteTool)
        return false;

    mPressedNoteIndex = noteIndexAtCursorPos();
    if (mPressedNoteIndex == -1)
        return false;

    // A hit implies a project, since noteIndexAtCursorPos() gives -1 without one.
    mNotePositionBeforePress = mProject->notes().at(mPressedNoteIndex).position();
    mNotePressOffset = input.scenePixel - mNotePositionBeforePress;
    qCDebug(lcCanvasNotes) << "the note at index" << mPressedNoteIndex
                           << "was pressed - mNotePressOffset:" << mNotePressOffset;
    return true;
}

void CanvasNotes::move(const CanvasInput &)
{
    // Nothing is stored: drawnNotePosition() works from the cursor, so a redraw is enough.
    emit notesChanged();
}

void CanvasNotes::release(const CanvasInput &input)
{
    const int index = mPressedNoteIndex;
    const QPoint position = input.scenePixel - mNotePressOffset;
    // The drag ends before the change is made, so drawnNotePosition() gives stored positions to
    // anything that redraws during modifyNote(). The index and position are taken first because
    // reset() wipes them.
    reset();
    if (input.button == Qt::LeftButton) {
        qCDebug(lcCanvasNotes) << "the note at index" << index << "was dragged -" << position;
        modifyNote(index, position, mProject->noteTextAtIndex(index));
        // Dropped where it was picked up, the note is drawn there again.
        emit notesChanged();
    } else if (input.button == Qt::RightButton) {
        emit noteContextMenuRequested(index);
        emit notesChanged();
    }
}
