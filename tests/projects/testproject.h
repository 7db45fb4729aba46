#ifndef TESTPROJECT_H
#define TESTPROJECT_H

#include "projects/project.h"
#include "projects/undocommand.h"

// The smallest real project kind: one number as its contents, saved with everything that the
// base shares (version stamps, guides, notes, swatch, view state) as a JSON document on disk.
class TestProject : public Project
{
    Q_OBJECT

public:
    TestProject() = default;

    Q_INVOKABLE void createNew(int value = 0);

    int value() const;
    void setValue(int value);

    // Opens a macro around one value change, the way the canvas and the kinds make edits.
    void changeValue(int value);

    QImage exportedImage() const override;

    // Counts of the hooks the base called.
    int doCloseCount = 0;

protected:
    void doLoad(const QUrl &url) override;
    void doClose() override;
    bool doSaveAs(const QUrl &url) override;

private:
    int mValue = 0;
};

// Sets the test project's value. Value commands with merging on merge into their predecessor.
class ChangeValueCommand : public UndoCommand
{
public:
    ChangeValueCommand(TestProject *project, int value, bool merges = false);
    ~ChangeValueCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    bool modifiesContents() const override;

    static int liveCount;

private:
    TestProject *mProject = nullptr;
    int mPreviousValue = 0;
    int mValue = 0;
    bool mMerges = false;
};

// A command that changes nothing that the canvas shows.
class NonContentCommand : public UndoCommand
{
public:
    void undo() override {}
    void redo() override {}
};

#endif // TESTPROJECT_H
