/*
 * Leaves each section to the project's own methods, all working on one shared JSON object, so
 * their keys must differ from each other and from the kind's.
 */
#include "projects/io/documentsections.h"

#include "projects/project.h"

void DocumentSections::read(Project &project, const QJsonObject &json)
{
    project.readGuides(json);
    project.readNotes(json);
    project.readJsonSwatch(json, Project::ContinueIfFailed);
    project.readUiState(json);
}

void DocumentSections::write(Project &project, QJsonObject &json)
{
    project.writeVersionNumbers(json);
    project.writeGuides(json);
    project.writeNotes(json);
    project.writeJsonSwatch(json);
    project.writeUiState(json);
}
