/*
 * Keeps one integer as a project's contents and carries it between memory, a JSON document and
 * undo commands. Commands change it through setValue(), while creating, loading and closing assign
 * it directly. The number sits under "value" inside a "project" object, so doLoad() and doSaveAs()
 * must agree on both keys.
 */
#include "testproject.h"

#include "projects/io/documentsections.h"
#include "projects/jsonutils.h"

#include <QFile>
#include <QJsonDocument>

int ChangeValueCommand::liveCount = 0;

void TestProject::createNew(int value)
{
    if (hasLoaded())
        close();
    // Must come after the close above, since doClose() sets the value to 0.
    mValue = value;
    setUrl(QUrl());
    setNewProject(true);
    emit projectCreated();
}

int TestProject::value() const
{
    return mValue;
}

void TestProject::setValue(int value)
{
    mValue = value;
}

void TestProject::changeValue(int value)
{
    beginMacro(QStringLiteral("ChangeValue"));
    // The command reads the present value as it is built, so a change from 3 to 8 undoes to 3.
    addChange(new ChangeValueCommand(this, value));
    endMacro();
}

QImage TestProject::exportedImage() const
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(mValue % 256, 0, 0));
    return image;
}

void TestProject::doLoad(const QUrl &url)
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("Failed to open project's file: %1").arg(url.toLocalFile()));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Malformed JSON gives a null document, so this refuses it as well as a top-level array.
    if (!document.isObject()) {
        error(QStringLiteral("Not a test project: %1").arg(url.toLocalFile()));
        return;
    }

    const QJsonObject project = document.object().value(QStringLiteral("project")).toObject();
    // A missing or non-numeric value loads as 0, without an error.
    mValue = project.value(QStringLiteral("value")).toInt();
    readVersionNumbers(project);
    DocumentSections::read(*this, project);

    setUrl(url);
    emit projectLoaded();
}

void TestProject::doClose()
{
    ++doCloseCount;
    mValue = 0;
    emit projectClosed();
}

bool TestProject::doSaveAs(const QUrl &url)
{
    QJsonObject project;
    project[QStringLiteral("value")] = mValue;
    DocumentSections::write(*this, project);

    QString fileError;
    const QJsonObject root{{QStringLiteral("project"), project}};
    if (JsonUtils::writeDocument(url.toLocalFile(), root, fileError)
            != JsonUtils::WriteResult::Written) {
        error(QStringLiteral("Failed to save project: %1").arg(fileError));
        return false;
    }

    markSaved(url);
    return true;
}

ChangeValueCommand::ChangeValueCommand(TestProject *project, int value, bool merges)
    : mProject(project)
    , mPreviousValue(project->value())
    , mValue(value)
    , mMerges(merges)
{
    ++liveCount;
}

ChangeValueCommand::~ChangeValueCommand()
{
    --liveCount;
}

void ChangeValueCommand::undo()
{
    mProject->setValue(mPreviousValue);
}

void ChangeValueCommand::redo()
{
    mProject->setValue(mValue);
}

int ChangeValueCommand::id() const
{
    // QUndoStack never merges commands whose id is -1.
    return mMerges ? 1 : -1;
}

bool ChangeValueCommand::mergeWith(const QUndoCommand *other)
{
    // mPreviousValue stays, so 1 to 2 merged with 2 to 5 undoes straight to 1.
    mValue = static_cast<const ChangeValueCommand *>(other)->mValue;
    return true;
}

bool ChangeValueCommand::modifiesContents() const
{
    return true;
}
