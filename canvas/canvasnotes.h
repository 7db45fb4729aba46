#ifndef CANVASNOTES_H
#define CANVASNOTES_H

#include "canvas/canvasinputhandler.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class CanvasView;
class Project;
class ToolOptions;

// The notes of a canvas: whether they show, the undoable changes to them, and the note tool's
// drags: a note pressed with the note tool follows the cursor and moves at the release (left
// button) or asks for its context menu (right button). A press beside every note is left to the
// note tool, which asks for a new note.
class CanvasNotes : public QObject, public CanvasInputHandler
{
    Q_OBJECT

public:
    CanvasNotes(CanvasView &view, const ToolOptions &options);

    // Follows the notes of the project.
    void setProject(Project *project);

    bool areNotesVisible() const;
    void setNotesVisible(bool notesVisible);

    void addNote(const QPoint &position, const QString &text);
    void modifyNote(int noteIndex, const QPoint &position, const QString &text);
    void removeNote(int noteIndex);

    // The first note, in the project's order, whose label lies under the cursor; -1 for none.
    int noteIndexAtCursorPos() const;
    int pressedNoteIndex() const;
    QPoint notePressOffset() const;
    // Where the note is drawn: the pressed note follows the cursor.
    QPoint drawnNotePosition(int noteIndex) const;
    // The scene area that a note's label covers at the zoom.
    static QRect sceneLabelRect(const QPoint &position, const QSize &labelSize, int zoom);
    bool isOverNote() const;

    // Ends any drag without changing the project.
    void reset();

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

signals:
    void notesVisibleChanged();
    // The notes, or where one of them is drawn, changed.
    void notesChanged();
    void noteContextMenuRequested(int noteIndex);
    void errorOccurred(const QString &errorMessage);

private:
    // Adding a note shows all notes; removing the last hides them.
    void onNotesChanged();
    int currentZoom() const;

    CanvasView &mView;
    const ToolOptions &mOptions;
    QPointer<Project> mProject;
    bool mNotesVisible = true;
    int mPressedNoteIndex = -1;
    QPoint mNotePositionBeforePress;
    QPoint mNotePressOffset;
};

#endif // CANVASNOTES_H
