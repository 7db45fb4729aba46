#ifndef PROJECTLOADING_H
#define PROJECTLOADING_H

#include "projects/project.h"

#include <QUrl>

namespace FuzzTargets {

// Opens the file as a project of that kind the way the editor's Open does, through a project
// manager, and touches what a view of a loaded project reads first.
void openProject(Project::Type type, const QUrl &url);

// Imports the file into a project's swatch the way the editor's swatch import does.
void importSwatch(Project::SwatchImportFormat format, const QUrl &url);

} // namespace FuzzTargets

#endif // PROJECTLOADING_H
